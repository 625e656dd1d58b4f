/*
 * Tests computePeriodTable, which gives one row per date of a month, or of a whole year when the
 * period has no month. It checks row counts and date order across leap and common years, and that
 * each row's SunDay equals computeSunDay for that date exactly. It also checks that solar terms
 * sit on the rows of their dates, that monthOf cuts a month from a year, that bad inputs throw
 * AlmanacError with a matching code, and that the progress callback can stop the run early. The
 * fixed observers cover an ordinary city, polar day and night, a summit's elevation and a place
 * far west of JST.
 */
#include "almanac/PeriodTable.h"

#include <gtest/gtest.h>

#include <optional>

namespace horizontab::almanac {
namespace {

// The third field is elevation in metres; zero here, so the horizon has no dip.
const Observer kTokyo{139.74, 35.66, 0};
// Polar day and night, the full search, and a mountain's dip of the horizon.
const Observer kTromso{18.96, 69.65, 0};
const Observer kFujiSummit{138.7274, 35.3606, 3776};
// Far west: the JST day of the place's events crosses JST midnight.
const Observer kHonolulu{-157.86, 21.31, 0};

// 2100 is a common year and 2000 a leap year, so the Gregorian century rule is tried both ways.
TEST(PeriodTable, OneRowPerDateOfTheMonthOrYearInOrder)
{
    const struct {
        Period period;
        std::size_t rows;
        CivilDate first;
        CivilDate last;
    } cases[] = {
        {{2024, std::nullopt}, 366, {2024, 1, 1}, {2024, 12, 31}},
        {{2023, std::nullopt}, 365, {2023, 1, 1}, {2023, 12, 31}},
        {{2100, std::nullopt}, 365, {2100, 1, 1}, {2100, 12, 31}},
        {{2000, std::nullopt}, 366, {2000, 1, 1}, {2000, 12, 31}},
        {{2024, 2}, 29, {2024, 2, 1}, {2024, 2, 29}},
        {{2023, 2}, 28, {2023, 2, 1}, {2023, 2, 28}},
        {{2024, 12}, 31, {2024, 12, 1}, {2024, 12, 31}},
    };
    for (const auto& c : cases) {
        const PeriodTable table = computePeriodTable(kTokyo, c.period);
        ASSERT_EQ(table.rows.size(), c.rows) << c.period.year;
        EXPECT_EQ(table.rows.front().day.date, c.first);
        EXPECT_EQ(table.rows.back().day.date, c.last);
        // Each date is the day after the one before it, so no date is skipped or repeated.
        for (std::size_t i = 1; i < table.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i].day.date, addDays(table.rows[i - 1].day.date, 1));
        }
    }
}

// Every double is compared with exact equality, so a row must come out bit for bit as
// computeSunDay gives it, not merely close.
void expectSameDay(const SunDay& a, const SunDay& b)
{
    const auto sameRiseSet = [](const std::optional<RiseSet>& x, const std::optional<RiseSet>& y) {
        // An ASSERT inside the lambda returns only from the lambda: a presence mismatch skips that
        // pair's values but the rest of expectSameDay still runs.
        ASSERT_EQ(x.has_value(), y.has_value());
        if (x) {
            EXPECT_EQ(x->hours, y->hours);
            EXPECT_EQ(x->azimuth, y->azimuth);
        }
    };
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.dayStart, b.dayStart);
    EXPECT_EQ(a.dayEnd, b.dayEnd);
    EXPECT_EQ(a.riseSetAltitude, b.riseSetAltitude);
    sameRiseSet(a.sunrise, b.sunrise);
    sameRiseSet(a.sunset, b.sunset);
    ASSERT_EQ(a.transit.has_value(), b.transit.has_value());
    if (a.transit) {
        EXPECT_EQ(a.transit->hours, b.transit->hours);
        EXPECT_EQ(a.transit->altitude, b.transit->altitude);
        EXPECT_EQ(a.transit->northOfZenith, b.transit->northOfZenith);
    }
    EXPECT_EQ(a.dayLengthHours, b.dayLengthHours);
    EXPECT_EQ(a.polar, b.polar);
    EXPECT_EQ(a.nextChange, b.nextChange);
    for (std::size_t i = 0; i < a.crossings.size(); ++i) {
        EXPECT_EQ(a.crossings[i].rising, b.crossings[i].rising) << i;
        EXPECT_EQ(a.crossings[i].setting, b.crossings[i].setting) << i;
        EXPECT_EQ(a.crossings[i].risingReason, b.crossings[i].risingReason) << i;
        EXPECT_EQ(a.crossings[i].settingReason, b.crossings[i].settingReason) << i;
    }
}

