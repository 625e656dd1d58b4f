#include "text/SunWords.h"

#include "almanac/sky/DeltaT.h"
#include "text/Formats.h"

#include <array>

namespace horizontab::text {

namespace {

struct CrossingWords {
    const char* name;
    const char* altitude;
};
constexpr std::array<CrossingWords, almanac::kCrossingAltitudes.size()> kCrossings = {{
    {"天文薄明", "−18°"},
    {"航海薄明", "−12°"},
    {"明六ツ・暮六ツ", "−7°21′40″"},
    {"常用薄明", "−6°"},
    {"ブルーアワー", "−4°"},
    {"ゴールデンアワー", "+6°"},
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
    return QStringLiteral("%1 (%2)").arg(crossingName(index), crossingAltitude(index));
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
