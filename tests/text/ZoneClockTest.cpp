// Moments on a zone's clock with its offset: whole-minute offsets as they are, and the local
// mean time zones kept before their first rule, whose offsets have seconds.

#include "text/ZoneClock.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace horizontab::text {
namespace {

// 12:00 UTC of each date: 21:00 JST of the same date.
constexpr double kNoonUtc = 21;

TEST(ZoneClock, WritesAnOffsetWithSecondsInTextAndTheNearestMinuteInRfc3339)
{
    const struct {
        const char* zone;
        CivilDate date;
        const char* text;     // the zone's clock and offset as they were
        const char* rfc3339;  // the same moment at an offset of whole minutes
    } cases[] = {
        {"Asia/Tokyo", {2025, 6, 21}, "2025-06-21T21:00:00+09:00", "2025-06-21T21:00:00+09:00"},
        {"Europe/London", {2025, 6, 21}, "2025-06-21T13:00:00+01:00", "2025-06-21T13:00:00+01:00"},
        {"America/St_Johns", {2025, 1, 15}, "2025-01-15T08:30:00-03:30", "2025-01-15T08:30:00-03:30"},
        {"Europe/Amsterdam", {1900, 1, 1}, "1900-01-01T12:19:32+00:19:32", "1900-01-01T12:20:00+00:20"},
        {"Europe/Amsterdam", {1930, 6, 1}, "1930-06-01T13:19:32+01:19:32", "1930-06-01T13:20:00+01:20"},  // summer
        {"Europe/Amsterdam", {1950, 6, 1}, "1950-06-01T13:00:00+01:00", "1950-06-01T13:00:00+01:00"},
        {"Africa/Monrovia", {1960, 1, 1}, "1960-01-01T11:15:30-00:44:30", "1960-01-01T11:15:00-00:45"},
        {"Africa/Monrovia", {1975, 1, 1}, "1975-01-01T12:00:00+00:00", "1975-01-01T12:00:00+00:00"},
        {"Asia/Tokyo", {1880, 1, 1}, "1880-01-01T21:18:59+09:18:59", "1880-01-01T21:19:00+09:19"},
        {"Asia/Kolkata", {1900, 1, 1}, "1900-01-01T17:21:10+05:21:10", "1900-01-01T17:21:00+05:21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        const ZoneClock clock(zone);
        EXPECT_EQ(clock.dateTimeText(c.date, kNoonUtc).toStdString(), c.text);
        const QString rfc3339 = clock.isoDateTime(c.date, kNoonUtc);
        EXPECT_EQ(rfc3339.toStdString(), c.rfc3339);
        // Either way the very moment.
        const QDateTime noon(QDate(c.date.year, c.date.month, c.date.day), QTime(12, 0), QTimeZone::utc());
        EXPECT_EQ(QDateTime::fromString(rfc3339, Qt::ISODate), noon);
    }
}

}  // namespace
}  // namespace horizontab::text
