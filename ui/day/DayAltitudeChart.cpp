/*
 * Paints the day's altitude chart and shows it in a widget. DayAltitudeGeometry turns the target
 * rectangle, the day, its samples and any moon points into a plot rectangle, an altitude range and
 * step, the light bands and the legend. paintDayAltitudeChart builds one geometry per paint, turns
 * the sun and moon samples into polylines and paints layer by layer through the helpers below. All
 * the helpers share one LabelPlacer, so each label avoids the curves and every label placed before
 * it. The widget keeps the day, the samples, a track built from the day's observer and date, and
 * the marks, and rebuilds the geometry on each mouse move to map the pointer back to an hour.
 */
#include "ui/day/DayAltitudeChart.h"

#include "ui/chart/ChartLegend.h"
#include "ui/day/ChartPainting.h"
#include "text/Formats.h"
#include "text/SunWords.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace horizontab::day {

namespace {


constexpr double kTitlePixels = 14;
constexpr double kTickPixels = 11;
constexpr double kTagPixels = 12;
constexpr double kLegendPixels = 11;

// The frame around the plot: the title row above, the margin for the altitude labels at the left,
// and the row of hour labels below. Both the geometry and paintAxes use these values.
constexpr double kTitleHeight = 24;
constexpr double kLeftMargin = 40;
constexpr double kRightMargin = 12;
constexpr double kHourLabelHeight = 18;
// Room above the highest point for the transit's label, in pixels.
constexpr double kHeadroom = 28;

const QString kTitle = QStringLiteral("太陽の高度（日本時間）");


// Hours between two labelled clock hours: every 3 h where there is room, else every 6 h.
int hourLabelStep(double pixelsPerHour)
{
    // Example: a 600 px plot over 24 h has 25 px per hour and labels every 3 h; at 300 px it has
    // 12.5 px per hour and labels every 6 h.
    return pixelsPerHour >= 14 ? 3 : 6;
}

void paintBands(QPainter& painter, const DayAltitudeGeometry& g)
{
    painter.save();
    // Neighbouring bands meet without a seam only when their edges are not blended.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const QRectF plot = g.plot();
    for (const almanac::LightSpan& span : g.spans()) {
        // Spans are clamped to the plot, so a span that runs past either end of the day still
        // fills only the plot.
        const double left = std::clamp(g.x(span.from), plot.left(), plot.right());
        const double right = std::clamp(g.x(span.to), plot.left(), plot.right());
        painter.setBrush(g.palette().spanColour(span.light, span.tint));
        painter.drawRect(QRectF(left, plot.top(), right - left, plot.height()));
    }
    painter.restore();
}

void paintGrid(QPainter& painter, const DayAltitudeGeometry& g, const almanac::SunDay& day)
{
    const QRectF plot = g.plot();
    painter.setPen(QPen(g.palette().grid, 0.8));
    // Starts at the first multiple of the step at or above the low end: low −30 with step 20 gives
    // −20, 0, 20 and so on. The 0 line is skipped because paintHorizon draws that line thicker.
    for (double a = std::ceil(g.lowAltitude() / g.altitudeStep()) * g.altitudeStep(); a <= g.highAltitude(); a += g.altitudeStep()) {
        if (a != 0) {
            painter.drawLine(QPointF(plot.left(), g.y(a)), QPointF(plot.right(), g.y(a)));
        }
    }
    const int step = hourLabelStep(plot.width() / (day.dayEnd - day.dayStart));
    // Runs over the whole hours in the day and draws a line only where text::clockHour of the hour
    // divides by the label step, so the grid lines meet the labelled ticks of paintAxes.
    for (double h = std::ceil(day.dayStart); h <= day.dayEnd; h += 1) {
        if (text::clockHour(h) % step == 0) {
            painter.drawLine(QPointF(g.x(h), plot.top()), QPointF(g.x(h), plot.bottom()));
        }
    }
}

void paintAxes(QPainter& painter, const DayAltitudeGeometry& g, const almanac::SunDay& day)
{
    const QRectF plot = g.plot();
    const QFont font = chart::chartFont(kTickPixels);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(QPen(g.palette().ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    for (double a = std::ceil(g.lowAltitude() / g.altitudeStep()) * g.altitudeStep(); a <= g.highAltitude(); a += g.altitudeStep()) {
        const QString text = QStringLiteral("%1°").arg(a, 0, 'f', 0);
        painter.drawLine(QPointF(plot.left() - 3, g.y(a)), QPointF(plot.left(), g.y(a)));
        const QRectF box = alignedBox(QPointF(plot.left() - 5, g.y(a)),
            QSizeF(metrics.horizontalAdvance(text), metrics.height()), Qt::AlignRight | Qt::AlignVCenter);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    }
    const int step = hourLabelStep(plot.width() / (day.dayEnd - day.dayStart));
    for (double h = std::ceil(day.dayStart); h <= day.dayEnd; h += 1) {
        const double x = g.x(h);
        const bool labelled = text::clockHour(h) % step == 0;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + (labelled ? 5 : 3)));
        if (!labelled) {
            continue;
        }
        const QString text = QStringLiteral("%1時").arg(text::clockHour(h));
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        // The label is centred under its tick, then pulled inside a box that spans both side
        // margins and reaches below the row of hour labels, so the first and last labels stay
        // inside the picture's rect.
        const QRectF box = movedInside(alignedBox(QPointF(x, plot.bottom() + 5), size, Qt::AlignHCenter | Qt::AlignTop),
            QRectF(plot.left() - kLeftMargin, plot.top(), plot.width() + kLeftMargin + kRightMargin, plot.height() + kHourLabelHeight + 6));
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

void paintLegend(QPainter& painter, const DayAltitudeGeometry& g)
{
    chart::paintLegend(painter, g.legend(), QPointF(g.plot().left(), g.legendTop()), g.plot().width(), kLegendPixels,
        g.palette());
}

void paintTitle(QPainter& painter, const QRectF& rect, const DayAltitudeGeometry& g, const almanac::SunDay& day)
{
    const QRectF row(g.plot().left(), rect.top(), g.plot().width(), kTitleHeight);
    painter.setPen(g.palette().ink);
    painter.setFont(chart::chartFont(kTitlePixels, true));
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, kTitle);
    // The date too, where it fits beside the title.
    const QFont small = chart::chartFont(kTickPixels);
    const double titleWidth = QFontMetricsF(chart::chartFont(kTitlePixels, true)).horizontalAdvance(kTitle);
    // The date goes right-aligned in the title row only when the title, a 16 px gap and the date
    // all fit within the plot's width.
    if (titleWidth + 16 + QFontMetricsF(small).horizontalAdvance(text::dateKanji(day.date)) <= row.width()) {
        painter.setFont(small);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, text::dateKanji(day.date));
    }
}

// Dashed lines where the JST date changes inside the place's day, each with the date it begins.
void paintMidnights(QPainter& painter, LabelPlacer& labels, const DayAltitudeGeometry& g, const almanac::SunDay& day)
{
    const QRectF plot = g.plot();
    const QFont font = chart::chartFont(kTickPixels);
    const QColor ink = g.palette().ink;
    // h runs over the multiples of 24 after dayStart and before dayEnd. With dayStart 5 and dayEnd
    // 29, it gives only h = 24: a line at x(24), labelled with the date one day after day.date.
    for (double h = std::ceil(day.dayStart / 24) * 24; h < day.dayEnd; h += 24) {
        const double x = g.x(h);
        painter.setPen(QPen(QColor(ink.red(), ink.green(), ink.blue(), 150), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const almanac::CivilDate begins = almanac::addDays(day.date, static_cast<int>(h / 24));
        const QString text = text::monthDayKanji(begins) + QStringLiteral("→");
        const QSizeF size = tagSize(text, font);
        // The tag sits just below the top of the plot, to the right of the line first, and to the
        // left of it if that spot is taken.
        const QRectF box = labels.place(boxesAround(QPointF(x, plot.top() + 3), size, 3,
            {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop}));
        drawTag(painter, box, text, font, ink, g.palette().paper);
    }
}

void paintCurve(QPainter& painter, const QPolygonF& curve, const chart::ChartPalette& palette)
{
    painter.setPen(QPen(palette.sunPath, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(curve);
}

// An edge of paper keeps the moon apart from the bands, on the night's dark and on paper.
void paintMoonCurve(QPainter& painter, const QPolygonF& curve, const chart::ChartPalette& palette)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QColor& paper = palette.paper;
    // The wider, mostly opaque paper stroke goes first, so the thinner moon stroke lies centred on
    // top of it.
    painter.setPen(QPen(QColor(paper.red(), paper.green(), paper.blue(), 200), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(curve);
    painter.setPen(QPen(palette.moon, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(curve);
    painter.restore();
}

void paintMark(QPainter& painter, const QPointF& at, const QColor& colour, const QColor& paper)
{
    painter.setPen(QPen(paper, 1.2));
    painter.setBrush(colour);
    painter.drawEllipse(at, 4.5, 4.5);
}

// One event's dot and label; sides lists the candidate placements, in order, for boxesAround with
// a 6 px gap.
struct EventMark {
    QPointF at;
    QString text;
    QColor colour;
    std::vector<Qt::Alignment> sides;
    bool dropLine;  // a dotted line down to the hour axis
};

void paintEventMarks(QPainter& painter, LabelPlacer& labels, const DayAltitudeGeometry& g, const almanac::SunDay& day)
{
    const QRectF plot = g.plot();
    const chart::ChartPalette& palette = g.palette();
    std::vector<EventMark> marks;
    // An event is marked only when it exists and falls inside the plotted day, so its dot never
    // lands outside the plot's range of hours.
    const auto inDay = [&](double h) { return h >= day.dayStart && h <= day.dayEnd; };
    if (day.sunrise && inDay(day.sunrise->hours)) {
        // Sunrise and sunset both sit at day.riseSetAltitude on the y scale. The sunrise label
        // tries above-left first and the sunset label tries above-right first; each falls back to
        // the other corners.
        marks.push_back({QPointF(g.x(day.sunrise->hours), g.y(day.riseSetAltitude)),
            QStringLiteral("日の出 ") + text::clockShortHm(day.date, day.sunrise->hours), palette.sunrise,
            {Qt::AlignRight | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop,
                Qt::AlignLeft | Qt::AlignBottom},
            true});
    }
    if (day.sunset && inDay(day.sunset->hours)) {
        marks.push_back({QPointF(g.x(day.sunset->hours), g.y(day.riseSetAltitude)),
            QStringLiteral("日の入り ") + text::clockShortHm(day.date, day.sunset->hours), palette.sunset,
            {Qt::AlignLeft | Qt::AlignBottom, Qt::AlignRight | Qt::AlignTop, Qt::AlignLeft | Qt::AlignTop,
                Qt::AlignRight | Qt::AlignBottom},
            true});
    }
    if (day.transit && inDay(day.transit->hours)) {
        // The transit's label tries the spot centred above its dot first, where kHeadroom keeps
        // room; the transit has no drop line.
        marks.push_back({QPointF(g.x(day.transit->hours), g.y(day.transit->altitude)),
            text::transitName(day.transit) + QStringLiteral(" ") + text::clockShortHm(day.date, day.transit->hours)
                + QStringLiteral(" ") + text::degreesSign(day.transit->altitude),
            palette.transit,
            {Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignBottom, Qt::AlignRight | Qt::AlignBottom,
                Qt::AlignHCenter | Qt::AlignTop},
            false});
    }
    // Every dot's 10×10 box is occupied before any label is placed, so no label, even one placed
    // earlier, covers a later event's dot.
    for (const EventMark& mark : marks) {
        if (mark.dropLine) {
            painter.setPen(QPen(mark.colour, 1, Qt::DotLine));
            painter.drawLine(mark.at, QPointF(mark.at.x(), plot.bottom()));
        }
        labels.occupy(QRectF(mark.at - QPointF(5, 5), QSizeF(10, 10)));
    }
    const QFont font = chart::chartFont(kTagPixels);
    for (const EventMark& mark : marks) {
        paintMark(painter, mark.at, mark.colour, palette.paper);
        const QRectF box = labels.place(boxesAround(mark.at, tagSize(mark.text, font), 6, mark.sides));
        drawTag(painter, box, mark.text, font, mark.colour.darker(130), palette.paper);
    }
}

void paintHorizon(QPainter& painter, LabelPlacer& labels, const DayAltitudeGeometry& g)
{
    const QRectF plot = g.plot();
    const double y = g.y(0);
    painter.setPen(QPen(g.palette().ink, 1.3));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    const QFont font = chart::chartFont(kTickPixels);
    const QString text = QStringLiteral("地平線");
    const QSizeF size = tagSize(text, font);
    // Four candidates just inside the plot's corners along the horizon: right above the line
    // first, then right below it, then left above and left below.
    const QRectF box = labels.place({alignedBox(QPointF(plot.right() - 4, y - 3), size, Qt::AlignRight | Qt::AlignBottom),
        alignedBox(QPointF(plot.right() - 4, y + 3), size, Qt::AlignRight | Qt::AlignTop),
        alignedBox(QPointF(plot.left() + 4, y - 3), size, Qt::AlignLeft | Qt::AlignBottom),
        alignedBox(QPointF(plot.left() + 4, y + 3), size, Qt::AlignLeft | Qt::AlignTop)});
    drawTag(painter, box, text, font, g.palette().ink, g.palette().paper);
}

void paintNow(QPainter& painter, LabelPlacer& labels, const DayAltitudeGeometry& g, const almanac::SunDay& day, double now)
{
    const QRectF plot = g.plot();
    const double x = g.x(now);
    painter.setPen(QPen(g.palette().now, 1.6));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    const QFont font = chart::chartFont(kTagPixels);
    const QString text = QStringLiteral("現在 ") + text::clockShortHm(day.date, now);
    // Anchored 3 px above the plot's bottom on the now line, so the tag sits low beside the line,
    // to its right before its left.
    const QRectF box = labels.place(boxesAround(QPointF(x, plot.bottom() - 3), tagSize(text, font), 3,
        {Qt::AlignLeft | Qt::AlignBottom, Qt::AlignRight | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignVCenter,
            Qt::AlignRight | Qt::AlignVCenter}));
    drawTag(painter, box, text, font, g.palette().now, g.palette().paper);
}

// The hover's line goes under the other labels; its point and read-out over them.
void paintHoverLine(QPainter& painter, const DayAltitudeGeometry& g, const almanac::SunPoint& point)
{
    const QRectF plot = g.plot();
    painter.setPen(QPen(g.palette().ink, 1, Qt::DashLine));
    painter.drawLine(QPointF(g.x(point.hours), plot.top()), QPointF(g.x(point.hours), plot.bottom()));
}

void paintHover(QPainter& painter, LabelPlacer& labels, const DayAltitudeGeometry& g, const almanac::SunDay& day,
    const almanac::SunPoint& point)
{
    const QPointF at(g.x(point.hours), g.y(point.altitude));
    paintMark(painter, at, g.palette().ink, g.palette().paper);
    const QFont font = chart::chartFont(kTagPixels);
    QString text = hoverReadout(day.date, point);
    // hoverReadout always joins the time and the angles with an ideographic space before 高度. When
    // the tag would be wider than half the plot, that space becomes a line break.
    if (tagSize(text, font).width() > g.plot().width() / 2) {
        // Time above, angles below, on a narrow picture.
        text.replace(text.indexOf(QStringLiteral("　高度")), 1, QLatin1Char('\n'));
    }
    // Beside the point, clear of the curve and the labels where it can be.
    const QRectF box = labels.place(boxesAround(at, tagSize(text, font), 8,
        {Qt::AlignLeft | Qt::AlignBottom, Qt::AlignRight | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignTop,
            Qt::AlignRight | Qt::AlignTop}));
    drawTag(painter, box, text, font, g.palette().ink, g.palette().paper);
}

}  // namespace

// The layout is fixed from the top down: the title row and 4 px, then the plot, then 18 px of hour
// labels, 6 px, the legend and 2 px. Width and height are kept at 1 px or more, so the plot never
// has zero size.
DayAltitudeGeometry::DayAltitudeGeometry(const QRectF& rect, const almanac::SunDay& day, const almanac::DaySamples& samples,
    const std::vector<almanac::MoonPoint>& moon, const chart::ChartPalette& palette)
    : dayStart_(day.dayStart), dayEnd_(day.dayEnd), palette_(palette), spans_(almanac::lightSpans(day, samples)),
      legend_(chart::spanLegend(spans_, palette))
{
    // The moon's entry is added before legendHeight is measured, so the plot shrinks to leave room
    // for it.
    if (!moon.empty()) {
        legend_.push_back({QStringLiteral("月の高度"), chart::LegendEntry::Mark::Line, palette.moon});
    }
    const double width = std::max(1.0, rect.width() - kLeftMargin - kRightMargin);
    const double legend = chart::legendHeight(legend_, width, kLegendPixels);
    const double bottom = kHourLabelHeight + 6 + legend + 2;
    plot_ = QRectF(rect.left() + kLeftMargin, rect.top() + kTitleHeight + 4, width,
        std::max(1.0, rect.height() - kTitleHeight - 4 - bottom));
    legendTop_ = plot_.bottom() + kHourLabelHeight + 6;

    // The range is seeded from the transit when there is one; without a transit, the seeds 90 and
    // −90 lose to any sample.
    double lowest = day.transit ? day.transit->altitude : 90.0;
    double highest = day.transit ? day.transit->altitude : -90.0;
    for (const auto* points : {&samples.curve, &moon}) {
        for (const almanac::SunPoint& point : *points) {
            lowest = std::min(lowest, point.altitude);
            highest = std::max(highest, point.altitude);
        }
    }
    // Always the horizon and the deepest twilight, so that every day reads on the same bands.
    low_ = std::max(-90.0, std::floor(std::min(lowest - 2, -20.0) / 10) * 10);
    high_ = std::min(90.0, std::ceil(std::max(highest + 2, 10.0) / 10) * 10);
    // Raises the top by 10° at a time until at least kHeadroom pixels lie above the highest point,
    // or until it reaches 90°. With a 200 px plot, low −20 and highest 55, a high of 60 leaves
    // 12.5 px, so it becomes 70, which leaves about 33 px.
    while (high_ < 90 && (high_ - highest) * plot_.height() / (high_ - low_) < kHeadroom) {
        high_ += 10;
    }
    const double pixelsPerDegree = plot_.height() / (high_ - low_);
    step_ = 30;
    // Picks the finest step of 10° or 20° whose lines are at least 22 px apart, else 30°. At 200
    // px over 90°, there are 2.2 px per degree, so 10° (22.2 px) is chosen.
    for (double step : {10.0, 20.0}) {
        if (step * pixelsPerDegree >= 22) {
            step_ = step;
            break;
        }
    }
}

double DayAltitudeGeometry::x(double hours) const
{
    // Linear in hours: with the plot running from x 40 to 640 and a day from 0 to 24, 6 h maps to
    // 190.
    return plot_.left() + (hours - dayStart_) / (dayEnd_ - dayStart_) * plot_.width();
}

double DayAltitudeGeometry::y(double altitude) const
{
    // Flipped, since screen y grows downwards: low_ lands on the plot's bottom and high_ on its
    // top.
    return plot_.bottom() - (altitude - low_) / (high_ - low_) * plot_.height();
}

double DayAltitudeGeometry::hoursAt(double x) const
{
    // The inverse of x(); mouseMoveEvent uses it to turn the pointer's position into an hour.
    return dayStart_ + (x - plot_.left()) / plot_.width() * (dayEnd_ - dayStart_);
}

std::vector<QRectF> paintDayAltitudeChart(QPainter& painter, const QRectF& rect, const almanac::SunDay& day,
    const almanac::DaySamples& samples, const DayChartMarks& marks, const chart::ChartPalette& palette)
{
    // Everything runs between save and restore, so the caller's painter state comes back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect, palette.paper);
    const bool withMoon = !marks.moon.empty();
    const DayAltitudeGeometry g(rect, day, samples, marks.moon, palette);

    const auto curveOf = [&g](const std::vector<almanac::SunPoint>& points) {
        QPolygonF curve;
        for (const almanac::SunPoint& point : points) {
            curve << QPointF(g.x(point.hours), g.y(point.altitude));
        }
        return curve;
    };
    const QPolygonF curve = curveOf(samples.curve);
    const QPolygonF moonCurve = curveOf(marks.moon);
    // Labels keep 2 px inside the plot's edges. Both curves are occupied before any label is
    // placed, so every label tries to keep off them.
    LabelPlacer labels(g.plot().adjusted(2, 2, -2, -2));
    labels.occupy(curve);
    labels.occupy(moonCurve);

    // The order matters twice: later layers paint over earlier ones, and each placed label blocks
    // the labels placed after it. So the midnight, horizon, event, now and hover labels claim
    // their spots in that order.
    paintBands(painter, g);
    paintGrid(painter, g, day);
    paintMidnights(painter, labels, g, day);
    if (withMoon) {
        paintMoonCurve(painter, moonCurve, palette);
    }
    paintCurve(painter, curve, palette);
    if (marks.hover) {
        paintHoverLine(painter, g, *marks.hover);
    }
    paintHorizon(painter, labels, g);
    paintEventMarks(painter, labels, g, day);
    // The now line is drawn only when its hour lies inside the plotted day.
    if (marks.nowHours && *marks.nowHours >= day.dayStart && *marks.nowHours <= day.dayEnd) {
        paintNow(painter, labels, g, day, *marks.nowHours);
    }
    paintAxes(painter, g, day);
    paintTitle(painter, rect, g, day);
    paintLegend(painter, g);
    if (marks.hover) {
        paintHover(painter, labels, g, day, *marks.hover);
    }
    painter.restore();
    // Every label placed or fixed during this paint, in the order it was placed.
    return labels.labels();
}

QString hoverReadout(const almanac::CivilDate& date, const almanac::SunPoint& point)
{
    return text::clockKanjiHms(date, point.hours) + QStringLiteral("　高度 ") + text::degreesSign(point.altitude)
        + QStringLiteral("　方位 ") + text::azimuthSign(point.azimuth);
}

DayAltitudeChart::DayAltitudeChart(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // Mouse tracking sends move events even with no button pressed. The opaque flag holds because
    // every paint fills the whole rect, with or without a day.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DayAltitudeChart::setDay(const almanac::SunDay& day, const almanac::DaySamples& samples)
{
    day_ = day;
    samples_ = samples;
    // Builds a fresh track for the new observer and date and drops the hover from the old day.
    // day_ and track_ are only set together here, so mouseMoveEvent may use track_ whenever day_
    // exists.
    track_.emplace(day.observer, day.date);
    marks_.hover.reset();
    update();
}

void DayAltitudeChart::setMoon(std::vector<almanac::MoonPoint> moon)
{
    marks_.moon = std::move(moon);
    update();
}

void DayAltitudeChart::setChartPalette(const chart::ChartPalette& palette)
{
    palette_ = palette;
    update();
}

void DayAltitudeChart::setNow(std::optional<double> nowHours)
{
    if (marks_.nowHours != nowHours) {
        marks_.nowHours = nowHours;
        update();
    }
}

QString DayAltitudeChart::hoverText() const
{
    return day_ && marks_.hover ? hoverReadout(day_->date, *marks_.hover) : QString();
}

void DayAltitudeChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!day_) {
        painter.fillRect(rect(), palette_.paper);
        return;
    }
    paintDayAltitudeChart(painter, QRectF(rect()), *day_, samples_, marks_, palette_);
}

void DayAltitudeChart::mouseMoveEvent(QMouseEvent* event)
{
    if (!day_) {
        return;
    }
    // The geometry is rebuilt from the same rect, day, samples and moon points as the painted
    // chart; only its plot and hoursAt are used here.
    const DayAltitudeGeometry g(QRectF(rect()), *day_, samples_, marks_.moon);
    const QPointF at = event->position();
    if (g.plot().contains(at)) {
        // Inside the plot, the track gives the sun at the hour under the pointer; outside the
        // plot, the hover clears.
        marks_.hover = track_->at(g.hoursAt(at.x()));
    } else {
        marks_.hover.reset();
    }
    update();
    // Signalled on every move over the widget, even when the hover stays empty.
    emit hovered(marks_.hover);
}

void DayAltitudeChart::leaveEvent(QEvent*)
{
    // Leaving the widget clears the read-out and signals an empty hover.
    marks_.hover.reset();
    update();
    emit hovered(marks_.hover);
}

}  // namespace horizontab::day
