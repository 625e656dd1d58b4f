#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

namespace horizontab {

// A picture drawn by code at a design size, to be saved or printed: any chart of the
// program's windows. `paint` draws into the rectangle it is given, in pixels of the design.
struct ChartSheet {
    QSizeF size;
    QString title;        // document title of the SVG and PDF files and the print job
    QString description;  // SVG description
    std::function<void(QPainter&, const QRectF&)> paint;
};

enum class ChartSaveResult { Saved, UnknownFormat, Failed };

// Saves the sheet by the file name's suffix: .png (at twice the design's pixels, sharp on
// paper), .svg or .pdf (vectors; the PDF on an A4 landscape page). The file is written whole
// beside the target and only then put in its place, so a failure (a full disk, no permission,
// a folder in the way) leaves an earlier file of that name as it was; `reason` then gets the
// system's words for it.
ChartSaveResult saveChartSheet(const QString& path, const ChartSheet& sheet, QString* reason = nullptr);

// Prints the sheet alone on one landscape page, scaled to fit the printable area; the print
// job is named by the sheet's title. False when the printer could not start.
bool printChartSheet(QPrinter& printer, const ChartSheet& sheet);

// Paints the sheet at its design size scaled to fit `target` and centred in it.
void paintSheetFitted(QPainter& painter, const QRectF& target, const ChartSheet& sheet);

// The file dialog's filter for the three formats.
QString chartFileFilter();

}  // namespace horizontab
