#include "ui/day/SunPathChart.h"

#include "ui/chart/ChartLabel.h"
#include "ui/chart/ChartLegend.h"
#include "ui/day/ChartPainting.h"
#include "text/Formats.h"
#include "text/SunWords.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace horizontab::day {

namespace {

constexpr double kTitlePixels = 14;
constexpr double kCardinalPixels = 13;
constexpr double kTagPixels = 12;
constexpr double kSmallPixels = 11;

constexpr double kTitleHeight = 24;
constexpr double kCaptionHeight = 20;
// Room above and below the circle for 北 and 南.
constexpr double kEndMargin = 22;

constexpr double kRingAltitudes[] = {0, 30, 60};

struct Cardinal {
    const char* name;
    double azimuth;
    Qt::Alignment side;  // the label's edge that faces the circle
};
constexpr Cardinal kCardinals[] = {
    {"北", 0, Qt::AlignHCenter | Qt::AlignBottom},
    {"東", 90, Qt::AlignLeft | Qt::AlignVCenter},
    {"南", 180, Qt::AlignHCenter | Qt::AlignTop},
    {"西", 270, Qt::AlignRight | Qt::AlignVCenter},
};

// "日の入り" over "270.7°": narrow, so the circle keeps most of the width.
QString rayLabel(const QString& caption, double azimuth)
{
    return caption + QLatin1Char('\n') + text::azimuthSign(azimuth);
}

// Room beside the circle for the widest azimuth label.
double sideMargin()
{
    return tagSize(rayLabel(QStringLiteral("日の入り"), 300.0), chart::chartFont(kTagPixels)).width() + 10;
}

QPointF unitToward(double azimuth)
{
    const double a = azimuth * std::numbers::pi / 180;
    return {std::sin(a), -std::cos(a)};
}

// The parts of the path above the horizon, each ending exactly on the horizon circle.
std::vector<QPolygonF> visibleRuns(const SkyChartGeometry& g, const std::vector<almanac::SunPoint>& curve)
{
    std::vector<QPolygonF> runs;
    QPolygonF run;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const almanac::SunPoint& p = curve[i];
        if (i > 0 && (curve[i - 1].altitude >= 0) != (p.altitude >= 0)) {
            const almanac::SunPoint& q = curve[i - 1];
            const double f = q.altitude / (q.altitude - p.altitude);
            // Azimuths interpolate the short way round, across north as well.
            double step = p.azimuth - q.azimuth;
            step -= 360 * std::round(step / 360);
            run << g.at(0, q.azimuth + f * step);
            if (p.altitude < 0) {
                runs.push_back(run);
                run.clear();
            }
        }
        if (p.altitude >= 0) {
            run << g.at(p.altitude, p.azimuth);
        }
    }
    if (run.size() > 1) {
        runs.push_back(run);
    }
    return runs;
}

void paintSky(QPainter& painter, const SkyChartGeometry& g, LabelPlacer& labels, const almanac::SunDay& day,
    const chart::ChartPalette& palette)
{
    const QPointF c = g.centre();
    const double r = g.radius();
    const QColor sky = palette.skyColour(almanac::Light::Day);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawEllipse(c, r, r);
    painter.setPen(QPen(palette.guide, 0.8));
    painter.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    painter.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
    painter.setBrush(Qt::NoBrush);
    for (double altitude : kRingAltitudes) {
        const double ring = r * (90 - altitude) / 90;
        painter.setPen(altitude == 0 ? QPen(palette.ink, 1.4) : QPen(palette.guide, 0.9, Qt::DashLine));
        painter.drawEllipse(c, ring, ring);
    }

    // The rings' degrees along the radius away from the transit, where the path seldom goes.
    const double labelAzimuth = day.transit && day.transit->northOfZenith ? 200 : 20;
    const QFont small = chart::chartFont(kSmallPixels);
    for (double altitude : kRingAltitudes) {
        const QPointF at = g.at(altitude, labelAzimuth);
        const QString text = QStringLiteral("%1°").arg(altitude, 0, 'f', 0);
        const QRectF box = alignedBox(at + QPointF(3, 0), tagSize(text, small), Qt::AlignLeft | Qt::AlignVCenter);
        chart::drawLabel(painter, box.center(), text, {small, palette.guide.darker(150), sky, 3},
            Qt::AlignCenter);
        labels.fix(box);
    }

    const QFont bold = chart::chartFont(kCardinalPixels, true);
    for (const Cardinal& cardinal : kCardinals) {
        const QString text = QString::fromUtf8(cardinal.name);
        const QRectF box = alignedBox(c + unitToward(cardinal.azimuth) * (r + 4), tagSize(text, bold), cardinal.side);
        painter.setPen(palette.ink);
        painter.setFont(bold);
        painter.drawText(box, Qt::AlignCenter, text);
        labels.fix(box);
    }
}

