#include "cli/MoonReport.h"

#include "cli/DayReport.h"
#include "cli/TextColumns.h"
#include "core/NumberServices.h"
#include "text/MoonWords.h"
#include "text/Formats.h"
#include "text/SunWords.h"

namespace horizontab::cli {

namespace {

using almanac::CivilDate;
using almanac::MoonAbsence;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

std::string nameOf(const almanac::PhaseMoment& phase)
{
    return std::string(almanac::principalPhaseName(phase.phase));
}

bool withinYears(const almanac::JstMinute& minute)
{
    return minute.date.year >= almanac::kFirstYear && minute.date.year <= almanac::kLastYear;
}

// Adds `key` as an ISO minute; null with "<key>_reason" when it falls outside the years 1 to
// 9999, which an RFC 3339 date-time cannot write.
void addMinute(Json& json, const std::string& key, const almanac::JstMinute& minute)
{
    if (withinYears(minute)) {
        json.add(key, Json::string(utf8(text::isoMinute(minute))));
    } else {
        json.add(key, Json::null()).add(key + "_reason", Json::string("outside_supported_years"));
    }
}

void addMinute(Json& json, const std::string& key, const CivilDate& date, double hours)
{
    addMinute(json, key, almanac::jstMinuteOf(date, hours));
}

QString minuteCell(const CivilDate& date, double hours)
{
    const almanac::JstMinute minute = almanac::jstMinuteOf(date, hours);
    return withinYears(minute) ? text::minuteText(date, minute) : text::outsideYearsMark();
}

QString dateMinuteCell(const almanac::JstMinute& minute)
{
    return withinYears(minute) ? text::dateMinuteText(minute) : text::outsideYearsMark();
}

Json horizonJson(const CivilDate& date, const std::optional<almanac::MoonHorizonEvent>& event)
{
    if (!event) {
        return Json::null();
    }
    Json json = Json::object();
    addMinute(json, "time", date, event->hours);
    json.add("azimuth", azimuthJson(event->azimuth));
    return json;
}

Json reasonJson(MoonAbsence absence)
{
    return absence == MoonAbsence::None ? Json::null() : Json::string(text::moonAbsenceKey(absence));
}

Json transitJson(const almanac::MoonDay& day)
{
    if (!day.transit) {
        return Json::null();
    }
    Json json = Json::object();
    addMinute(json, "time", day.date, day.transit->hours);
    json.add("altitude", angleJson(day.transit->altitude));
    return json;
}

// rise, rise_reason, set, set_reason, transit: the members a day and a table row share.
void addHorizonMembers(Json& json, const almanac::MoonDay& day)
{
    json.add("rise", horizonJson(day.date, day.rise))
        .add("rise_reason", reasonJson(day.riseAbsence))
        .add("set", horizonJson(day.date, day.set))
        .add("set_reason", reasonJson(day.setAbsence))
        .add("transit", transitJson(day));
}

Json ageJson(double days)
{
    return Json::number(utf8(text::moonAgeText(days)));
}

QStringList horizonRow(const char* name, const CivilDate& date, const std::optional<almanac::MoonHorizonEvent>& event,
    MoonAbsence absence)
{
    if (!event) {
        return {QString::fromUtf8(name), text::moonAbsenceText(absence)};
    }
    return {QString::fromUtf8(name), minuteCell(date, event->hours),
        QStringLiteral("方位 %1°").arg(text::azimuthOneDecimal(event->azimuth))};
}

}  // namespace

Json moonJson(const almanac::MoonDayAndPhases& moon)
{
    Json json = Json::object();
    addHorizonMembers(json, moon.day);
    Json phase = Json::object();
    phase.add("name", Json::string(std::string(almanac::phaseNameText(moon.noon.name))))
        .add("angle", angleJson(moon.noon.phaseAngle))
        .add("elongation", angleJson(moon.noon.elongation));
    addMinute(json, "moment", moon.day.date, 12);
    json.add("age", ageJson(moon.noon.ageDays))
        .add("illumination", Json::number(formatNumber(moon.noon.illumination, "0.000")))
        .add("phase", std::move(phase));
    addMinute(json, "next_new", moon.nextNewMoon.minute);
    addMinute(json, "next_full", moon.nextFullMoon.minute);
    return json;
}

QString moonText(const almanac::MoonDayAndPhases& moon, bool japanTimeNote)
{
    const almanac::MoonDay& day = moon.day;
    QList<QStringList> rows;
    rows << horizonRow("月の出", day.date, day.rise, day.riseAbsence);
    rows << (day.transit ? QStringList{QStringLiteral("南中"), minuteCell(day.date, day.transit->hours),
                               QStringLiteral("高度 %1°").arg(text::degreesOneDecimal(day.transit->altitude))}
                         : QStringList{QStringLiteral("南中"), text::moonAbsenceText(MoonAbsence::NextDay)});
    rows << horizonRow("月の入り", day.date, day.set, day.setAbsence);
    QString text = (japanTimeNote ? QStringLiteral("月（日本標準時の日付と時刻）\n") : QStringLiteral("月\n")) + alignedColumns(rows, {Align::Left, Align::Right, Align::Left});
    text += QStringLiteral("月齢 %1（12時）　輝面比 %2　%3\n")
                .arg(text::moonAgeText(moon.noon.ageDays), text::illuminationText(moon.noon.illumination),
                    QString::fromStdString(std::string(almanac::phaseNameText(moon.noon.name))));
    text += QStringLiteral("次の朔 %1　次の望 %2\n")
                .arg(dateMinuteCell(moon.nextNewMoon.minute), dateMinuteCell(moon.nextFullMoon.minute));
    return text;
}

Json moonRowJson(const almanac::MoonPeriodRow& row)
{
    Json json = Json::object();
    addHorizonMembers(json, row.day);
    json.add("age_noon", ageJson(row.noonAgeDays));
    return json;
}

Json phasesJson(const std::vector<almanac::PhaseMoment>& phases)
{
    Json list = Json::array();
    for (const almanac::PhaseMoment& p : phases) {
        Json item = Json::object();
        item.add("name", Json::string(nameOf(p)));
        addMinute(item, "time", p.minute);
        list.push(std::move(item));
    }
    return list;
}

QByteArray phasesCsv(const std::vector<almanac::PhaseMoment>& phases)
{
    QByteArray csv = "\xEF\xBB\xBF名前,日時\r\n";  // the byte order mark as the table's CSV has it, for spreadsheets
    for (const almanac::PhaseMoment& p : phases) {
        csv += QByteArray::fromStdString(nameOf(p)) + ',' + text::dateMinuteText(p.minute).toUtf8() + "\r\n";
    }
    return csv;
}

QString phasesText(int year, const std::vector<almanac::PhaseMoment>& phases)
{
    QList<QStringList> rows;
    for (const almanac::PhaseMoment& p : phases) {
        rows << QStringList{QString::fromStdString(nameOf(p)), text::dateMinuteText(p.minute)};
    }
    return QStringLiteral("%1年の朔・上弦・望・下弦（日本標準時）\n\n").arg(year)
        + alignedColumns(rows, {Align::Left, Align::Left});
}

}  // namespace horizontab::cli
