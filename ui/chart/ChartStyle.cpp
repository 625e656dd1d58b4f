/*
 * Makes the chart lettering's font and turns levels of light and tints into colours from a
 * palette; the free functions use the screen palette.
 */
#include "ui/chart/ChartStyle.h"

#include "typesetting/Fonts.h"

#include <cmath>

namespace horizontab::chart {

using almanac::Light;
using almanac::Tint;

QFont chartFont(double pixelSize, bool bold)
{
    QFont font = japaneseGothic(kDefaultPointSize);
    // The gothic face is taken at the default point size, then its size is set in whole pixels:
    // 11.5 rounds to 12.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor ChartPalette::skyColour(Light level) const
{
    switch (level) {
    case Light::Night: return sky[0];
    case Light::Astronomical: return sky[1];
    case Light::Nautical: return sky[2];
    case Light::Civil: return sky[3];
    case Light::Day: return sky[4];
    }
    // These returns after the switches serve only values outside the enumerations.
    return paper;
}

QColor ChartPalette::tintColour(Tint tint) const
{
    switch (tint) {
    case Tint::None: return Qt::transparent;
    case Tint::Blue: return blueTint;
    case Tint::Golden: return goldenTint;
    }
    return Qt::transparent;
}

// Blends the tint over the sky by the tint's alpha, and the result is opaque. For the screen's
// civil sky under the blue tint, the alpha is 110/255, about 0.43, so red is 150 × 0.57 + 30 ×
// 0.43, about 98. Tint::None has alpha 0 and leaves the sky colour unchanged.
QColor ChartPalette::spanColour(Light level, Tint tint) const
{
    const QColor base = skyColour(level);
    const QColor over = tintColour(tint);
    const double a = over.alphaF();
    return QColor::fromRgbF(static_cast<float>(base.redF() * (1 - a) + over.redF() * a),
        static_cast<float>(base.greenF() * (1 - a) + over.greenF() * a),
        static_cast<float>(base.blueF() * (1 - a) + over.blueF() * a));
}

QColor skyColour(Light level)
{
    return kScreenPalette.skyColour(level);
}

QColor spanColour(Light level, Tint tint)
{
    return kScreenPalette.spanColour(level, tint);
}

}  // namespace horizontab::chart
