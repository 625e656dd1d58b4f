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
const QColor kDeclination(70, 45, 180);
const QColor kAzimuth(20, 130, 85);
const QColor kAltitude(0, 120, 150);
const QColor kLatitude(220, 110, 0);

const QPointF kCentre(318.5, 382.5);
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
    return {-std::cos(azimuthDeg * kDegree), std::sin(azimuthDeg * kDegree), 0};
}

Vec3 northPole()
{
    return {std::cos(kLatitudeDeg * kDegree), 0, std::sin(kLatitudeDeg * kDegree)};
}

// A point of the sky by hour angle (from the meridian toward the west) and declination.
Vec3 equatorial(double hourAngleDeg, double declinationDeg)
{
    const Vec3 meridianPoint{-std::sin(kLatitudeDeg * kDegree), 0, std::cos(kLatitudeDeg * kDegree)};
    const Vec3 west{0, 1, 0};
    const double h = hourAngleDeg * kDegree;
    const double d = declinationDeg * kDegree;
    return std::cos(d) * (std::cos(h) * meridianPoint + std::sin(h) * west) + std::sin(d) * northPole();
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
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHourAngle);
        painter.drawEllipse(QPointF(24, y + 8.5), 3, 3);
        const bool formula = &line == &lines[3];
        drawLabel(painter, QPointF(34, y), line, {diagramFont(14.5, formula), kInk}, Qt::AlignLeft | Qt::AlignTop);
        y += 22;
    }
}

