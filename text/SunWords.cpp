#include "text/SunWords.h"

#include "almanac/sky/DeltaT.h"
#include "text/Formats.h"

#include <array>

namespace horizontab::text {

namespace {

// The −4° and +6° crossings only bound the blue and golden hours, which are named as spans:
// each crossing goes by its altitude, so that no row reads as the whole hour.
struct CrossingWords {
    const char* name;
    const char* altitude;
    const char* morning;
    const char* evening;
};
constexpr std::array<CrossingWords, almanac::kCrossingAltitudes.size()> kCrossings = {{
    {"天文薄明", "−18°", "天文薄明始め", "天文薄明終わり"},
    {"航海薄明", "−12°", "航海薄明始め", "航海薄明終わり"},
    {"明六ツ・暮六ツ", "−7°21′40″", "明六ツ", "暮六ツ"},
    {"常用薄明", "−6°", "常用薄明始め", "常用薄明終わり"},
    {"高度−4°", "−4°", "高度−4°(朝)", "高度−4°(夕)"},
    {"高度+6°", "+6°", "高度+6°(朝)", "高度+6°(夕)"},
}};

}  // namespace

QString outsideYearsMark()
{
    return QStringLiteral("範囲外");
}

QString outsideYearsFootnote()
{
    return QStringLiteral("%1：日本標準時で%2年〜%3年の外になる時刻は表示しません。")
        .arg(outsideYearsMark())
        .arg(almanac::kFirstYear)
        .arg(almanac::kLastYear);
}

QString transitName(const std::optional<almanac::Transit>& transit)
{
    return transit && transit->northOfZenith ? QStringLiteral("北中") : QStringLiteral("南中");
}

QString noTransitReason()
{
    return QStringLiteral("極点ではどの時角も同じ子午線の上にあるため、南中はありません");
}

QString deltaTWarning(int year)
{
    const std::optional<int> minutes = almanac::timesUncertainMinutes(year);
    return minutes ? QStringLiteral("この年の時刻は ΔT の不確かさのため±%1分程度の誤差があります").arg(*minutes) : QString();
}

QString crossingName(std::size_t index)
{
    return QString::fromUtf8(kCrossings.at(index).name);
}

QString crossingAltitude(std::size_t index)
{
    return QString::fromUtf8(kCrossings.at(index).altitude);
}

QString crossingChoice(std::size_t index)
{
    const QString name = crossingName(index);
    return name.contains(crossingAltitude(index)) ? name : QStringLiteral("%1 (%2)").arg(name, crossingAltitude(index));
}

QString crossingMomentName(std::size_t index, almanac::DayHalf half)
{
    const CrossingWords& words = kCrossings.at(index);
    return QString::fromUtf8(half == almanac::DayHalf::Morning ? words.morning : words.evening);
}

QString tintedHourName(almanac::Tint tint, almanac::DayHalf half)
{
    const QString hour = tint == almanac::Tint::Blue ? QStringLiteral("ブルーアワー") : QStringLiteral("ゴールデンアワー");
    return (half == almanac::DayHalf::Morning ? QStringLiteral("朝の") : QStringLiteral("夕方の")) + hour;
}

QString tintedHourText(const almanac::CivilDate& date, const almanac::TintedHour& hour)
{
    if (hour.from && hour.to) {
        return clockShortHm(date, *hour.from) + QStringLiteral("–") + clockShortHm(date, *hour.to);
    }
    if (hour.from) {
        return QStringLiteral("%1から").arg(clockShortHm(date, *hour.from));
    }
    if (hour.to) {
        return QStringLiteral("%1まで").arg(clockShortHm(date, *hour.to));
    }
    return hour.allDay ? QStringLiteral("一日中") : QStringLiteral("なし");
}

QString noCrossingText(almanac::NoCrossing reason)
{
    switch (reason) {
    case almanac::NoCrossing::AlwaysAbove: return QStringLiteral("一日中この高度より上");
    case almanac::NoCrossing::AlwaysBelow: return QStringLiteral("一日中この高度より下");
    case almanac::NoCrossing::NotWithinThisDay: return QStringLiteral("この日のうちには起こらない");
    case almanac::NoCrossing::None: break;
    }
    return {};
}

QString polarName(almanac::PolarState polar)
{
    switch (polar) {
    case almanac::PolarState::MidnightSun: return QStringLiteral("白夜");
    case almanac::PolarState::PolarNight: return QStringLiteral("極夜");
    case almanac::PolarState::None: break;
    }
    return {};
}

QString polarSentence(const almanac::SunDay& day)
{
    if (day.polar == almanac::PolarState::None) {
        return {};
    }
    const QString next = day.nextChange ? dateKanji(*day.nextChange) : kNoValue;
    return day.polar == almanac::PolarState::MidnightSun
        ? QStringLiteral("白夜：一日中、日が沈みません。次に日が沈むのは %1").arg(next)
        : QStringLiteral("極夜：一日中、日が昇りません。次に日が昇るのは %1").arg(next);
}

QString termName(const almanac::SolarTerm& term)
{
    return QString::fromUtf8(term.name.data(), static_cast<qsizetype>(term.name.size()));
}

QString termTime(const almanac::SolarTerm& term)
{
    return twoDigits(term.hour) + QLatin1Char(':') + twoDigits(term.minute);
}

}  // namespace horizontab::text
