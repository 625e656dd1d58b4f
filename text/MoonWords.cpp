#include "text/MoonWords.h"

#include "text/Formats.h"

#include <cmath>

namespace horizontab::text {

QString minuteText(const almanac::JstMinute& minute)
{
    return twoDigits(minute.hour) + QLatin1Char(':') + twoDigits(minute.minute);
}

QString minuteText(const almanac::CivilDate& date, const almanac::JstMinute& minute)
{
    return minute.date == date ? minuteText(minute) : monthDaySlash(minute.date) + QLatin1Char(' ') + minuteText(minute);
}

QString minuteText(const almanac::CivilDate& date, double hours)
{
    return minuteText(date, almanac::jstMinuteOf(date, hours));
}

QString dateMinuteText(const almanac::JstMinute& minute)
{
    return isoDate(minute.date) + QLatin1Char(' ') + minuteText(minute);
}

QString isoMinute(const almanac::JstMinute& minute)
{
    return isoDate(minute.date) + QLatin1Char('T') + minuteText(minute) + QStringLiteral("+09:00");
}

QString moonAbsenceText(almanac::MoonAbsence absence)
{
    switch (absence) {
    case almanac::MoonAbsence::NextDay: return QStringLiteral("なし（翌日）");
    case almanac::MoonAbsence::AlwaysUp: return QStringLiteral("なし（一日中地平線の上）");
    case almanac::MoonAbsence::AlwaysDown: return QStringLiteral("なし（一日中地平線の下）");
    case almanac::MoonAbsence::None: break;
    }
    return QString();
}

const char* moonAbsenceKey(almanac::MoonAbsence absence)
{
    switch (absence) {
    case almanac::MoonAbsence::NextDay: return "next_day";
    case almanac::MoonAbsence::AlwaysUp: return "always_up";
    case almanac::MoonAbsence::AlwaysDown: return "always_down";
    case almanac::MoonAbsence::None: break;
    }
    return "";
}

QString moonAgeText(double days)
{
    return QString::number(std::floor(days * 10 + 0.5) / 10, 'f', 1);
}

QString illuminationText(double fraction)
{
    return QString::number(static_cast<int>(std::lround(fraction * 100))) + QLatin1Char('%');
}

QString phaseCellText(const almanac::PhaseMoment& phase)
{
    return principalPhaseText(phase) + QLatin1Char(' ') + phaseMinuteText(phase);
}

QString principalPhaseText(const almanac::PhaseMoment& phase)
{
    const std::string_view name = almanac::principalPhaseName(phase.phase);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString phaseMinuteText(const almanac::PhaseMoment& phase)
{
    return minuteText(phase.minute);
}

}  // namespace horizontab::text