// A ray from the zenith to the horizon at a sunrise or sunset, labelled outside the circle.
void paintRay(QPainter& painter, const SkyChartGeometry& g, LabelPlacer& labels, const QString& caption,
    double azimuth, const QColor& colour, const QColor& paper)
{
    const QPointF c = g.centre();
    const QPointF toward = unitToward(azimuth);
    painter.setPen(QPen(colour, 1.4, Qt::DashLine));
    painter.drawLine(c, c + toward * g.radius());
    const QFont font = chart::chartFont(kTagPixels);
    const QString text = rayLabel(caption, azimuth);
    const QSizeF size = tagSize(text, font);
    // The box touches the circle's outside at the ray, then slides along it if 東 or 西 is in
    // the way.
    const Qt::Alignment horizontal = toward.x() > 0.3 ? Qt::AlignLeft : toward.x() < -0.3 ? Qt::AlignRight : Qt::AlignHCenter;
    const Qt::Alignment vertical = toward.y() > 0 ? Qt::AlignTop : Qt::AlignBottom;
    const QPointF end = c + toward * (g.radius() + 6);
    std::vector<QRectF> candidates;
    for (double slide : {0.0, 8.0, 16.0, 24.0, 32.0, 40.0, 48.0}) {
        candidates.push_back(alignedBox(end + QPointF(0, vertical == Qt::AlignTop ? slide : -slide), size, horizontal | vertical));
    }
    const QRectF box = labels.place(candidates);
    drawTag(painter, box, text, font, colour.darker(130), paper);
}

void paintPath(QPainter& painter, const std::vector<QPolygonF>& runs, const QColor& colour)
{
    painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& run : runs) {
        painter.drawPolyline(run);
    }
}

// Boxes of `size` in the corners under the title row and above the caption, right ones first.
std::vector<QRectF> cornerBoxes(const QRectF& rect, const QSizeF& size)
{
    const double top = rect.top() + kTitleHeight;
    const double bottom = rect.bottom() - kCaptionHeight;
    return {
        alignedBox(QPointF(rect.right() - 8, top), size, Qt::AlignRight | Qt::AlignTop),
        alignedBox(QPointF(rect.left() + 8, top), size, Qt::AlignLeft | Qt::AlignTop),
        alignedBox(QPointF(rect.right() - 8, bottom), size, Qt::AlignRight | Qt::AlignBottom),
        alignedBox(QPointF(rect.left() + 8, bottom), size, Qt::AlignLeft | Qt::AlignBottom),
    };
}

// Which line is whose, when the moon's is drawn as well: in a corner under the title row or
// above the caption that the paths and labels leave free, for the title row's right belongs
// to the sun's read-out.
void paintPathLegend(QPainter& painter, const QRectF& rect, LabelPlacer& labels, const chart::ChartPalette& palette)
{
    const std::vector<chart::LegendEntry> entries = {
        {QStringLiteral("太陽"), chart::LegendEntry::Mark::Line, palette.sunPath},
        {QStringLiteral("月"), chart::LegendEntry::Mark::Line, palette.moon},
    };
    const std::vector<QRectF> boxes = chart::legendBoxes(entries, QPointF(0, 0), rect.width(), kSmallPixels);
    const QSizeF size(boxes.back().right() + 1, boxes.back().bottom());
    const QRectF at = labels.place(cornerBoxes(rect, size));
    chart::paintLegend(painter, entries, at.topLeft(), size.width(), kSmallPixels, palette);
}

// The sun's direction of travel on the map at `hours`, from the samples around it.
QPointF travelDirection(const SkyChartGeometry& g, const almanac::DaySamples& samples, double hours)
{
    const std::vector<almanac::SunPoint>& curve = samples.curve;
    const auto after = std::lower_bound(curve.begin(), curve.end(), hours,
        [](const almanac::SunPoint& p, double h) { return p.hours < h; });
    const std::size_t i = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(after - curve.begin(), 1, curve.size() - 1));
    const QPointF d = g.at(curve[i].altitude, curve[i].azimuth) - g.at(curve[i - 1].altitude, curve[i - 1].azimuth);
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(1, 0);
}

}  // namespace

