#pragma once

#include <QByteArray>

namespace horizontab::chart {

// Qt's SVG generator names the family the chart asked for, which no Debian machine has, and
// writes a label as one <text> element for each run of one script (kanji, kana, digits). This
// gives every text the fonts a reader has, with a generic fallback, and joins the runs of one
// label, which follow each other on one baseline in one style, into a single element.
QByteArray withReadableSvgText(const QByteArray& svg);

// The families an SVG names for the chart lettering.
inline constexpr const char* kSvgFontFamilies = "IPAPGothic, 'Noto Sans CJK JP', sans-serif";

}  // namespace horizontab::chart
