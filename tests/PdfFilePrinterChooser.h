#pragma once

#include "ui/PrinterChooser.h"

#include <QPrinter>
#include <QString>

namespace horizontab::testing {

// Stands in for the print dialog: every print goes to a PDF file, at the printer's high
// resolution, so that a test can read back what was printed.
class PdfFilePrinterChooser : public PrinterChooser {
public:
    explicit PdfFilePrinterChooser(const QString& path)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
    QPrinter* choosePrinter(QWidget*) override { return &printer; }
    QPrinter printer{QPrinter::HighResolution};
};

}  // namespace horizontab::testing
