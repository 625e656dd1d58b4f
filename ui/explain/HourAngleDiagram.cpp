/*
 * Paints the hour-angle explanation: bullet text at the top, then the sky as a sphere in the
 * horizon frame, seen obliquely, with its circles, the measured arcs of hour angle, declination,
 * azimuth, altitude and latitude, and their labels. Scene computes the view and the shared points
 * once, and each draw function paints one layer from it. drawHourAngle calls the layers in a fixed
 * order so later ones lie over earlier ones. hourAngleDiagram hands that painter out as a 625 by
 * 540 Diagram.
 */
#include "ui/explain/DiagramPainting.h"
#include "ui/explain/Diagrams.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace horizontab::explain {

namespace {

const QColor kMeridian(120, 95, 70);
const QColor kHorizon(70, 120, 50);
const QColor kHourAngle(210, 40, 40);
const QColor kAzimuth(20, 130, 85);
const QColor kAltitude(0, 120, 150);
const QColor kLatitude(220, 110, 0);

const QPointF kCentre(318.5, 382.5);
// With the centre at y 382.5 the dome's top lies at y 150.5, below the bullets, whose last line
// starts at y 104.
constexpr double kRadius = 232.0;
// The viewer stands south-south-east of the dome, a little above the ground: the body's arcs
// in the south-western sky face the viewer, the pole and the latitude stand clear on the right.
constexpr double kViewAzimuth = -20.0;
constexpr double kViewElevation = 22.0;
// Latitude of the place, and the body's hour angle and declination.
constexpr double kLatitudeDeg = 35.7;
constexpr double kHourAngleDeg = 35.0;
constexpr double kDeclinationDeg = 15.0;

// The horizon frame: x to the north, y to the west, z to the zenith.
const Vec3 kZenith{0, 0, 1};

// A point of the horizon by its azimuth counted from the south toward the west.
Vec3 onHorizon(double azimuthDeg)
{
    // Azimuth 0 gives (-1, 0, 0), the south point; 90 gives (0, 1, 0), the west point; 180 gives
    // the north point.
    return {-std::cos(azimuthDeg * kDegree), std::sin(azimuthDeg * kDegree), 0};
}

Vec3 northPole()
{
    // The pole stands on the northern meridian at an altitude equal to the latitude, 35.7° here.
    return {std::cos(kLatitudeDeg * kDegree), 0, std::sin(kLatitudeDeg * kDegree)};
}

// A point of the sky by hour angle (from the meridian toward the west) and declination.
Vec3 equatorial(double hourAngleDeg, double declinationDeg)
{
    // The equator's highest point: on the southern meridian at altitude 90 minus the latitude,
    // 54.3°. It is at right angles to northPole(), and with west it spans the equator's plane.
    const Vec3 meridianPoint{-std::sin(kLatitudeDeg * kDegree), 0, std::cos(kLatitudeDeg * kDegree)};
    const Vec3 west{0, 1, 0};
    const double h = hourAngleDeg * kDegree;
    const double d = declinationDeg * kDegree;
    // The hour angle turns within the equator's plane from the meridian toward the west, then the
    // declination lifts toward the pole. With H 35° and δ 15° this gives about (-0.25, 0.55,
    // 0.79), which is west of south and about 52° high.
    return std::cos(d) * (std::cos(h) * meridianPoint + std::sin(h) * west) + std::sin(d) * northPole();
}

// The celestial equator by hour angle.
Vec3 onEquator(double hourAngleDeg)
{
    return equatorial(hourAngleDeg, 0);
}

// The meridian as one angle: from the south point over the zenith (90) to the north point (180).
Vec3 onMeridian(double angleDeg)
{
    return {-std::cos(angleDeg * kDegree), 0, std::sin(angleDeg * kDegree)};
}

void drawBullets(QPainter& painter)
{
    drawLabel(painter, QPointF(16, 10), QStringLiteral("時角とは"), {diagramFont(17, true), kInk},
        Qt::AlignLeft | Qt::AlignTop);
    const QString lines[] = {
        QStringLiteral("時角は、天体の位置を子午線から天の赤道に沿って測った角度です。"),
        QStringLiteral("天球は24時間で1回転（360°）するので、時角は1時間に15°ずつ増えます。"),
        QStringLiteral("子午線上で0h、西へ向かって正（プラス）に数えます。"),
        QStringLiteral("時角 ＝ グリニッジ恒星時 ＋ 経度 － 天体の赤経"),
    };
    double y = 38;
    for (const QString& line : lines) {
        // The dot sits 8.5 below each line's top, at the middle of the 14.5-point text.
        drawDot(painter, QPointF(24, y + 8.5), 3, kHourAngle);
        // Compares addresses, so only the last line, the formula, is bold.
        const bool formula = &line == &lines[3];
        drawLabel(painter, QPointF(34, y), line, {diagramFont(14.5, formula), kInk}, Qt::AlignLeft | Qt::AlignTop);
        y += 22;
    }
}

// From the observer toward whoever looks at the drawing.
Vec3 towardViewer()
{
    const double azimuth = kViewAzimuth * kDegree;
    const double elevation = kViewElevation * kDegree;
    return normalised(
        Vec3{-std::cos(azimuth) * std::cos(elevation), std::sin(azimuth) * std::cos(elevation), std::sin(elevation)});
}

// Where everything lies: the view and the points that several parts of the drawing share.
struct Scene {
    // Members initialise in declaration order. body comes before azimuth, and azimuth before
    // horizonFoot, so reordering them would read values not yet set.
    SphereView view{kCentre, kRadius, towardViewer()};
    Vec3 pole = northPole();
    Vec3 body = equatorial(kHourAngleDeg, kDeclinationDeg);
    Vec3 equatorFoot = equatorial(kHourAngleDeg, 0);
    // Inverts onHorizon, whose x is -cos and y is sin of the azimuth, giving a value in -180 to
    // 180. For the body, atan2(0.55, 0.25) is about 66°, west of south.
    double azimuth = std::atan2(body.y, -body.x) / kDegree;
    Vec3 horizonFoot = onHorizon(azimuth);
    QPointF observer = view.map(Vec3{});
};

// Ground and sky: the horizon's disc, and over it the dome of the visible half of the sky.
void drawGroundAndSky(QPainter& painter, const SphereView& view)
{
    QLinearGradient ground(0, kCentre.y() - 70, 0, kCentre.y() + 70);
    ground.setColorAt(0, QColor(226, 238, 212));
    ground.setColorAt(1, QColor(200, 222, 180));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    QPainterPath groundPath;
    for (int i = 0; i <= 360; ++i) {
        const QPointF p = view.map(onHorizon(i));
        i == 0 ? groundPath.moveTo(p) : groundPath.lineTo(p);
    }
    painter.drawPath(groundPath);

    QLinearGradient sky(0, kCentre.y() - kRadius, 0, kCentre.y());
    sky.setColorAt(0, QColor(222, 234, 252, 200));
    sky.setColorAt(1, QColor(240, 246, 255, 150));
    painter.setBrush(sky);
    // The dome runs between the horizon points 90° either side of the viewer's azimuth, here 70°
    // and -110°.
    painter.drawPath(domePath(view, onHorizon, kViewAzimuth + 90, kViewAzimuth - 90));
    painter.setPen(solidPen(kSphereOutline, 1.5));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock, so 0 to
    // 180*16 is the outline's upper half.
    painter.drawArc(circle(kCentre, kRadius), 0, 180 * 16);
}

// The circles: horizon, meridian, equator, and the body's hour circle and vertical circle.
void drawCircles(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    drawSphereCurve(painter, view, onHorizon, 0, 360, solidPen(kHorizon, 2.5), solidPen(kHorizon, 1.5));
    drawSphereCurve(painter, view, onMeridian, 0, 180, solidPen(kMeridian, 2.0), dashedPen(kMeridian, 1.5));
    // Hour angle -90 is the east point (0, -1, 0) and 90 is the west point, so this range is the
    // equator's half above the horizon.
    drawSphereCurve(painter, view, onEquator, -90, 90, solidPen(kEquator, 2.5), dashedPen(kEquator, 1.5));
    const QPen guide = dashedPen(kGuide, 1.0);
    // Both guides pass through the body: the hour circle from the pole down to the equator, and
    // the vertical circle from the zenith down to the horizon.
    drawSphereArc(painter, view, scene.pole, scene.equatorFoot, guide, guide);
    drawSphereArc(painter, view, kZenith, scene.horizonFoot, guide, guide);
}

// Lines from the observer to the zenith and along the earth's axis to the pole.
void drawObserverLines(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    painter.setPen(dashedPen(kInk, 1.0));
    painter.drawLine(scene.observer, view.map(kZenith));
    painter.setPen(solidPen(kLatitude, 1.5));
    painter.drawLine(scene.observer, view.map(scene.pole));
    painter.setPen(dashedPen(kGuide, 1.0));
    painter.drawLine(scene.observer, view.map(scene.body));
}

void drawMeasuredArcs(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    const auto arcPen = [](const QColor& colour) { return solidPen(colour, 4.0); };
    drawSphereCurve(painter, view, onEquator, 0, kHourAngleDeg, arcPen(kHourAngle), arcPen(kHourAngle));
    drawSphereArc(painter, view, scene.equatorFoot, scene.body, arcPen(kEquatorialCoordinate),
        arcPen(kEquatorialCoordinate));
    drawSphereCurve(painter, view, onHorizon, 0, scene.azimuth, arcPen(kAzimuth), arcPen(kAzimuth));
    drawSphereArc(painter, view, scene.horizonFoot, scene.body, arcPen(kAltitude), arcPen(kAltitude));
    // onMeridian(180 - 35.7) is (0.81, 0, 0.58), the same point as northPole(). The arc therefore
    // runs from the pole to the north point, and its length is the latitude.
    drawSphereCurve(painter, view, onMeridian, 180 - kLatitudeDeg, 180, arcPen(kLatitude), arcPen(kLatitude));
    // The tip is the same point as scene.equatorFoot. The back point lies 6° earlier on the
    // equator, so the head points west, the way the hour angle grows.
    const QPointF hourArrowTip = view.map(equatorial(kHourAngleDeg, 0));
    drawArrowHead(painter, hourArrowTip, view.map(equatorial(kHourAngleDeg - 6, 0)), 12, kHourAngle);
}

void drawPoints(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    drawDot(painter, view.map(kZenith), 3.5, kInk);
    drawDot(painter, scene.observer, 3.5, kInk);
    drawDot(painter, view.map(scene.pole), 4, kLatitude);
    // The equator's crossing of the meridian, where the hour angle is 0.
    drawDot(painter, view.map(equatorial(0, 0)), 3.5, kHourAngle);
    drawRimmedDot(painter, view.map(scene.body), 7, kBody);
}

LabelStyle bold(const QColor& colour)
{
    return {diagramFont(15, true), colour};
}

void drawPointLabels(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    // Offset and alignment together put the text on one side of the point; here the label's
    // bottom-right corner sits up and to the left of the zenith.
    drawLabel(painter, view.map(kZenith) + QPointF(-6, -4), QStringLiteral("天頂"), bold(kInk),
        Qt::AlignRight | Qt::AlignBottom);
    drawLabel(painter, view.map(scene.pole) + QPointF(8, -2), QStringLiteral("天の北極"), bold(kLatitude),
        Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, view.map(scene.body) + QPointF(-10, -4), QStringLiteral("天体"), bold(kBody),
        Qt::AlignRight | Qt::AlignBottom);
    drawLabel(painter, scene.observer + QPointF(6, 4), QStringLiteral("観測者"), {diagramFont(14), kInk},
        Qt::AlignLeft | Qt::AlignTop);
}

void drawCardinalPoints(QPainter& painter, const SphereView& view)
{
    const struct {
        double azimuth;
        const char* name;
        Qt::Alignment align;
        QPointF offset;
    } cardinals[] = {
        {0, "南", Qt::AlignHCenter | Qt::AlignTop, {0, 6}},
        {90, "西", Qt::AlignRight | Qt::AlignVCenter, {-8, 0}},
        {180, "北", Qt::AlignHCenter | Qt::AlignBottom, {0, -6}},
        {-90, "東", Qt::AlignLeft | Qt::AlignVCenter, {8, 0}},
    };
    for (const auto& cardinal : cardinals) {
        // Azimuths follow onHorizon. Each offset pushes its name off the dot: below for south,
        // left for west, above for north, right for east.
        const QPointF p = view.map(onHorizon(cardinal.azimuth));
        drawDot(painter, p, 3.5, kHorizon);
        drawLabel(painter, p + cardinal.offset, QString::fromUtf8(cardinal.name), {diagramFont(17, true), kHorizon},
            cardinal.align);
    }
}

void drawCircleAndArcLabels(QPainter& painter, const Scene& scene)
{
    const SphereView& view = scene.view;
    drawLabel(painter, view.map(onHorizon(-40)) + QPointF(4, 6), QStringLiteral("地平線"), bold(kHorizon),
        Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, view.map(equatorial(-62, 0)) + QPointF(6, -4), QStringLiteral("天の赤道"), bold(kEquator),
        Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, view.map(onMeridian(40)) + QPointF(8, 0), QStringLiteral("子午線"), bold(kMeridian),
        Qt::AlignLeft | Qt::AlignVCenter);

    // Each arc label sits at its arc's middle. That is half the hour angle (17.5°) on the equator
    // and half the azimuth on the horizon. On the meridian it is 180 minus half the latitude, and
    // alongArc at 0.5 for declination and altitude.
    drawLabel(painter, view.map(equatorial(kHourAngleDeg / 2, 0)) + QPointF(0, 8), QStringLiteral("時角 H"),
        bold(kHourAngle), Qt::AlignHCenter | Qt::AlignTop);
    drawLabel(painter, view.map(alongArc(scene.equatorFoot, scene.body, 0.5)) + QPointF(8, 0),
        QStringLiteral("赤緯 δ"), bold(kEquatorialCoordinate), Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(painter, view.map(onHorizon(scene.azimuth / 2)) + QPointF(0, 8), QStringLiteral("方位角 A"),
        bold(kAzimuth), Qt::AlignHCenter | Qt::AlignTop);
    drawLabel(painter, view.map(alongArc(scene.horizonFoot, scene.body, 0.5)) + QPointF(-8, 0),
        QStringLiteral("高度 h"), bold(kAltitude), Qt::AlignRight | Qt::AlignVCenter);
    drawLabel(painter, view.map(onMeridian(180 - kLatitudeDeg / 2)) + QPointF(8, 0), QStringLiteral("緯度 φ"),
        bold(kLatitude), Qt::AlignLeft | Qt::AlignVCenter);
}

void drawHourAngle(QPainter& painter)
{
    drawBullets(painter);
    const Scene scene;
    // The call order is the stacking order: ground and sky first, then circles, lines and arcs,
    // then points, and every label last so no curve crosses its text.
    drawGroundAndSky(painter, scene.view);
    drawCircles(painter, scene);
    drawObserverLines(painter, scene);
    drawMeasuredArcs(painter, scene);
    drawPoints(painter, scene);
    drawPointLabels(painter, scene);
    drawCardinalPoints(painter, scene.view);
    drawCircleAndArcLabels(painter, scene);
    drawCredit(painter, QPointF(16, 532));
}

}  // namespace

const Diagram& hourAngleDiagram()
{
    // Built on the first call; every call returns the same object.
    static const Diagram diagram{QSize(625, 540), kBackground, &drawHourAngle};
    return diagram;
}

}  // namespace horizontab::explain
