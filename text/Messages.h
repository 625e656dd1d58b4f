#pragma once

// Messages in the reader's language: the almanac's error codes as sentences, and what the
// user typed made safe to show inside a message.

#include "almanac/AlmanacError.h"

#include <QString>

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

// Text from outside, as a message may show it: control, format and line-separating
// characters escaped ("\n", "\x1b", "\u202e"), so the message stays one line and sends the
// terminal nothing but text.
QString escaped(const QString& text);
// What the user typed, as a message quotes it: escaped, and cut after kQuotedLength
// characters with "…".
inline constexpr qsizetype kQuotedLength = 64;
QString quoted(const QString& userText);

}  // namespace horizontab::text
