#pragma once

#include "cli/Language.h"

#include <QString>

namespace horizontab::cli {

// The help of `horizontab --help` (command "") or of one subcommand ("day", "table",
// "places"), ending in a line feed.
QString helpText(const QString& command, Language language);

// "horizontab 1.0.0"
QString versionText();

}  // namespace horizontab::cli
