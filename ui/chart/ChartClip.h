#pragma once

#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace horizontab::chart {

// The parts of a line of straight pieces that lie inside `rect`, each piece cut where it
// leaves it. A chart draws its plot with these and with fills intersected with the plot
// rather than with a clip: an SVG file then shows the same picture in every renderer.
std::vector<QPolygonF> clipPolyline(const QPolygonF& line, const QRectF& rect);

}  // namespace horizontab::chart
