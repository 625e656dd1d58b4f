/*
 * Draws the day sheet, a heading over the altitude chart with the sun-path chart to its right, and
 * writes it as PNG, SVG or PDF by the path's suffix, or prints it. paintDaySheet is the single
 * drawing routine. PNG and SVG paint at the sheet's own size, while PDF and printing scale it into
 * the page through paintSheetFitted.
 */
#include "ui/day/ChartExport.h"

#include "core/NumberServices.h"
#include "ui/day/ChartPainting.h"
#include "ui/day/DayAltitudeChart.h"
#include "ui/day/DayTexts.h"
#include "ui/day/SunPathChart.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

namespace horizontab::day {

namespace {

constexpr double kHeadingHeight = 34;
// The sun-path chart takes this share of the body's width at the right, and the altitude chart
// takes the rest: 360 and 640 of a 1000 wide body.
constexpr double kPathShare = 0.36;
// The image has twice the sheet's pixels, but its device pixel ratio keeps the painter's
// coordinates in sheet units.
constexpr int kPngScale = 2;

// Paints the sheet into `target` of whatever device the painter is on, scaled to fit and centred.
void paintSheetFitted(QPainter& painter, const QRectF& target, const almanac::SunDay& day, const DaySamples& samples)
{
    // The smaller ratio keeps the whole sheet inside the target. For a 600 by 600 target and a
    // sheet of 1200 by 800, the scale is min(0.5, 0.75) = 0.5, and the 600 by 400 picture is
    // centred with 100 above and below.
    const double scale = std::min(target.width() / kSheetSize.width(), target.height() / kSheetSize.height());
    painter.save();
    painter.translate(target.center().x() - kSheetSize.width() * scale / 2, target.center().y() - kSheetSize.height() * scale / 2);
    painter.scale(scale, scale);
    paintDaySheet(painter, QRectF(QPointF(0, 0), kSheetSize), day, samples);
    painter.restore();
}

bool savePng(const QString& path, const almanac::SunDay& day, const DaySamples& samples)
{
    QImage image((kSheetSize * kPngScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPngScale);
    image.fill(kPaper);
    {
        // The painter is scoped so that it ends before the image is written.
        QPainter painter(&image);
        paintDaySheet(painter, QRectF(QPointF(0, 0), kSheetSize), day, samples);
    }
    return image.save(path, "PNG");
}

bool saveSvg(const QString& path, const almanac::SunDay& day, const DaySamples& samples)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(kSheetSize.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), kSheetSize));
    svg.setTitle(QStringLiteral("太陽の一日"));
    svg.setDescription(sheetHeading(day));
    QPainter painter;
    // When the painter cannot begin on the device, nothing is drawn and false is returned.
    if (!painter.begin(&svg)) {
        return false;
    }
    paintDaySheet(painter, QRectF(QPointF(0, 0), kSheetSize), day, samples);
    return painter.end();
}

bool savePdf(const QString& path, const almanac::SunDay& day, const DaySamples& samples)
{
    QPdfWriter pdf(path);
    pdf.setTitle(QStringLiteral("太陽の一日"));
    pdf.setCreator(QStringLiteral("HORIZONTAB"));
    // A4 landscape with 12 mm margins; pdf.width() and height() then give the area inside the
    // margins in device units.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    paintSheetFitted(painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())), day, samples);
    return painter.end();
}

}  // namespace

QString sheetHeading(const almanac::SunDay& day)
{
    // The heading gives the place, the elevation in metres and the date, separated by full-width
    // spaces.
    return QStringLiteral("太陽の一日　%1　標高 %2 m　%3")
        .arg(placeText(day.observer.longitude, day.observer.latitude),
            QString::fromStdString(numberText(day.observer.elevationM)), dateText(day.date));
}

void paintDaySheet(QPainter& painter, const QRectF& rect, const almanac::SunDay& day, const DaySamples& samples)
{
    painter.save();
    painter.fillRect(rect, kPaper);
    painter.setPen(kChartInk);
    painter.setFont(chartFont(16, true));
    // The heading sits in a 34 px band inset 12 px at each side; the charts share everything below
    // it.
    painter.drawText(QRectF(rect.left() + 12, rect.top(), rect.width() - 24, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
        sheetHeading(day));
    const QRectF body = rect.adjusted(0, kHeadingHeight, 0, 0);
    const double pathWidth = body.width() * kPathShare;
    paintDayAltitudeChart(painter, QRectF(body.left(), body.top(), body.width() - pathWidth, body.height()), day, samples);
    paintSunPathChart(painter, QRectF(body.right() - pathWidth, body.top(), pathWidth, body.height()), day, samples);
    painter.restore();
}

SaveResult saveDaySheet(const QString& path, const almanac::SunDay& day, const DaySamples& samples)
{
    // The suffix is lowered, so "Chart.PNG" is written as PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool saved = false;
    if (suffix == QStringLiteral("png")) {
        saved = savePng(path, day, samples);
    } else if (suffix == QStringLiteral("svg")) {
        saved = saveSvg(path, day, samples);
    } else if (suffix == QStringLiteral("pdf")) {
        saved = savePdf(path, day, samples);
    } else {
        // An unknown suffix returns before any file is written.
        return SaveResult::UnknownFormat;
    }
    // Vector writers report an unwritable file only by writing nothing.
    return saved && QFileInfo(path).size() > 0 ? SaveResult::Saved : SaveResult::Failed;
}

bool printDaySheet(QPrinter& printer, const almanac::SunDay& day, const DaySamples& samples)
{
    // Landscape is set before painting begins, so that it applies to the page painted.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("太陽の一日"));
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The painter's origin is the top left corner of the page's printable area.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    paintSheetFitted(painter, QRectF(QPointF(0, 0), QSizeF(page.size())), day, samples);
    return painter.end();
}

}  // namespace horizontab::day
