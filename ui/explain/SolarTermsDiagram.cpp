#include "ui/explain/DiagramPainting.h"
#include "ui/explain/Diagrams.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace horizontab::explain {

namespace {

const QColor kGrid(190, 190, 200);
const QColor kEquinoxSolstice(205, 35, 45);
const QColor kSeasonStart(25, 105, 200);

const QPointF kCentre(204.5, 240.5);
constexpr double kRadius = 138.0;
// The divisions stop short of the middle, which holds the seasons.
constexpr double kInnerRadius = 74.0;

enum class Mark { Plain, EquinoxSolstice, SeasonStart };

struct SolarTerm {
    const char* name;
    Mark mark;
};

// Every 15° of the sun's apparent ecliptic longitude from the vernal equinox on.
const SolarTerm kTerms[24] = {
    {"春分", Mark::EquinoxSolstice}, {"清明", Mark::Plain}, {"穀雨", Mark::Plain},
    {"立夏", Mark::SeasonStart}, {"小満", Mark::Plain}, {"芒種", Mark::Plain},
    {"夏至", Mark::EquinoxSolstice}, {"小暑", Mark::Plain}, {"大暑", Mark::Plain},
    {"立秋", Mark::SeasonStart}, {"処暑", Mark::Plain}, {"白露", Mark::Plain},
    {"秋分", Mark::EquinoxSolstice}, {"寒露", Mark::Plain}, {"霜降", Mark::Plain},
    {"立冬", Mark::SeasonStart}, {"小雪", Mark::Plain}, {"大雪", Mark::Plain},
    {"冬至", Mark::EquinoxSolstice}, {"小寒", Mark::Plain}, {"大寒", Mark::Plain},
    {"立春", Mark::SeasonStart}, {"雨水", Mark::Plain}, {"啓蟄", Mark::Plain},
};

struct Season {
    const char* name;
    double longitude;  // the middle of the season: its equinox or solstice
    QColor fill;
    QColor ink;
};

// A season runs from its 立 term to the next one, with the equinox or solstice in its middle.
const Season kSeasons[4] = {
    {"春", 0, QColor(229, 244, 222), QColor(50, 130, 40)},
    {"夏", 90, QColor(255, 236, 214), QColor(215, 105, 0)},
    {"秋", 180, QColor(248, 232, 214), QColor(165, 80, 35)},
    {"冬", 270, QColor(225, 236, 250), QColor(50, 100, 175)},
};

// 0° on the left, 90° at the bottom, 180° on the right and 270° at the top.
QPointF onCircle(double longitudeDeg, double radius)
{
    const double angle = longitudeDeg * kDegree;
    return {kCentre.x() - radius * std::cos(angle), kCentre.y() + radius * std::sin(angle)};
}

QColor colourOf(Mark mark)
{
    switch (mark) {
    case Mark::EquinoxSolstice:
        return kEquinoxSolstice;
    case Mark::SeasonStart:
        return kSeasonStart;
    case Mark::Plain:
        break;
    }
    return kInk;
}

// Where a label around the circle is anchored so that it sits just outside it whatever the
// direction: its nearest edge midpoint or corner faces the centre.
Qt::Alignment outwardAlignment(double longitudeDeg)
{
    const double dx = -std::cos(longitudeDeg * kDegree);
    const double dy = std::sin(longitudeDeg * kDegree);
    Qt::Alignment align;
    align |= dx > 0.38 ? Qt::AlignLeft : (dx < -0.38 ? Qt::AlignRight : Qt::AlignHCenter);
    align |= dy > 0.38 ? Qt::AlignTop : (dy < -0.38 ? Qt::AlignBottom : Qt::AlignVCenter);
    return align;
}

void drawTitle(QPainter& painter)
{
    drawLabel(painter, QPointF(kCentre.x(), 10), QStringLiteral("太陽の視黄経と二十四節気"),
        {diagramFont(17, true), kInk}, Qt::AlignHCenter | Qt::AlignTop);
    drawLabel(painter, QPointF(kCentre.x(), 34), QStringLiteral("視黄経が15°進むごとに次の節気になります"),
        {diagramFont(12), kCaption}, Qt::AlignHCenter | Qt::AlignTop);
}

// The seasons as quarters of the disc.
void drawSeasonQuarters(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    for (const Season& season : kSeasons) {
        QPainterPath sector;
        sector.moveTo(kCentre);
        // Qt counts angles counter-clockwise from three o'clock; longitude 0 lies at nine o'clock
        // and grows counter-clockwise too.
        sector.arcTo(circle(kCentre, kRadius), 180.0 + season.longitude - 45.0, 90.0);
        sector.closeSubpath();
        painter.setBrush(season.fill);
        painter.drawPath(sector);
    }
}

// A division every 15°, stronger where a season turns or peaks, and the rim.
void drawDivisions(QPainter& painter)
{
    for (int i = 0; i < 24; ++i) {
        const Mark mark = kTerms[i].mark;
        const double longitude = 15.0 * i;
        if (mark == Mark::Plain) {
            painter.setPen(solidPen(kGrid, 1.0));
        } else {
            painter.setPen(solidPen(colourOf(mark), mark == Mark::SeasonStart ? 1.6 : 2.0));
        }
        // Broken where the longitude is written, so that the numbers stand clear.
        painter.drawLine(onCircle(longitude, kInnerRadius), onCircle(longitude, kRadius - 27));
        painter.drawLine(onCircle(longitude, kRadius - 6), onCircle(longitude, kRadius));
    }
    painter.setPen(solidPen(kInk, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle(kCentre, kRadius));
}

// Dots on the rim and the names around it; the longitudes just inside.
void drawTerms(QPainter& painter)
{
    const LabelStyle degreeStyle{diagramFont(11), kSmallPrint, Qt::white, 2.5};
    for (int i = 0; i < 24; ++i) {
        const SolarTerm& term = kTerms[i];
        const double longitude = 15.0 * i;
        const QColor colour = colourOf(term.mark);
        drawDot(painter, onCircle(longitude, kRadius), term.mark == Mark::Plain ? 2.5 : 4.0, colour);
        drawLabel(painter, onCircle(longitude, kRadius + 8), QString::fromUtf8(term.name),
            {diagramFont(14, term.mark != Mark::Plain), colour}, outwardAlignment(longitude));
        drawLabel(painter, onCircle(longitude, kRadius - 16), QStringLiteral("%1°").arg(15 * i), degreeStyle,
            Qt::AlignCenter);
    }
}

// The sun moves on to larger longitudes through the year.
void drawSunsMotion(QPainter& painter)
{
    const QColor arrowColour(120, 120, 130);
    const double arrowRadius = kRadius - 34;
    QPainterPath arrow;
    arrow.arcMoveTo(circle(kCentre, arrowRadius), 180.0 + 20.0);
    arrow.arcTo(circle(kCentre, arrowRadius), 180.0 + 20.0, 45.0);
    painter.setPen(solidPen(arrowColour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    drawArrowHead(painter, onCircle(67.0, arrowRadius), onCircle(60.0, arrowRadius), 9, arrowColour);
    // Its halo takes the colour of the spring quarter that it sits in.
    drawLabel(painter, onCircle(43.0, arrowRadius - 8), QStringLiteral("太陽の動き"),
        {diagramFont(11), arrowColour, kSeasons[0].fill}, Qt::AlignRight | Qt::AlignBottom);
}

// The four seasons in the middle, around the earth.
void drawSeasonNames(QPainter& painter)
{
    for (const Season& season : kSeasons) {
        drawLabel(painter, onCircle(season.longitude, 52), QString::fromUtf8(season.name),
            {diagramFont(26, true), season.ink, season.fill}, Qt::AlignCenter);
    }
    drawDot(painter, kCentre, 7, QColor(70, 120, 200));
    drawLabel(painter, kCentre + QPointF(0, 9), QStringLiteral("地球"), {diagramFont(11), kInk, Qt::white, 2.5},
        Qt::AlignHCenter | Qt::AlignTop);
}

// Legend along the bottom left, clear of the button on the right.
void drawLegend(QPainter& painter)
{
    drawLabel(painter, QPointF(10, 424), QStringLiteral("● 二分二至（春分・夏至・秋分・冬至）"),
        {diagramFont(12), kEquinoxSolstice}, Qt::AlignLeft | Qt::AlignTop);
    drawLabel(painter, QPointF(10, 442), QStringLiteral("● 四立（立春・立夏・立秋・立冬）"),
        {diagramFont(12), kSeasonStart}, Qt::AlignLeft | Qt::AlignTop);
}

void drawSolarTerms(QPainter& painter)
{
    drawTitle(painter);
    drawSeasonQuarters(painter);
    drawDivisions(painter);
    drawTerms(painter);
    drawSunsMotion(painter);
    drawSeasonNames(painter);
    drawLegend(painter);
    drawCredit(painter, QPointF(10, 472));
}

}  // namespace

const Diagram& solarTermsDiagram()
{
    static const Diagram diagram{QSize(409, 491), kBackground, &drawSolarTerms};
    return diagram;
}

}  // namespace horizontab::explain
