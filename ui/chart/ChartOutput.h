#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace horizontab {

class MessageService;
class PrinterChooser;
class SystemPrinterChooser;
struct ChartSheet;

// Where a save dialog's answer comes from: the system's file dialog, or a test in place of a
// person. It gets a title, a suggested path and a filter, and gives the path (with the chosen
// filter's suffix when the user typed none), empty for cancel.
using SavePathChooser = std::function<QString(const QString& title, const QString& suggested, const QString& filter)>;
SavePathChooser systemSavePathChooser(QWidget* parent);

// The one way a window saves and prints what it shows, so that every window does it alike:
// the save dialog opens in the Documents folder (the home folder where there is none), every
// failure is told with a warning and the path and the system's reason, and the system's print
// dialog is made at the first print and kept, with the printer chosen last, for the window's
// life. Tests hand in their own path and printer choosers.
class ChartOutput {
public:
    ChartOutput(QWidget& window, MessageService& messages);
    ~ChartOutput();

    void setSavePathChooser(SavePathChooser chooser) { choosePath_ = std::move(chooser); }
    // The chooser must outlive this or be replaced before it goes.
    void setPrinterChooser(PrinterChooser& chooser) { printer_ = &chooser; }

    // The path the user chose for a file suggested as `fileName`; empty when cancelled.
    QString choosePath(const QString& title, const QString& fileName, const QString& filter);
    // Asks where, then saves the sheet there; false when cancelled or not saved.
    bool saveChartInteractively(const QString& title, const QString& fileName, const ChartSheet& sheet);
    // Saves the sheet by the path's suffix; false, having said why, when it could not.
    bool saveChart(const QString& path, const ChartSheet& sheet);
    // Asks for a printer, then prints with `printOn`; a failure is told.
    void printInteractively(const std::function<bool(QPrinter&)>& printOn);
    void tellFailure(const QString& text);

private:
    QWidget& window_;
    MessageService& messages_;
    SavePathChooser choosePath_;
    std::unique_ptr<SystemPrinterChooser> systemPrinter_;
    PrinterChooser* printer_ = nullptr;
};

}  // namespace horizontab
