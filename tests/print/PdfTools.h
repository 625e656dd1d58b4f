#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace horizontab::fixtures {

// Reads PDF files back with poppler's command-line tools, as a person checking a printout
// would. Each throws std::runtime_error when the tool is missing or fails.

// Output of one of the tools; the arguments follow the program name.
QString runTool(const QString& program, const QStringList& arguments);

// The text lines of the PDF as laid out on the page, blanks (also ideographic ones)
// collapsed and trimmed. Empty lines between lines of text are kept, those at the end not.
QStringList pdfTextLines(const QString& path);

int pdfPageCount(const QString& path);
// Size of the first page in points, as the viewer shows it (rotation applied).
QSizeF pdfPageSize(const QString& path);
// Number of images placed on the pages.
int pdfImageCount(const QString& path);

// One page (from 1) as the paper would show it, rasterised by pdftoppm at `dpi` beside the file.
QImage pdfPageImage(const QString& path, int page, int dpi = 60);
// The share of dark pixels in a part of a picture: what a printer would cover with ink.
double darkShare(const QImage& picture, const QRect& part);

// A word with its box in points from the top-left corner of the page.
struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
QList<PdfWord> pdfWords(const QString& path);

}  // namespace horizontab::fixtures
