#include "ui/ChartExport.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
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

bool savePng(const QString& path, const ChartSheet& sheet)
{
    QImage image((sheet.size * kPngScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPngScale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        sheet.paint(painter, designRect(sheet));
    }
    return image.save(path, "PNG");
}

bool saveSvg(const QString& path, const ChartSheet& sheet)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(sheet.size.toSize());
    svg.setViewBox(designRect(sheet));
    svg.setTitle(sheet.title);
    svg.setDescription(sheet.description);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    sheet.paint(painter, designRect(sheet));
    return painter.end();
}

bool savePdf(const QString& path, const ChartSheet& sheet)
{
    QPdfWriter pdf(path);
    pdf.setTitle(sheet.title);
    pdf.setCreator(QStringLiteral("HORIZONTAB"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    paintSheetFitted(painter, QRectF(0, 0, pdf.width(), pdf.height()), sheet);
    return painter.end();
}

}  // namespace

void paintSheetFitted(QPainter& painter, const QRectF& target, const ChartSheet& sheet)
{
    const double scale = std::min(target.width() / sheet.size.width(), target.height() / sheet.size.height());
    painter.save();
    painter.translate(target.center().x() - sheet.size.width() * scale / 2,
        target.center().y() - sheet.size.height() * scale / 2);
    painter.scale(scale, scale);
    sheet.paint(painter, designRect(sheet));
    painter.restore();
}

ChartSaveResult saveChartSheet(const QString& path, const ChartSheet& sheet)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool saved = false;
    if (suffix == QStringLiteral("png")) {
        saved = savePng(path, sheet);
    } else if (suffix == QStringLiteral("svg")) {
        saved = saveSvg(path, sheet);
    } else if (suffix == QStringLiteral("pdf")) {
        saved = savePdf(path, sheet);
    } else {
        return ChartSaveResult::UnknownFormat;
    }
    // The vector writers tell of a file they could not write only by writing nothing.
    return saved && QFileInfo(path).size() > 0 ? ChartSaveResult::Saved : ChartSaveResult::Failed;
}

bool printChartSheet(QPrinter& printer, const ChartSheet& sheet)
{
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
