#pragma once

// The moon's day at one place on one JST calendar date, as the national almanac lists the
// moon: 月の出・月の入り (the upper limb on the apparent horizon), 月の南中 with its altitude,
// each on the date its time rounded to the minute falls on, so from half a minute before 0:00
// to half a minute before 24:00. Plain values, no Qt.

#include "almanac/CivilDate.h"
#include "almanac/Observer.h"
#include "almanac/SunDay.h"
#include "almanac/sky/MoonPlace.h"

#include <memory>
#include <optional>
#include <vector>

namespace horizontab::almanac {

// Why an event of the moon has no time on the date.
enum class MoonAbsence {
    None,
    NextDay,     // the moon keeps its daily round; this event falls after midnight
    AlwaysUp,    // above the horizon all day
    AlwaysDown,  // below it all day
};

struct MoonHorizonEvent {
    double hours = 0;    // JST from 0 h of the date, -0.5 min to 23 h 59.5 min
    double azimuth = 0;  // of the centre, degrees from north through east
};

struct MoonTransit {
    double hours = 0;     // hour angle 0, topocentric; as the events' hours
    double altitude = 0;  // of the centre, topocentric and geometric, degrees
};

struct MoonDay {
    CivilDate date;
    Observer observer;
    std::optional<MoonHorizonEvent> rise;  // the first of the date
    std::optional<MoonHorizonEvent> set;
    MoonAbsence riseAbsence = MoonAbsence::None;
    MoonAbsence setAbsence = MoonAbsence::None;
    std::optional<MoonTransit> transit;  // none: it falls on the next date
};

// The altitude of the moon's centre, topocentric and geometric, at which its upper limb
// touches the apparent horizon: the semi-diameter at `rangeAu` from the observer, the
// refraction 35′08″ and the dip 1.76′ × √(elevation in metres) below the horizon.
double moonRiseSetAltitude(double rangeAu, double elevationM);

// Throws AlmanacError for what computeSunDay refuses. Days of a year may share one
// ephemeris.
MoonDay computeMoonDay(const Observer& observer, const CivilDate& date,
    std::shared_ptr<MoonEphemeris> ephemeris = std::make_shared<MoonEphemeris>());

// The moon's centre at a moment of the date, topocentric and geometric: the same three values
// the pictures take from the sun.
using MoonPoint = SunPoint;

// The moon through the place's day of `day` (dayStart to dayEnd) at the step of the sun's
// curve (sampleDay), both ends included: the day window draws the two side by side.
std::vector<MoonPoint> sampleMoon(const SunDay& day);

}  // namespace horizontab::almanac
