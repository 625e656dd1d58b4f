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
// line. The error's arguments are what the user typed and are shown escaped and cut
// (text::quoted); the hint's are the program's own.
struct UsageError {
    Message error;
    // A second line; none suggests the help, unless suggestHelp is false.
    std::optional<Message> hint = std::nullopt;
    bool suggestHelp = true;  // a mistake in the options, which the help answers
};

}  // namespace horizontab::cli
