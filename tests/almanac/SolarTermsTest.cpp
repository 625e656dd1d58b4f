#include "almanac/SolarTerms.h"
#include "almanac/SunDay.h"
#include "almanac/sky/DeltaT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace horizontab::almanac {
namespace {

// A moment in JST as the fixtures give it.
struct JstMoment {
    CivilDate date;
    double secondOfDay = 0;
};

// The date and the minute a moment rounds to: 23:59:30 and later is 00:00 of the next day.
struct RoundedMinute {
    CivilDate date;
    int hour = 0;
    int minute = 0;
};

RoundedMinute rounded(const JstMoment& m)
{
    const long long minutes = std::llround(m.secondOfDay / 60);
    if (minutes >= 24 * 60) {
        return {addDays(m.date, 1), 0, 0};
    }
    return {m.date, static_cast<int>(minutes / 60), static_cast<int>(minutes % 60)};
}

std::string text(const RoundedMinute& m)
{
    char t[32];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d %02d:%02d", m.date.year, m.date.month, m.date.day, m.hour, m.minute);
    return t;
}

RoundedMinute printed(const SolarTerm& term)
{
    return {term.date, term.hour, term.minute};
}

// tools/sky-reference/solar_terms.py: the exact moment of every term from 1900 to 2100, from
// ERFA at full precision (IAU 2006/2000A, no interpolation) with the same ΔT.
struct ReferenceTerm {
    int longitude = 0;
    JstMoment moment;
};

std::vector<ReferenceTerm> readReference()
{
    std::ifstream in(std::string(HORIZONTAB_FIXTURES) + "/solar-terms.csv");
    std::vector<ReferenceTerm> terms;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        ReferenceTerm t;
        int h = 0;
        int m = 0;
        double s = 0;
        if (std::sscanf(line.c_str(), "%d,%d-%d-%d %d:%d:%lf", &t.longitude, &t.moment.date.year,
                &t.moment.date.month, &t.moment.date.day, &h, &m, &s) == 7) {
            t.moment.secondOfDay = h * 3600 + m * 60 + s;
            terms.push_back(t);
        }
    }
    return terms;
}

class TermsByYear {
public:
    const SolarTerm* find(int year, int longitude)
    {
        auto found = years_.find(year);
        if (found == years_.end()) {
            found = years_.emplace(year, solarTermsOfYear(year)).first;
        }
        const auto it = std::find_if(found->second.begin(), found->second.end(),
            [&](const SolarTerm& t) { return t.longitude == longitude; });
        return it == found->second.end() ? nullptr : &*it;
    }

private:
    std::map<int, std::vector<SolarTerm>> years_;
};

// Every printed minute is the exact moment rounded, the date with it. Only a moment within the
// uncertainty of ΔT of a half minute could really round either way; the reference takes the
// same ΔT, so here every moment farther than a tenth of a second from one must agree.
TEST(SolarTerms, EveryMinuteFrom1900To2100IsTheExactMomentRounded)
{
    const std::vector<ReferenceTerm> reference = readReference();
    ASSERT_GE(reference.size(), 201u * 24);
    TermsByYear computed;
    int compared = 0;
    int withinDeltaT = 0;
    double worstSeconds = 0;
    for (const ReferenceTerm& ref : reference) {
        const RoundedMinute expected = rounded(ref.moment);
        if (expected.date.year < 1900 || expected.date.year > 2100) {
            continue;
        }
        const SolarTerm* term = computed.find(expected.date.year, ref.longitude);
        ASSERT_NE(term, nullptr) << text(expected);
        const long long days = daysSinceUnixEpoch(ref.moment.date) - daysSinceUnixEpoch({expected.date.year, 1, 1});
        const double exactHours = static_cast<double>(days) * 24 + ref.moment.secondOfDay / 3600;
        worstSeconds = std::max(worstSeconds, std::fabs(term->exactHours - exactHours) * 3600);
        const double offHalfMinute = std::fabs(std::fmod(ref.moment.secondOfDay, 60) - 30);
        if (offHalfMinute <= deltaTUncertaintySeconds(expected.date.year + 0.5)) {
            ++withinDeltaT;
        }
        if (offHalfMinute > 0.1) {
            EXPECT_EQ(text(printed(*term)), text(expected)) << term->name;
            ++compared;
        }
    }
    std::printf("[ reference ] %d solar terms to the minute (%d of them within ΔT's uncertainty of a half "
                "minute); exact moments within %.3f s\n",
        compared, withinDeltaT, worstSeconds);
    EXPECT_LT(worstSeconds, 0.1);
}

