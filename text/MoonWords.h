#pragma once

// The moon's values as every text outside the main window writes them: the day window, the
// 年間表, its CSV and printout, and the command line. Times to the minute, rounded, as the
// national almanac publishes the moon.

#include "almanac/MoonDay.h"
#include "almanac/MoonPhases.h"

#include <QString>

namespace horizontab::text {

// HH:MM; with "M/D " in front when the rounded minute falls on another date than `date`.
QString minuteText(const almanac::CivilDate& date, const almanac::JstMinute& minute);
QString minuteText(const almanac::CivilDate& date, double hours);

// 16:00, the clock alone
QString minuteText(const almanac::JstMinute& minute);
// 2024-03-25 16:00
QString dateMinuteText(const almanac::JstMinute& minute);

// 2024-03-25T16:00+09:00
QString isoMinute(const almanac::JstMinute& minute);

// Why a moonrise or moonset has no time: なし（翌日）, なし（一日中地平線の上）, なし（一日中地平線の下）.
QString moonAbsenceText(almanac::MoonAbsence absence);
// next_day, always_up, always_down: the command line's JSON.
const char* moonAbsenceKey(almanac::MoonAbsence absence);

QString moonAgeText(double days);              // 14.8
QString illuminationText(double fraction);     // 78%

// 朔 18:00, the phase and its minute on the date it falls on; the two parts alone for the CSV.
QString phaseCellText(const almanac::PhaseMoment& phase);
QString principalPhaseText(const almanac::PhaseMoment& phase);  // 朔
QString phaseMinuteText(const almanac::PhaseMoment& phase);     // 18:00

}  // namespace horizontab::text
