#pragma once

// The moon's four principal phases (朔・上弦・望・下弦) and its state at a moment (月齢,
// 輝面比, phase angle, phase name), from the precise places of the moon and the sun. All
// geocentric and place-independent.

#include "almanac/CivilDate.h"
#include "almanac/sky/MoonPlace.h"
#include "almanac/sky/SunPlace.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace horizontab::almanac {

// The moments the apparent ecliptic longitude of the moon less the sun's is 0, 90, 180, 270°.
enum class PrincipalPhase { NewMoon, FirstQuarter, FullMoon, LastQuarter };

// 朔, 上弦, 望, 下弦.
std::string_view principalPhaseName(PrincipalPhase phase);

// A JST moment rounded to the whole minute, with the date it then falls on.
struct JstMinute {
    CivilDate date;
    int hour = 0;
    int minute = 0;
};

// `hours` JST from 0 h of `date` (any number), rounded to the minute: 23:59:30 is 0:00 of the
// next date.
JstMinute jstMinuteOf(const CivilDate& date, double hours);

struct PhaseMoment {
    PrincipalPhase phase = PrincipalPhase::NewMoon;
    double ttDays = 0;    // TT Julian date less 2451545 (J2000.0)
    CivilDate date;       // the JST date of the exact moment
    double hours = 0;     // JST from 0 h of `date`, 0 to 24
    JstMinute minute;     // rounded, as the almanac publishes it
};

// The eight phases a moment is nearest to, by the longitude difference: 新月 at 0°, 三日月 at
// 45°, 上弦 at 90°, 十三夜 at 135°, 満月 at 180°, 十六夜 at 225°, 下弦 at 270°, 二十六夜 at 315°,
// each within 22.5° either side.
enum class PhaseName { NewMoon, Crescent, FirstQuarter, Thirteenth, FullMoon, Sixteenth, LastQuarter, TwentySixth };

std::string_view phaseNameText(PhaseName name);

struct MoonState {
    double ageDays = 0;       // days since the last 朔 (precise), ≥ 0
    double illumination = 0;  // the lit fraction of the disc, 0 to 1
    double phaseAngle = 0;    // sun–moon–Earth, degrees, 0 (full) to 180 (new)
    double elongation = 0;    // the longitude difference moon − sun, degrees 0 to 360
    PhaseName name = PhaseName::NewMoon;
};

// The geocentric moon and sun for many moments near each other: a day, a year of days.
class MoonAndSun {
public:
    MoonAndSun(std::shared_ptr<MoonEphemeris> moon = std::make_shared<MoonEphemeris>(),
        std::shared_ptr<SunEphemeris> sun = std::make_shared<SunEphemeris>());

    // The longitude difference moon − sun at a TT date (days from J2000.0), degrees 0 to 360.
    double elongation(double ttDays);

    // Every principal phase in [fromTtDays, toTtDays), in time order.
    std::vector<PhaseMoment> phasesBetween(double fromTtDays, double toTtDays);

    // The first `phase` after, or the last at or before, a TT date.
    PhaseMoment next(PrincipalPhase phase, double ttDays);
    PhaseMoment last(PrincipalPhase phase, double ttDays);

    // The moon at `hours` JST of `date`.
    MoonState stateAt(const CivilDate& date, double hours);

    const std::shared_ptr<MoonEphemeris>& moonEphemeris() const { return moon_; }

private:
    // The principal phase whose angle the difference reaches within one step of
    // phasesBetween, from a to b, if any and if its moment lies in [from, to).
    std::optional<PhaseMoment> crossingIn(double a, double b, double atA, double atB, double from, double to);

    // The last `phase` in [from, to), if any.
    std::optional<PhaseMoment> lastIn(PrincipalPhase phase, double from, double to);

    // lastIn over a window of a few days, which the difference crosses the phase's angle in
    // once at most: only the step of phasesBetween that holds the crossing is looked at, found
    // from the window's middle outwards, so that a day's moon works out few places of the
    // window's ends. Empty where that is not plain (no crossing seen inside, or a step's end
    // exactly on a quarter): lastIn then scans the whole window.
    std::optional<PhaseMoment> onlyIn(PrincipalPhase phase, double from, double to);

    std::shared_ptr<MoonEphemeris> moon_;
    std::shared_ptr<SunEphemeris> sun_;
};

// The TT date (days from J2000.0) of `hours` JST of `date`.
double ttDaysAtJst(const CivilDate& date, double hours);

// Every principal phase from 0 h JST of 1 January of `year` to 0 h JST of the next 1 January,
// by the exact moment. Throws AlmanacError for a year outside 1 to 9999.
std::vector<PhaseMoment> moonPhasesOfYear(int year, MoonAndSun& sky);
std::vector<PhaseMoment> moonPhasesOfYear(int year);

}  // namespace horizontab::almanac
