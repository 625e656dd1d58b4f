// The almanac against an independent high-precision ephemeris with the same definitions
// (tools/almanac-reference writes the fixture). The sun model is the main window's, a
// low-precision one: these are the figures it reaches.

#include "almanac/SunDay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace horizontab::almanac {
namespace {

struct ReferenceEvent {
    std::string event;  // transit, rise, set, up, down
    double level = 0;   // for up and down
    double hours = 0;
    double value = 0;   // transit altitude or rise/set azimuth
};

struct ReferenceCase {
    Observer observer;
    CivilDate date;
    std::vector<ReferenceEvent> events;
};

std::vector<std::string> splitCsv(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

std::vector<ReferenceCase> readReference()
{
    std::ifstream in(HORIZONTAB_FIXTURES "/almanac-reference.csv");
    std::map<int, ReferenceCase> cases;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        const std::vector<std::string> f = splitCsv(line);
        ReferenceCase& c = cases[std::stoi(f[0])];
        c.observer = {std::stod(f[1]), std::stod(f[2]), std::stod(f[3])};
        c.date = {std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6])};
        c.events.push_back({f[7], f[8].empty() ? 0 : std::stod(f[8]), std::stod(f[9]), f[10].empty() ? 0 : std::stod(f[10])});
    }
    std::vector<ReferenceCase> list;
    for (auto& [id, c] : cases) {
        list.push_back(std::move(c));
    }
    return list;
}

// What the main window's sun model reaches against the ephemeris. Sunrise, sunset and the
// transit keep 2 s up to 60 degrees of latitude and 20 s beyond. Its declination carries the
// mean obliquity (no nutation in obliquity, up to 9") and its hour angle the mean sidereal
// time against an apparent right ascension (up to 1 s): where the sun climbs slowly, as in a
// summer twilight at 50 degrees, those few seconds of arc become more seconds of time, and
// near a polar day's grazing sunset they turn the azimuth too.
struct Tolerance {
    double seconds;
    double azimuthDegrees;
};
constexpr Tolerance kRiseSetTransit[2] = {{2, 0.01}, {20, 0.06}};  // |latitude| <= 60, above
constexpr Tolerance kTwilight[2] = {{4, 0}, {20, 0}};
constexpr double kTransitAltitudeDegrees = 0.01;

// Largest differences seen, for the lower and the high latitudes separately.
struct Worst {
    double riseSetTransitSeconds = 0;
    double twilightSeconds = 0;
    double azimuth = 0;
    double altitude = 0;
    int times = 0;
};

class ReferenceComparison {
public:
    ReferenceComparison(const ReferenceCase& c, const SunDay& day) : c_(c), day_(day) {}

    // The reference event of this kind nearest to `hours`; none when the reference has none.
    const ReferenceEvent* nearest(const std::string& event, double level, double hours) const
    {
        const ReferenceEvent* best = nullptr;
        for (const ReferenceEvent& e : c_.events) {
            if (e.event == event && std::fabs(e.level - level) < 1e-9
                && (!best || std::fabs(e.hours - hours) < std::fabs(best->hours - hours))) {
                best = &e;
            }
        }
        return best;
    }

    // An event the reference has well inside the almanac's day must be found there too.
    bool referenceHasInside(const std::string& event, double level) const
    {
        return std::any_of(c_.events.begin(), c_.events.end(), [&](const ReferenceEvent& e) {
            return e.event == event && std::fabs(e.level - level) < 1e-9 && e.hours > day_.dayStart + 0.1
                && e.hours < day_.dayEnd - 0.1;
        });
    }

private:
    const ReferenceCase& c_;
    const SunDay& day_;
};

std::string describe(const ReferenceCase& c)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.4f E %.4f N %.0f m %04d-%02d-%02d", c.observer.longitude,
        c.observer.latitude, c.observer.elevationM, c.date.year, c.date.month, c.date.day);
    return text;
}

TEST(AlmanacReference, TimesAzimuthsAndTransitAltitudesAgreeWithAHighPrecisionEphemeris)
{
    const std::vector<ReferenceCase> cases = readReference();
    ASSERT_GE(cases.size(), 200u);
    Worst worst[2];

    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(describe(c));
        const SunDay day = computeSunDay(c.observer, c.date);
        const ReferenceComparison reference(c, day);
        const int band = std::fabs(c.observer.latitude) > 60 ? 1 : 0;
        Worst& w = worst[band];

        const auto compareTime = [&](const char* event, double level, const std::optional<double>& hours,
                                     double toleranceSeconds, double& worstSeconds) {
            if (!hours) {
                EXPECT_FALSE(reference.referenceHasInside(event, level)) << event << " " << level << " missing";
                return static_cast<const ReferenceEvent*>(nullptr);
            }
            const ReferenceEvent* e = reference.nearest(event, level, *hours);
            EXPECT_NE(e, nullptr) << event << " " << level << " at " << *hours << " not in the reference";
            if (!e) {
                return e;
            }
            const double seconds = std::fabs(*hours - e->hours) * 3600;
            EXPECT_LE(seconds, toleranceSeconds) << event << " " << level;
            worstSeconds = std::max(worstSeconds, seconds);
            ++w.times;
            return e;
        };

        const Tolerance& main = kRiseSetTransit[band];
        if (const ReferenceEvent* e =
                compareTime("transit", 0, day.transit.hours, main.seconds, w.riseSetTransitSeconds)) {
            const double error = std::fabs(day.transit.altitude - e->value);
            EXPECT_LE(error, kTransitAltitudeDegrees);
            w.altitude = std::max(w.altitude, error);
        }
        const std::pair<const char*, const std::optional<RiseSet>*> riseSet[] = {
            {"rise", &day.sunrise}, {"set", &day.sunset}};
        for (const auto& [event, found] : riseSet) {
            const std::optional<double> hours = *found ? std::optional((*found)->hours) : std::nullopt;
            if (const ReferenceEvent* e = compareTime(event, 0, hours, main.seconds, w.riseSetTransitSeconds)) {
                const double error = std::fabs((*found)->azimuth - e->value);
                EXPECT_LE(error, main.azimuthDegrees) << event << " azimuth";
                w.azimuth = std::max(w.azimuth, error);
            }
        }
        for (const Crossing& crossing : day.crossings) {
            compareTime("up", crossing.altitude, crossing.rising, kTwilight[band].seconds, w.twilightSeconds);
            compareTime("down", crossing.altitude, crossing.setting, kTwilight[band].seconds, w.twilightSeconds);
        }
    }

    const char* names[2] = {"|latitude| <= 60", "|latitude| > 60"};
    for (int i = 0; i < 2; ++i) {
        std::printf("[ reference ] %s: %d times; worst sunrise/sunset/transit %.2f s, twilight %.2f s, "
                    "azimuth %.4f deg, transit altitude %.4f deg\n",
            names[i], worst[i].times, worst[i].riseSetTransitSeconds, worst[i].twilightSeconds, worst[i].azimuth,
            worst[i].altitude);
    }
}

}  // namespace
}  // namespace horizontab::almanac
