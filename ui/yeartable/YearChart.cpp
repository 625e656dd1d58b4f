#include "ui/yeartable/YearChart.h"

#include "almanac/SkyLight.h"
#include "text/Formats.h"
#include "text/SunWords.h"
#include "ui/chart/ChartClip.h"
#include "ui/chart/ChartLegend.h"
#include "ui/chart/ChartStyle.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace horizontab::yeartable {

namespace {

using almanac::Light;
using almanac::PeriodRow;
using almanac::SkySpan;
using almanac::SunDay;

// Lettering and margins in pixels of the chart.
constexpr double kMargin = 10;
constexpr double kHeadingPx = 15;
constexpr double kLabelPx = 11.5;
constexpr double kTermPx = 11;
constexpr double kReadOutPx = 12;
constexpr double kHeadingHeight = 24;
constexpr double kTermRowHeight = 13;
constexpr double kTickLength = 4;
constexpr double kHourLabelWidth = 32;
constexpr double kMonthLabelHeight = 18;

// The levels the chart shades over the night, from the darkest up.
constexpr std::array<Light, 4> kSkyLevels = {Light::Astronomical, Light::Nautical, Light::Civil, Light::Day};

const char* const kMonthNames[] = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};

QFont font(double px, bool bold = false)
{
    return chart::chartFont(px, bold);
}

}  // namespace

