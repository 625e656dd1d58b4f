#include "ui/explain/DiagramPainting.h"
#include "ui/explain/Diagrams.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace horizontab::explain {

namespace {

const QColor kLocal(205, 45, 40);
const QColor kGreenwich(20, 130, 85);
const QColor kVernal(150, 95, 0);
const QColor kRotation(90, 90, 110);

const QPointF kCentre(178.5, 208.5);
constexpr double kEarthRadius = 66.0;

// Directions seen from above the north pole, counter-clockwise from the page's right: the earth
// turns that way, so east lies counter-clockwise and sidereal time is measured clockwise.
constexpr double kVernalDirection = -32.0;
constexpr double kGreenwichDirection = 38.0;
constexpr double kLocalDirection = 112.0;

QPointF at(double directionDeg, double radius)
{
    return {kCentre.x() + radius * std::cos(directionDeg * kDegree),
        kCentre.y() - radius * std::sin(directionDeg * kDegree)};
}

// An arc around the pole from one direction to another, with an arrow head at its end.
void drawAngleArc(QPainter& painter, double fromDeg, double toDeg, double radius, const QColor& colour, double width)
{
    QPainterPath path;
    path.arcMoveTo(circle(kCentre, radius), fromDeg);
    path.arcTo(circle(kCentre, radius), fromDeg, toDeg - fromDeg);
    painter.setPen(solidPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    const double step = toDeg > fromDeg ? -4.0 : 4.0;
    drawArrowHead(painter, at(toDeg, radius), at(toDeg + step, radius), 9 + width, colour);
}

// White writing on the earth, where no halo is needed.
LabelStyle onTheEarth(const QFont& font)
{
    return {font, Qt::white, Qt::transparent, 0};
}

// The earth, and its turning once a day.
void drawEarth(QPainter& painter)
{
    QRadialGradient ocean(kCentre + QPointF(-18, -18), kEarthRadius * 1.3);
    ocean.setColorAt(0.0, QColor(120, 175, 240));
    ocean.setColorAt(1.0, QColor(30, 90, 175));
    painter.setPen(solidPen(QColor(20, 60, 130), 1.5));
    painter.setBrush(ocean);
    painter.drawEllipse(circle(kCentre, kEarthRadius));

    const double turnRadius = kEarthRadius + 14;
    drawAngleArc(painter, 190, 255, turnRadius, kRotation, 2.0);
    drawLabel(painter, at(222, turnRadius + 8), QStringLiteral("自転の向き"), {diagramFont(13), kRotation},
        Qt::AlignRight | Qt::AlignTop);
}

// The direction of the vernal equinox, so far away that it is the same from every place.
void drawVernalDirection(QPainter& painter)
{
    const QPointF vernalTip = at(kVernalDirection, 200);
    painter.setPen(dashedPen(Qt::white, 1.5));
    painter.drawLine(kCentre, at(kVernalDirection, kEarthRadius));
    painter.setPen(solidPen(kVernal, 2.0));
    painter.drawLine(at(kVernalDirection, kEarthRadius), vernalTip);
    drawArrowHead(painter, vernalTip, kCentre, 12, kVernal);
    drawLabel(painter, vernalTip + QPointF(-14, 4), QStringLiteral("春分点の方向"), {diagramFont(14, true), kVernal},
        Qt::AlignRight | Qt::AlignTop);
}

// The two meridians, white across the earth.
void drawMeridians(QPainter& painter)
{
    const struct {
        double direction;
        QColor colour;
        QString name;
    } meridians[] = {
        {kGreenwichDirection, kGreenwich, QStringLiteral("グリニッジ子午線")},
        {kLocalDirection, kLocal, QStringLiteral("観測地の子午線")},
    };
    for (const auto& meridian : meridians) {
        painter.setPen(solidPen(Qt::white, 2.0));
        painter.drawLine(kCentre, at(meridian.direction, kEarthRadius));
        painter.setPen(solidPen(meridian.colour, 2.5));
        painter.drawLine(at(meridian.direction, kEarthRadius), at(meridian.direction, 150));
        drawRimmedDot(painter, at(meridian.direction, kEarthRadius), 5, meridian.colour);
        drawLabel(painter, at(meridian.direction, 154), meridian.name, {diagramFont(14, true), meridian.colour},
            Qt::AlignHCenter | Qt::AlignBottom);
    }
}

// Longitude: from Greenwich eastward to the place.
void drawLongitude(QPainter& painter)
{
    drawAngleArc(painter, kGreenwichDirection, kLocalDirection, 40, Qt::white, 2.0);
    drawLabel(painter, at((kGreenwichDirection + kLocalDirection) / 2, 22), QStringLiteral("λ"),
        onTheEarth(diagramFont(17, true)), Qt::AlignCenter);
    drawLabel(painter, at(-90, 24), QStringLiteral("北極"), onTheEarth(diagramFont(13, true)), Qt::AlignCenter);
    drawDot(painter, kCentre, 3, Qt::white);
    drawLabel(painter, at(75, 48) + QPointF(2, 0), QStringLiteral("経度"), onTheEarth(diagramFont(11)),
        Qt::AlignLeft | Qt::AlignBottom);
}

// Sidereal time: the hour angle of the vernal equinox, measured westward (clockwise here) from
// the meridian to the equinox's direction.
void drawSiderealTimes(QPainter& painter)
{
    drawAngleArc(painter, kGreenwichDirection, kVernalDirection, 98, kGreenwich, 2.5);
    drawAngleArc(painter, kLocalDirection, kVernalDirection, 124, kLocal, 2.5);
    drawLabel(painter, at(4, 136), QStringLiteral("グリニッジ"), {diagramFont(13), kGreenwich},
        Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(painter, at(4, 136), QStringLiteral("恒星時 θ_{G}"), {diagramFont(13), kGreenwich},
        Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, at(kLocalDirection, 124) + QPointF(-8, 6), QStringLiteral("地方恒星時 θ"),
        {diagramFont(13), kLocal}, Qt::AlignRight | Qt::AlignTop);
}

// How they go together.
void drawFormula(QPainter& painter)
{
    drawLabel(painter, QPointF(12, 340), QStringLiteral("θ ＝ θ_{G} ＋ λ"), {diagramFont(17, true), kInk},
        Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, QPointF(12, 364), QStringLiteral("恒星時は春分点の時角（子午線から西回り）"),
        {diagramFont(12), kSmallPrint}, Qt::AlignLeft | Qt::AlignTop);
}

void drawSiderealTime(QPainter& painter)
{
    drawLabel(painter, QPointF(12, 10), QStringLiteral("北極の上から見た地球と恒星時"), {diagramFont(16, true), kInk},
        Qt::AlignLeft | Qt::AlignTop);
    drawEarth(painter);
    drawVernalDirection(painter);
    drawMeridians(painter);
    drawLongitude(painter);
    drawSiderealTimes(painter);
    drawFormula(painter);
    drawCredit(painter, QPointF(12, 398));
}

}  // namespace

const Diagram& siderealTimeDiagram()
{
    static const Diagram diagram{QSize(403, 405), kBackground, &drawSiderealTime};
    return diagram;
}

}  // namespace horizontab::explain