void drawHourAngle(QPainter& painter)
{
    drawBullets(painter);

    const SphereView view(kCentre, kRadius, normalised(Vec3{-std::cos(kViewAzimuth * kDegree) * std::cos(kViewElevation * kDegree),
                                                  std::sin(kViewAzimuth * kDegree) * std::cos(kViewElevation * kDegree),
                                                  std::sin(kViewElevation * kDegree)}));
    const Vec3 pole = northPole();
    const Vec3 body = equatorial(kHourAngleDeg, kDeclinationDeg);
    const Vec3 equatorFoot = equatorial(kHourAngleDeg, 0);
    const Vec3 meridianEquator = equatorial(0, 0);
    const double azimuth = std::atan2(body.y, -body.x) / kDegree;
    const Vec3 horizonFoot = onHorizon(azimuth);
    const QPointF observer = view.map(Vec3{});

    // Ground and sky: the horizon's disc, and over it the dome of the visible half of the sky.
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
    QPainterPath dome;
    const QRectF outline(kCentre.x() - kRadius, kCentre.y() - kRadius, 2 * kRadius, 2 * kRadius);
    dome.moveTo(view.map(onHorizon(kViewAzimuth - 90)));
    dome.arcTo(outline, 0, 180);
    for (int i = 0; i <= 180; ++i) {
        dome.lineTo(view.map(onHorizon(kViewAzimuth + 90 - i)));
    }
    dome.closeSubpath();
    painter.setBrush(sky);
    painter.drawPath(dome);
    painter.setPen(solidPen(QColor(120, 135, 165), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(outline, 0, 180 * 16);

    // The circles: horizon, meridian, equator, and the body's hour circle and vertical circle.
    drawSphereCurve(
        painter, view, [](double t) { return onHorizon(t); }, 0, 360, solidPen(kHorizon, 2.5), solidPen(kHorizon, 1.5));
    drawSphereCurve(
        painter, view, [](double t) { return onMeridian(t); }, 0, 180, solidPen(kMeridian, 2.0),
        dashedPen(kMeridian, 1.5));
    drawSphereCurve(
        painter, view, [](double t) { return equatorial(t, 0); }, -90, 90, solidPen(kEquator, 2.5),
        dashedPen(kEquator, 1.5));
    const QPen guide = dashedPen(kGuide, 1.0);
    drawSphereArc(painter, view, pole, equatorFoot, guide, guide);
    drawSphereArc(painter, view, kZenith, horizonFoot, guide, guide);

    // Lines from the observer to the zenith and along the earth's axis to the pole.
    painter.setPen(dashedPen(kInk, 1.0));
    painter.drawLine(observer, view.map(kZenith));
    painter.setPen(solidPen(kLatitude, 1.5));
    painter.drawLine(observer, view.map(pole));
    painter.setPen(dashedPen(kGuide, 1.0));
    painter.drawLine(observer, view.map(body));

    // The measured arcs.
    const auto arcPen = [](const QColor& colour) { return solidPen(colour, 4.0); };
    drawSphereCurve(
        painter, view, [](double t) { return equatorial(t, 0); }, 0, kHourAngleDeg, arcPen(kHourAngle),
        arcPen(kHourAngle));
    drawSphereArc(painter, view, equatorFoot, body, arcPen(kDeclination), arcPen(kDeclination));
    drawSphereCurve(
        painter, view, [](double t) { return onHorizon(t); }, 0, azimuth, arcPen(kAzimuth), arcPen(kAzimuth));
    drawSphereArc(painter, view, horizonFoot, body, arcPen(kAltitude), arcPen(kAltitude));
    drawSphereCurve(
        painter, view, [](double t) { return onMeridian(t); }, 180 - kLatitudeDeg, 180, arcPen(kLatitude),
        arcPen(kLatitude));
    const QPointF hourArrowTip = view.map(equatorial(kHourAngleDeg, 0));
    drawArrowHead(painter, hourArrowTip, view.map(equatorial(kHourAngleDeg - 6, 0)), 12, kHourAngle);

    // Points.
    const QPointF zenith = view.map(kZenith);
    const QPointF polePoint = view.map(pole);
    const QPointF bodyPoint = view.map(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(zenith, 3.5, 3.5);
    painter.drawEllipse(observer, 3.5, 3.5);
    painter.setBrush(kLatitude);
    painter.drawEllipse(polePoint, 4, 4);
    painter.setBrush(kHourAngle);
    painter.drawEllipse(view.map(meridianEquator), 3.5, 3.5);
    painter.setPen(solidPen(QColor(255, 255, 255), 1.5));
    painter.setBrush(kBody);
    painter.drawEllipse(bodyPoint, 7, 7);

    // Labels.
    const auto bold = [](const QColor& colour) { return LabelStyle{diagramFont(15, true), colour}; };
    const LabelStyle plain{diagramFont(14), kInk};
    drawLabel(painter, zenith + QPointF(-6, -4), QStringLiteral("天頂"), bold(kInk), Qt::AlignRight | Qt::AlignBottom);
    drawLabel(painter, polePoint + QPointF(8, -2), QStringLiteral("天の北極"), bold(kLatitude),
        Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, bodyPoint + QPointF(-10, -4), QStringLiteral("天体"), bold(kBody), Qt::AlignRight | Qt::AlignBottom);
    drawLabel(painter, observer + QPointF(6, 4), QStringLiteral("観測者"), plain, Qt::AlignLeft | Qt::AlignTop);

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
        const QPointF p = view.map(onHorizon(cardinal.azimuth));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHorizon);
        painter.drawEllipse(p, 3.5, 3.5);
        drawLabel(painter, p + cardinal.offset, QString::fromUtf8(cardinal.name), {diagramFont(17, true), kHorizon},
            cardinal.align);
    }

    drawLabel(painter, view.map(onHorizon(-40)) + QPointF(4, 6), QStringLiteral("地平線"), bold(kHorizon),
        Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, view.map(equatorial(-62, 0)) + QPointF(6, -4), QStringLiteral("天の赤道"), bold(kEquator),
        Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, view.map(onMeridian(40)) + QPointF(8, 0), QStringLiteral("子午線"), bold(kMeridian),
        Qt::AlignLeft | Qt::AlignVCenter);

    drawLabel(painter, view.map(equatorial(kHourAngleDeg / 2, 0)) + QPointF(0, 8), QStringLiteral("時角 H"),
        bold(kHourAngle), Qt::AlignHCenter | Qt::AlignTop);
    drawLabel(painter, view.map(alongArc(equatorFoot, body, 0.5)) + QPointF(8, 0), QStringLiteral("赤緯 δ"),
        bold(kDeclination), Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(painter, view.map(onHorizon(azimuth / 2)) + QPointF(0, 8), QStringLiteral("方位角 A"), bold(kAzimuth),
        Qt::AlignHCenter | Qt::AlignTop);
    drawLabel(painter, view.map(alongArc(horizonFoot, body, 0.5)) + QPointF(-8, 0), QStringLiteral("高度 h"),
        bold(kAltitude), Qt::AlignRight | Qt::AlignVCenter);
    drawLabel(painter, view.map(onMeridian(180 - kLatitudeDeg / 2)) + QPointF(8, 0), QStringLiteral("緯度 φ"),
        bold(kLatitude), Qt::AlignLeft | Qt::AlignVCenter);

    drawCredit(painter, QPointF(16, 532), kBackground);
}

}  // namespace

const Diagram& hourAngleDiagram()
{
    static const Diagram diagram{QSize(625, 540), kBackground, &drawHourAngle};
    return diagram;
}

}  // namespace horizontab::explain