namespace {

// The sun's events and today as lines, the sky's levels as every chart lists them, the terms'
// ticks and the moon's marks.
std::vector<chart::LegendEntry> legendEntries(const chart::ChartPalette& palette, bool withToday)
{
    using Mark = chart::LegendEntry::Mark;
    std::vector<chart::LegendEntry> entries = {
        {QStringLiteral("日の出"), Mark::Line, palette.sunrise},
        {QStringLiteral("南中"), Mark::Line, palette.transit},
        {QStringLiteral("日の入り"), Mark::Line, palette.sunset},
    };
    if (withToday) {
        entries.push_back({QStringLiteral("今日"), Mark::DashedLine, palette.now});
    }
    for (const chart::LegendEntry& sky : chart::skyLegend(palette)) {
        entries.push_back(sky);
    }
    entries.push_back({QStringLiteral("二十四節気"), Mark::Tick, palette.termTick});
    entries.push_back({QStringLiteral("朔（新月）"), Mark::Disc, palette.moon});
    entries.push_back({QStringLiteral("望（満月）"), Mark::Ring, palette.moon});
    return entries;
}

// Measured with every entry, so that the plot keeps its size whether or not the year holds today.
double legendHeight(double width)
{
    return chart::legendHeight(legendEntries(chart::kScreenPalette, true), width, kLabelPx);
}

int rowCount(const YearChartContent& content)
{
    return content.year ? static_cast<int>(content.year->rows.size()) : 0;
}

const SunDay& dayOf(const YearChartContent& content, int row)
{
    return content.year->rows[static_cast<std::size_t>(row)].day;
}

double centreOf(const YearChartLayout& layout, int row)
{
    return layout.xOfDay(row) + layout.dayWidth / 2;
}

// Where a shape is drawn three times: as it is, and moved a day on and a day back. A time
// past 24 h of a row's date is that many hours less on the next JST date, one day-width to the
// right; a time before 0 h belongs to the date before. Far from Japan this is how the clock
// reads them.
std::array<QPointF, 3> wrappedOffsets(const YearChartLayout& layout)
{
    return {QPointF(-layout.dayWidth, layout.plot.height()), QPointF(0, 0), QPointF(layout.dayWidth, -layout.plot.height())};
}

// The moved copies reach past the plot; they are cut to it here rather than by a clip, which
// not every SVG renderer is given.
void fillWrapped(QPainter& painter, const YearChartLayout& layout, const QPolygonF& shape)
{
    QPainterPath plot;
    plot.addRect(layout.plot);
    for (const QPointF& offset : wrappedOffsets(layout)) {
        QPainterPath moved;
        moved.addPolygon(shape.translated(offset));
        moved.closeSubpath();
        painter.drawPath(moved.intersected(plot));
    }
}

void strokeWrapped(QPainter& painter, const YearChartLayout& layout, const QPainterPath& path)
{
    for (const QPointF& offset : wrappedOffsets(layout)) {
        for (const QPolygonF& line : path.translated(offset).toSubpathPolygons()) {
            for (const QPolygonF& piece : chart::clipPolyline(line, layout.plot)) {
                painter.drawPolyline(piece);
            }
        }
    }
}

// Where the sun is above a level at the start or end of the place's day, the next day's band
// carries on from there: overlap it a little, so that no hairline of the night shows between.
constexpr double kSeamOverlapHours = 0.1;

SkySpan drawnSpan(const SunDay& day, const SkySpan& span)
{
    return {span.from <= day.dayStart ? span.from - kSeamOverlapHours : span.from,
        span.to >= day.dayEnd ? span.to + kSeamOverlapHours : span.to};
}

// The left edge of a run's first day or the right edge of its last. At the ends of the year
// a run goes on for one day more, standing in for the day of the year before or after
// whose early or late hours a moved band or curve would otherwise leave blank.
double runEdge(const YearChartLayout& layout, int row, int rowCount)
{
    if (row == 0) {
        return layout.xOfDay(0) - layout.dayWidth;
    }
    if (row == rowCount) {
        return layout.xOfDay(rowCount) + layout.dayWidth;
    }
    return layout.xOfDay(row);
}

void paintSky(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    const chart::ChartPalette& palette = content.palette;
    painter.fillRect(layout.plot, palette.skyColour(Light::Night));
    painter.setPen(Qt::NoPen);
    const int n = rowCount(content);
    for (std::size_t level = 0; level < kSkyLevels.size(); ++level) {
        painter.setBrush(palette.skyColour(kSkyLevels[level]));
        // One polygon for each run of days on which the sun rises above the level.
        int row = 0;
        while (row < n) {
            if (!almanac::spanAbove(dayOf(content, row), kSkyLevels[level])) {
                ++row;
                continue;
            }
            QPolygonF top;
            QPolygonF bottom;
            const int first = row;
            for (; row < n; ++row) {
                const std::optional<SkySpan> span = almanac::spanAbove(dayOf(content, row), kSkyLevels[level]);
                if (!span) {
                    break;
                }
                const SkySpan drawn = drawnSpan(dayOf(content, row), *span);
                const double x = centreOf(layout, row);
                top << QPointF(x, layout.yOfHour(drawn.from));
                bottom.prepend(QPointF(x, layout.yOfHour(drawn.to)));
            }
            // The run covers its first and last days whole.
            const double left = runEdge(layout, first, n);
            const double right = runEdge(layout, row, n);
            top.prepend(QPointF(left, top.first().y()));
            top << QPointF(right, top.last().y());
            bottom.prepend(QPointF(right, bottom.first().y()));
            bottom << QPointF(left, bottom.last().y());
            const QPolygonF shape = top + bottom;
            fillWrapped(painter, layout, shape);
        }
    }
}

void paintGrid(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    painter.setPen(QPen(content.palette.grid, 0.8));
    for (int h = 1; h < 24; ++h) {
        const double y = layout.yOfHour(h);
        painter.drawLine(QPointF(layout.plot.left(), y), QPointF(layout.plot.right(), y));
    }
    painter.setPen(QPen(content.palette.rule, 1));
    for (int row = 1; row < rowCount(content); ++row) {
        if (dayOf(content, row).date.day == 1) {
            const double x = layout.xOfDay(row);
            painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom()));
        }
    }
}

// One curve through the day centres, broken where a day has no value or the value jumps by
// more than half a day (the clock wrapping).
void paintCurve(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content,
    const std::function<std::optional<double>(const SunDay&)>& hoursOf, const QColor& colour)
{
    QPainterPath path;
    std::optional<double> previous;
    const int n = rowCount(content);
    for (int row = 0; row < n; ++row) {
        const std::optional<double> h = hoursOf(dayOf(content, row));
        const QPointF point(centreOf(layout, row), h ? layout.yOfHour(*h) : 0.0);
        if (h && previous && std::fabs(*h - *previous) < 12) {
            path.lineTo(point);
        } else if (h) {
            // From the year's first day the curve also reaches back over the day before.
            path.moveTo(row == 0 ? point - QPointF(layout.dayWidth, 0) : point);
            path.lineTo(point);
        }
        if (h && row == n - 1) {
            path.lineTo(point + QPointF(layout.dayWidth, 0));
        }
        previous = h;
    }
    painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    strokeWrapped(painter, layout, path);
}

