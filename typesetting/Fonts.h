#pragma once

#include <QFont>

namespace horizontab {

// The window's Japanese gothic face. Linux has no "ＭＳ Ｐゴシック"; left alone, fontconfig
// answers a Latin face with a fixed-width kana fallback, so it is mapped on purpose to its
// metric-compatible twin IPAPGothic and other Japanese gothics.
void registerJapaneseFontSubstitutes();
QFont japaneseGothic(double pointSize);

// Size of controls without a font of their own.
constexpr double kDefaultPointSize = 9.0;

}  // namespace horizontab
