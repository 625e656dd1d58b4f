#pragma once

// What the almanac refuses, as a code and the range that was expected. The sentence is the
// caller's to write, in the language of whoever reads it (text/Messages.h).

namespace horizontab::almanac {

struct AlmanacError {
    enum class Code {
        InvalidDate,          // no such date, or a year outside first to last
        YearOutOfRange,       // first, last: the years
        MonthOutOfRange,      // first, last: the months
        LongitudeOutOfRange,  // first, last: degrees
        LatitudeOutOfRange,   // first, last: degrees
        ElevationOutOfRange,  // first, last: metres
        NotComputable,        // the sun's position failed for this date and place
    };
    Code code = Code::NotComputable;
    double first = 0;
    double last = 0;
};

}  // namespace horizontab::almanac
