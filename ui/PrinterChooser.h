#pragma once

#include <QPrinter>

#include <memory>

class QWidget;

namespace horizontab {

// Picks the printer for one print job. The program asks the user; tests hand in a printer of
// their own without a modal dialog.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    // The printer, set up for the next document; null when the user cancelled.
    virtual QPrinter* choosePrinter(QWidget* parent) = 0;
};

// The system's standard print dialog. It opens on the default printer and afterwards
// remembers the printer and settings the user chose last, for as long as the program runs.
// Printing to a PDF file is one of its destinations, so no printer needs to exist.
class SystemPrinterChooser : public PrinterChooser {
public:
    QPrinter* choosePrinter(QWidget* parent) override;

private:
    // Made at the first print: finding the default printer may take a moment.
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace horizontab
