#pragma once

#include "ui/chart/ChartLabel.h"
#include "ui/chart/ChartStyle.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <numbers>

class QPainter;

namespace horizontab::explain {

inline constexpr double kDegree = std::numbers::pi / 180.0;

// Paper and ink of every diagram are those of every picture (ui/chart); the sky that the two
// sphere diagrams share is theirs.
inline const QColor kBackground = chart::kPaper;
inline const QColor kInk = chart::kInk;
inline const QColor kCaption{90, 90, 100};    // the line under a title
inline const QColor kSmallPrint{80, 80, 90};  // numbers on a scale, a note under a formula
inline const QColor kSphereOutline{120, 135, 165};
inline const QColor kEquator{110, 70, 210};  // blue-violet
inline const QColor kEquatorialCoordinate{70, 45, 180};  // right ascension and declination
inline const QColor kBody{20, 95, 235};
inline const QColor kGuide = chart::kGuide;

// Labels are sized in pixels of the diagram, as in every picture.
QFont diagramFont(double pixelSize, bool bold = false);
using chart::drawLabel;
using chart::LabelStyle;

// A filled arrow head whose tip is at `tip`, pointing away from `from`.
void drawArrowHead(QPainter& painter, const QPointF& tip, const QPointF& from, double length, const QColor& colour);

// The square a circle of `radius` around `centre` is drawn in.
QRectF circle(const QPointF& centre, double radius);
// A marked point: a filled disc without an outline.
void drawDot(QPainter& painter, const QPointF& centre, double radius, const QColor& colour);
// A point that must stand out from the lines it sits on: a disc with a white rim.
void drawRimmedDot(QPainter& painter, const QPointF& centre, double radius, const QColor& colour);

// The line at the bottom of every diagram that says where it comes from.
QString creditText();
void drawCredit(QPainter& painter, const QPointF& bottomLeft);

// A point on the unit sphere, in the frame of whichever diagram uses it.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};
Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator*(double k, const Vec3& a);
double dot(const Vec3& a, const Vec3& b);
Vec3 cross(const Vec3& a, const Vec3& b);
Vec3 normalised(const Vec3& a);
// Longitude and latitude in degrees to a unit vector (x toward longitude 0, z to the pole).
Vec3 fromSpherical(double longitudeDeg, double latitudeDeg);
// The point at `fraction` along the great circle arc from a to b.
Vec3 alongArc(const Vec3& a, const Vec3& b, double fraction);

// Parallel projection of the unit sphere onto the page, seen from the direction `towardViewer`
// with the frame's z axis pointing up the page.
class SphereView {
public:
    SphereView(const QPointF& centre, double radius, const Vec3& towardViewer);
    QPointF map(const Vec3& point) const;
    // Whether the point lies on the half of the sphere that faces the viewer.
    bool faces(const Vec3& point) const { return dot(point, toward_) >= -1e-9; }
    QPointF centre() const { return centre_; }
    double radius() const { return radius_; }

private:
    QPointF centre_;
    double radius_;
    Vec3 toward_;
    Vec3 right_;
    Vec3 up_;
};

// Draws the curve t -> curve(t) for t from t0 to t1 on the sphere: the part facing the viewer
// with `front`, the far side with `back` (usually thin and dashed), so that depth reads at once.
void drawSphereCurve(QPainter& painter, const SphereView& view, const std::function<Vec3(double)>& curve,
    double t0, double t1, const QPen& front, const QPen& back, int steps = 240);
// The same along the great circle arc from a to b.
void drawSphereArc(QPainter& painter, const SphereView& view, const Vec3& a, const Vec3& b, const QPen& front,
    const QPen& back);
// The half of the sphere above the great circle t -> base(t) (an equator or a horizon), as the
// viewer sees it: the upper half of the outline, closed by the near half of the base circle,
// which runs from base(leftEnd) past the point nearest the viewer to base(rightEnd), half a
// turn further on.
QPainterPath domePath(const SphereView& view, const std::function<Vec3(double)>& base, double leftEnd,
    double rightEnd);

QPen solidPen(const QColor& colour, double width);
QPen dashedPen(const QColor& colour, double width);

}  // namespace horizontab::explain
