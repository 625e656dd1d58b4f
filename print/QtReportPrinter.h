#pragma once

#include "print/ReportPrinter.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

class QImage;
class QPrinter;

namespace horizontab {

// The printer behind the report and the window image: draws with a QPainter on a QPrinter,
// one page per document. Positions count from the top-left corner of the printable area.
class QtReportPrinter : public ReportPrinter {
public:
    explicit QtReportPrinter(QPrinter& printer);
    ~QtReportPrinter() override;

    // Starts the document; false when the printer cannot take it (no such file, no device).
    bool begin();
    // True once the printer has refused the document or reported an error for it.
    bool failed() const;

    void setScaleMode(ScaleMode mode) override;
    void setFontSize(double points) override;
    void setForeColor(std::uint32_t rgb) override;
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;
    void printLine(const std::vector<PrintItem>& items) override;
    void endDocument() override;

    // The image as large as the printable area allows, its proportions kept, at the
    // area's top-left corner.
    void printImage(const QImage& image);

private:
    double twipsPerUnitX() const;
    double twipsPerUnitY() const;
    double twipsToDeviceX(double twips) const;
    double twipsToDeviceY(double twips) const;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    QColor colour_ = Qt::black;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    double x_ = 0;
    double y_ = 0;
    bool failed_ = false;
};

// The largest rectangle of the image's proportions that fits the area, at its top-left.
QRectF fitImageRect(const QSizeF& image, const QRectF& area);

}  // namespace horizontab
