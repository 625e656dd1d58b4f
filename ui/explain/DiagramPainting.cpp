/*
 * Plane and sphere drawing helpers shared by the explanation diagrams. Marks draw with a saved and
 * restored painter state, and Vec3 supplies the unit-vector algebra. drawSphereCurve,
 * drawSphereArc and domePath all project through SphereView: each sample is tested with faces()
 * and placed with map().
 */
#include "ui/explain/DiagramPainting.h"

#include "ui/chart/ChartStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSizeF>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace horizontab::explain {

QFont diagramFont(double pixelSize, bool bold)
{
    return chart::chartFont(pixelSize, bold);
}

void drawArrowHead(QPainter& painter, const QPointF& tip, const QPointF& from, double length, const QColor& colour)
{
    const QPointF direction = tip - from;
    const double norm = std::hypot(direction.x(), direction.y());
    // When tip equals from there is no direction to point along, so nothing is drawn.
    if (norm <= 0) {
        return;
    }
    const QPointF unit = direction / norm;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip - unit * length;
    // With from (0,0), tip (100,0) and length 10, base is (90,0), the wings are (90,±4.5), and the
    // fourth vertex is (91.5,0), 0.15·length back toward the tip, which notches the back of the
    // head.
    const QPolygonF head({tip, base + normal * (length * 0.45), base - unit * (length * -0.15),
        base - normal * (length * 0.45)});
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
    painter.restore();
}

QRectF circle(const QPointF& centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

void drawDot(QPainter& painter, const QPointF& centre, double radius, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void drawRimmedDot(QPainter& painter, const QPointF& centre, double radius, const QColor& colour)
{
    painter.save();
    painter.setPen(solidPen(Qt::white, 1.5));
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

QString creditText()
{
    return QStringLiteral("図：HORIZONTAB のために作図");
}

void drawCredit(QPainter& painter, const QPointF& bottomLeft)
{
    drawLabel(painter, bottomLeft, creditText(), {diagramFont(11), QColor(96, 96, 96), Qt::white, 0},
        Qt::AlignLeft | Qt::AlignBottom);
}

Vec3 operator+(const Vec3& a, const Vec3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 operator*(double k, const Vec3& a)
{
    return {k * a.x, k * a.y, k * a.z};
}

double dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 normalised(const Vec3& a)
{
    const double norm = std::sqrt(dot(a, a));
    // A zero vector has no direction and is returned unchanged.
    return norm > 0 ? (1.0 / norm) * a : a;
}

Vec3 fromSpherical(double longitudeDeg, double latitudeDeg)
{
    const double lon = longitudeDeg * kDegree;
    const double lat = latitudeDeg * kDegree;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

Vec3 alongArc(const Vec3& a, const Vec3& b, double fraction)
{
    // Clamping keeps acos defined when rounding pushes the dot product of two unit vectors just
    // past ±1; nearly equal ends return a rather than divide by a sine near zero.
    const double angle = std::acos(std::clamp(dot(a, b), -1.0, 1.0));
    if (angle < 1e-9) {
        return a;
    }
    const double s = std::sin(angle);
    // Spherical interpolation: fraction 0.5 between (1,0,0) and (0,1,0) gives angle π/2, both
    // weights sin(π/4), so (0.707,0.707,0).
    return (std::sin((1 - fraction) * angle) / s) * a + (std::sin(fraction * angle) / s) * b;
}

SphereView::SphereView(const QPointF& centre, double radius, const Vec3& towardViewer)
    : centre_(centre), radius_(radius), toward_(normalised(towardViewer))
{
    // right_ is horizontal and up_ completes the frame, so z projects up the page. Along the z
    // axis the cross product is zero, normalised leaves it zero and every point maps to the
    // centre.
    right_ = normalised(cross(Vec3{0, 0, 1}, toward_));
    up_ = cross(toward_, right_);
}

QPointF SphereView::map(const Vec3& point) const
{
    // Depth along toward_ is dropped; page y is subtracted because it grows downward.
    return {centre_.x() + radius_ * dot(point, right_), centre_.y() - radius_ * dot(point, up_)};
}

void drawSphereCurve(QPainter& painter, const SphereView& view, const std::function<Vec3(double)>& curve,
    double t0, double t1, const QPen& front, const QPen& back, int steps)
{
    // Consecutive samples on the same side form one polyline; dashes then run on unbroken.
    QPolygonF run;
    bool runFaces = view.faces(curve(t0));
    auto flush = [&] {
        if (run.size() > 1) {
            painter.setPen(runFaces ? front : back);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(run);
        }
    };
    painter.save();
    for (int i = 0; i <= steps; ++i) {
        const Vec3 point = curve(t0 + (t1 - t0) * i / steps);
        const bool faces = view.faces(point);
        // A sample on the new side also ends the old run, so the two runs meet without a gap.
        if (faces != runFaces) {
            run.append(view.map(point));
            flush();
            run.clear();
            runFaces = faces;
        }
        run.append(view.map(point));
    }
    flush();
    painter.restore();
}

void drawSphereArc(QPainter& painter, const SphereView& view, const Vec3& a, const Vec3& b, const QPen& front,
    const QPen& back)
{
    drawSphereCurve(
        painter, view, [&](double t) { return alongArc(a, b, t); }, 0.0, 1.0, front, back, 120);
}

QPainterPath domePath(const SphereView& view, const std::function<Vec3(double)>& base, double leftEnd,
    double rightEnd)
{
    QPainterPath dome;
    dome.moveTo(view.map(base(rightEnd)));
    // arcTo first joins the current point straight to the outline's right end, then sweeps the
    // upper half to its left end. The base should map to those two ends, as it does with ends 90°
    // either side of the viewing direction.
    dome.arcTo(circle(view.centre(), view.radius()), 0, 180);
    for (int i = 0; i <= 180; ++i) {
        dome.lineTo(view.map(base(leftEnd + (rightEnd - leftEnd) * i / 180)));
    }
    dome.closeSubpath();
    return dome;
}

QPen solidPen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen dashedPen(const QColor& colour, double width)
{
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // Qt measures dash patterns in pen widths, so width 2 gives {2, 1.5}: 4 px dashes and 3 px
    // gaps at any width.
    pen.setDashPattern({4.0 / width, 3.0 / width});
    return pen;
}

}  // namespace horizontab::explain
