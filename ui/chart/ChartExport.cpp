/*
 * Saves a ChartSheet as PNG, SVG or PDF, chosen by the file's suffix, or prints it. Each writer
 * paints the sheet through a QPainter into a device. writeWhole runs the writer into a QSaveFile,
 * so the target is replaced only after everything has been written and checked. paintSheetFitted
 * scales the design into a PDF page or a printer's page.
 */
#include "ui/chart/ChartExport.h"

#include "ui/chart/SvgText.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

namespace horizontab {

namespace {

constexpr int kPngScale = 2;
constexpr double kPdfMarginMm = 12;

QRectF designRect(const ChartSheet& sheet)
{
    return QRectF(QPointF(0, 0), sheet.size);
}

bool writePng(QIODevice& device, const ChartSheet& sheet)
{
    // Twice the design's pixels with a device pixel ratio of 2, so the painter still works in
    // design pixels: an 800×500 design becomes a 1600×1000 image.
    QImage image((sheet.size * kPngScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPngScale);
    // The image has an alpha channel; filling makes the background opaque white.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        sheet.paint(painter, designRect(sheet));
    }
    return image.save(&device, "PNG");
}

bool writeSvg(QIODevice& device, const ChartSheet& sheet)
{
    // Generated into memory first, so that withReadableSvgText can rewrite the text before any
    // byte reaches the device.
    QBuffer generated;
    generated.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&generated);
    svg.setSize(sheet.size.toSize());
    svg.setViewBox(designRect(sheet));
    svg.setTitle(sheet.title);
    svg.setDescription(sheet.description);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    sheet.paint(painter, designRect(sheet));
    if (!painter.end()) {
        return false;
    }
    const QByteArray readable = chart::withReadableSvgText(generated.data());
    return device.write(readable) == readable.size();
}

bool writePdf(QIODevice& device, const ChartSheet& sheet)
{
    QPdfWriter pdf(&device);
    pdf.setTitle(sheet.title);
    pdf.setCreator(QStringLiteral("HORIZONTAB"));
    // With 12 mm margins, pdf.width() and pdf.height() give the paintable area inside them.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    paintSheetFitted(painter, QRectF(0, 0, pdf.width(), pdf.height()), sheet);
    return painter.end();
}

using SheetWriter = bool (*)(QIODevice&, const ChartSheet&);

// The writers report a device that failed under them only through the device, so its error is
// checked besides their answer.
bool writeWhole(const QString& path, SheetWriter write, const ChartSheet& sheet, QString* reason)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const bool drawn = write(file, sheet);
        // Everything on disk before the file takes the old one's place.
        const bool whole = drawn && file.flush() && file.error() == QFileDevice::NoError && file.size() == file.pos();
        if (whole && file.commit()) {
            return true;
        }
        if (reason) {
            *reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("描画に失敗しました");
        }
        // Discards the temporary file, leaving any earlier file of that name untouched.
        file.cancelWriting();
        return false;
    }
    if (reason) {
        *reason = file.errorString();
    }
    return false;
}

}  // namespace

void paintSheetFitted(QPainter& painter, const QRectF& target, const ChartSheet& sheet)
{
    // The smaller ratio keeps the whole sheet inside. For example, a 1000×500 sheet in an 800×800
    // target gets min(0.8, 1.6) = 0.8 and is drawn 800×400, 200 from the top.
    const double scale = std::min(target.width() / sheet.size.width(), target.height() / sheet.size.height());
    // Saved and restored so that the caller's transform is unchanged afterwards.
    painter.save();
    painter.translate(target.center().x() - sheet.size.width() * scale / 2,
        target.center().y() - sheet.size.height() * scale / 2);
    painter.scale(scale, scale);
    sheet.paint(painter, designRect(sheet));
    painter.restore();
}

ChartSaveResult saveChartSheet(const QString& path, const ChartSheet& sheet, QString* reason)
{
    // Case does not matter ("a.PNG" is PNG). A name with no known suffix writes nothing and
    // returns UnknownFormat.
    const QString suffix = QFileInfo(path).suffix().toLower();
    SheetWriter write = nullptr;
    if (suffix == QStringLiteral("png")) {
        write = writePng;
    } else if (suffix == QStringLiteral("svg")) {
        write = writeSvg;
    } else if (suffix == QStringLiteral("pdf")) {
        write = writePdf;
    } else {
        return ChartSaveResult::UnknownFormat;
    }
    return writeWhole(path, write, sheet, reason) ? ChartSaveResult::Saved : ChartSaveResult::Failed;
}

bool printChartSheet(QPrinter& printer, const ChartSheet& sheet)
{
    // Set before the painter begins, so the page already has this orientation.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(sheet.title);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The painter's origin is the top left corner of the page's printable area.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    paintSheetFitted(painter, QRectF(QPointF(0, 0), QSizeF(page.size())), sheet);
    return painter.end();
}

QString chartFileFilter()
{
    return QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg);;PDF (*.pdf)");
}

}  // namespace horizontab