int hourLabelStep(const std::vector<QPointF>& dots, double labelPixels)
{
    // Where the hourly dots crowd (a small chart, a low winter sun), every second or third
    // hour keeps a label, so that labels never sit on each other's dots.
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < dots.size(); ++i) {
        closest = std::min(closest, QLineF(dots[i], dots[i + 1]).length());
    }
    const double room = 2 * labelPixels;
    for (int step : {1, 2, 3}) {
        if (closest * step >= room) {
            return step;
        }
    }
    return 6;
}

namespace {

void paintHours(QPainter& painter, const SkyChartGeometry& g, LabelPlacer& labels, const almanac::DaySamples& samples,
    const chart::ChartPalette& palette)
{
    const QFont font = chart::chartFont(kSmallPixels);
    std::vector<std::pair<QPointF, almanac::SunPoint>> dots;
    std::vector<QPointF> places;
    for (const almanac::SunPoint& point : samples.hourly) {
        if (point.altitude >= 0) {
            dots.emplace_back(g.at(point.altitude, point.azimuth), point);
            places.push_back(dots.back().first);
        }
    }
    for (const auto& [at, point] : dots) {
        labels.occupy(QRectF(at - QPointF(4, 4), QSizeF(8, 8)));
    }
    const int step = hourLabelStep(places, kSmallPixels);
    for (const auto& [at, point] : dots) {
        painter.setPen(QPen(palette.paper, 1));
        painter.setBrush(palette.sunPath);
        painter.drawEllipse(at, 3.5, 3.5);
        if (text::clockHour(point.hours) % step != 0) {
            continue;
        }

        const QString text = QString::number(text::clockHour(point.hours));
        const QSizeF size = tagSize(text, font);
        // Across the path on its outer side first, then the inner side, then the corners.
        const QPointF along = travelDirection(g, samples, point.hours);
        QPointF across(-along.y(), along.x());
        if (QPointF::dotProduct(across, at - g.centre()) < 0) {
            across = -across;
        }
        const double reach = 6 + std::max(size.width(), size.height()) / 2;
        std::vector<QRectF> candidates;
        for (const QPointF& offset : {across * reach, -across * reach, (across + along) * reach * 0.8,
                 (across - along) * reach * 0.8, (-across + along) * reach * 0.8, (-across - along) * reach * 0.8}) {
            candidates.push_back(alignedBox(at + offset, size, Qt::AlignCenter));
        }
        const QRectF box = labels.place(candidates);
        chart::drawLabel(painter, box.center(), text, {font, palette.ink, palette.skyColour(almanac::Light::Day), 3},
            Qt::AlignCenter);
    }
}

// The sun as a disc, and its read-out beside the title, or in a free corner where the title
// leaves it no room.
void paintSun(QPainter& painter, const QRectF& rect, const SkyChartGeometry& g, LabelPlacer& labels,
    const QRectF& title, const almanac::SunDay& day, const almanac::SunPoint& sun, const chart::ChartPalette& palette)
{
    if (sun.altitude >= 0) {
        painter.setPen(QPen(palette.ink, 1.5));
        painter.setBrush(palette.sunDisc);
        painter.drawEllipse(g.at(sun.altitude, sun.azimuth), 7, 7);
    }
    const QFont font = chart::chartFont(kSmallPixels);
    const QString text = text::clockShortHm(day.date, sun.hours) + QStringLiteral("　高度 ") + text::degreesSign(sun.altitude)
        + QStringLiteral("　方位 ") + text::azimuthSign(sun.azimuth);
    painter.setFont(font);
    painter.setPen(palette.ink);
    const QSizeF size = tagSize(text, font);
    QRectF box = alignedBox(QPointF(rect.right() - 8, rect.top() + kTitleHeight / 2), size, Qt::AlignRight | Qt::AlignVCenter);
    if (box.left() < title.right() + 8) {
        box = labels.place(cornerBoxes(rect, size));
    } else {
        labels.fix(box);
    }
    painter.drawText(box, Qt::AlignCenter, text);
}

// The title, the caption and the polar night's note; returns the title's box.
QRectF paintTexts(QPainter& painter, const QRectF& rect, const almanac::SunDay& day, const SkyChartGeometry& g,
    LabelPlacer& labels, const chart::ChartPalette& palette)
{
    painter.setPen(palette.ink);
    const QFont title = chart::chartFont(kTitlePixels, true);
    const QString titleText = QStringLiteral("太陽の通り道");
    const QRectF titleBox = alignedBox(QPointF(rect.left() + 8, rect.top() + kTitleHeight / 2), tagSize(titleText, title),
        Qt::AlignLeft | Qt::AlignVCenter);
    painter.setFont(title);
    painter.drawText(titleBox, Qt::AlignCenter, titleText);
    labels.fix(titleBox);
    painter.setFont(chart::chartFont(kSmallPixels));
    painter.drawText(QRectF(rect.left() + 8, rect.bottom() - kCaptionHeight, rect.width() - 16, kCaptionHeight),
        Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("中心が天頂、円が地平線　点は毎正時（数字は時）"));
    if (day.polar == almanac::PolarState::PolarNight) {
        const QFont font = chart::chartFont(kTagPixels);
        const QString text = QStringLiteral("一日中 地平線の下（極夜）");
        drawTag(painter, alignedBox(g.centre() + QPointF(0, g.radius() / 2), tagSize(text, font), Qt::AlignCenter), text,
            font, palette.ink, palette.paper);
    }
    return titleBox;
}

}  // namespace

