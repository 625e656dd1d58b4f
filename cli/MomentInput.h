#pragma once

// A moment for --after and --at, so that a script or a test fixes "now".

#include "cli/Options.h"
#include "text/ZoneClock.h"

#include <QDateTime>

namespace horizontab::cli {

// The option's moment: an ISO 8601 date and time with its offset (2025-06-21T12:00:00+09:00,
// 2025-06-21T03:00Z) or without one, on the clock of `clock`; the present when the option
// is absent. Throws UsageError for anything else.
QDateTime momentFrom(const Options& options, const char* name, const text::ZoneClock& clock);

}  // namespace horizontab::cli
