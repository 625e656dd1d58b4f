/*
 * Prints a report on a QPrinter through one QPainter: lines of text at a current position counted
 * in twips or character cells, and images scaled to the page. begin starts painting and must come
 * before any output; until then printLine and printImage do nothing. endDocument closes the
 * painter and records a failed end, and the destructor ends a painter that is still active.
 */
#include "print/QtReportPrinter.h"

#include "typesetting/Fonts.h"
#include "typesetting/Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>

namespace horizontab {

namespace {

// One character cell in Characters scale mode; in any other mode a unit is one twip.
constexpr double kCellWidthTwips = 120;
constexpr double kCellHeightTwips = 240;
// Until the report sets its own size, the printer's usual text size.
constexpr double kDefaultPoints = 10;

}  // namespace

// An empty image or area gives a zero-size rectangle. Otherwise the result is the largest size
// with the image's aspect ratio, anchored at the area's top-left, not centred: 200×100 into
// 1000×1000 gives 1000×500.
QRectF fitImageRect(const QSizeF& image, const QRectF& area)
{
    if (image.isEmpty() || area.isEmpty()) {
        return QRectF(area.topLeft(), QSizeF(0, 0));
    }
    return QRectF(area.topLeft(), image.scaled(area.size(), Qt::KeepAspectRatio));
}

QtReportPrinter::QtReportPrinter(QPrinter& printer)
    : printer_(printer), font_(japaneseGothic(kDefaultPoints))
{
}

QtReportPrinter::~QtReportPrinter()
{
    if (painter_.isActive()) {
        painter_.end();
    }
}

bool QtReportPrinter::begin()
{
    // failed_ is set afresh by each begin.
    failed_ = !painter_.begin(&printer_);
    if (failed_) {
        return false;
    }
    // The printer's own face may have no Japanese glyphs; the window's gothic has them all.
    painter_.setFont(font_);
    painter_.setPen(colour_);
    return true;
}

bool QtReportPrinter::failed() const
{
    return failed_ || printer_.printerState() == QPrinter::Error || printer_.printerState() == QPrinter::Aborted;
}

double QtReportPrinter::twipsPerUnitX() const
{
    return scaleMode_ == ScaleMode::Characters ? kCellWidthTwips : 1;
}

double QtReportPrinter::twipsPerUnitY() const
{
    return scaleMode_ == ScaleMode::Characters ? kCellHeightTwips : 1;
}

double QtReportPrinter::twipsToDeviceX(double twips) const
{
    return twipsToDeviceUnits(twips, printer_.logicalDpiX());
}

double QtReportPrinter::twipsToDeviceY(double twips) const
{
    return twipsToDeviceUnits(twips, printer_.logicalDpiY());
}

// Example: x_ = 10 cells becomes 1200 twips, which is 1200 units in a twips mode. Converting with
// the old mode before the assignment, and back with the new one after, is what keeps the spot.
void QtReportPrinter::setScaleMode(ScaleMode mode)
{
    // The position stays where it is on paper; only its unit changes.
    x_ = x_ * twipsPerUnitX();
    y_ = y_ * twipsPerUnitY();
    scaleMode_ = mode;
    x_ = x_ / twipsPerUnitX();
    y_ = y_ / twipsPerUnitY();
}

void QtReportPrinter::setFontSize(double points)
{
    // Stored in font_ as well, so a size set before begin is applied there.
    font_.setPointSizeF(points);
    if (painter_.isActive()) {
        painter_.setFont(font_);
    }
}

void QtReportPrinter::setForeColor(std::uint32_t rgb)
{
    colour_ = QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu));
    if (painter_.isActive()) {
        painter_.setPen(colour_);
    }
}

void QtReportPrinter::setCurrentX(double x)
{
    x_ = x;
}

void QtReportPrinter::setCurrentY(double y)
{
    y_ = y;
}

void QtReportPrinter::printLine(const std::vector<PrintItem>& items)
{
    if (!painter_.isActive()) {
        return;
    }
    // Measured against the printer, so ascent and lineSpacing come in its device pixels.
    const QFontMetricsF metrics(font_, &printer_);
    const double left = twipsToDeviceX(x_ * twipsPerUnitX());
    const double top = twipsToDeviceY(y_ * twipsPerUnitY());
    const QString text = QString::fromStdString(printLineText(items));
    if (!text.isEmpty()) {
        // The position is the top of the line; the painter wants the baseline.
        painter_.drawText(QPointF(left, top + metrics.ascent()), text);
    }
    // Even an empty line moves y_ down one line spacing, converted from device pixels to twips and
    // then to the current unit.
    x_ = 0;
    y_ += metrics.lineSpacing() * kTwipsPerInch / printer_.logicalDpiY() / twipsPerUnitY();
}

void QtReportPrinter::endDocument()
{
    if (painter_.isActive() && !painter_.end()) {
        failed_ = true;
    }
}

void QtReportPrinter::printImage(const QImage& image)
{
    if (!painter_.isActive()) {
        return;
    }
    // The page's paintable area in device pixels at the printer's resolution, from the painter's
    // origin. Printing an image leaves the text position as it was.
    const QRectF area(QPointF(0, 0), printer_.pageLayout().paintRectPixels(printer_.resolution()).size());
    // Lossless, so that the window's small texts stay sharp on paper.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(fitImageRect(image.deviceIndependentSize(), area), image);
}

}  // namespace horizontab
