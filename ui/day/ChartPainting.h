#pragma once

#include "ui/chart/ChartStyle.h"

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace horizontab::day {

// Every colour comes from the chart kit's palette (ui/chart/ChartStyle.h), so that the same
// picture draws on screen and on paper.

// A box of `size` whose corner, edge midpoint or centre named by `align` lies at `at`
// (AlignLeft | AlignTop: its top left corner; no flag of a direction centres in it).
QRectF alignedBox(const QPointF& at, const QSizeF& size, Qt::Alignment align);

// A short label in a box of paper, so that it reads on night and day alike; "\n" breaks lines.
QSizeF tagSize(const QString& lines, const QFont& font);
void drawTag(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& ink,
    const QColor& paper);

// Finds a place for each label where it covers neither an earlier label nor the lines given.
class LabelPlacer {
public:
    explicit LabelPlacer(const QRectF& bounds) : bounds_(bounds) {}
    // A mark or a line that labels keep off where they can.
    void occupy(const QRectF& box) { boxes_.push_back(box); }
    void occupy(const QPolygonF& line) { lines_.push_back(line); }
    // A label drawn where it stands, which later labels keep off.
    void fix(const QRectF& label);
    // The first candidate that is free and inside the bounds; else the first one moved inside
    // the bounds and shifted clear of the marks and labels, or at least of the labels. Either
    // way it becomes occupied.
    QRectF place(const std::vector<QRectF>& candidates);
    bool isFree(const QRectF& box) const;
    // Every label fixed or placed so far, in order.
    const std::vector<QRectF>& labels() const { return labels_; }

private:
    QRectF clearOfOthers(const QRectF& box) const;

    QRectF bounds_;
    std::vector<QRectF> boxes_;
    std::vector<QRectF> labels_;
    std::vector<QPolygonF> lines_;
};

// Boxes of `size` around `point`, `gap` away, in the order of the alignments given: each
// names the box's corner or edge that faces the point, as alignedBox does.
std::vector<QRectF> boxesAround(const QPointF& point, const QSizeF& size, double gap,
    const std::vector<Qt::Alignment>& sides);

// `box` moved by the least amount that brings it inside `bounds` (if it fits).
QRectF movedInside(const QRectF& box, const QRectF& bounds);

}  // namespace horizontab::day
