#include "ui/PrintDialog.h"

#include "calc/ResultControls.h"
#include "core/CalcState.h"
#include "print/QtReportPrinter.h"
#include "print/ResultsReport.h"
#include "ui/MainWindow.h"
#include "ui/MessageService.h"
#include "ui/PrinterChooser.h"
#include "ui/WindowPlacement.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace horizontab {

namespace {

constexpr int kClientWidthTwips = 3735;
constexpr int kClientHeightTwips = 2265;

struct Placement {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

// In tab order.
constexpr Placement kOption1{"Option1", 675, 480, 1884, 492};
constexpr Placement kOption2{"Option2", 660, 876, 2535, 336};
constexpr Placement kFrame1{"Frame1", 405, 228, 2940, 1140};
constexpr Placement kCommand1{"Command1", 444, 1645, 1100, 360};
constexpr Placement kCommand2{"Command2", 2172, 1645, 1100, 360};

template <typename Widget>
Widget* place(Widget* widget, const Placement& p)
{
    widget->setObjectName(QString::fromUtf8(p.name));
    setGeometryTwips(widget, QRect(p.left, p.top, p.width, p.height));
    return widget;
}

}  // namespace

Form2::Form2(CalcState& state, Form1& mainWindow)
    : QWidget(&mainWindow, Qt::Dialog),
      state_(state),
      mainWindow_(mainWindow),
      systemChooser_(std::make_unique<SystemPrinterChooser>()),
      chooser_(systemChooser_.get())
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("印刷種別選択"));
    setFixedClientAreaTwips(this, kClientWidthTwips, kClientHeightTwips);
    buildControls();
    option1_->setChecked(true);
}

Form2::~Form2() = default;

void Form2::buildControls()
{
    // The frame is made first so that the option buttons, which are not its children, lie
    // on top of it.
    place(new QGroupBox(QStringLiteral("印刷種別(選んでください)"), this), kFrame1);
    option1_ = place(new QRadioButton(QStringLiteral("計算結果印刷"), this), kOption1);
    option2_ = place(new QRadioButton(QStringLiteral("Formを印刷 (印刷の向き=横)"), this), kOption2);
    // The captions were sized for a narrow gap between the round mark and the text; with
    // the style's wider one the end of "(印刷の向き=横)" would be cut off.
    for (QRadioButton* option : {option1_, option2_}) {
        option->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    }
    auto* print = place(new QPushButton(QStringLiteral("印刷"), this), kCommand1);
    auto* cancel = place(new QPushButton(QStringLiteral("キャンセル"), this), kCommand2);

    // The frame takes no focus, so the tab key goes from the options straight to the buttons.
    setTabOrder(option1_, option2_);
    setTabOrder(option2_, print);
    setTabOrder(print, cancel);

    // The same handlers run whether the mouse or the arrow keys select an option.
    connect(option1_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Option1_Click();
        }
    });
    connect(option2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Option2_Click();
        }
    });
    connect(print, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &Form2::Command2_Click);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &Form2::Command2_Click);
}

void Form2::setPrinterChooser(PrinterChooser& chooser)
{
    chooser_ = &chooser;
}

void Form2::showDialog()
{
    show();
    raise();
    activateWindow();
}

void Form2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
}

void Form2::Form_Load()
{
    centreOnScreen(this);
    option1_->setChecked(true);
}

void Form2::Option1_Click()
{
    option1_->setChecked(true);
    state_.PRINTSEL = 1;
}

void Form2::Option2_Click()
{
    option2_->setChecked(true);
    state_.PRINTSEL = 0;
}

void Form2::Command2_Click()
{
    hide();
}

void Form2::Command1_Click()
{
    // The date line of the report shows the date fields as they are now, even when they
    // were edited after the last run.
    state_.INYEAR = mainWindow_.inputText(controls::kYear);
    state_.INMONTH = mainWindow_.inputText(controls::kMonth);
    state_.INDAY = mainWindow_.inputText(controls::kDay);

    if (state_.CALCDONE == 0) {
        const Message ask{"日の出日の入り時刻の結果欄が空欄です、印刷しますか", MessageButtons::YesNo,
            MessageIcon::Information, "メッセージ"};
        if (mainWindow_.messages().show(ask, this) != MessageAnswer::Yes) {
            return;
        }
    }

    QPrinter* printer = chooser_->choosePrinter(this);
    if (!printer) {
        return;
    }
    if (!printOn(*printer)) {
        const Message failed{"印刷できませんでした", MessageButtons::Ok, MessageIcon::Warning, ""};
        mainWindow_.messages().show(failed, this);
        return;
    }
    hide();
}

bool Form2::printOn(QPrinter& printer)
{
    QtReportPrinter page(printer);
    if (!page.begin()) {
        return false;
    }
    if (state_.PRINTSEL == 1) {
        printResultsReport(state_, page);
    } else {
        // The window as it is now, with whatever the user typed since the last run. The
        // page keeps the orientation the printer or the user set.
        page.printImage(mainWindow_.clientArea()->grab().toImage());
    }
    page.endDocument();
    return !page.failed();
}

}  // namespace horizontab
