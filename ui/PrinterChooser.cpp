#include "ui/PrinterChooser.h"

#include <QPrintDialog>

namespace horizontab {

QPrinter* SystemPrinterChooser::choosePrinter(QWidget* parent)
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    QPrintDialog dialog(printer_.get(), parent);
    // Always one page: page ranges and selections have nothing to choose from.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted ? printer_.get() : nullptr;
}

}  // namespace horizontab