void paintCurves(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    const chart::ChartPalette& palette = content.palette;
    paintCurve(painter, layout, content,
        [](const SunDay& d) { return d.sunrise ? std::optional(d.sunrise->hours) : std::nullopt; }, palette.sunrise);
    paintCurve(painter, layout, content, [](const SunDay& d) { return d.transit ? std::optional(d.transit->hours) : std::nullopt; }, palette.transit);
    paintCurve(painter, layout, content,
        [](const SunDay& d) { return d.sunset ? std::optional(d.sunset->hours) : std::nullopt; }, palette.sunset);
}

int rowOfDate(const YearChartContent& content, const almanac::CivilDate& date)
{
    for (int row = 0; row < rowCount(content); ++row) {
        if (dayOf(content, row).date == date) {
            return row;
        }
    }
    return -1;
}

// The row today's line stands on, or -1 when today is not in the chart's year.
int todayRow(const YearChartContent& content)
{
    return content.today ? rowOfDate(content, *content.today) : -1;
}

void paintToday(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    const int row = todayRow(content);
    if (row < 0) {
        return;
    }
    const double x = centreOf(layout, row);
    painter.setPen(QPen(content.palette.now, 1.6, Qt::DashLine));
    painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom()));
}

void paintAxes(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    const QRectF& plot = layout.plot;
    painter.setPen(QPen(content.palette.ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    painter.setFont(font(kLabelPx));
    for (int h = 0; h <= 24; h += 3) {
        const double y = layout.yOfHour(h);
        painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
        painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + kTickLength, y));
        const QString label = QStringLiteral("%1時").arg(h);
        const double boxHeight = kLabelPx * 1.6;
        painter.drawText(QRectF(layout.area.left() + kMargin, y - boxHeight / 2, kHourLabelWidth - kTickLength - 2, boxHeight),
            Qt::AlignRight | Qt::AlignVCenter, label);
        painter.drawText(QRectF(plot.right() + kTickLength + 2, y - boxHeight / 2, kHourLabelWidth - kTickLength - 2, boxHeight),
            Qt::AlignLeft | Qt::AlignVCenter, label);
    }

    // Month ticks at each first day, the month's name centred on its days.
    const int n = rowCount(content);
    int monthStart = 0;
    for (int row = 0; row <= n; ++row) {
        if (row < n && (row == 0 || dayOf(content, row).date.day != 1)) {
            continue;
        }
        const double x = layout.xOfDay(row);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
        if (row > monthStart) {
            const int month = dayOf(content, monthStart).date.month;
            painter.drawText(QRectF(layout.xOfDay(monthStart), plot.bottom() + kTickLength, x - layout.xOfDay(monthStart),
                                 kMonthLabelHeight),
                Qt::AlignCenter, QString::fromUtf8(kMonthNames[month - 1]));
        }
        monthStart = row;
    }
}

void paintSolarTerms(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    painter.setFont(font(kTermPx));
    int index = 0;
    for (int row = 0; row < rowCount(content); ++row) {
        const auto& term = content.year->rows[static_cast<std::size_t>(row)].term;
        if (!term) {
            continue;
        }
        const double x = layout.xOfDay(row) + (term->hour + term->minute / 60.0) / 24 * layout.dayWidth;
        // Names alternate between two rows so that neighbours never overlap.
        const double labelBottom = layout.plot.top() - kTickLength - (index % 2) * kTermRowHeight;
        painter.setPen(QPen(content.palette.termTick, 1.2));
        painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, labelBottom));
        painter.setPen(content.palette.ink);
        painter.drawText(QRectF(x - 30, labelBottom - kTermRowHeight, 60, kTermRowHeight), Qt::AlignHCenter | Qt::AlignBottom,
            text::termName(*term));
        ++index;
    }
}

