#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace horizontab::cli {

// Columns a terminal takes for the text: two for East Asian wide and full-width characters
// (kanji, kana, full-width forms), one for everything else.
int terminalWidth(const QString& text);

enum class Align { Left, Right };

// Rows of cells as lines in aligned columns, two blanks apart, each line ending in a line
// feed; a row may have fewer cells than there are columns. No blanks at the ends of lines.
QString alignedColumns(const QList<QStringList>& rows, const QList<Align>& align);

}  // namespace horizontab::cli
