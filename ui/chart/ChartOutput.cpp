/*
 * Gathers a chart window's saving and printing. A replaceable chooser gives the save path, and
 * saveChart writes by the path's suffix through saveChartSheet. Each failure becomes a warning
 * through the MessageService with the path and the reason. Printing asks a PrinterChooser that is
 * either handed in or made at the first print.
 */
#include "ui/chart/ChartOutput.h"

#include "ui/MessageService.h"
#include "ui/PrinterChooser.h"
#include "ui/chart/ChartExport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace horizontab {

namespace {

QString defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty Documents location, or one that does not exist, falls back to the home folder.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// "PNG 画像 (*.png)" -> ".png"; nothing for a filter without one suffix.
QString filterSuffix(const QString& filter)
{
    // Only the text between the first "(" and the next ")" counts. A filter with several patterns,
    // such as "(*.png *.svg)", contains a space and so gives no suffix.
    const QString pattern = filter.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).trimmed();
    return pattern.startsWith(QStringLiteral("*.")) && !pattern.contains(QLatin1Char(' ')) ? pattern.mid(1) : QString();
}

}  // namespace

SavePathChooser systemSavePathChooser(QWidget* parent)
{
    return [parent](const QString& title, const QString& suggested, const QString& filter) {
        QString chosenFilter;
        QString path = QFileDialog::getSaveFileName(parent, title, suggested, filter, &chosenFilter);
        // The suffix is added only when the path has none, so "chart" becomes "chart.png". A name
        // such as "chart.v2" keeps its own suffix and is then refused as an unknown format.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
            path += filterSuffix(chosenFilter);
        }
        return path;
    };
}

ChartOutput::ChartOutput(QWidget& window, MessageService& messages)
    : window_(window), messages_(messages), choosePath_(systemSavePathChooser(&window))
{
}

ChartOutput::~ChartOutput() = default;

QString ChartOutput::choosePath(const QString& title, const QString& fileName, const QString& filter)
{
    return choosePath_(title, QDir(defaultFolder()).filePath(fileName), filter);
}

bool ChartOutput::saveChartInteractively(const QString& title, const QString& fileName, const ChartSheet& sheet)
{
    const QString path = choosePath(title, fileName, chartFileFilter());
    // A cancelled dialog gives an empty path, which returns false without trying to save or
    // showing a message.
    return !path.isEmpty() && saveChart(path, sheet);
}

bool ChartOutput::saveChart(const QString& path, const ChartSheet& sheet)
{
    QString reason;
    switch (saveChartSheet(path, sheet, &reason)) {
    case ChartSaveResult::Saved:
        return true;
    case ChartSaveResult::UnknownFormat:
        tellFailure(QStringLiteral("ファイル名の拡張子を .png、.svg、.pdf のどれかにしてください。\n%1")
                        .arg(QDir::toNativeSeparators(path)));
        return false;
    case ChartSaveResult::Failed:
        // Failed leaves the switch so that its message, which carries the system's reason, is the
        // one after it.
        break;
    }
    tellFailure(QStringLiteral("保存できませんでした。\n%1\n%2").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

void ChartOutput::printInteractively(const std::function<bool(QPrinter&)>& printOn)
{
    // A chooser handed in through setPrinterChooser is used as it is; otherwise the system chooser
    // is made once here and kept for every later print.
    if (!printer_) {
        systemPrinter_ = std::make_unique<SystemPrinterChooser>();
        printer_ = systemPrinter_.get();
    }
    QPrinter* printer = printer_->choosePrinter(&window_);
    // A null printer means the dialog was cancelled, and that is not reported.
    if (printer && !printOn(*printer)) {
        tellFailure(QStringLiteral("印刷できませんでした"));
    }
}

void ChartOutput::tellFailure(const QString& text)
{
    messages_.show(Message{text.toStdString(), MessageButtons::Ok, MessageIcon::Warning, ""}, &window_);
}

}  // namespace horizontab
