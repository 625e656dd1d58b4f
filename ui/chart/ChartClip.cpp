#include "ui/chart/ChartClip.h"

#include <optional>
#include <utility>

namespace horizontab::chart {

namespace {

// The part of the segment from a to b inside rect (Liang–Barsky), or none.
std::optional<std::pair<QPointF, QPointF>> clipSegment(const QPointF& a, const QPointF& b, const QRectF& rect)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double enter = 0;
    double leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave) {
        return std::nullopt;
    }
    return std::pair{a + enter * (b - a), a + leave * (b - a)};
}

}  // namespace

std::vector<QPolygonF> clipPolyline(const QPolygonF& line, const QRectF& rect)
{
    std::vector<QPolygonF> pieces;
    bool open = false;  // whether the last piece ends where the next segment begins
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const auto inside = clipSegment(line[i], line[i + 1], rect);
        if (!inside) {
            open = false;
            continue;
        }
        if (!open || pieces.back().last() != inside->first) {
            pieces.push_back(QPolygonF{inside->first});
        }
        pieces.back() << inside->second;
        // The next segment carries on this piece only where this one was not cut at its end.
        open = inside->second == line[i + 1];
    }
    return pieces;
}

}  // namespace horizontab::chart
