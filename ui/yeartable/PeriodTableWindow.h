#pragma once

#include "almanac/PeriodTable.h"
#include "period/PeriodColumns.h"
#include "ui/chart/ChartOutput.h"
#include "ui/chart/ChartStyle.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTimer;

namespace horizontab {
class MessageService;
struct ChartSheet;
}

namespace horizontab::period {
class PeriodTableModel;
}

namespace horizontab::yeartable {

class PeriodComputation;
class RowMarkStyleModel;
class YearChartWidget;

// The place the window is opened for: the main window's coordinates and, when one was
// picked from the place list, its name.
struct PeriodPlace {
    double longitude = 139.74;
    double latitude = 35.66;
    QString name;
};

// 「年間表」: a month or a year of sunrise, transit and sunset at one place as a table and as
// a year chart, with its own year, period and elevation; saved as CSV, the chart as PNG, SVG
// or PDF, and both printed.
class PeriodTableWindow : public QWidget {
    Q_OBJECT
public:
    PeriodTableWindow(const PeriodPlace& place, int year, MessageService& messages, QWidget* parent = nullptr);
    ~PeriodTableWindow() override;

    // Another place keeps the year and period, and takes its own elevation (PlaceElevations).
    void setPlace(const PeriodPlace& place);
    // The main window calculated a date of `year` at `place` (or, without a date, took the
    // place): the window shows them, except for a year the user chose in it, which it keeps
    // and names under its heading. Opening the window again (`chosenHereForgotten`) takes the
    // main window's year once more.
    void follow(const PeriodPlace& place, std::optional<int> year, bool chosenHereForgotten = false);
    bool yearChosenHere() const { return yearChosenHere_; }
    void setToday(std::optional<almanac::CivilDate> today);

    // The controls' settings: year, period (none for the whole year) and elevation.
    void setYear(int year);
    void setMonth(std::optional<int> month);
    void setElevation(double metres);
    void setOptionalColumns(period::OptionalColumns columns);

    period::PeriodTableModel& model() { return *model_; }
    YearChartWidget& chart() { return *chart_; }
    bool isComputing() const;
    // The year's table behind the chart; null before the first result.
    const almanac::PeriodTable* yearTable() const { return year_.get(); }
    // The chart on screen and in the saved files, in the screen's palette or, where the user
    // asked for it, the light one; the printout is always light.
    void setLightChart(bool light);
    bool lightChart() const;
    // The chart as a sheet to save or print, in the given palette.
    ChartSheet chartSheet(const chart::ChartPalette& palette) const;

    // Where saving and printing ask the user; tests answer instead (see ChartOutput).
    ChartOutput& output() { return output_; }

signals:
    // The user asked for the day of a row in 太陽の一日, at this window's place and elevation.
    void dayChosen(const almanac::Observer& place, const QString& placeName, const almanac::CivilDate& date);

public slots:
    void saveCsv();
    // Writes the CSV to `path`, or the iCalendar file when it ends in .ics; on failure says why
    // and leaves everything as it was.
    bool saveCsvTo(const QString& path);
    void saveChart();
    bool saveChartTo(const QString& path);
    void print();
    void copySelectedRows();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showTodayRow();
    void buildControls();
    QLabel* buildPlaceLabel();
    QHBoxLayout* buildSettingsRow();
    QHBoxLayout* buildColumnChoices();
    QWidget* buildTablePage();
    QHBoxLayout* buildStatusRow();
    void connectControls();
    void applyOptionalColumns();
    void restoreOptionalColumns();
    void rememberOptionalColumns();
    void applyLightChart();
    void recompute();
    void showResult(const std::shared_ptr<const almanac::PeriodTable>& year);
    void showFailure(const QString& message);
    void showPeriod();
    void fitColumns();
    void updateProgress();
    almanac::Observer observer() const;
    std::optional<int> month() const;
    QString chartHeading() const;

    PeriodPlace place_;
    ChartOutput output_;

    period::PeriodTableModel* model_ = nullptr;
    RowMarkStyleModel* styled_ = nullptr;
    PeriodComputation* computation_ = nullptr;
    std::shared_ptr<const almanac::PeriodTable> year_;
    std::optional<almanac::CivilDate> today_;
    bool yearChosenHere_ = false;
    std::optional<int> mainYear_;
    // Today's row, until the table has the height to show it in.
    int todayRowToShow_ = -1;

    QLabel* placeLabel_ = nullptr;
    QLabel* inputsNote_ = nullptr;
    QSpinBox* yearSpin_ = nullptr;
    QComboBox* periodCombo_ = nullptr;
    QDoubleSpinBox* elevationSpin_ = nullptr;
    QPushButton* saveCsvButton_ = nullptr;
    QPushButton* saveChartButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QCheckBox* lightChartChoice_ = nullptr;
    std::vector<QCheckBox*> columnChoices_;
    QTabWidget* tabs_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* footnote_ = nullptr;
    YearChartWidget* chart_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* progressTimer_ = nullptr;
};

// Opens the window for the place, or brings it forward with the place if it is open. It
// is made only at the first opening, as a window of its own owned by `owner`.
PeriodTableWindow* openPeriodTableWindow(QWidget& owner, const PeriodPlace& place, int year, MessageService& messages);

}  // namespace horizontab::yeartable
