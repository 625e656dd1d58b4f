#pragma once

#include <QDateTime>

namespace horizontab::cli {

// The exit status of a wait that SIGINT or SIGTERM ended, as shells report an interrupted
// command.
inline constexpr int kInterruptedStatus = 130;

// From now on SIGINT and SIGTERM end a wait rather than the process: called before the result
// is written, so that a signal sent as soon as it is read finds the wait ready.
void catchInterrupts();

// Sleeps until the wall clock reaches `moment`, a second at most at a time and reading the
// clock after each, so that a clock set forward or a machine waking from suspend ends the
// wait on time. Returns 0, or kInterruptedStatus when SIGINT or SIGTERM came first.
int waitUntil(const QDateTime& moment);

}  // namespace horizontab::cli
