#include "ui/day/DaySheet.h"

#include "ui/day/ChartPainting.h"
#include "ui/day/DayAltitudeChart.h"
#include "text/Formats.h"
#include "text/SunWords.h"
#include "ui/day/SunPathChart.h"

#include <QPainter>

namespace horizontab::day {

namespace {

constexpr double kHeadingHeight = 34;
constexpr double kPathShare = 0.36;

}  // namespace

QString dayTitle(const QString& placeName, const almanac::CivilDate& date)
{
    const QString name = placeName.trimmed();
    return QStringLiteral("太陽の一日 — %1").arg(name.isEmpty() ? text::yearMonthDayKanji(date)
                                                              : name + QLatin1Char(' ') + text::yearMonthDayKanji(date));
}

QString sheetHeading(const almanac::SunDay& day, const QString& placeName)
{
    return QStringLiteral("太陽の一日　%1　%2").arg(text::placeLine(placeName, day.observer), text::dateKanji(day.date));
}

void paintDaySheet(QPainter& painter, const QRectF& rect, const almanac::SunDay& day, const almanac::DaySamples& samples,
    const QString& placeName, const SheetMoon& moon, const chart::ChartPalette& palette)
{
    painter.save();
    painter.fillRect(rect, palette.paper);
    painter.setPen(palette.ink);
    painter.setFont(chart::chartFont(16, true));
    painter.drawText(QRectF(rect.left() + 12, rect.top(), rect.width() - 24, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
        sheetHeading(day, placeName));
    const QRectF body = rect.adjusted(0, kHeadingHeight, 0, 0);
    const double pathWidth = body.width() * kPathShare;
    const std::vector<almanac::MoonPoint> none;
    DayChartMarks marks;
    if (moon.onAltitude) {
        marks.moon = moon.points;
    }
    paintDayAltitudeChart(painter, QRectF(body.left(), body.top(), body.width() - pathWidth, body.height()), day, samples,
        marks, palette);
    paintSunPathChart(painter, QRectF(body.right() - pathWidth, body.top(), pathWidth, body.height()), day, samples,
        moon.onPath ? moon.points : none, std::nullopt, palette);
    painter.restore();
}

ChartSheet daySheet(const almanac::SunDay& day, const almanac::DaySamples& samples, const QString& placeName,
    const SheetMoon& moon, const chart::ChartPalette& palette)
{
    return ChartSheet{kSheetSize, dayTitle(placeName, day.date), sheetHeading(day, placeName),
        [day, samples, placeName, moon, palette](QPainter& painter, const QRectF& rect) {
            paintDaySheet(painter, rect, day, samples, placeName, moon, palette);
        }};
}

}  // namespace horizontab::day
