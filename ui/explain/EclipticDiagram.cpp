#include "ui/explain/DiagramPainting.h"
#include "ui/explain/Diagrams.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace horizontab::explain {

namespace {

const QColor kEcliptic(240, 190, 0);            // yellow
const QColor kEclipticInk(170, 120, 0);         // the ecliptic's labels: yellow text would not read
const QColor kEclipticCoordinate(215, 95, 10);  // λ and β
const QColor kSouthernSky(244, 247, 252);

// Seen from a little above the equator, with the vernal equinox to the front left.
const QPointF kCentre(182.5, 196.5);
constexpr double kRadius = 132.0;
constexpr double kObliquity = 23.44;
constexpr double kViewAzimuth = 18.0;
constexpr double kViewElevation = 28.0;
// How far from the equinox the obliquity is marked between the two circles.
constexpr double kEpsilonMark = 20.0;
// The body, in ecliptic longitude and latitude.
constexpr double kBodyLongitude = 58.0;
constexpr double kBodyLatitude = 30.0;

// The equatorial frame: x to the vernal equinox, z to the north celestial pole.
Vec3 eclipticToEquatorial(const Vec3& v)
{
    const double c = std::cos(kObliquity * kDegree);
    const double s = std::sin(kObliquity * kDegree);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

Vec3 onEcliptic(double longitudeDeg)
{
    return eclipticToEquatorial(fromSpherical(longitudeDeg, 0));
}

Vec3 onEquator(double rightAscensionDeg)
{
    return fromSpherical(rightAscensionDeg, 0);
}

QPointF offsetFrom(const QPointF& point, const QPointF& away, double distance)
{
    const QPointF d = point - away;
    const double n = std::hypot(d.x(), d.y());
    return n > 0 ? point + d * (distance / n) : point;
}

// Where everything lies: the view and the points that several parts of the drawing share.
struct Scene {
    SphereView view{kCentre, kRadius, fromSpherical(kViewAzimuth, kViewElevation)};
    Vec3 pole{0, 0, 1};
    Vec3 eclipticPole = eclipticToEquatorial(Vec3{0, 0, 1});
    Vec3 body = eclipticToEquatorial(fromSpherical(kBodyLongitude, kBodyLatitude));
    double rightAscension = std::atan2(body.y, body.x) / kDegree;
    Vec3 equatorFoot = onEquator(rightAscension);
    Vec3 eclipticFoot = onEcliptic(kBodyLongitude);
    Vec3 equatorMark = onEquator(-kEpsilonMark);
    Vec3 eclipticMark = onEcliptic(-kEpsilonMark);
};

void drawTitle(QPainter& painter)
{
    drawLabel(painter, QPointF(12, 14), QStringLiteral("天球と黄道座標・赤道座標"), {diagramFont(15, true), kInk},
        Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, QPointF(12, 35), QStringLiteral("ε：天の赤道と黄道の傾き（約23.4°）"),
        {diagramFont(12), kCaption}, Qt::AlignLeft | Qt::AlignTop);
}

// The sphere: the northern half as a dome over the plane of the equator, the southern half
// fainter below it.
void drawSphere(QPainter& painter, const SphereView& view)
{
    QRadialGradient sky(kCentre + QPointF(-40, -60), kRadius * 1.5);
    sky.setColorAt(0.0, QColor(250, 252, 255));
    sky.setColorAt(1.0, QColor(214, 226, 246));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSouthernSky);
    painter.drawEllipse(kCentre, kRadius, kRadius);
    painter.setBrush(sky);
    painter.drawPath(domePath(view, onEquator, kViewAzimuth - 90, kViewAzimuth + 90));
    painter.setPen(solidPen(kSphereOutline, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCentre, kRadius, kRadius);
}

// The axes to the two poles, and the guides from each pole down through the body.
void drawAxes(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    const QPen guide = dashedPen(kGuide, 1.0);
    painter.setPen(solidPen(kEquatorialCoordinate, 1.5));
    painter.drawLine(view.map(Vec3{}), view.map(scene.pole));
    painter.setPen(solidPen(kEclipticCoordinate, 1.5));
    painter.drawLine(view.map(Vec3{}), view.map(scene.eclipticPole));
    drawSphereArc(painter, view, scene.pole, scene.body, guide, guide);
    drawSphereArc(painter, view, scene.eclipticPole, scene.body, guide, guide);
}

// The equator and the ecliptic; their far halves dashed.
void drawGreatCircles(QPainter& painter, const SphereView& view)
{
    drawSphereCurve(painter, view, onEquator, 0, 360, solidPen(kEquator, 2.5), dashedPen(kEquator, 1.5));
    drawSphereCurve(painter, view, onEcliptic, 0, 360, solidPen(kEcliptic, 3.0), dashedPen(kEcliptic, 1.8));
}

void drawCoordinates(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    const QPen ecliptic = solidPen(kEclipticCoordinate, 4.0);
    const QPen equatorial = solidPen(kEquatorialCoordinate, 4.0);
    // λ along the ecliptic and α along the equator, both from the vernal equinox.
    drawSphereCurve(painter, view, onEcliptic, 0, kBodyLongitude, ecliptic, ecliptic);
    drawSphereCurve(painter, view, onEquator, 0, scene.rightAscension, equatorial, equatorial);
    // β and δ up to the body.
    const QPen eclipticToBody = solidPen(kEclipticCoordinate, 3.0);
    const QPen equatorialToBody = solidPen(kEquatorialCoordinate, 3.0);
    drawSphereArc(painter, view, scene.eclipticFoot, scene.body, eclipticToBody, eclipticToBody);
    drawSphereArc(painter, view, scene.equatorFoot, scene.body, equatorialToBody, equatorialToBody);
}

// The obliquity, marked between the two circles just west of the equinox where the front of
// the drawing leaves room for it.
void drawObliquity(QPainter& painter, const Scene& scene)
{
    const QPen mark = solidPen(kInk, 1.2);
    drawSphereArc(painter, scene.view, scene.equatorMark, scene.eclipticMark, mark, mark);
}

void drawPoints(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    drawDot(painter, view.map(scene.pole), 3.5, kEquatorialCoordinate);
    drawDot(painter, view.map(scene.eclipticPole), 3.5, kEclipticCoordinate);
    drawDot(painter, view.map(Vec3{}), 3, kInk);
    drawRimmedDot(painter, view.map(scene.body), 6, kBody);
    drawDot(painter, view.map(onEquator(0)), 4, kInk);
}

void drawPointLabels(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    drawLabel(painter, view.map(scene.pole) + QPointF(6, -4), QStringLiteral("天の北極"),
        {diagramFont(13, true), kEquatorialCoordinate}, Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, view.map(scene.eclipticPole) + QPointF(-6, -4), QStringLiteral("黄道の北極"),
        {diagramFont(13, true), kEclipticCoordinate}, Qt::AlignRight | Qt::AlignBottom);
    drawLabel(painter, view.map(Vec3{}) + QPointF(-6, 2), QStringLiteral("地球"), {diagramFont(13), kInk},
        Qt::AlignRight | Qt::AlignTop);
    drawLabel(painter, view.map(scene.body) + QPointF(9, -2), QStringLiteral("天体"), {diagramFont(14, true), kBody},
        Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, view.map(onEquator(0)) + QPointF(-8, 4), QStringLiteral("春分点"), {diagramFont(14, true), kInk},
        Qt::AlignRight | Qt::AlignTop);
    drawLabel(painter, view.map(alongArc(scene.equatorMark, scene.eclipticMark, 0.5)) + QPointF(-5, 0),
        QStringLiteral("ε"), {diagramFont(15, true), kInk}, Qt::AlignRight | Qt::AlignVCenter);
}

void drawCircleAndCoordinateLabels(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    drawLabel(painter, view.map(onEquator(kViewAzimuth + 80)) + QPointF(4, 6), QStringLiteral("天の赤道"),
        {diagramFont(14, true), kEquator}, Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, view.map(onEcliptic(kViewAzimuth + 80)) + QPointF(4, -4), QStringLiteral("黄道"),
        {diagramFont(14, true), kEclipticInk}, Qt::AlignLeft | Qt::AlignBottom);

    const LabelStyle ecliptic{diagramFont(14, true), kEclipticCoordinate};
    const LabelStyle equatorial{diagramFont(14, true), kEquatorialCoordinate};
    const QPointF lambdaMid = view.map(onEcliptic(kBodyLongitude / 2));
    drawLabel(
        painter, lambdaMid + QPointF(0, -6), QStringLiteral("λ 黄経"), ecliptic, Qt::AlignHCenter | Qt::AlignBottom);
    const QPointF alphaMid = view.map(onEquator(scene.rightAscension / 2));
    drawLabel(painter, alphaMid + QPointF(0, 6), QStringLiteral("α 赤経"), equatorial, Qt::AlignHCenter | Qt::AlignTop);
    const QPointF betaMid = view.map(alongArc(scene.eclipticFoot, scene.body, 0.5));
    drawLabel(painter, offsetFrom(betaMid, view.map(scene.equatorFoot), 8), QStringLiteral("β 黄緯"), ecliptic,
        Qt::AlignLeft | Qt::AlignVCenter);
    const QPointF deltaMid = view.map(alongArc(scene.equatorFoot, scene.body, 0.62));
    drawLabel(
        painter, deltaMid + QPointF(-7, 0), QStringLiteral("δ 赤緯"), equatorial, Qt::AlignRight | Qt::AlignVCenter);

    drawLabel(painter, kCentre + QPointF(0, kRadius * 0.72), QStringLiteral("天球"),
        {diagramFont(15, true), kSphereOutline, kSouthernSky}, Qt::AlignCenter);
}

void drawEcliptic(QPainter& painter)
{
    const Scene scene;
    drawTitle(painter);
    drawSphere(painter, scene.view);
    drawAxes(painter, scene);
    drawGreatCircles(painter, scene.view);
    drawCoordinates(painter, scene);
    drawObliquity(painter, scene);
    drawPoints(painter, scene);
    drawPointLabels(painter, scene);
    drawCircleAndCoordinateLabels(painter, scene);
    drawCredit(painter, QPointF(12, 360));
}

}  // namespace

const Diagram& eclipticDiagram()
{
    static const Diagram diagram{QSize(412, 366), kBackground, &drawEcliptic};
    return diagram;
}

}  // namespace horizontab::explain
