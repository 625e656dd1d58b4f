#include "almanac/MoonPhases.h"

#include "almanac/Angles.h"
#include "almanac/RootFinding.h"
#include "almanac/SunDay.h"
#include "almanac/sky/TimeScales.h"

#include <erfam.h>

#include <array>
#include <cmath>

namespace horizontab::almanac {

namespace {

constexpr std::array<std::string_view, 4> kPrincipalNames = {"朔", "上弦", "望", "下弦"};
constexpr std::array<std::string_view, 8> kPhaseNames = {
    "新月", "三日月", "上弦", "十三夜", "満月", "十六夜", "下弦", "二十六夜"};

// The difference grows by 10 to 15 degrees a day: a day's step never passes two phases, and
// a month and a few days always holds each phase once.
constexpr double kStepDays = 1;
constexpr double kSearchDays = 33;
// The mean motion of the difference, and how far the true phase may lie from where it puts it
// (Meeus gives about 14 hours at most for the quarters).
constexpr double kMeanDegreesPerDay = 360 / 29.530589;
constexpr double kEstimateDays = 2.5;
// A millionth of a day, a tenth of a second.
constexpr double kToleranceDays = 1e-6;

double length(const Vector3& v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

PhaseMoment momentOf(PrincipalPhase phase, double ttDays)
{
    const SkyInstant instant = instantAtTt(ERFA_DJ00, ttDays);
    const CivilDate date = jstDateOf(instant);
    const double hours = jstHoursOf(instant, date);
    return {phase, ttDays, date, hours, jstMinuteOf(date, hours)};
}

}  // namespace

JstMinute jstMinuteOf(const CivilDate& date, double hours)
{
    const long long minutes = std::llround(hours * 60);
    const long long days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
    const long long ofDay = minutes - days * 1440;
    return {addDays(date, static_cast<int>(days)), static_cast<int>(ofDay / 60), static_cast<int>(ofDay % 60)};
}

std::string_view principalPhaseName(PrincipalPhase phase)
{
    return kPrincipalNames.at(static_cast<std::size_t>(phase));
}

std::string_view phaseNameText(PhaseName name)
{
    return kPhaseNames.at(static_cast<std::size_t>(name));
}

double ttDaysAtJst(const CivilDate& date, double hours)
{
    const SkyInstant instant = instantAtJst(date, hours);
    return (instant.ttDay1 - ERFA_DJ00) + instant.ttDay2;
}

MoonAndSun::MoonAndSun(std::shared_ptr<MoonEphemeris> moon, std::shared_ptr<SunEphemeris> sun)
    : moon_(std::move(moon)), sun_(std::move(sun))
{
}

double MoonAndSun::elongation(double ttDays)
{
    return wrapTo360(eclipticLongitude(moon_->at(ERFA_DJ00, ttDays)) - eclipticLongitude(sun_->at(ERFA_DJ00, ttDays)));
}

std::optional<PhaseMoment> MoonAndSun::crossingIn(double a, double b, double atA, double atB, double from, double to)
{
    // The next multiple of 90 degrees above the difference at a, if b has reached it.
    const double target = 90 * (std::floor(atA / 90) + 1);
    const double reachedBy = atB < atA ? atB + 360 : atB;
    if (reachedBy < target) {
        return std::nullopt;
    }
    const auto offset = [&](double t) { return wrapTo180(elongation(t) - target); };
    const double t = illinoisRoot(offset, a, b, offset(a), offset(b), kToleranceDays);
    if (!(t >= from && t < to)) {
        return std::nullopt;
    }
    const int quarter = static_cast<int>(target / 90) % 4;
    return momentOf(static_cast<PrincipalPhase>(quarter), t);
}

std::vector<PhaseMoment> MoonAndSun::phasesBetween(double fromTtDays, double toTtDays)
{
    std::vector<PhaseMoment> found;
    double a = fromTtDays;
    double atA = elongation(a);
    while (a < toTtDays) {
        const double b = std::min(a + kStepDays, toTtDays);
        const double atB = elongation(b);
        if (auto moment = crossingIn(a, b, atA, atB, fromTtDays, toTtDays)) {
            found.push_back(*moment);
        }
        a = b;
        atA = atB;
    }
    return found;
}

std::optional<PhaseMoment> MoonAndSun::lastIn(PrincipalPhase phase, double from, double to)
{
    if (to - from <= 2 * kEstimateDays) {
        if (auto moment = onlyIn(phase, from, to)) {
            return moment;
        }
    }
    std::optional<PhaseMoment> found;
    for (const PhaseMoment& m : phasesBetween(from, to)) {
        if (m.phase == phase) {
            found = m;
        }
    }
    return found;
}

std::optional<PhaseMoment> MoonAndSun::onlyIn(PrincipalPhase phase, double from, double to)
{
    // The steps phasesBetween takes.
    std::vector<double> ends{from};
    while (ends.back() < to) {
        ends.push_back(std::min(ends.back() + kStepDays, to));
    }
    std::vector<std::optional<double>> differences(ends.size());
    const auto difference = [&](std::size_t k) {
        if (!differences[k]) {
            differences[k] = elongation(ends[k]);
        }
        return *differences[k];
    };
    // Past the phase: less than half a turn beyond its angle. The window spans far less than a
    // quarter turn, so this turns true once, at the crossing.
    const double angle = 90.0 * static_cast<int>(phase);
    const auto past = [&](std::size_t k) { return wrapTo360(difference(k) - angle) < 180; };
    for (std::size_t k = (ends.size() - 1) / 2; k + 1 < ends.size();) {
        if (past(k)) {
            if (k == 0) {
                return std::nullopt;
            }
            --k;
        } else if (!past(k + 1)) {
            ++k;
        } else {
            std::optional<PhaseMoment> moment = crossingIn(ends[k], ends[k + 1], difference(k), difference(k + 1), from, to);
            if (moment && moment->phase == phase) {
                return moment;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

PhaseMoment MoonAndSun::next(PrincipalPhase phase, double ttDays)
{
    // Where the mean motion puts it; the true phase keeps within a day or so of that.
    const double ahead = wrapTo360(90.0 * static_cast<int>(phase) - elongation(ttDays));
    const double estimate = ttDays + ahead / kMeanDegreesPerDay;
    if (auto m = lastIn(phase, std::max(ttDays + kToleranceDays, estimate - kEstimateDays), estimate + kEstimateDays)) {
        return *m;
    }
    for (const PhaseMoment& m : phasesBetween(ttDays + kToleranceDays, ttDays + kSearchDays)) {
        if (m.phase == phase) {
            return m;
        }
    }
    return momentOf(phase, ttDays);  // not reached: every phase comes within a month
}

PhaseMoment MoonAndSun::last(PrincipalPhase phase, double ttDays)
{
    const double behind = wrapTo360(elongation(ttDays) - 90.0 * static_cast<int>(phase));
    const double estimate = ttDays - behind / kMeanDegreesPerDay;
    if (auto m = lastIn(phase, estimate - kEstimateDays, std::min(ttDays + kToleranceDays, estimate + kEstimateDays))) {
        return *m;
    }
    if (auto m = lastIn(phase, ttDays - kSearchDays, ttDays + kToleranceDays)) {
        return *m;
    }
    return momentOf(phase, ttDays);  // not reached
}

MoonState MoonAndSun::stateAt(const CivilDate& date, double hours)
{
    const double t = ttDaysAtJst(date, hours);
    const ApparentPlace moon = moon_->at(ERFA_DJ00, t);
    const ApparentPlace sun = sun_->at(ERFA_DJ00, t);
    const double rm = length(moon.position);
    const double rs = length(sun.position);
    double cosElongation = 0;
    for (int i = 0; i < 3; ++i) {
        cosElongation += moon.position[i] * sun.position[i];
    }
    cosElongation /= rm * rs;
    const double sinElongation = std::sqrt(std::max(0.0, 1 - cosElongation * cosElongation));

    MoonState state;
    state.phaseAngle = toDegrees(std::atan2(rs * sinElongation, rm - rs * cosElongation));
    state.illumination = (1 + std::cos(toRadians(state.phaseAngle))) / 2;
    state.elongation = wrapTo360(eclipticLongitude(moon) - eclipticLongitude(sun));
    state.name = static_cast<PhaseName>(static_cast<int>(std::floor(wrapTo360(state.elongation + 22.5) / 45)) % 8);
    state.ageDays = std::max(0.0, t - last(PrincipalPhase::NewMoon, t).ttDays);
    return state;
}

std::vector<PhaseMoment> moonPhasesOfYear(int year, MoonAndSun& sky)
{
    if (year < kFirstYear || year > kLastYear) {
        throw AlmanacError{AlmanacError::Code::YearOutOfRange, kFirstYear, kLastYear};
    }
    const CivilDate first{year, 1, 1};
    const double from = ttDaysAtJst(first, 0);
    const double to = year < kLastYear ? ttDaysAtJst({year + 1, 1, 1}, 0) : ttDaysAtJst({year, 12, 31}, 24);
    return sky.phasesBetween(from, to);
}

std::vector<PhaseMoment> moonPhasesOfYear(int year)
{
    MoonAndSun sky;
    return moonPhasesOfYear(year, sky);
}

}  // namespace horizontab::almanac
