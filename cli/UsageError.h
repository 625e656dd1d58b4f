#pragma once

#include "cli/Language.h"

#include <QStringList>

#include <optional>

namespace horizontab::cli {

// A message before it is put into words: the top level says it in the user's language.
struct Message {
    Phrase phrase;
    QStringList arguments;  // for %1, %2 …
};

// Bad usage or input: the command ends with exit status 2 and this message on stderr, on one
// line, and at most one hint line under it. The error's arguments are what the user typed,
// shown escaped and cut (text::quoted); the aside's and the hint's are shown escaped
// (text::escaped), whole, since they are meant to be copied.
struct UsageError {
    Message error;
    // What was probably meant, in brackets after the error on its line.
    std::optional<Message> aside = std::nullopt;
    // A second line; without it and without an aside the help is suggested, unless
    // suggestHelp is false.
    std::optional<Message> hint = std::nullopt;
    bool suggestHelp = true;  // a mistake in the options, which the help answers
};

}  // namespace horizontab::cli
