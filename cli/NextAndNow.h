#pragma once

// `next`: when an event of the sun comes next after a moment; `now`: whether it is day,
// twilight or night at a moment.

#include "almanac/Observer.h"
#include "cli/Inputs.h"
#include "cli/Json.h"
#include "text/ZoneClock.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace horizontab::cli {

// The events `next` takes: sunrise, sunset, transit and the crossings' keys of `day`.
QStringList nextEventKeys();

struct NextEvent {
    QString key;
    double offsetMinutes = 0;
    almanac::CivilDate date;  // the moment, in hours from 0 h JST of `date`, offset included
    double hours = 0;
    QDateTime after;
    qint64 waitSeconds = 0;  // whole seconds from `after` to the moment, rounded up
};

// How far ahead `next` looks: a polar night ends within half a year, any event comes within
// a year.
inline constexpr int kNextSearchDays = 370;

// The first moment of the event (`key` from nextEventKeys()), moved by `offsetMinutes`, after
// `after`; none when it does not come within kNextSearchDays.
std::optional<NextEvent> findNextEvent(const almanac::Observer& observer, const QString& key, double offsetMinutes,
    const QDateTime& after);

QString nextText(const Location& location, const almanac::Observer& observer, const NextEvent& event,
    const text::ZoneClock& clock);
Json nextJson(const Location& location, const NextEvent& event, const text::ZoneClock& clock);

// The sun at one moment, and the exit status of `now` that says which part of the day it is.
struct SunNow {
    QDateTime at;
    double altitude = 0;  // of the centre, geometric, degrees
    double azimuth = 0;
    int state = 0;        // index into the states: day, civil, nautical, astronomical twilight, night
    int exitStatus = 0;
};
SunNow sunAt(const almanac::Observer& observer, const QDateTime& at);

QString nowText(const Location& location, const almanac::Observer& observer, const SunNow& now,
    const text::ZoneClock& clock);
Json nowJson(const Location& location, const SunNow& now, const text::ZoneClock& clock);

}  // namespace horizontab::cli
