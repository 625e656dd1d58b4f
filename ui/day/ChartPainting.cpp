/*
 * Lays out and draws the charts' paper-backed labels. tagSize and alignedBox give a label's size
 * and its box against an anchor point, and boxesAround turns one anchor into an ordered list of
 * candidate boxes. LabelPlacer takes the first candidate that lies inside its bounds and is clear
 * of the boxes and polylines recorded so far, and records each pick so that later labels avoid it.
 * drawTag then paints the text in the chosen box.
 */
#include "ui/day/ChartPainting.h"

#include "ui/chart/ChartLabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace horizontab::day {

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

// The 1e6 square only keeps the text from wrapping, so each "\n" alone starts a line; 3 px of
// padding goes on each side and 1 px above and below, e.g. text of 40×14 gives a 46×16 tag.
QSizeF tagSize(const QString& lines, const QFont& font)
{
    const QSizeF text = QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, lines).size();
    return {text.width() + 2 * kTagPadX, text.height() + 2 * kTagPadY};
}

QRectF alignedBox(const QPointF& at, const QSizeF& size, Qt::Alignment align)
{
    // Example: at (100, 50), a size of 40×20 with AlignRight | AlignBottom puts the box from (60,
    // 30) to (100, 50); AlignHCenter has neither a left nor a right flag and centres the box on x
    // = 100.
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

void drawTag(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& ink,
    const QColor& paper)
{
    // Pen, brush and font are restored afterwards, so callers keep their own; the border is the
    // ink at low alpha and the fill is the paper, nearly opaque.
    painter.save();
    painter.setPen(QPen(QColor(ink.red(), ink.green(), ink.blue(), 90), 0.8));
    painter.setBrush(QColor(paper.red(), paper.green(), paper.blue(), 228));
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
    // Stays a null rect unless some candidate is free; with no candidates at all, a null rect is
    // returned and still recorded.
    QRectF chosen;
    for (const QRectF& box : candidates) {
        if (isFree(box)) {
            chosen = box;
            break;
        }
    }
    if (chosen.isNull() && !candidates.empty()) {
        chosen = clearOfOthers(movedInside(candidates.front(), bounds_));
    }
    fix(chosen);
    return chosen;
}

void LabelPlacer::fix(const QRectF& label)
{
    boxes_.push_back(label);
    labels_.push_back(label);
}

QRectF LabelPlacer::clearOfOthers(const QRectF& box) const
{
    // Up or down first, as a crowded label reads best near its mark's height; a label may
    // cover a mark or the curve sooner than another label.
    for (const std::vector<QRectF>* taken : {&boxes_, &labels_}) {
        for (const Qt::Orientation direction : {Qt::Vertical, Qt::Horizontal}) {
            if (const std::optional<QRectF> clear = chart::shiftedClear(box, *taken, bounds_, direction)) {
                return *clear;
            }
        }
    }
    return box;
}

std::vector<QRectF> boxesAround(const QPointF& point, const QSizeF& size, double gap,
    const std::vector<Qt::Alignment>& sides)
{
    std::vector<QRectF> boxes;
    for (Qt::Alignment side : sides) {
        QPointF at = point;
        if (side & Qt::AlignLeft) {
            // The gap moves the anchor away from the point, towards the side the box lies on:
            // AlignLeft puts the box to the right of the point and AlignTop puts it below, since y
            // grows downwards.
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
    // Right is checked before left and bottom before top, so a box larger than the bounds ends up
    // with its left and top edges on the bounds.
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
