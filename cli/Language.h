#pragma once

#include <QString>

namespace horizontab::cli {

// The language of help and messages: Japanese for a Japanese locale, English otherwise. The
// results themselves (texts of the window, place names) are Japanese either way.
enum class Language { Japanese, English };

// The first of LC_ALL, LC_MESSAGES and LANG that is set decides, as it does for every other
// program: Japanese when it starts with "ja".
Language languageFromEnvironment();

// One text in both languages, "%1" … for the parts that vary.
struct Phrase {
    const char* japanese;
    const char* english;
};

QString say(Language language, const Phrase& phrase);

}  // namespace horizontab::cli
