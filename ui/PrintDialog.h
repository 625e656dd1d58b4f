#pragma once

#include <QWidget>

#include <memory>

class QPrinter;
class QRadioButton;

namespace horizontab {

struct CalcState;
class Form1;
class PrinterChooser;

// The print dialog "印刷種別選択": prints the results report of the last run or an image of
// the main window as it is now. Created once, then only shown and hidden; it keeps its
// choice between showings.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(CalcState& state, Form1& mainWindow);
    ~Form2() override;

    // Shows the dialog modeless; its load step runs only at the first showing.
    void showDialog();

    // Where the printer comes from; the system's print dialog unless a test hands in its
    // own. The chooser must outlive the dialog or be replaced before it goes.
    void setPrinterChooser(PrinterChooser& chooser);

public slots:
    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void buildControls();
    bool printOn(QPrinter& printer);

    CalcState& state_;
    Form1& mainWindow_;
    std::unique_ptr<PrinterChooser> systemChooser_;
    PrinterChooser* chooser_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    bool loaded_ = false;
};

}  // namespace horizontab
