#include "ui/day/ChartPainting.h"

#include <QFontMetricsF>
#include <QPainter>

namespace horizontab::day {

using almanac::Light;
using almanac::Tint;

namespace {

constexpr double kTagPadX = 3;
constexpr double kTagPadY = 1;

bool segmentMeetsRect(const QPointF& a, const QPointF& b, const QRectF& box)
{
    // Dense lines only: both pictures sample every two minutes, so checking the ends and the
    // middle of each segment is enough to keep a label off the line.
    return box.contains(a) || box.contains(b) || box.contains((a + b) / 2);
}

}  // namespace

QColor lightColour(Light light)
{
    switch (light) {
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

QColor spanColour(Light light, Tint tint)
{
    const QColor base = lightColour(light);
    const QColor over = tintColour(tint);
    const double a = over.alphaF();
    return QColor::fromRgbF(static_cast<float>(base.redF() * (1 - a) + over.redF() * a),
        static_cast<float>(base.greenF() * (1 - a) + over.greenF() * a),
        static_cast<float>(base.blueF() * (1 - a) + over.blueF() * a));
}

QFont chartFont(double pixelSize, bool bold)
{
    return explain::diagramFont(pixelSize, bold);
}

QSizeF tagSize(const QString& lines, const QFont& font)
{
    const QSizeF text = QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, lines).size();
    return {text.width() + 2 * kTagPadX, text.height() + 2 * kTagPadY};
}

QRectF alignedBox(const QPointF& at, const QSizeF& size, Qt::Alignment align)
{
    QRectF box(QPointF(0, 0), size);
    if (align & Qt::AlignLeft) {
        box.moveLeft(at.x());
    } else if (align & Qt::AlignRight) {
        box.moveRight(at.x());
    } else {
        box.moveLeft(at.x() - size.width() / 2);
    }
    if (align & Qt::AlignTop) {
        box.moveTop(at.y());
    } else if (align & Qt::AlignBottom) {
        box.moveBottom(at.y());
    } else {
        box.moveTop(at.y() - size.height() / 2);
    }
    return box;
}

void drawTag(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& ink)
{
    painter.save();
    painter.setPen(QPen(QColor(ink.red(), ink.green(), ink.blue(), 90), 0.8));
    painter.setBrush(QColor(255, 255, 255, 228));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(ink);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

bool LabelPlacer::isFree(const QRectF& box) const
{
    if (!bounds_.contains(box)) {
        return false;
    }
    for (const QRectF& other : boxes_) {
        if (other.intersects(box)) {
            return false;
        }
    }
    for (const QPolygonF& line : lines_) {
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            if (segmentMeetsRect(line[i], line[i + 1], box)) {
                return false;
            }
        }
    }
    return true;
}

QRectF LabelPlacer::place(const std::vector<QRectF>& candidates)
{
    QRectF chosen;
    for (const QRectF& box : candidates) {
        if (isFree(box)) {
            chosen = box;
            break;
        }
    }
    if (chosen.isNull() && !candidates.empty()) {
        chosen = movedInside(candidates.front(), bounds_);
    }
    boxes_.push_back(chosen);
    return chosen;
}

std::vector<QRectF> boxesAround(const QPointF& point, const QSizeF& size, double gap,
    const std::vector<Qt::Alignment>& sides)
{
    std::vector<QRectF> boxes;
    for (Qt::Alignment side : sides) {
        QPointF at = point;
        if (side & Qt::AlignLeft) {
            at.rx() += gap;
        } else if (side & Qt::AlignRight) {
            at.rx() -= gap;
        }
        if (side & Qt::AlignTop) {
            at.ry() += gap;
        } else if (side & Qt::AlignBottom) {
            at.ry() -= gap;
        }
        boxes.push_back(alignedBox(at, size, side));
    }
    return boxes;
}

QRectF movedInside(const QRectF& box, const QRectF& bounds)
{
    QRectF moved = box;
    if (moved.right() > bounds.right()) {
        moved.moveRight(bounds.right());
    }
    if (moved.left() < bounds.left()) {
        moved.moveLeft(bounds.left());
    }
    if (moved.bottom() > bounds.bottom()) {
        moved.moveBottom(bounds.bottom());
    }
    if (moved.top() < bounds.top()) {
        moved.moveTop(bounds.top());
    }
    return moved;
}

}  // namespace horizontab::day
