/*
 * The SIGINT and SIGTERM handler only raises a flag. waitUntil installs it, then loops: it checks
 * the flag, rereads the clock and sleeps for at most a second, so an interrupted sleep goes back
 * to the loop, which sees the flag.
 */
#include "cli/Waiting.h"

#include <csignal>
#include <ctime>

#include <algorithm>

namespace horizontab::cli {

namespace {

// volatile sig_atomic_t, so the handler's write is seen by the loop.
volatile std::sig_atomic_t interrupted = 0;

void noteInterrupt(int)
{
    interrupted = 1;
}

}  // namespace

void catchInterrupts()
{
    // Without SA_RESTART, so that the signal cuts the current sleep short.
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int waitUntil(const QDateTime& moment)
{
    catchInterrupts();
    for (;;) {
        if (interrupted) {
            return kInterruptedStatus;
        }
        const qint64 left = QDateTime::currentDateTimeUtc().msecsTo(moment);
        if (left <= 0) {
            return 0;
        }
        const qint64 step = std::min<qint64>(left, 1000);
        // For example, 250 ms left gives 0 s and 250,000,000 ns; 1000 ms or more gives 1 s and 0
        // ns.
        const timespec sleep{static_cast<std::time_t>(step / 1000), static_cast<long>(step % 1000) * 1'000'000L};
        // An early return from nanosleep is ignored; the next pass rereads the flag and the clock.
        nanosleep(&sleep, nullptr);
    }
}

}  // namespace horizontab::cli
