// The four principal phases and the moon's state at a moment: against an independent
// ephemeris (tools/almanac-reference/moon-phases.mjs writes tests/fixtures/moon-phases.csv)
// and against the minutes the national almanac publishes.

#include "almanac/MoonPhases.h"
#include "almanac/SunDay.h"

#include "CsvFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace horizontab::almanac {
namespace {

constexpr double kSecondsPerDay = 86400;

TEST(MoonPhases, AgreeWithAnIndependentEphemerisWithinTwentySeconds)
{
    const testing::CsvFixture fixture("moon-phases.csv");
    MoonAndSun sky;
    double worst = 0;
    int compared = 0;
    for (const int year : {1990, 2024, 2025, 2026, 2049}) {
        const std::vector<PhaseMoment> phases = moonPhasesOfYear(year, sky);
        ASSERT_GE(phases.size(), 48u) << year;
        ASSERT_LE(phases.size(), 51u) << year;
        // Each of the reference's moments inside the year has its own within 20 s, and no more.
        int inside = 0;
        for (const testing::CsvRow& row : fixture.rows()) {
            const double t = row.number("tt_days");
            if (row.integer("year") != year || t < phases.front().ttDays - 1 || t > phases.back().ttDays + 1) {
                continue;
            }
            ++inside;
            double nearest = 1e9;
            for (const PhaseMoment& p : phases) {
                if (static_cast<int>(p.phase) == row.integer("phase")) {
                    nearest = std::min(nearest, std::fabs(p.ttDays - t) * kSecondsPerDay);
                }
            }
            EXPECT_LE(nearest, 20) << year << " phase " << row.integer("phase") << " at " << t;
            worst = std::max(worst, nearest);
            ++compared;
        }
        EXPECT_EQ(inside, static_cast<int>(phases.size())) << year;
    }
    std::printf("[ reference ] moon phases: %d compared, worst %.1f s\n", compared, worst);
}

// 朔 as the national almanac publishes it, to the minute (JST): 暦要項「朔弦望」, National
// Astronomical Observatory of Japan, https://eco.mtk.nao.ac.jp/koyomi/yoko/2024/rekiyou243.html,
// .../2025/rekiyou253.html and .../2026/rekiyou263.html.
struct PublishedMinute {
    CivilDate date;
    int hour;
    int minute;
};
constexpr PublishedMinute kPublishedNewMoons[] = {
    {{2024, 1, 11}, 20, 57}, {{2024, 2, 10}, 7, 59}, {{2024, 3, 10}, 18, 0}, {{2024, 4, 9}, 3, 21},
    {{2024, 5, 8}, 12, 22}, {{2024, 6, 6}, 21, 38}, {{2024, 7, 6}, 7, 57}, {{2024, 8, 4}, 20, 13},
    {{2024, 9, 3}, 10, 56}, {{2024, 10, 3}, 3, 49}, {{2024, 11, 1}, 21, 47}, {{2024, 12, 1}, 15, 21},
    {{2024, 12, 31}, 7, 27}, {{2025, 1, 29}, 21, 36}, {{2025, 2, 28}, 9, 45}, {{2025, 3, 29}, 19, 58},
    {{2025, 4, 28}, 4, 31}, {{2025, 5, 27}, 12, 2}, {{2025, 6, 25}, 19, 32}, {{2025, 7, 25}, 4, 11},
    {{2025, 8, 23}, 15, 7}, {{2025, 9, 22}, 4, 54}, {{2025, 10, 21}, 21, 25}, {{2025, 11, 20}, 15, 47},
    {{2025, 12, 20}, 10, 43}, {{2026, 1, 19}, 4, 52}, {{2026, 2, 17}, 21, 1}, {{2026, 3, 19}, 10, 23},
    {{2026, 4, 17}, 20, 52}, {{2026, 5, 17}, 5, 1}, {{2026, 6, 15}, 11, 54}, {{2026, 7, 14}, 18, 44},
    {{2026, 8, 13}, 2, 37}, {{2026, 9, 11}, 12, 27}, {{2026, 10, 11}, 0, 50}, {{2026, 11, 9}, 16, 2},
    {{2026, 12, 9}, 9, 52},
};

// The lunar theory is good to about 20 s in a phase's moment: the minute is the published one
// wherever the moment lies farther than that from the half minute it is rounded at, and never
// more than a minute off.
TEST(MoonPhases, TheNewMoonsAreThePublishedMinutes)
{
    MoonAndSun sky;
    std::vector<PhaseMoment> newMoons;
    for (const int year : {2024, 2025, 2026}) {
        for (const PhaseMoment& p : moonPhasesOfYear(year, sky)) {
            if (p.phase == PrincipalPhase::NewMoon) {
                newMoons.push_back(p);
            }
        }
    }
    ASSERT_EQ(newMoons.size(), std::size(kPublishedNewMoons));
    int identical = 0;
    for (std::size_t i = 0; i < newMoons.size(); ++i) {
        const PublishedMinute& published = kPublishedNewMoons[i];
        const PhaseMoment& ours = newMoons[i];
        EXPECT_EQ(ours.minute.date, published.date) << i;
        const int off = (ours.minute.hour - published.hour) * 60 + ours.minute.minute - published.minute;
        const double secondsIntoMinute = std::fmod(ours.hours * 3600, 60);
        const bool nearTheHalfMinute = std::fabs(secondsIntoMinute - 30) < 20;
        EXPECT_TRUE(off == 0 || (nearTheHalfMinute && std::abs(off) == 1))
            << published.date.year << "-" << published.date.month << "-" << published.date.day;
        identical += off == 0 ? 1 : 0;
    }
    std::printf("[ reference ] published new moons: %d of %zu identical to the minute\n", identical, newMoons.size());
}

TEST(MoonPhases, AYearHasItsPhasesInOrderEachAQuarterAfterTheLast)
{
    const std::vector<PhaseMoment> phases = moonPhasesOfYear(2025);
    for (std::size_t i = 1; i < phases.size(); ++i) {
        EXPECT_EQ(static_cast<int>(phases[i].phase), (static_cast<int>(phases[i - 1].phase) + 1) % 4);
        const double days = phases[i].ttDays - phases[i - 1].ttDays;
        EXPECT_GT(days, 6.5);  // a quarter of 29.27 to 29.83 days, give or take the orbit
        EXPECT_LT(days, 8.5);
    }
    EXPECT_EQ(principalPhaseName(PrincipalPhase::NewMoon), "朔");
    EXPECT_EQ(principalPhaseName(PrincipalPhase::FirstQuarter), "上弦");
    EXPECT_EQ(principalPhaseName(PrincipalPhase::FullMoon), "望");
    EXPECT_EQ(principalPhaseName(PrincipalPhase::LastQuarter), "下弦");
}

// next and last look near where the mean motion puts a phase, from the middle of a few days
// outwards; from moments up to a week before or after, they find the phase a year's whole
// scan finds (a moment is known to a tenth of a second, so not from the moment itself).
TEST(MoonPhases, NextAndLastFindThePhasesOfTheWholeScanFromMomentsAround)
{
    MoonAndSun sky;
    for (const int year : {1, 2025, 9999}) {
        const std::vector<PhaseMoment> phases = moonPhasesOfYear(year, sky);
        for (std::size_t i = 1; i + 1 < phases.size(); ++i) {
            const PhaseMoment& m = phases[i];
            for (const double before : {6.9, 3.7, 1.2, 0.4, 1e-3}) {
                const PhaseMoment next = sky.next(m.phase, m.ttDays - before);
                EXPECT_EQ(next.phase, m.phase) << year << " " << i << " " << before;
                EXPECT_NEAR(next.ttDays, m.ttDays, 2e-6) << year << " " << i << " " << before;
            }
            for (const double after : {1e-3, 0.4, 1.2, 3.7, 6.9}) {
                const PhaseMoment last = sky.last(m.phase, m.ttDays + after);
                EXPECT_EQ(last.phase, m.phase) << year << " " << i << " " << after;
                EXPECT_NEAR(last.ttDays, m.ttDays, 2e-6) << year << " " << i << " " << after;
            }
            // From the phase itself, the next is a month on.
            EXPECT_GT(sky.next(m.phase, m.ttDays + 1e-3).ttDays - m.ttDays, 29) << year << " " << i;
        }
    }
}

// A moment rounded past 23:59:30 belongs to the next date, as the almanac writes it.
TEST(MoonPhases, RoundingToTheMinuteMayCarryIntoTheNextDate)
{
    MoonAndSun sky;
    // 2005-12-02 00:01 JST per the national almanac; the search starts just before it.
    const PhaseMoment m = sky.next(PrincipalPhase::NewMoon, ttDaysAtJst({2005, 11, 25}, 0));
    EXPECT_EQ(m.minute.date, (CivilDate{2005, 12, 2}));
    EXPECT_EQ(m.minute.hour * 60 + m.minute.minute, 1);
}

TEST(MoonPhases, TheStateAtAMomentFollowsThePhases)
{
    MoonAndSun sky;
    const PhaseMoment full = sky.next(PrincipalPhase::FullMoon, ttDaysAtJst({2025, 1, 1}, 0));
    const PhaseMoment newMoon = sky.last(PrincipalPhase::NewMoon, full.ttDays);
    const MoonState atFull = sky.stateAt(full.date, full.hours);
    EXPECT_NEAR(atFull.ageDays, full.ttDays - newMoon.ttDays, 1e-6);
    EXPECT_GT(atFull.illumination, 0.99);
    EXPECT_LT(atFull.phaseAngle, 6);  // the moon's latitude keeps it from 0
    EXPECT_EQ(atFull.name, PhaseName::FullMoon);
    EXPECT_EQ(phaseNameText(atFull.name), "満月");

    // Just after the new moon: age near 0, hardly lit; a quarter: half lit.
    const MoonState atNew = sky.stateAt(newMoon.date, newMoon.hours + 0.01);
    EXPECT_LT(atNew.ageDays, 0.01);
    EXPECT_LT(atNew.illumination, 0.01);
    EXPECT_EQ(atNew.name, PhaseName::NewMoon);
    const PhaseMoment quarter = sky.next(PrincipalPhase::FirstQuarter, newMoon.ttDays);
    const MoonState atQuarter = sky.stateAt(quarter.date, quarter.hours);
    EXPECT_NEAR(atQuarter.illumination, 0.5, 0.01);
    EXPECT_NEAR(atQuarter.elongation, 90, 1e-3);
    EXPECT_EQ(atQuarter.name, PhaseName::FirstQuarter);

    // The names in order around the month, each 45 degrees.
    const char* names[] = {"新月", "三日月", "上弦", "十三夜", "満月", "十六夜", "下弦", "二十六夜"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(phaseNameText(static_cast<PhaseName>(k)), names[k]);
    }
}

TEST(MoonPhases, AYearOutsideTheAlmanacsRangeIsRefusedAndItsEndsWork)
{
    EXPECT_THROW(moonPhasesOfYear(0), AlmanacError);
    EXPECT_THROW(moonPhasesOfYear(10000), AlmanacError);
    for (const int year : {1, 9999}) {
        const std::vector<PhaseMoment> phases = moonPhasesOfYear(year);
        EXPECT_GE(phases.size(), 48u) << year;
        for (const PhaseMoment& p : phases) {
            EXPECT_EQ(p.minute.date.year == year || p.minute.date.year == year + 1, true) << year;
        }
    }
}

}  // namespace
}  // namespace horizontab::almanac
