#include "almanac/SolarTerms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace horizontab::almanac {
namespace {

// One line of tests/fixtures/solar-terms-reference.csv: the moment an independent
// high-precision ephemeris (astronomy-engine's search for the sun's apparent longitude)
// gives for a term, in JST to the second.
struct ReferenceTerm {
    int year = 0;
    int longitude = 0;
    CivilDate date;
    int secondOfDay = 0;
};

std::vector<ReferenceTerm> readReference()
{
    std::ifstream in(std::string(HORIZONTAB_FIXTURES) + "/solar-terms-reference.csv");
    std::vector<ReferenceTerm> terms;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        ReferenceTerm t;
        int h = 0;
        int m = 0;
        int s = 0;
        if (std::sscanf(line.c_str(), "%d,%d,%d-%d-%d %d:%d:%d", &t.year, &t.longitude, &t.date.year, &t.date.month,
                &t.date.day, &h, &m, &s) == 8) {
            t.secondOfDay = h * 3600 + m * 60 + s;
            terms.push_back(t);
        }
    }
    return terms;
}

TEST(SolarTerms, AgreeWithAnIndependentEphemerisToTheDateAndWithinTwoMinutes)
{
    const std::vector<ReferenceTerm> reference = readReference();
    ASSERT_EQ(reference.size(), 48u);  // two years of 24
    std::map<int, std::vector<SolarTerm>> computed;
    for (const ReferenceTerm& ref : reference) {
        if (!computed.count(ref.year)) {
            computed[ref.year] = solarTermsOfYear(ref.year);
        }
        const std::vector<SolarTerm>& terms = computed[ref.year];
        const auto it = std::find_if(terms.begin(), terms.end(), [&](const SolarTerm& t) { return t.longitude == ref.longitude; });
        ASSERT_NE(it, terms.end()) << ref.year << " " << ref.longitude;
        EXPECT_EQ(it->date, ref.date) << ref.year << " " << it->name;
        const int minuteOfDay = it->hour * 60 + it->minute;
        EXPECT_NEAR(minuteOfDay * 60, ref.secondOfDay, 120) << ref.year << " " << it->name;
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

// Far from our time the calendar year and the sun's year drift apart (and the core's time
// argument adds its growing ΔT): in 9999 the next year's 小寒 falls on 31 December. Each
// moment is still found once, every 15 degrees, on a date of the year.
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
