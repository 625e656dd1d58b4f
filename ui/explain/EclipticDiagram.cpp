#include "ui/explain/DiagramPainting.h"
#include "ui/explain/Diagrams.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace horizontab::explain {

namespace {

const QColor kEcliptic(240, 190, 0);      // yellow
const QColor kEclipticInk(170, 120, 0);   // the ecliptic's labels: yellow text would not read
const QColor kEquatorial(70, 45, 180);    // α and δ
const QColor kEclipticCoords(215, 95, 10);  // λ and β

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

void drawEcliptic(QPainter& painter)
{
    const SphereView view(kCentre, kRadius, fromSpherical(kViewAzimuth, kViewElevation));
    const Vec3 pole{0, 0, 1};
    const Vec3 eclipticPole = eclipticToEquatorial(Vec3{0, 0, 1});
    const Vec3 body = eclipticToEquatorial(fromSpherical(kBodyLongitude, kBodyLatitude));
    const double rightAscension = std::atan2(body.y, body.x) / kDegree;
    const Vec3 equatorFoot = onEquator(rightAscension);
    const Vec3 eclipticFoot = onEcliptic(kBodyLongitude);

    drawLabel(painter, QPointF(12, 14), QStringLiteral("天球と黄道座標・赤道座標"), {diagramFont(15, true), kInk},
        Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, QPointF(12, 35), QStringLiteral("ε：天の赤道と黄道の傾き（約23.4°）"),
        {diagramFont(12), QColor(90, 90, 100)}, Qt::AlignLeft | Qt::AlignTop);

    // The sphere: the northern half as a dome over the plane of the equator, the southern half
    // fainter below it.
    QRadialGradient sky(kCentre + QPointF(-40, -60), kRadius * 1.5);
    sky.setColorAt(0.0, QColor(250, 252, 255));
    sky.setColorAt(1.0, QColor(214, 226, 246));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(244, 247, 252));
    painter.drawEllipse(kCentre, kRadius, kRadius);
    QPainterPath dome;
    const QRectF outline(kCentre.x() - kRadius, kCentre.y() - kRadius, 2 * kRadius, 2 * kRadius);
    dome.moveTo(view.map(onEquator(kViewAzimuth + 90)));
    dome.arcTo(outline, 0, 180);
    for (int i = 0; i <= 180; ++i) {
        dome.lineTo(view.map(onEquator(kViewAzimuth + 270 + i)));
    }
    dome.closeSubpath();
    painter.setBrush(sky);
    painter.drawPath(dome);
    painter.setPen(solidPen(QColor(120, 135, 165), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCentre, kRadius, kRadius);

    // The axes to the two poles, and the guides from each pole down through the body.
    const QPen guide = dashedPen(kGuide, 1.0);
    painter.setPen(solidPen(kEquatorial, 1.5));
    painter.drawLine(view.map(Vec3{}), view.map(pole));
    painter.setPen(solidPen(kEclipticCoords, 1.5));
    painter.drawLine(view.map(Vec3{}), view.map(eclipticPole));
    drawSphereArc(painter, view, pole, body, guide, guide);
    drawSphereArc(painter, view, eclipticPole, body, guide, guide);

    // The equator and the ecliptic; their far halves dashed.
    drawSphereCurve(
        painter, view, [](double t) { return onEquator(t); }, 0, 360, solidPen(kEquator, 2.5),
        dashedPen(kEquator, 1.5));
    drawSphereCurve(
        painter, view, [](double t) { return onEcliptic(t); }, 0, 360, solidPen(kEcliptic, 3.0),
        dashedPen(kEcliptic, 1.8));

    // λ along the ecliptic and α along the equator, both from the vernal equinox.
    drawSphereCurve(
        painter, view, [](double t) { return onEcliptic(t); }, 0, kBodyLongitude,
        solidPen(kEclipticCoords, 4.0), solidPen(kEclipticCoords, 4.0));
    drawSphereCurve(
        painter, view, [](double t) { return onEquator(t); }, 0, rightAscension, solidPen(kEquatorial, 4.0),
        solidPen(kEquatorial, 4.0));
    // β and δ up to the body.
    drawSphereArc(painter, view, eclipticFoot, body, solidPen(kEclipticCoords, 3.0), solidPen(kEclipticCoords, 3.0));
    drawSphereArc(painter, view, equatorFoot, body, solidPen(kEquatorial, 3.0), solidPen(kEquatorial, 3.0));

    // The obliquity, marked between the two circles just west of the equinox where the
    // front of the drawing leaves room for it.
    const QPointF equinox = view.map(onEquator(0));
    const Vec3 equatorMark = onEquator(-kEpsilonMark);
    const Vec3 eclipticMark = onEcliptic(-kEpsilonMark);
    drawSphereArc(painter, view, equatorMark, eclipticMark, solidPen(kInk, 1.2), solidPen(kInk, 1.2));

    // Points and labels.
    const QPointF northPole = view.map(pole);
    const QPointF northEclipticPole = view.map(eclipticPole);
    painter.setPen(Qt::NoPen);
    for (const auto& [point, colour] : {std::pair{northPole, kEquatorial}, std::pair{northEclipticPole, kEclipticCoords}}) {
        painter.setBrush(colour);
        painter.drawEllipse(point, 3.5, 3.5);
    }
    painter.setBrush(kInk);
    painter.drawEllipse(view.map(Vec3{}), 3, 3);
    painter.setBrush(kBody);
    painter.setPen(solidPen(QColor(255, 255, 255), 1.5));
    const QPointF bodyPoint = view.map(body);
    painter.drawEllipse(bodyPoint, 6, 6);
    painter.setBrush(kInk);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(equinox, 4, 4);

    const LabelStyle ink{diagramFont(13), kInk};
    drawLabel(painter, northPole + QPointF(6, -4), QStringLiteral("天の北極"), {diagramFont(13, true), kEquatorial},
        Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, northEclipticPole + QPointF(-6, -4), QStringLiteral("黄道の北極"),
        {diagramFont(13, true), kEclipticCoords}, Qt::AlignRight | Qt::AlignBottom);
    drawLabel(painter, view.map(Vec3{}) + QPointF(-6, 2), QStringLiteral("地球"), ink, Qt::AlignRight | Qt::AlignTop);
    drawLabel(painter, bodyPoint + QPointF(9, -2), QStringLiteral("天体"), {diagramFont(14, true), kBody},
        Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, equinox + QPointF(-8, 4), QStringLiteral("春分点"), {diagramFont(14, true), kInk},
        Qt::AlignRight | Qt::AlignTop);
    drawLabel(painter, view.map(alongArc(equatorMark, eclipticMark, 0.5)) + QPointF(-5, 0), QStringLiteral("ε"),
        {diagramFont(15, true), kInk}, Qt::AlignRight | Qt::AlignVCenter);

    drawLabel(painter, view.map(onEquator(kViewAzimuth + 80)) + QPointF(4, 6), QStringLiteral("天の赤道"),
        {diagramFont(14, true), kEquator}, Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, view.map(onEcliptic(kViewAzimuth + 80)) + QPointF(4, -4), QStringLiteral("黄道"),
        {diagramFont(14, true), kEclipticInk}, Qt::AlignLeft | Qt::AlignBottom);

    const QPointF lambdaMid = view.map(onEcliptic(kBodyLongitude / 2));
    drawLabel(painter, lambdaMid + QPointF(0, -6), QStringLiteral("λ 黄経"), {diagramFont(14, true), kEclipticCoords},
        Qt::AlignHCenter | Qt::AlignBottom);
    const QPointF alphaMid = view.map(onEquator(rightAscension / 2));
    drawLabel(painter, alphaMid + QPointF(0, 6), QStringLiteral("α 赤経"), {diagramFont(14, true), kEquatorial},
        Qt::AlignHCenter | Qt::AlignTop);
    const QPointF betaMid = view.map(alongArc(eclipticFoot, body, 0.5));
    drawLabel(painter, offsetFrom(betaMid, view.map(equatorFoot), 8), QStringLiteral("β 黄緯"),
        {diagramFont(14, true), kEclipticCoords}, Qt::AlignLeft | Qt::AlignVCenter);
    const QPointF deltaMid = view.map(alongArc(equatorFoot, body, 0.62));
    drawLabel(painter, deltaMid + QPointF(-7, 0), QStringLiteral("δ 赤緯"), {diagramFont(14, true), kEquatorial},
        Qt::AlignRight | Qt::AlignVCenter);

    drawLabel(painter, kCentre + QPointF(0, kRadius * 0.72), QStringLiteral("天球"),
        {diagramFont(15, true), QColor(120, 135, 165), QColor(244, 247, 252)}, Qt::AlignCenter);

    drawCredit(painter, QPointF(12, 360), kBackground);
}

}  // namespace

const Diagram& eclipticDiagram()
{
    static const Diagram diagram{QSize(412, 366), kBackground, &drawEcliptic};
    return diagram;
}

}  // namespace horizontab::explain
