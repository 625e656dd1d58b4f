/*
 * Rasterises a Diagram at a device pixel ratio by painting it once into a background-filled image.
 */
#include "ui/explain/Diagrams.h"

#include <QPainter>

#include <cmath>

namespace horizontab::explain {

QImage renderDiagram(const Diagram& diagram, double devicePixelRatio)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // A ratio of 0 or less falls back to 1; rounding up covers fractional ratios, so 412×366 at
    // 1.5 gives 618×549 pixels.
    const QSize pixels(static_cast<int>(std::ceil(diagram.size.width() * ratio)),
        static_cast<int>(std::ceil(diagram.size.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(diagram.background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(QRect(QPoint(0, 0), diagram.size));
    diagram.draw(painter);
    painter.end();
    return image;
}

}  // namespace horizontab::explain
