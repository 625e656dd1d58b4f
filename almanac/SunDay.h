#pragma once

// The sun's whole day at one place, from the precise sky: plain values for the day window,
// the period table and the command line. No texts and no Qt: text/ writes them.

#include "almanac/AlmanacError.h"

#include "almanac/CivilDate.h"
#include "almanac/Observer.h"
#include "almanac/sky/SunSky.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace horizontab::almanac {


// Every moment is in hours JST counted from 0 h JST of the date: it may fall below 0 or reach
// past 24 far from Japan.
struct RiseSet {
    double hours = 0;
    double azimuth = 0;          // of the sun's centre, degrees from north through east
};

struct Transit {
    double hours = 0;            // hour angle 0 (upper culmination)
    double altitude = 0;         // of the centre, geometric, degrees
    bool northOfZenith = false;  // 北中 instead of 南中
};

// Why a day has no transit: at a pole every hour angle lies on the same meridian.
enum class NoTransit { None, AtPole };

enum class PolarState { None, MidnightSun, PolarNight };

// Why an altitude crossing has no time.
enum class NoCrossing { None, AlwaysAbove, AlwaysBelow, NotWithinThisDay };

struct Crossing {
    double altitude = 0;  // of the centre, degrees
    std::optional<double> rising;   // first rising crossing of the place's day, hours
    std::optional<double> setting;  // last setting crossing of the place's day, hours
    NoCrossing risingReason = NoCrossing::None;
    NoCrossing settingReason = NoCrossing::None;
};

// The six altitudes, in this order: -18 天文薄明, -12 航海薄明, -7°21′40″ 明六ツ/暮六ツ,
// -6 常用薄明, -4 (blue hour -6 to -4), +6 (golden hour -4 to +6). CrossingLevel names
// their places; text/ names them for people.
inline constexpr std::array<double, 6> kCrossingAltitudes = {
    -18.0, -12.0, -(7.0 + 21.0 / 60 + 40.0 / 3600), -6.0, -4.0, 6.0};
enum class CrossingLevel : std::size_t {
    AstronomicalTwilight,
    NauticalTwilight,
    Mutsu,
    CivilTwilight,
    BlueHour,
    GoldenHour,
};

struct SunDay {
    CivilDate date;
    Observer observer;
    double dayStart = 0;  // the place's day: 24 hours centred on the passage of the meridian
    double dayEnd = 24;   // nearest the local mean noon, 21 - longitude/15 h after 0 h JST
    // The altitude of the centre at which the upper limb touches the apparent horizon, at
    // the transit: refraction, semi-diameter and the dip of the horizon, degrees.
    double riseSetAltitude = 0;
    std::optional<RiseSet> sunrise;
    std::optional<RiseSet> sunset;
    std::optional<Transit> transit;  // none at a pole
    NoTransit noTransit = NoTransit::None;
    double middayAltitude = 0;  // of the centre at the middle of the place's day (the transit)
    std::optional<double> dayLengthHours;  // sunset - sunrise when both exist, in order
    PolarState polar = PolarState::None;
    std::optional<CivilDate> nextChange;  // with polar: next date the sun sets or rises again
    std::array<Crossing, 6> crossings;
};

// Throws AlmanacError for an invalid date, a longitude outside -180 to 180, a latitude outside
// -90 to 90 (NaN and infinity included) or an elevation outside 0 to kMaxElevationM.
void checkObserverAndDate(const Observer& observer, const CivilDate& date);

// All of one day's values. Throws AlmanacError for an invalid date, a longitude outside
// -180 to 180, a latitude outside -90 to 90 (NaN and infinity included) or an elevation
// outside 0 to kMaxElevationM. Days computed with one ephemeris share its exact places: a
// year of them costs little more than one.
SunDay computeSunDay(const Observer& observer, const CivilDate& date,
    std::shared_ptr<SunEphemeris> ephemeris = std::make_shared<SunEphemeris>());

// The sun at one moment of the date, for the pictures.
struct SunPoint {
    double hours = 0;
    double altitude = 0;  // centre, geometric, degrees
    double azimuth = 0;   // degrees from north through east
};

// The sun at `hours` JST of `date`, on the same model as computeSunDay.
class SunTrack {
public:
    SunTrack(const Observer& observer, const CivilDate& date);
    SunPoint at(double hours) const;

private:
    SunSky sky_;
};

// A JST moment given as hours from 0 h of `date`, as its own calendar date and clock time;
// seconds drop their fraction, as the main window's sunrise and sunset fields do.
struct ClockTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
ClockTime toClockTime(const CivilDate& date, double hours);

// Whether the JST moment `hours` from 0 h of `date` falls on a date of kFirstYear to
// kLastYear: a place far from Japan can see an event of 9999-12-31 on 10000-01-01 JST.
bool isWithinYears(const CivilDate& date, double hours);
// Whether any moment of the day (sunrise, transit, sunset, a crossing) falls outside them.
bool hasMomentOutsideYears(const SunDay& day);

}  // namespace horizontab::almanac
