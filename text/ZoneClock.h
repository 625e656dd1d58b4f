#pragma once

// The clock the command line writes the almanac's moments on: Japan Standard Time, as the
// almanac counts them, or any time zone the user names.

#include "almanac/SunDay.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <utility>

namespace horizontab::text {

using almanac::CivilDate;

class ZoneClock {
public:
    // Japan Standard Time: every text exactly as Formats.h writes it.
    ZoneClock() = default;
    explicit ZoneClock(const QTimeZone& zone);

    bool isJapan() const { return !zone_; }
    // "Asia/Tokyo" for Japan Standard Time.
    QString zoneName() const;

    // A moment, given in hours from 0 h JST of `date`, with its seconds cut as Formats.h cuts
    // them, on this clock. outsideYearsMark() when its date here is outside the years 1 to 9999.
    // As RFC 3339 writes it, for JSON: 2025-03-30T06:38:12+01:00. Its offsets are whole minutes,
    // so a zone's local mean time of old (Europe/Amsterdam +00:19:32 before 1937) is written
    // at its offset rounded to the minute, the clock moved with it: the same moment.
    QString isoDateTime(const CivilDate& date, double hours) const;
    // As people read it: the zone's own offset, with its seconds where it has them,
    // 1900-01-01T12:19:32+00:19:32.
    QString dateTimeText(const CivilDate& date, double hours) const;
    // "06:38:12", or "3/31 06:38:12" when the moment falls on another date than `date` here.
    QString clockHms(const CivilDate& date, double hours) const;
    bool isWithinYears(const CivilDate& date, double hours) const;

    // The zone's calendar day `date`, from its first moment to the next day's, in hours from
    // 0 h JST of `date`: 24 hours long, or 23 and 25 where summer time begins and ends.
    std::pair<double, double> dayBounds(const CivilDate& date) const;
    // The moment a clock of this zone shows as `date` `time` (a time that summer time skips or
    // shows twice as Qt resolves it).
    QDateTime at(const QDate& date, const QTime& time) const;
    // The date of a moment here.
    CivilDate dateOf(const QDateTime& moment) const;
    // A moment as hours from 0 h JST of `date`.
    static double hoursSince(const CivilDate& date, const QDateTime& moment);
    // The moment of `hours` from 0 h JST of `date`, to the millisecond.
    static QDateTime momentOf(const CivilDate& date, double hours);

private:
    // The moment cut to its second, as the JST texts cut it, on this zone's clock.
    QDateTime cutMoment(const CivilDate& date, double hours) const;
    // The moment as date and time with the offset that `writtenOffset` makes of the zone's.
    QString dateTime(const CivilDate& date, double hours, int (*writtenOffset)(int)) const;

    std::optional<QTimeZone> zone_;
};

// Today's date in Japan Standard Time, the program's clock: what 今日 means in every window,
// wherever the machine's own clock is set.
CivilDate todayInJapan();

}  // namespace horizontab::text