TEST(PeriodTable, ARowIsTheDayWindowsValuesForItsDate)
{
    const struct {
        Observer observer;
        Period period;
        std::vector<int> days;  // of the month
    } cases[] = {
        {kTokyo, {2024, 3}, {1, 20, 31}},
        {kTromso, {2024, 6}, {21}},
        {kTromso, {2024, 12}, {21}},
        {kTromso, {2024, 5}, {17, 18, 19}},
        {kFujiSummit, {2024, 1}, {1}},
        {kHonolulu, {2024, 7}, {4}},
    };
    for (const auto& c : cases) {
        const PeriodTable table = computePeriodTable(c.observer, c.period);
        for (int day : c.days) {
            // Every case here names a month, so *c.period.month is set; the row for a day sits at
            // day − 1.
            const CivilDate date{c.period.year, *c.period.month, day};
            SCOPED_TRACE(testing::Message() << c.observer.latitude << " " << date.month << "/" << day);
            expectSameDay(table.rows.at(static_cast<std::size_t>(day - 1)).day, computeSunDay(c.observer, date));
        }
    }
}

TEST(PeriodTable, TheYearsRowsCarryItsTwentyFourTermsAndAMonthOnlyItsOwn)
{
    // Each of the year's 24 terms must land once, on the row whose date is the term's own.
    const PeriodTable year = computePeriodTable(kTokyo, {2024, std::nullopt});
    const std::vector<SolarTerm> terms = solarTermsOfYear(2024);
    int withTerm = 0;
    for (const PeriodRow& row : year.rows) {
        if (row.term) {
            ++withTerm;
            EXPECT_EQ(row.term->date, row.day.date);
        }
    }
    EXPECT_EQ(withTerm, 24);

    const PeriodTable march = computePeriodTable(kTokyo, {2024, 3});
    ASSERT_TRUE(march.rows[4].term);  // 啓蟄, 5 March
    EXPECT_EQ(march.rows[4].term->name, "啓蟄");
    ASSERT_TRUE(march.rows[19].term);  // 春分, 20 March 12:06
    EXPECT_EQ(march.rows[19].term->name, "春分");
    EXPECT_EQ(march.rows[19].term->hour, 12);
    EXPECT_EQ(march.rows[19].term->minute, 6);
    // March 2024 holds exactly two terms, so a month's table carries none from outside it.
    EXPECT_EQ(std::count_if(march.rows.begin(), march.rows.end(), [](const PeriodRow& r) { return r.term.has_value(); }), 2);
}

TEST(PeriodTable, AMonthTakenFromTheYearIsThatMonthsTable)
{
    // monthOf cuts June from a year table; its period and rows must match a table computed for
    // June alone.
    const PeriodTable year = computePeriodTable(kTromso, {2024, std::nullopt});
    const PeriodTable june = monthOf(year, 6);
    const PeriodTable computed = computePeriodTable(kTromso, {2024, 6});
    EXPECT_EQ(june.period, computed.period);
    ASSERT_EQ(june.rows.size(), computed.rows.size());
    for (std::size_t i = 0; i < june.rows.size(); ++i) {
        expectSameDay(june.rows[i].day, computed.rows[i].day);
        EXPECT_EQ(june.rows[i].term.has_value(), computed.rows[i].term.has_value());
    }
}

TEST(PeriodTable, InputsOutsideTheAlmanacsRangeAreRefusedWithAMessage)
{
    using Code = AlmanacError::Code;
    const struct {
        Observer observer;
        Period period;
        Code code;
    } cases[] = {
        {kTokyo, {2024, 0}, Code::MonthOutOfRange},
        {kTokyo, {2024, 13}, Code::MonthOutOfRange},
        {kTokyo, {0, std::nullopt}, Code::InvalidDate},
        {kTokyo, {10000, 1}, Code::InvalidDate},
        {{139.74, 35.66, 9001}, {2024, 1}, Code::ElevationOutOfRange},
        {{200, 35.66, 0}, {2024, 1}, Code::LongitudeOutOfRange},
    };
    // Each case must throw; ADD_FAILURE marks one that returned, and the catch checks that the
    // code is the listed one.
    for (const auto& c : cases) {
        try {
            computePeriodTable(c.observer, c.period);
            ADD_FAILURE() << c.period.year;
        } catch (const AlmanacError& e) {
            EXPECT_EQ(e.code, c.code) << c.period.year;
        }
    }
    // Month 13 is refused even for an empty table, before any row is looked at.
    EXPECT_THROW(monthOf(PeriodTable{}, 13), AlmanacError);
}

TEST(PeriodTable, ProgressIsToldEveryDayAndCanStopTheComputation)
{
    std::vector<int> told;
    // The callback gets (done, total) after each day, and returning false stops the run. It
    // returns false once done reaches 10, so the row just computed is kept and the table ends with
    // 10 of February's 29 rows.
    const PeriodTable table = computePeriodTable(kTokyo, {2024, 2}, [&](int done, int total) {
        EXPECT_EQ(total, 29);
        told.push_back(done);
        return done < 10;
    });
    EXPECT_EQ(table.rows.size(), 10u);
    ASSERT_EQ(told.size(), 10u);
    EXPECT_EQ(told.front(), 1);
    EXPECT_EQ(told.back(), 10);
}

}  // namespace
}  // namespace horizontab::almanac
