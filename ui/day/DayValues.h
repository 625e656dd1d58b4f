#pragma once

// The day window's values as texts, in the words and formats the window shows them. The
// window's labels and the printout both take them from here, so they never disagree.

#include "almanac/MoonPeriod.h"
#include "almanac/SkyLight.h"
#include "almanac/SunDay.h"

#include <QHash>
#include <QString>

#include <span>

namespace horizontab::day {

// A line of values: its caption and the name of its value, and for an event a second value
// beside it, with its own caption where the value does not carry it ("方位 60.0°" does).
// The names are the window's label names and the keys of the texts below.
struct ValueRow {
    const char* caption;
    const char* name;
    const char* secondCaption = nullptr;
    const char* secondName = nullptr;
};

// 日の出, 南中, 日の入り, 昼の長さ, 主画面の南中. 南中's caption is the day's own (北中 north of
// the zenith): the text named kTransitCaption.
std::span<const ValueRow> sunRows();
inline constexpr const char* kTransitCaption = "transitCaption";
// 月の出 … 次の望, as the 月 section lists them.
std::span<const ValueRow> moonRows();

// The blue and golden hours of the morning and the evening, two a line.
struct TintedHourRow {
    almanac::Tint tint;
    almanac::DayHalf half;
    const char* name;
};
std::span<const TintedHourRow> tintedHourRows();

// Texts by name. The sun's: every row's values, kTransitCaption, the tinted hours, kPolar
// (the 白夜 or 極夜 sentence) and kSkyNote (why there is no transit, how far ΔT leaves the times
// uncertain), both empty when the day has nothing to say.
using ValueTexts = QHash<QString, QString>;
inline constexpr const char* kPolar = "polar";
inline constexpr const char* kSkyNote = "skyNote";
ValueTexts sunValueTexts(const almanac::SunDay& day);
ValueTexts moonValueTexts(const almanac::MoonDayAndPhases& moon);

// The notes that go with the values.
QString whyTransitsDiffer();
QString sunDefinitions();
QString moonNote();

}  // namespace horizontab::day