SkyChartGeometry::SkyChartGeometry(const QRectF& rect)
{
    const double across = rect.width() - 2 * sideMargin();
    const double down = rect.height() - kTitleHeight - kCaptionHeight - 2 * kEndMargin;
    radius_ = std::max(10.0, std::min(across, down) / 2);
    centre_ = QPointF(rect.center().x(), rect.top() + kTitleHeight + kEndMargin + (down / 2));
}

QPointF SkyChartGeometry::at(double altitude, double azimuth) const
{
    return centre_ + unitToward(azimuth) * (radius_ * (90 - altitude) / 90);
}

std::vector<QRectF> paintSunPathChart(QPainter& painter, const QRectF& rect, const almanac::SunDay& day,
    const almanac::DaySamples& samples, const std::vector<almanac::MoonPoint>& moon,
    const std::optional<almanac::SunPoint>& sun, const chart::ChartPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect, palette.paper);
    const SkyChartGeometry g(rect);
    LabelPlacer labels(rect.adjusted(2, kTitleHeight, -2, -kCaptionHeight));

    paintSky(painter, g, labels, day, palette);
    const std::vector<QPolygonF> runs = visibleRuns(g, samples.curve);
    const std::vector<QPolygonF> moonRuns = visibleRuns(g, moon);
    for (const auto* path : {&runs, &moonRuns}) {
        for (const QPolygonF& run : *path) {
            labels.occupy(run);
        }
    }
    if (day.sunrise) {
        paintRay(painter, g, labels, QStringLiteral("日の出"), day.sunrise->azimuth, palette.sunrise, palette.paper);
    }
    if (day.sunset) {
        paintRay(painter, g, labels, QStringLiteral("日の入り"), day.sunset->azimuth, palette.sunset, palette.paper);
    }
    paintPath(painter, moonRuns, palette.moon);
    paintPath(painter, runs, palette.sunPath);
    paintHours(painter, g, labels, samples, palette);
    const QRectF title = paintTexts(painter, rect, day, g, labels, palette);
    if (sun) {
        paintSun(painter, rect, g, labels, title, day, *sun, palette);
    }
    if (!moon.empty()) {
        paintPathLegend(painter, rect, labels, palette);
    }
    painter.restore();
    return labels.labels();
}

SunPathChart::SunPathChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SunPathChart::setDay(const almanac::SunDay& day, const almanac::DaySamples& samples)
{
    day_ = day;
    samples_ = samples;
    update();
}

void SunPathChart::setMoon(std::vector<almanac::MoonPoint> moon)
{
    moon_ = std::move(moon);
    update();
}

void SunPathChart::setChartPalette(const chart::ChartPalette& palette)
{
    palette_ = palette;
    update();
}

void SunPathChart::setSun(const std::optional<almanac::SunPoint>& sun)
{
    sun_ = sun;
    update();
}

void SunPathChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!day_) {
        painter.fillRect(rect(), palette_.paper);
        return;
    }
    paintSunPathChart(painter, QRectF(rect()), *day_, samples_, moon_, sun_, palette_);
}

}  // namespace horizontab::day
