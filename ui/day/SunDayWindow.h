#pragma once

#include "almanac/MoonPeriod.h"
#include "almanac/SkyLight.h"
#include "almanac/SunDay.h"
#include "ui/chart/ChartOutput.h"

#include <QDateTime>
#include <QHash>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableView;

namespace horizontab {
class MessageService;
}

namespace horizontab::chart {
struct ChartPalette;
}

namespace horizontab::day {

struct DayInputs;
class CrossingTableModel;
class DayAltitudeChart;
class MoonPanel;
class SunPathChart;
struct SheetMoon;

// The day window 「太陽の一日」: the sun's whole day at the main window's place and date, as
// values on the left and two pictures on the right. Its date steps are its own and its
// elevation is the place's, shared with the 年間表; the main window does not change.
class SunDayWindow : public QWidget {
    Q_OBJECT
public:
    explicit SunDayWindow(MessageService& messages, QWidget* parent = nullptr);
    ~SunDayWindow() override;

    // Opens the day window for the place and date the main window read from its inputs
    // (readDayInputs), with the place's name when one was picked (empty otherwise). A
    // main window has one day window: opening it again shows the new day in the same window.
    // Returns the window, or null when the almanac cannot take the day, which it has then said.
    // A day the user `chose` elsewhere (a row of the 年間表) is kept when the main window
    // calculates another.
    static SunDayWindow* openFor(QWidget* mainWindow, const DayInputs& inputs, const QString& placeName,
        MessageService& messages, bool chosen = false);

    // The main window calculated `date` at `place` named `placeName` (or, without a date, took
    // the place): the window shows them, except for a date the user chose in this window,
    // which it keeps and names under its heading.
    void follow(const almanac::Observer& place, const QString& placeName, std::optional<almanac::CivilDate> date);
    // A date the user chose here or in another window than the main one.
    bool chooseDate(const almanac::CivilDate& date);
    bool dateChosenHere() const { return dateChosenHere_; }

    // Shows the day at `place` on `date` at this window's elevation (the place's own is not
    // used). When the almanac cannot take it, says why and keeps what it showed.
    bool showDay(const almanac::Observer& place, const almanac::CivilDate& date);

    const almanac::SunDay& sunDay() const { return day_; }
    const almanac::DaySamples& samples() const { return samples_; }
    const almanac::MoonOfDay& moonOfDay() const { return moon_; }
    // The moon as the pictures draw it, and whether each draws it (the choice is remembered).
    SheetMoon sheetMoon() const;

    // The pictures' colours: the screen's, or the printout's light ones where the user asks
    // for them (remembered, and shared with the 年間表).
    const chart::ChartPalette& chartPalette() const;

    // Saves by the file name's suffix: both pictures as .png or .svg in the colours shown, the
    // printed page (the pictures and the values, light whatever is shown) as .pdf; tells the
    // user when it cannot.
    bool saveTo(const QString& path);
    // Where saving and printing ask the user; tests answer instead (see ChartOutput).
    ChartOutput& output() { return output_; }

    // Hours from 0 h JST of the shown date to `now`, when `now` lies in the place's day.
    static std::optional<double> nowInDay(const almanac::SunDay& day, const QDateTime& now);

public slots:
    void previousDay();
    void nextDay();
    void previousWeek();
    void nextWeek();
    void previousMonth();
    void nextMonth();
    void today();
    void applyElevation();
    // Shows the day again at this elevation, as if typed into its field.
    void setElevation(double metres);
    void save();
    void print();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keeps the label as the one for the text of its name.
    QLabel* textLabel(QLabel* label);
    QWidget* buildValues();
    QGridLayout* buildTintedHours();
    void buildPictures();
    QWidget* buildButtons();
    void showValues();
    void showMoonOnCharts();
    void rememberMoonChoices();
    void showChosenPalette();
    void refreshNow();
    void stepDays(int days);
    void stepMonths(int months);
    // Another place, at its remembered elevation, named `placeName`; when the almanac cannot
    // take it, the window stays as it was (name, elevation and values).
    bool showPlace(const almanac::Observer& place, const QString& placeName, const almanac::CivilDate& date);
    void takeSharedElevation(double longitude, double latitude, double metres);
    void showInputsNote();
    void tell(const std::string& text);

    MessageService& messages_;
    ChartOutput output_;

    almanac::SunDay day_;
    almanac::DaySamples samples_;
    almanac::MoonOfDay moon_;
    std::vector<almanac::MoonPoint> moonPoints_;
    QString placeName_;  // in the title, heading, exports and file names; empty for a typed position
    double elevationM_ = 0;
    bool applyingElevation_ = false;
    std::optional<almanac::SunPoint> nowSun_;
    bool hovering_ = false;
    // The user chose the date here; the main window's calculations leave it.
    bool dateChosenHere_ = false;
    std::optional<almanac::CivilDate> mainDate_;

    QLabel* place_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* outsideYearsNote_ = nullptr;
    // The labels of the day's texts (sunValueTexts), by their names.
    QHash<QString, QLabel*> values_;
    QLineEdit* elevation_ = nullptr;
    QDateEdit* dateEdit_ = nullptr;
    QLabel* inputsNote_ = nullptr;
    QTableView* crossingsView_ = nullptr;
    CrossingTableModel* crossings_ = nullptr;
    DayAltitudeChart* altitudeChart_ = nullptr;
    SunPathChart* pathChart_ = nullptr;
    MoonPanel* moonPanel_ = nullptr;
    QCheckBox* moonAltitudeChoice_ = nullptr;
    QCheckBox* moonPathChoice_ = nullptr;
    QCheckBox* lightChartChoice_ = nullptr;
};

}  // namespace horizontab::day
