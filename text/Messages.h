#pragma once

// Messages in the reader's language: the almanac's error codes and the windows' input
// problems as sentences, and what the user typed made safe to show inside a message.

#include "almanac/AlmanacError.h"
#include "almanac/CivilDate.h"

#include <QString>

#include <variant>
#include <vector>

namespace horizontab::text {

// The windows speak Japanese; the command line follows the locale.
enum class Language { Japanese, English };

// One text in both languages, "%1" … for the parts that vary.
struct Phrase {
    const char* japanese;
    const char* english;
};

QString say(Language language, const Phrase& phrase);

// "標高は0〜9000 mの範囲で入力してください" / "the elevation must be from 0 to 9000 m".
QString almanacMessage(const almanac::AlmanacError& error, Language language);

// A field of the windows' inputs, as their messages name it: 東経, 緯度, 年, 月, 日.
enum class InputField { Longitude, Latitude, Year, Month, Day };

// What a window refuses in its typed inputs, before it is put into words: fields that hold no
// number, fields that hold no whole number, a date the calendar does not have, or a value
// outside the almanac's range.
struct NotANumber {
    std::vector<InputField> fields;  // in the order the main window lays them out
};
struct NotWhole {
    std::vector<InputField> fields;
};
struct NoSuchDate {
    almanac::CivilDate date;
};
using InputProblem = std::variant<NotANumber, NotWhole, NoSuchDate, almanac::AlmanacError>;

// In Japanese, as the windows speak: "数値を入力してください（東経、年）" (the main window's own
// words for 計算), "年・月・日は整数で入力してください", "その日付はありません（2023年2月29日）",
// or the almanac's sentence.
QString inputMessage(const InputProblem& problem);

// Text from outside, as a message may show it: control, format and line-separating
// characters escaped ("\n", "\x1b", "\u202e"), so the message stays one line and sends the
// terminal nothing but text.
QString escaped(const QString& text);
// What the user typed, as a message quotes it: escaped, and cut after kQuotedLength
// characters with "…".
inline constexpr qsizetype kQuotedLength = 64;
QString quoted(const QString& userText);

}  // namespace horizontab::text
