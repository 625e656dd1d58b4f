#include "ui/chart/ChartStyle.h"

#include "typesetting/Fonts.h"

#include <cmath>

namespace horizontab::chart {

using almanac::Light;
using almanac::Tint;

QFont chartFont(double pixelSize, bool bold)
{
    QFont font = japaneseGothic(kDefaultPointSize);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor skyColour(Light level)
{
    switch (level) {
    case Light::Night: return {31, 40, 72};
    case Light::Astronomical: return {52, 68, 112};
    case Light::Nautical: return {86, 110, 160};
    case Light::Civil: return {150, 175, 214};
    case Light::Day: return {232, 242, 252};
    }
    return kPaper;
}

QColor tintColour(Tint tint)
{
    switch (tint) {
    case Tint::None: return Qt::transparent;
    case Tint::Blue: return {30, 80, 230, 110};
    case Tint::Golden: return {255, 176, 40, 120};
    }
    return Qt::transparent;
}

QColor spanColour(Light level, Tint tint)
{
    const QColor base = skyColour(level);
    const QColor over = tintColour(tint);
    const double a = over.alphaF();
    return QColor::fromRgbF(static_cast<float>(base.redF() * (1 - a) + over.redF() * a),
        static_cast<float>(base.greenF() * (1 - a) + over.greenF() * a),
        static_cast<float>(base.blueF() * (1 - a) + over.blueF() * a));
}

}  // namespace horizontab::chart
