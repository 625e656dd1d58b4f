#pragma once

#include <QString>
#include <QStringList>

namespace horizontab::cli {

// The one candidate a mistyped word most likely meant, or "" when none is close: a letter or
// two wrong, missing, extra or swapped (--verison, dya, -help), compared without the leading
// dashes and case; a lone letter means the one candidate it starts (-V for --version).
QString nearMiss(const QString& typed, const QStringList& candidates);

}  // namespace horizontab::cli