void paintMoonMarks(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    for (const MoonPhaseMark& mark : yearChartMoonMarks(layout, content)) {
        chart::paintRoundMark(painter, mark.centre, kMoonMarkRadius, content.palette.moon, mark.newMoon, content.palette.paper);
    }
}

void paintLegend(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    const double width = layout.plot.width();
    const QPointF topLeft(layout.plot.left(), layout.area.bottom() - kMargin - legendHeight(width));
    chart::paintLegend(painter, yearChartLegend(content), topLeft, width, kLabelPx, content.palette);
}

void paintReadOut(QPainter& painter, const YearChartLayout& layout, const YearChartContent& content)
{
    const int row = content.highlightedRow;
    if (row < 0 || row >= rowCount(content)) {
        return;
    }
    const chart::ChartPalette& palette = content.palette;
    const double x = centreOf(layout, row);
    painter.setPen(QPen(palette.ink, 1));
    painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom()));

    const QStringList lines = yearChartReadOut(content.year->rows[static_cast<std::size_t>(row)]);
    painter.setFont(font(kReadOutPx));
    const QFontMetricsF metrics(painter.font());
    double width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const double lineHeight = metrics.height() + 2;
    QRectF box(0, 0, width + 16, lines.size() * lineHeight + 10);
    // Beside the line, on the side with more room, and kept inside the plot.
    box.moveLeft(x + box.width() + 12 <= layout.plot.right() ? x + 10 : x - 10 - box.width());
    box.moveTop(layout.plot.top() + layout.plot.height() * 0.38);
    box.moveLeft(std::clamp(box.left(), layout.plot.left() + 2, layout.plot.right() - 2 - box.width()));
    painter.setPen(QPen(palette.ink, 1));
    QColor boxColour = palette.paper;
    boxColour.setAlpha(235);
    painter.setBrush(boxColour);
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(palette.ink);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        painter.setFont(font(kReadOutPx, i == 0));
        painter.drawText(QRectF(box.left() + 8, box.top() + 5 + i * lineHeight, width + 4, lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}

}  // namespace

std::vector<chart::LegendEntry> yearChartLegend(const YearChartContent& content)
{
    return legendEntries(content.palette, todayRow(content) >= 0);
}

std::vector<MoonPhaseMark> yearChartMoonMarks(const YearChartLayout& layout, const YearChartContent& content)
{
    using almanac::PrincipalPhase;
    // Whole within the plot, rim and all, so that no clip is needed to keep it there.
    const double inset = kMoonMarkRadius + chart::kRoundMarkStroke / 2 + 1;
    std::vector<MoonPhaseMark> marks;
    for (int row = 0; row < rowCount(content); ++row) {
        const auto& phase = content.year->rows[static_cast<std::size_t>(row)].moon.phase;
        if (!phase || (phase->phase != PrincipalPhase::NewMoon && phase->phase != PrincipalPhase::FullMoon)) {
            continue;
        }
        const double x = layout.xOfDay(row) + (phase->minute.hour + phase->minute.minute / 60.0) / 24 * layout.dayWidth;
        const double clamped = std::clamp(x, layout.plot.left() + inset, std::max(layout.plot.left() + inset, layout.plot.right() - inset));
        marks.push_back({QPointF(clamped, layout.plot.top() + inset), phase->phase == PrincipalPhase::NewMoon});
    }
    return marks;
}

int YearChartLayout::rowAt(double x) const
{
    if (dayCount <= 0 || x < plot.left() || x >= plot.right()) {
        return -1;
    }
    return std::clamp(static_cast<int>((x - plot.left()) / dayWidth), 0, dayCount - 1);
}

YearChartLayout yearChartLayout(const QRectF& area, int dayCount)
{
    YearChartLayout layout;
    layout.area = area;
    layout.dayCount = dayCount;
    const double left = area.left() + kMargin + kHourLabelWidth;
    const double right = area.right() - kMargin - kHourLabelWidth;
    const double top = area.top() + kMargin + kHeadingHeight + 2 * kTermRowHeight + kTickLength + 2;
    const double legend = legendHeight(std::max(1.0, right - left));
    const double bottom = area.bottom() - kMargin - legend - kMonthLabelHeight - kTickLength;
    layout.plot = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
    layout.dayWidth = dayCount > 0 ? layout.plot.width() / dayCount : 0;
    return layout;
}

