#pragma once

#include "almanac/SunDay.h"
#include "calc/ResultView.h"
#include "core/CalcState.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace horizontab {

class ExplanationWindows;
struct ControlLayout;
class Form2;
class MessageService;

namespace places {
struct Place;
}

// The main window "日の出日の入り計算": a menu bar over the client area that holds the
// inputs, buttons, result fields and the hourly list, laid out from the control table. It is
// the view a calculation run writes into.
class Form1 : public QWidget, public ResultView {
    Q_OBJECT

public:
    Form1(CalcState& state, MessageService& messages, QWidget* parent = nullptr);
    ~Form1() override;

    // ResultView
    std::string inputText(const std::string& field) const override;
    void setText(const std::string& control, const std::string& text) override;
    void clearList() override;
    void addListLine(const std::string& line) override;
    MessageAnswer showMessage(const Message& message) override;

    MessageService& messages() { return messages_; }
    // Everything below the menu bar: the window as designed, and what "Formを印刷" prints.
    QWidget* clientArea() const { return clientArea_; }
    // The print dialog, once the user has opened it; null before.
    Form2* printDialog() const { return printDialog_; }
    ExplanationWindows& explanationWindows() { return *explanations_; }

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Label26_Click();
    void foldDefinitionNotes();
    // Puts the place's position into Text1 and Text2, names it in the title, remembers it
    // among the recent places and calculates when every input is filled.
    void pickPlace(const places::Place& place);
    void pickDefaultPlace();
    void searchPlace();
    // 太陽の一日 for the inputs as they stand; the main window itself does not change.
    void openDayWindow();
    // 年間表 for the position (and the picked place's name), in the year typed or this year.
    void openPeriodTable();
    // 太陽の一日 for a day the user chose in another window, at its place and elevation.
    void openChosenDay(const almanac::Observer& place, const QString& placeName, const almanac::CivilDate& date);
    // Today's date into 年, 月 and 日, from Ctrl+Home; nothing else changes.
    void fillToday();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createControl(const ControlLayout& layout);
    void buildControls();
    void connectControls();
    void copySelectedListLines();
    void Form_Load();
    void setPosition(const QString& longitude, const QString& latitude, const QString& placeName);
    void showPlaceName(const QString& placeName);
    bool allInputsFilled() const;
    void followInWindows();

    CalcState& state_;
    MessageService& messages_;
    QWidget* clientArea_ = nullptr;
    // The name of the place last picked, until a position is typed by hand.
    QString placeName_;
    QHash<QString, QWidget*> controls_;
    QListWidget* list_ = nullptr;
    Form2* printDialog_ = nullptr;
    std::unique_ptr<ExplanationWindows> explanations_;
    bool centred_ = false;
};

}  // namespace horizontab
