#include "almanac/ZoneDay.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace horizontab::almanac {

namespace {

using HoursOf = std::function<std::optional<double>(const SunDay&)>;

// A place's day with its moments counted from 0 h JST of a date `shiftHours` / 24 days later.
SunDay shifted(SunDay day, double shiftHours)
{
    const auto move = [&](std::optional<double>& hours) {
        if (hours) {
            *hours += shiftHours;
        }
    };
    day.dayStart += shiftHours;
    day.dayEnd += shiftHours;
    if (day.sunrise) {
        day.sunrise->hours += shiftHours;
    }
    if (day.sunset) {
        day.sunset->hours += shiftHours;
    }
    if (day.transit) {
        day.transit->hours += shiftHours;
    }
    for (Crossing& c : day.crossings) {
        move(c.rising);
        move(c.setting);
    }
    return day;
}

// The day whose moment is the earliest (or the latest) of those from `start` up to `end`.
const SunDay* chosen(const std::vector<SunDay>& days, double start, double end, bool latest, const HoursOf& hoursOf)
{
    const SunDay* best = nullptr;
    std::optional<double> bestHours;
    for (const SunDay& day : days) {
        const std::optional<double> h = hoursOf(day);
        if (!h || *h < start || *h >= end) {
            continue;
        }
        if (!bestHours || (latest ? *h > *bestHours : *h < *bestHours)) {
            best = &day;
            bestHours = h;
        }
    }
    return best;
}

std::optional<double> hoursOf(const std::optional<RiseSet>& event)
{
    return event ? std::optional<double>(event->hours) : std::nullopt;
}

}  // namespace

SunDay computeSunDayWithin(const Observer& observer, const CivilDate& date, double start, double end)
{
    checkObserverAndDate(observer, date);
    // The places' days tile the time, each 24 hours around the place's mean noon of its
    // date. A zone's clock runs up to 26 hours from a place's mean time (UTC+14 at 180° W),
    // so its day lies within the place's days of two dates either side.
    const auto ephemeris = std::make_shared<SunEphemeris>();
    std::vector<SunDay> days;
    for (int offset = -2; offset <= 2; ++offset) {
        const CivilDate d = addDays(date, offset);
        if (isValidDate(d)) {
            days.push_back(shifted(computeSunDay(observer, d, ephemeris), 24.0 * offset));
        }
    }
    // Its polar state and midday values: those of the place's day whose middle falls in it.
    const SunDay* middleDay = chosen(days, start, end, false, [](const SunDay& d) {
        return std::optional<double>((d.dayStart + d.dayEnd) / 2);
    });
    SunDay zoneDay = middleDay ? *middleDay : *std::find_if(days.begin(), days.end(), [&](const SunDay& d) { return d.date == date; });
    zoneDay.date = date;

    const SunDay* rise = chosen(days, start, end, false, [](const SunDay& d) { return hoursOf(d.sunrise); });
    const SunDay* set = chosen(days, start, end, true, [](const SunDay& d) { return hoursOf(d.sunset); });
    const SunDay* transit = chosen(days, start, end, false,
        [](const SunDay& d) { return d.transit ? std::optional<double>(d.transit->hours) : std::nullopt; });
    zoneDay.sunrise = rise ? rise->sunrise : std::nullopt;
    zoneDay.sunset = set ? set->sunset : std::nullopt;
    zoneDay.transit = transit ? transit->transit : std::nullopt;
    zoneDay.dayLengthHours = std::nullopt;
    if (zoneDay.sunrise && zoneDay.sunset && zoneDay.sunset->hours > zoneDay.sunrise->hours) {
        zoneDay.dayLengthHours = zoneDay.sunset->hours - zoneDay.sunrise->hours;
    }
    if (zoneDay.sunrise || zoneDay.sunset) {
        zoneDay.polar = PolarState::None;
        zoneDay.nextChange = std::nullopt;
    }

    for (std::size_t i = 0; i < zoneDay.crossings.size(); ++i) {
        Crossing& c = zoneDay.crossings[i];
        const SunDay* rising = chosen(days, start, end, false, [i](const SunDay& d) { return d.crossings[i].rising; });
        const SunDay* setting = chosen(days, start, end, true, [i](const SunDay& d) { return d.crossings[i].setting; });
        // A crossing the place's day has, but outside the zone's day, is not within this day.
        if (rising) {
            c.rising = rising->crossings[i].rising;
            c.risingReason = NoCrossing::None;
        } else if (c.rising) {
            c.rising = std::nullopt;
            c.risingReason = NoCrossing::NotWithinThisDay;
        }
        if (setting) {
            c.setting = setting->crossings[i].setting;
            c.settingReason = NoCrossing::None;
        } else if (c.setting) {
            c.setting = std::nullopt;
            c.settingReason = NoCrossing::NotWithinThisDay;
        }
    }
    return zoneDay;
}

}  // namespace horizontab::almanac
