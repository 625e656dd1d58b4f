#include "cli/TextColumns.h"

#include <algorithm>

namespace horizontab::cli {

namespace {

// The wide and full-width ranges of Unicode's East Asian Width that Japanese text uses.
constexpr char32_t kWideRanges[][2] = {
    {0x1100, 0x115F},    // Hangul Jamo
    {0x2E80, 0x303E},    // CJK radicals, symbols and punctuation (、。「」〜)
    {0x3041, 0x33FF},    // kana, CJK compatibility
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA000, 0xA4CF},    // Yi
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF00, 0xFF60},    // full-width forms
    {0xFFE0, 0xFFE6},    // full-width signs
    {0x20000, 0x3FFFD},  // CJK extensions B and later
};

bool isWide(char32_t c)
{
    return std::any_of(std::begin(kWideRanges), std::end(kWideRanges),
        [c](const char32_t (&range)[2]) { return c >= range[0] && c <= range[1]; });
}

QString padded(const QString& cell, int width, Align align)
{
    const QString fill(std::max(0, width - terminalWidth(cell)), QLatin1Char(' '));
    return align == Align::Right ? fill + cell : cell + fill;
}

}  // namespace

int terminalWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        width += isWide(c) ? 2 : 1;
    }
    return width;
}

QString alignedColumns(const QList<QStringList>& rows, const QList<Align>& align)
{
    QList<int> widths;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i >= widths.size()) {
                widths.append(0);
            }
            widths[i] = std::max(widths[i], terminalWidth(row[i]));
        }
    }
    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0) {
                line += QStringLiteral("  ");
            }
            line += padded(row[i], widths[i], i < align.size() ? align[i] : Align::Left);
        }
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

}  // namespace horizontab::cli
