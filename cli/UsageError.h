#pragma once

#include <QString>

namespace horizontab::cli {

// Bad usage or input: the command ends with exit status 2 and this message on stderr.
struct UsageError {
    QString message;
    bool suggestHelp = true;  // a mistake in the options, which the help answers
};

}  // namespace horizontab::cli
