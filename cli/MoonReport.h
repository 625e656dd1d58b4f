#pragma once

// The moon as the command line writes it: the "moon" object and the 月 block of `day`, each
// row's moon in `table`, and the year's phases of `phases`.

#include "almanac/MoonPeriod.h"
#include "cli/Json.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace horizontab::cli {

Json moonJson(const almanac::MoonDayAndPhases& moon);
// With `japanTimeNote`, its heading says that the moon keeps the JST date and clock.
QString moonText(const almanac::MoonDayAndPhases& moon, bool japanTimeNote = false);

// A row's moon in `table --format json`: rise, set, transit and the noon age; its phase is in
// the row's "phases".
Json moonRowJson(const almanac::MoonPeriodRow& row);

// The phases as a list of {name, time}.
Json phasesJson(const std::vector<almanac::PhaseMoment>& phases);
QByteArray phasesCsv(const std::vector<almanac::PhaseMoment>& phases);
QString phasesText(int year, const std::vector<almanac::PhaseMoment>& phases);

}  // namespace horizontab::cli
