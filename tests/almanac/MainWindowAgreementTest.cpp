// At zero elevation the almanac's sunrise and sunset are the main window's: wherever the
// window shows a time, the almanac's reads the same to the second.

#include "almanac/SunDay.h"
#include "calc/CalculationRun.h"
#include "calc/RecordingView.h"
#include "core/NumberServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace horizontab::almanac {
namespace {

struct Inputs {
    std::string lon, lat, year, month, day;
};

// The main window's way of writing a time: hours counted from 0 h JST of the date, so that a
// moment of the next day reads 27時.
std::string mainWindowText(const CivilDate& date, double hours)
{
    const ClockTime t = toClockTime(date, hours);
    int hour = t.hour;
    for (CivilDate d = date; d != t.date;) {
        const bool later = t.date.year > d.year || (t.date.year == d.year && (t.date.month > d.month
            || (t.date.month == d.month && t.date.day > d.day)));
        d = addDays(d, later ? 1 : -1);
        hour += later ? 24 : -24;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d時%02d分%02d秒", hour, t.minute, t.second);
    return text;
}

// Longitudes round the world, latitudes to 65 degrees either side, every month of several
// years; all but a few of them give the window both times.
std::vector<Inputs> spreadOfInputs()
{
    std::vector<Inputs> inputs;
    const char* const lons[] = {"139.74", "-0.1276", "151.2093", "-122.42", "77.209", "-58.38", "180", "-179.5", "10"};
    const char* const lats[] = {"35.66", "51.5072", "-33.8688", "37.77", "28.61", "-34.6", "0", "64.9", "-65", "12.5"};
    int n = 0;
    for (const char* lon : lons) {
        for (const char* lat : lats) {
            const int year = 1990 + (n * 7) % 50;
            const int month = 1 + n % 12;
            const int day = 1 + (n * 11) % 28;
            inputs.push_back({lon, lat, std::to_string(year), std::to_string(month), std::to_string(day)});
            ++n;
        }
    }
    // Equinoxes and solstices in Tokyo, London's sunset of the next JST day.
    for (const char* md : {"3/20", "6/21", "9/22", "12/21"}) {
        const std::string m(md, std::string(md).find('/'));
        const std::string d(std::string(md).substr(m.size() + 1));
        inputs.push_back({"139.74", "35.66", "2024", m, d});
        inputs.push_back({"-0.1276", "51.5072", "2024", m, d});
    }
    return inputs;
}

TEST(MainWindowAgreement, SunriseAndSunsetReadTheSameToTheSecond)
{
    int compared = 0;
    for (const Inputs& in : spreadOfInputs()) {
        SCOPED_TRACE(in.lon + " " + in.lat + " " + in.year + "-" + in.month + "-" + in.day);
        CalcState state;
        RecordingView view(in.lon, in.lat, in.year, in.month, in.day);
        Command1_Click(state, view);

        const CivilDate date{std::stoi(in.year), std::stoi(in.month), std::stoi(in.day)};
        const SunDay day = computeSunDay({textToNumber(in.lon), textToNumber(in.lat), 0}, date);
        const std::string sunrise = view.text("Text11");
        const std::string sunset = view.text("Text16");
        if (!sunrise.empty()) {
            ASSERT_TRUE(day.sunrise.has_value());
            EXPECT_EQ(mainWindowText(date, day.sunrise->hours), sunrise);
            EXPECT_EQ(day.sunrise->hours, state.TRISE);  // the very same double
            EXPECT_FALSE(day.sunrise->foundByFullSearch);
            ++compared;
        }
        if (!sunset.empty()) {
            ASSERT_TRUE(day.sunset.has_value());
            EXPECT_EQ(mainWindowText(date, day.sunset->hours), sunset);
            EXPECT_EQ(day.sunset->hours, state.TSET);
            EXPECT_FALSE(day.sunset->foundByFullSearch);
            ++compared;
        }
    }
    EXPECT_GE(compared, 170);
}

TEST(MainWindowAgreement, WhereTheWindowFindsNoSunsetTheFullSearchDoes)
{
    CalcState state;
    RecordingView view("139.74", "72", "2024", "5", "7");
    Command1_Click(state, view);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, "解がありません(日の入り計算)");

    const SunDay day = computeSunDay({139.74, 72, 0}, {2024, 5, 7});
    ASSERT_TRUE(day.sunrise && day.sunset);
    EXPECT_EQ(mainWindowText(day.date, day.sunrise->hours), view.text("Text11"));
    EXPECT_FALSE(day.sunrise->foundByFullSearch);
    EXPECT_TRUE(day.sunset->foundByFullSearch);
    EXPECT_GT(day.sunset->hours, 23);
    EXPECT_LT(day.sunset->hours, day.dayEnd);
}

TEST(MainWindowAgreement, LondonsSunsetIsWrittenWithTheNextJstDate)
{
    CalcState state;
    RecordingView view("-0.1276", "51.5072", "2024", "6", "21");
    Command1_Click(state, view);
    const std::string shown = view.text("Text16");
    ASSERT_EQ(shown.rfind("29時", 0), 0u) << shown;

    const SunDay day = computeSunDay({-0.1276, 51.5072, 0}, {2024, 6, 21});
    const ClockTime t = toClockTime(day.date, day.sunset->hours);
    EXPECT_EQ(t.date, (CivilDate{2024, 6, 22}));
    EXPECT_EQ(t.hour, 5);
    EXPECT_EQ(mainWindowText(day.date, day.sunset->hours), shown);
}

}  // namespace
}  // namespace horizontab::almanac