void paintYearChart(QPainter& painter, const QRectF& area, const YearChartContent& content)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(area, content.palette.paper);
    const YearChartLayout layout = yearChartLayout(area, rowCount(content));

    painter.setPen(content.palette.ink);
    painter.setFont(font(kHeadingPx, true));
    const double headingWidth = area.width() - 2 * kMargin;
    painter.drawText(QRectF(area.left() + kMargin, area.top() + kMargin, headingWidth, kHeadingHeight),
        Qt::AlignLeft | Qt::AlignTop, QFontMetricsF(painter.font()).elidedText(content.heading, Qt::ElideRight, headingWidth));

    if (rowCount(content) > 0) {
        painter.save();
        painter.setClipRect(layout.plot);
        paintSky(painter, layout, content);
        paintGrid(painter, layout, content);
        paintCurves(painter, layout, content);
        paintToday(painter, layout, content);
        paintMoonMarks(painter, layout, content);
        painter.restore();
        paintSolarTerms(painter, layout, content);
        paintAxes(painter, layout, content);
        paintLegend(painter, layout, content);
        paintReadOut(painter, layout, content);
    }
    painter.restore();
}

QStringList yearChartReadOut(const PeriodRow& row)
{
    const SunDay& d = row.day;
    QString heading = QStringLiteral("%1（%2）").arg(text::monthDayKanji(d.date), text::weekdayKanji(d.date));
    if (row.term) {
        heading += QStringLiteral("　%1 %2").arg(text::termName(*row.term), text::termTime(*row.term));
    }
    const auto event = [&](const char* name, const std::optional<almanac::RiseSet>& e) {
        if (!e) {
            return QStringLiteral("%1　%2").arg(QString::fromUtf8(name), text::kNoValue);
        }
        return QStringLiteral("%1　%2　方位 %3°")
            .arg(QString::fromUtf8(name), text::clockHms(d.date, e->hours), text::azimuthOneDecimal(e->azimuth));
    };
    QString length = QStringLiteral("昼の長さ　");
    if (d.polar != almanac::PolarState::None) {
        length += text::polarName(d.polar);
    } else {
        length += d.dayLengthHours ? text::durationHms(*d.dayLengthHours) : text::kNoValue;
    }
    const QString transit = d.transit ? QStringLiteral("%1　%2　高度 %3°")
                                            .arg(text::transitName(d.transit), text::clockHms(d.date, d.transit->hours),
                                                text::degreesOneDecimal(d.transit->altitude))
                                      : text::transitName(d.transit) + QStringLiteral("　—");
    return {heading, event("日の出", d.sunrise), transit, event("日の入り", d.sunset), length};
}

YearChartWidget::YearChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("YearChart"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void YearChartWidget::setYear(const almanac::PeriodTable* year, const QString& heading)
{
    content_.year = year;
    content_.heading = heading;
    content_.highlightedRow = -1;
    update();
}

void YearChartWidget::setToday(std::optional<almanac::CivilDate> today)
{
    content_.today = today;
    update();
}

void YearChartWidget::setChartPalette(const chart::ChartPalette& palette)
{
    content_.palette = palette;
    update();
}

QSize YearChartWidget::sizeHint() const
{
    return kYearChartSize.toSize();
}

QSize YearChartWidget::minimumSizeHint() const
{
    return {640, 420};
}

void YearChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintYearChart(painter, QRectF(rect()), content_);
}

void YearChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    const YearChartLayout layout = yearChartLayout(QRectF(rect()), rowCount(content_));
    const QPointF p = event->position();
    const int row = layout.plot.contains(p) ? layout.rowAt(p.x()) : -1;
    if (row != content_.highlightedRow) {
        content_.highlightedRow = row;
        update();
    }
}

void YearChartWidget::leaveEvent(QEvent*)
{
    if (content_.highlightedRow >= 0) {
        content_.highlightedRow = -1;
        update();
    }
}

}  // namespace horizontab::yeartable