// The minutes the national almanac has published. 春分 1984-2000: the UT minutes of the
// Japanese Wikipedia's 春分 article (from the national observatory's figures) plus 9 h; the
// rest as quoted in its announcements.
TEST(SolarTerms, MatchTheOfficiallyPublishedMinutes)
{
    const struct {
        int longitude;
        const char* jst;
    } cases[] = {
        {0, "1984-03-20 19:24"}, {0, "1985-03-21 01:14"}, {0, "1986-03-21 07:03"}, {0, "1987-03-21 12:52"},
        {0, "1988-03-20 18:39"}, {0, "1989-03-21 00:28"}, {0, "1990-03-21 06:19"}, {0, "1991-03-21 12:02"},
        {0, "1992-03-20 17:48"}, {0, "1993-03-20 23:41"}, {0, "1994-03-21 05:28"}, {0, "1995-03-21 11:14"},
        {0, "1996-03-20 17:03"}, {0, "1997-03-20 22:55"}, {0, "1998-03-21 04:55"}, {0, "1999-03-21 10:46"},
        {0, "2000-03-20 16:35"}, {0, "2022-03-21 00:33"}, {0, "2025-03-20 18:01"},
        {315, "2024-02-04 17:27"}, {90, "2024-06-21 05:51"}, {270, "2024-12-21 18:21"},
        {315, "2025-02-03 23:10"}, {315, "2026-02-04 05:02"},
    };
    TermsByYear computed;
    for (const auto& c : cases) {
        const SolarTerm* term = computed.find(std::atoi(c.jst), c.longitude);
        ASSERT_NE(term, nullptr) << c.jst;
        EXPECT_EQ(text(printed(*term)), c.jst);
    }
}

// A moment in the last half minute of a day is printed as 00:00 of the next, and belongs to
// it: 1950's 大寒 is exactly 00:00 on 21 January once rounded.
TEST(SolarTerms, TheDateAndTheMinuteComeFromTheSameRoundedMoment)
{
    for (int year : {1950, 1964, 1998}) {
        for (const SolarTerm& t : solarTermsOfYear(year)) {
            const double minuteOfYear = std::round(t.exactHours * 60);
            const long long day = static_cast<long long>(std::floor(minuteOfYear / 1440));
            EXPECT_EQ(t.date, addDays({year, 1, 1}, static_cast<int>(day))) << t.name;
            EXPECT_EQ(t.hour * 60 + t.minute, static_cast<int>(minuteOfYear - day * 1440.0)) << t.name;
        }
    }
}

TEST(SolarTerms, AYearNearOursHasAllTwentyFourInOrderFromShokanToToji)
{
    for (int year : {1873, 2023, 2024, 2100}) {
        const std::vector<SolarTerm> terms = solarTermsOfYear(year);
        ASSERT_EQ(terms.size(), 24u) << year;
        EXPECT_EQ(terms.front().name, "小寒") << year;
        EXPECT_EQ(terms.back().name, "冬至") << year;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            EXPECT_EQ(terms[i].longitude, (285 + 15 * static_cast<int>(i)) % 360) << year;
            EXPECT_EQ(terms[i].name, solarTermName(terms[i].longitude));
            EXPECT_EQ(terms[i].date.year, year);
            EXPECT_TRUE(isValidDate(terms[i].date));
            EXPECT_GE(terms[i].hour, 0);
            EXPECT_LE(terms[i].hour, 23);
            EXPECT_LE(terms[i].minute, 59);
        }
    }
}

// Far from our time the calendar year and the sun's year drift apart (and ΔT grows to hours):
// in 9999 the next year's 小寒 falls on 31 December. Each moment is still found once, every
// 15 degrees, on a date of the year.
TEST(SolarTerms, FarYearsHaveEachMomentOnceFifteenDegreesApart)
{
    for (int year : {1, 9999}) {
        const std::vector<SolarTerm> terms = solarTermsOfYear(year);
        ASSERT_GE(terms.size(), 24u) << year;
        ASSERT_LE(terms.size(), 25u) << year;
        for (std::size_t i = 1; i < terms.size(); ++i) {
            EXPECT_EQ(terms[i].longitude, (terms[i - 1].longitude + 15) % 360) << year;
            EXPECT_EQ(terms[i].date.year, year);
        }
    }
}

TEST(SolarTerms, NamesFollowTheLongitudeFromShunbun)
{
    const struct {
        int longitude;
        const char* name;
    } cases[] = {{0, "春分"}, {15, "清明"}, {45, "立夏"}, {90, "夏至"}, {180, "秋分"}, {270, "冬至"}, {315, "立春"}, {345, "啓蟄"}};
    for (const auto& c : cases) {
        EXPECT_EQ(solarTermName(c.longitude), c.name);
    }
}

TEST(SolarTerms, AYearOutsideTheAlmanacsRangeIsRefused)
{
    for (const int year : {0, 10000}) {
        try {
            solarTermsOfYear(year);
            ADD_FAILURE() << year;
        } catch (const AlmanacError& e) {
            EXPECT_EQ(e.code, AlmanacError::Code::YearOutOfRange);
            EXPECT_EQ(e.last, 9999);
        }
    }
}

}  // namespace
}  // namespace horizontab::almanac
