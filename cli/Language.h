#pragma once

#include "text/Messages.h"

namespace horizontab::cli {

// The language of help and messages: Japanese for a Japanese locale, English otherwise. The
// results themselves (texts of the window, place names) are Japanese either way.
using text::Language;
using text::Phrase;
using text::say;

// The first of LC_ALL, LC_MESSAGES and LANG that is set decides, as it does for every other
// program: Japanese when it starts with "ja".
Language languageFromEnvironment();

}  // namespace horizontab::cli
