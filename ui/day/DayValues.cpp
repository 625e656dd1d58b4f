#include "ui/day/DayValues.h"

#include "text/Formats.h"
#include "text/MoonWords.h"
#include "text/SunWords.h"

#include <QStringList>

namespace horizontab::day {

namespace {

constexpr ValueRow kSunRows[] = {
    {"日の出", "sunrise", "方位", "sunriseAzimuth"},
    {"南中", "transit", "高度", "transitAltitude"},
    {"日の入り", "sunset", "方位", "sunsetAzimuth"},
    {"昼の長さ", "dayLength"},
    {"主画面の南中", "meanTransit"},
};

constexpr ValueRow kMoonRows[] = {
    {"月の出", "moonrise", nullptr, "moonriseAzimuth"},
    {"南中", "moonTransit", nullptr, "moonTransitAltitude"},
    {"月の入り", "moonset", nullptr, "moonsetAzimuth"},
    {"月齢", "moonAge"},
    {"輝面比", "illumination"},
    {"月相", "phaseName"},
    {"次の朔", "nextNewMoon"},
    {"次の望", "nextFullMoon"},
};

// The morning's and the evening's blue hour, then their golden hours.
constexpr TintedHourRow kTintedHours[] = {
    {almanac::Tint::Blue, almanac::DayHalf::Morning, "morningBlueHour"},
    {almanac::Tint::Blue, almanac::DayHalf::Evening, "eveningBlueHour"},
    {almanac::Tint::Golden, almanac::DayHalf::Morning, "morningGoldenHour"},
    {almanac::Tint::Golden, almanac::DayHalf::Evening, "eveningGoldenHour"},
};

QString eventText(const almanac::CivilDate& date, const std::optional<almanac::RiseSet>& event)
{
    return event ? text::clockKanjiHms(date, event->hours) : text::kNoValue;
}

QString dayLengthText(const almanac::SunDay& day)
{
    if (day.dayLengthHours) {
        return text::durationKanji(*day.dayLengthHours);
    }
    switch (day.polar) {
    case almanac::PolarState::MidnightSun: return QStringLiteral("24時間（%1）").arg(text::polarName(day.polar));
    case almanac::PolarState::PolarNight: return QStringLiteral("0時間（%1）").arg(text::polarName(day.polar));
    case almanac::PolarState::None: break;
    }
    return text::kNoValue;
}

QString moonHorizonTime(const almanac::MoonDay& day, const std::optional<almanac::MoonHorizonEvent>& event,
    almanac::MoonAbsence absence)
{
    return event ? text::minuteText(day.date, event->hours) : text::moonAbsenceText(absence);
}

QString moonAzimuth(const std::optional<almanac::MoonHorizonEvent>& event)
{
    return event ? QStringLiteral("方位 %1°").arg(text::azimuthOneDecimal(event->azimuth)) : QString();
}

}  // namespace

std::span<const ValueRow> sunRows()
{
    return kSunRows;
}

std::span<const ValueRow> moonRows()
{
    return kMoonRows;
}

std::span<const TintedHourRow> tintedHourRows()
{
    return kTintedHours;
}

ValueTexts sunValueTexts(const almanac::SunDay& day)
{
    const almanac::CivilDate& date = day.date;
    ValueTexts texts;
    texts.insert(QStringLiteral("sunrise"), eventText(date, day.sunrise));
    texts.insert(QStringLiteral("sunriseAzimuth"), day.sunrise ? text::azimuthSign(day.sunrise->azimuth) : text::kNoValue);
    texts.insert(QString::fromUtf8(kTransitCaption), text::transitName(day.transit));
    texts.insert(QStringLiteral("transit"), day.transit ? text::clockKanjiHms(date, day.transit->hours) : QStringLiteral("なし"));
    texts.insert(QStringLiteral("transitAltitude"), day.transit ? text::degreesSign(day.transit->altitude) : text::kNoValue);
    texts.insert(QStringLiteral("sunset"), eventText(date, day.sunset));
    texts.insert(QStringLiteral("sunsetAzimuth"), day.sunset ? text::azimuthSign(day.sunset->azimuth) : text::kNoValue);
    texts.insert(QStringLiteral("dayLength"), dayLengthText(day));
    // The main window's own rule, from this window's sunrise and sunset.
    texts.insert(QStringLiteral("meanTransit"),
        day.sunrise && day.sunset ? text::clockKanjiHm(date, (day.sunrise->hours + day.sunset->hours) / 2) : text::kNoValue);
    for (const TintedHourRow& hour : kTintedHours) {
        texts.insert(QString::fromUtf8(hour.name), text::tintedHourText(date, almanac::tintedHour(day, hour.tint, hour.half)));
    }
    texts.insert(QString::fromUtf8(kPolar), text::polarSentence(day));
    QStringList notes;
    if (!day.transit) {
        notes << text::noTransitReason();
    }
    if (const QString warning = text::deltaTWarning(date.year); !warning.isEmpty()) {
        notes << warning;
    }
    texts.insert(QString::fromUtf8(kSkyNote), notes.join(QLatin1Char('\n')));
    return texts;
}

ValueTexts moonValueTexts(const almanac::MoonDayAndPhases& moon)
{
    const almanac::MoonDay& day = moon.day;
    ValueTexts texts;
    texts.insert(QStringLiteral("moonrise"), moonHorizonTime(day, day.rise, day.riseAbsence));
    texts.insert(QStringLiteral("moonriseAzimuth"), moonAzimuth(day.rise));
    texts.insert(QStringLiteral("moonset"), moonHorizonTime(day, day.set, day.setAbsence));
    texts.insert(QStringLiteral("moonsetAzimuth"), moonAzimuth(day.set));
    texts.insert(QStringLiteral("moonTransit"), day.transit ? text::minuteText(day.date, day.transit->hours)
                                                            : text::moonAbsenceText(almanac::MoonAbsence::NextDay));
    texts.insert(QStringLiteral("moonTransitAltitude"),
        day.transit ? QStringLiteral("高度 %1°").arg(text::degreesOneDecimal(day.transit->altitude)) : QString());
    texts.insert(QStringLiteral("moonAge"), text::moonAgeText(moon.noon.ageDays));
    texts.insert(QStringLiteral("illumination"), text::illuminationText(moon.noon.illumination));
    texts.insert(QStringLiteral("phaseName"), QString::fromStdString(std::string(almanac::phaseNameText(moon.noon.name))));
    texts.insert(QStringLiteral("nextNewMoon"), text::dateMinuteText(moon.nextNewMoon.minute));
    texts.insert(QStringLiteral("nextFullMoon"), text::dateMinuteText(moon.nextFullMoon.minute));
    return texts;
}

QString whyTransitsDiffer()
{
    return QStringLiteral(
        "主画面の南中は日の出と日の入りの平均を分に丸めた値です。上の南中は太陽が子午線を通る時刻で、"
        "一日のうちに赤緯と均時差が変わるぶん少しずれます。");
}

QString sunDefinitions()
{
    return QStringLiteral(
        "日の出・日の入りは太陽の上縁が見かけの地平線に接する時刻です（大気差 35′08″、標高 h m の地平線の"
        "伏角 1.76′×√h）。薄明などの高度は太陽の中心の高度で、明六ツ・暮六ツは −7°21′40″。"
        "方位は北から東回り。時刻は日本標準時で、秒未満を切り捨てています。"
        "値は IAU の標準モデル（SOFA）によるもので、主画面とは1〜2秒違うことがあります"
        "（主画面は短い級数の太陽の位置と平均恒星時で計算するため）。");
}

QString moonNote()
{
    return QStringLiteral(
        "月の時刻は分に丸めています。月齢・輝面比・月相は12時のもので、月相は月と太陽の"
        "黄経の差に最も近い8つの相（新月0°・三日月45°・上弦90°・十三夜135°・満月180°・"
        "十六夜225°・下弦270°・二十六夜315°、それぞれ±22.5°）です。");
}

}  // namespace horizontab::day
