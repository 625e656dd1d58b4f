#pragma once

// The words for the sun's day: names of the events and crossings, the marks and their
// footnotes, the polar and no-crossing wordings, the missing value. One wording for each,
// wherever it is shown.

#include "almanac/SkyLight.h"
#include "almanac/SolarTerms.h"
#include "almanac/SunDay.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace horizontab::text {

// A value the day does not have: no sunrise, no day length.
inline const QString kNoValue = QStringLiteral("―");

// A moment whose JST date falls outside the years 1 to 9999 is written as this mark, and
// the footnote goes with it.
QString outsideYearsMark();      // 範囲外
QString outsideYearsFootnote();  // 範囲外：日本標準時で1年〜9999年の外になる時刻は表示しません。

// 南中, or 北中 north of the zenith; 南中 where there is none (its row says why).
QString transitName(const std::optional<almanac::Transit>& transit);
// Why a day at a pole has no transit.
QString noTransitReason();
// The warning beside the results of a year whose times ΔT makes uncertain by more than a
// minute; empty for any other year.
QString deltaTWarning(int year);

// The crossing of almanac::kCrossingAltitudes[index]: its one name, its altitude as the
// definitions give it, and both together where a choice or a row must say which it is.
QString crossingName(std::size_t index);      // 天文薄明 … 常用薄明, 高度−4°, 高度+6°
QString crossingAltitude(std::size_t index);  // −18°, −7°21′40″, +6°
QString crossingChoice(std::size_t index);    // 天文薄明 (−18°); 高度−4°
// The morning (rising) or evening (setting) crossing alone, as tables head its column.
QString crossingMomentName(std::size_t index, almanac::DayHalf half);  // 天文薄明始め, 暮六ツ, 高度+6°(夕)

// The blue and the golden hour of a morning or an evening, and when it is: "3:55–4:07",
// "4:07まで" (on from the day's start), "18:40から" (on past the day's middle or end),
// 一日中 or なし.
QString tintedHourName(almanac::Tint tint, almanac::DayHalf half);  // 朝のブルーアワー, 夕方のゴールデンアワー
QString tintedHourText(const almanac::CivilDate& date, const almanac::TintedHour& hour);
// Why a crossing has no time; empty for NoCrossing::None.
QString noCrossingText(almanac::NoCrossing reason);  // 一日中この高度より上 …

QString polarName(almanac::PolarState polar);  // 白夜, 極夜; empty for none
// "白夜：一日中、日が沈みません。次に日が沈むのは 2024年7月28日（日）"; empty without a polar day.
QString polarSentence(const almanac::SunDay& day);

QString termName(const almanac::SolarTerm& term);  // 春分
QString termTime(const almanac::SolarTerm& term);  // 12:06

}  // namespace horizontab::text
