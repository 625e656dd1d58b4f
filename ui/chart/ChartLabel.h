#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace horizontab::chart {

// A label placed by one of its corners, edge midpoints or centre (Qt::AlignLeft | AlignTop
// puts its top left corner at the point). "_{...}" sets the braced text as a subscript, for
// symbols such as θ_{G} that the Japanese faces have no glyph for. The halo, in the diagram's
// background colour, keeps the label legible where it crosses a line.
struct LabelStyle {
    QFont font;
    QColor colour;
    QColor halo = Qt::white;
    double haloWidth = 3.0;
};
void drawLabel(QPainter& painter, const QPointF& at, const QString& text, const LabelStyle& style,
    Qt::Alignment align);

// `box` moved along `direction` in steps of its own height (or width), nearest first and
// up (or left) before down (or right), to the first place inside `bounds` that meets none of
// `taken`; nothing when no such place exists. Labels placed in order through this never overlap.
std::optional<QRectF> shiftedClear(const QRectF& box, const std::vector<QRectF>& taken, const QRectF& bounds,
    Qt::Orientation direction);

}  // namespace horizontab::chart
