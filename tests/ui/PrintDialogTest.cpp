/*
 * Exercises the print-type dialog Form2, which the main window's Command3 opens, from the
 * confirmation box through to the PDF that is written. PdfPrinterChooser is used in place of the
 * system print dialog and hands back either a printer writing a PDF file or null. ScriptedMessages
 * answers each message box from a queue that the test fills beforehand. init builds a fresh state,
 * message queue, chooser and main window for every slot. cleanup then checks that every scripted
 * answer was used and that no unscripted box appeared before it destroys the window.
 */
#include "typesetting/Fonts.h"
#include "ui/MainWindow.h"
#include "ui/MessageService.h"
#include "ui/PrintDialog.h"
#include "ui/PrinterChooser.h"
#include "ui/QtWordsJapanese.h"

#include "PdfTools.h"
#include "RunFixture.h"
#include "ScriptedMessages.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace horizontab;
using namespace horizontab::fixtures;
using horizontab::testing::ScriptedMessages;

namespace {

// Hands out a printer that writes a PDF file, in place of the system's print dialog.
class PdfPrinterChooser : public PrinterChooser {
public:
    // Counts every request, so a test can tell whether printing got as far as choosing a printer;
    // with cancels set it returns null, as when the user cancels that choice.
    QPrinter* choosePrinter(QWidget*) override
    {
        ++calls;
        return cancels ? nullptr : &printer;
    }
    // Must be called before printing for the output to land in a file; slots that never reach the
    // printer leave it unset.
    void printTo(const QString& path)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }

    // HighResolution makes the printer render at its own full resolution rather than at screen
    // resolution.
    QPrinter printer{QPrinter::HighResolution};
    bool cancels = false;
    int calls = 0;
};

// Expected boxes are compared whole, with text, buttons, icon and title: the confirmation offers
// OK and Cancel, the empty-results question Yes and No.
const Message kConfirmPrinting{"印刷しますか", MessageButtons::OkCancel, MessageIcon::Information, "メッセージ"};
const Message kConfirmEmptyResults{
    "日の出日の入り時刻の結果欄が空欄です、印刷しますか", MessageButtons::YesNo, MessageIcon::Information, "メッセージ"};
// A message of the program's own: the title bar shows the program's name, as every other one does.
const Message kPrintingFailed{"印刷できませんでした", MessageButtons::Ok, MessageIcon::Warning, ""};

}  // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's fonts, as it starts with them.
        registerJapaneseFontSubstitutes();
        // Setting the application font here gives layout checks, such as the radio buttons'
        // sizeHint, the metrics the program itself has.
        QApplication::setFont(japaneseGothic(kDefaultPointSize));
        QVERIFY(dir_.isValid());
        // To look at the printouts afterwards.
        if (qEnvironmentVariableIsSet("HORIZONTAB_KEEP_PRINTOUTS")) {
            // The directory then outlives the run, and its path is logged so the PDFs can be
            // found.
            dir_.setAutoRemove(false);
            qInfo("printouts in %s", qPrintable(dir_.path()));
        }
    }

    void init()
    {
        // Rebuilt for each slot so no state, queue or chooser count carries over; cleanup destroys
        // the window before the next init replaces the others.
        state_ = std::make_unique<CalcState>();
        messages_ = std::make_unique<ScriptedMessages>();
        // A box the test did not script is refused, so that nothing prints by mistake.
        messages_->otherwise = MessageAnswer::Cancel;
        chooser_ = std::make_unique<PdfPrinterChooser>();
        mainWindow_ = std::make_unique<Form1>(*state_, *messages_);
        mainWindow_->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow_.get()));
    }

    void cleanup()
    {
        // Run after every slot: a leftover answer means a box the test expected never appeared.
        QVERIFY2(messages_->unscripted == 0, "a message box nobody expected");
        QVERIFY2(messages_->answers.empty(), "an expected message box did not come");
        mainWindow_.reset();
    }

    void cancelAtTheConfirmationOpensNoDialog()
    {
        // Cancel at the first box ends the flow: exactly one message is shown and no Form2 is ever
        // created.
        messages_->answers = {MessageAnswer::Cancel};
        mainWindow_->Command3_Click();
        QCOMPARE(messages_->shown.size(), 1u);
        QCOMPARE(messages_->shown[0], kConfirmPrinting);
        QVERIFY(!mainWindow_->printDialog());
    }

    void dialogIsLaidOutAndCreatedOnce()
    {
        Form2* dialog = openDialog();
        QCOMPARE(dialog->objectName(), QStringLiteral("Form2"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("印刷種別選択"));
        // The designed size is in twips at fifteen per pixel: 3735 / 15 = 249 by 2265 / 15 = 151.
        QCOMPARE(dialog->size(), QSize(3735 / 15, 2265 / 15));
        QVERIFY(dialog->isVisible());
        // Modeless, so the main window stays enabled while the dialog is open.
        QVERIFY(!dialog->isModal());
        QVERIFY(mainWindow_->isEnabled());
        // Centred on its screen to within one pixel, measured with the window frame included.
        const QPoint screenCentre = dialog->screen()->geometry().center();
        QVERIFY(qAbs(dialog->frameGeometry().center().x() - screenCentre.x()) <= 1);
        QVERIFY(qAbs(dialog->frameGeometry().center().y() - screenCentre.y()) <= 1);

        struct Control {
            const char* name;
            const char* className;
            const char* caption;
            QRect twips;
        };
        const Control controls[] = {
            {"Option1", "QRadioButton", "計算結果印刷", {675, 480, 1884, 492}},
            {"Option2", "QRadioButton", "Formを印刷 (印刷の向き=横)", {660, 876, 2535, 336}},
            {"Frame1", "QGroupBox", "印刷種別(選んでください)", {405, 228, 2940, 1140}},
            {"Command1", "QPushButton", "印刷", {444, 1645, 1100, 360}},
            {"Command2", "QPushButton", "キャンセル", {2172, 1645, 1100, 360}},
        };
        QWidget* previous = nullptr;
        for (const Control& c : controls) {
            auto* widget = dialog->findChild<QWidget*>(QString::fromUtf8(c.name));
            QVERIFY2(widget, c.name);
            QCOMPARE(widget->parentWidget(), dialog);
            QCOMPARE(widget->metaObject()->className(), c.className);
            const auto* group = qobject_cast<QGroupBox*>(widget);
            // Frame1 is the only group box and shows a title; every other control is a button
            // showing text.
            const QString caption = group ? group->title() : static_cast<QAbstractButton*>(widget)->text();
            QCOMPARE(caption, QString::fromUtf8(c.caption));
            // Twips become pixels by dividing by 15 and rounding; Option1 gives 675/15 = 45,
            // 480/15 = 32, 1884/15 = 125.6 to 126 and 492/15 = 32.8 to 33.
            const QRect expected(qRound(c.twips.x() / 15.0), qRound(c.twips.y() / 15.0), qRound(c.twips.width() / 15.0),
                qRound(c.twips.height() / 15.0));
            QCOMPARE(widget->geometry(), expected);
            // The whole caption of an option is seen.
            if (qobject_cast<QRadioButton*>(widget)) {
                // A sizeHint no wider than the button means its caption is not clipped.
                QVERIFY2(widget->sizeHint().width() <= widget->width(), c.name);
            }
            // Tab order, among the controls that take focus.
            if (widget->focusPolicy() == Qt::NoFocus) {
                // Only the group box may refuse focus; it is left out of the tab-order check.
                QVERIFY(group);
                continue;
            }
            if (previous) {
                // Each focusable control must directly follow the previous one in the focus chain,
                // in table order: Option1, Option2, Command1, Command2.
                QCOMPARE(previous->nextInFocusChain(), widget);
            }
            previous = widget;
        }
        // The option buttons lie on top of the frame.
        const QObjectList children = dialog->children();
        // Siblings are stacked in creation order, so Frame1 must come before Option1 among the
        // children for the option to be drawn over it.
        QVERIFY(children.indexOf(dialog->findChild<QWidget*>("Frame1")) < children.indexOf(option(1)));

        QVERIFY(option(1)->isChecked());
        QVERIFY(!option(2)->isChecked());
        // PRINTSEL follows the checked option: 1 for the results printout, 0 for the window.
        QCOMPARE(state_->PRINTSEL, 1);

        // Opening a second time returns the same dialog rather than creating another.
        QCOMPARE(openDialog(), dialog);
        QCOMPARE(mainWindow_->findChildren<Form2*>().size(), 1);
    }

    void noToTheEmptyResultsQuestionPrintsNothing()
    {
        Form2* dialog = openDialog();
        typeInto("Text3", "2030");
        typeInto("Text4", "1");
        typeInto("Text5", "2");
        // No at the empty-results question: the printer is never asked for and the dialog stays
        // up.
        messages_->answers = {MessageAnswer::No};
        click(dialog, "Command1");

        QCOMPARE(messages_->shown.back(), kConfirmEmptyResults);
        QCOMPARE(chooser_->calls, 0);
        QVERIFY(dialog->isVisible());
        // The date fields were taken before the question.
        QCOMPARE(state_->INYEAR.toText(), std::string("2030"));
        QCOMPARE(state_->INMONTH.toText(), std::string("1"));
        QCOMPARE(state_->INDAY.toText(), std::string("2"));
    }

    void choiceOfPrintoutIsKeptAfterCancel()
    {
        Form2* dialog = openDialog();
        click(dialog, "Option2");
        // Option2 sets PRINTSEL to 0; Cancel hides the dialog but keeps that choice both in the
        // state and in the buttons.
        QCOMPARE(state_->PRINTSEL, 0);
        QVERIFY(!option(1)->isChecked());
        click(dialog, "Command2");
        QVERIFY(!dialog->isVisible());
        QCOMPARE(state_->PRINTSEL, 0);

        QCOMPARE(openDialog(), dialog);
        QVERIFY(option(2)->isChecked());
        QCOMPARE(state_->PRINTSEL, 0);
        QCOMPARE(chooser_->calls, 0);

        click(dialog, "Option1");
        QCOMPARE(state_->PRINTSEL, 1);
        QVERIFY(!option(2)->isChecked());
    }

    void printsTheReportOfTheLastRunWithTheDateAsTypedNow()
    {
        typeInto("Text3", "2024");
        typeInto("Text4", "3");
        typeInto("Text5", "20");
        // The main window's Command1 calculates for 2024-3-20; the day is then changed to 21
        // without calculating again.
        click(mainWindow_.get(), "Command1");
        QCOMPARE(state_->CALCDONE, 1);
        typeInto("Text5", "21");

        Form2* dialog = openDialog();
        const QString path = dir_.filePath("report.pdf");
        chooser_->printTo(path);
        click(dialog, "Command1");

        // Results exist, so no empty-results question comes; the only box is the confirmation
        // openDialog answered.
        QCOMPARE(messages_->shown.size(), 1u);  // only the main window's confirmation
        QCOMPARE(chooser_->calls, 1);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(pdfPageCount(path), 1);
        const QStringList lines = pdfTextLines(path);
        QCOMPARE(lines.size(), kReportLineCount);
        QCOMPARE(lineAt(lines, ReportLineNumber::Title), QStringLiteral("日の出・日の入り計算"));
        // The report shows the date as typed now, the 21st, while the sunrise time is still the
        // one from the last run, matching Text11.
        QCOMPARE(lineAt(lines, ReportLineNumber::Date), QStringLiteral("2024年3月21日"));
        QCOMPARE(lineAt(lines, ReportLineNumber::SunriseTime), QStringLiteral("5時44分38秒"));
        QCOMPARE(mainWindow_->findChild<QLineEdit*>("Text11")->text(), QStringLiteral("5時44分38秒"));
    }

    void printsTheWindowOnThePageAsTheUserTurnedIt_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("portrait") << QPageLayout::Portrait;
        QTest::newRow("landscape") << QPageLayout::Landscape;
    }

    void printsTheWindowOnThePageAsTheUserTurnedIt()
    {
        QFETCH(QPageLayout::Orientation, orientation);
        Form2* dialog = openDialog();
        click(dialog, "Option2");
        const QString path = dir_.filePath(QStringLiteral("window-%1.pdf").arg(QTest::currentDataTag()));
        chooser_->printTo(path);
        // A4 in the orientation of the data row, as a user would set it in the print dialog.
        chooser_->printer.setPageSize(QPageSize(QPageSize::A4));
        chooser_->printer.setPageOrientation(orientation);

        // Right after start-up there are no results: the user prints all the same.
        messages_->answers = {MessageAnswer::Yes};
        click(dialog, "Command1");

        QCOMPARE(messages_->shown.back(), kConfirmEmptyResults);
        QVERIFY(!dialog->isVisible());
        // The printer keeps the chosen orientation, and the PDF page follows it: wider than tall
        // only for landscape.
        QCOMPARE(chooser_->printer.pageLayout().orientation(), orientation);
        QCOMPARE(pdfPageCount(path), 1);
        const QSizeF page = pdfPageSize(path);
        QCOMPARE(page.width() > page.height(), orientation == QPageLayout::Landscape);
        // The window goes onto the page as a single image with no text layer.
        QCOMPARE(pdfImageCount(path), 1);
        QVERIFY(pdfTextLines(path).isEmpty());
    }

    void cancelInThePrinterChoicePrintsNothing()
    {
        Form2* dialog = openDialog();
        // CALCDONE is set directly so that no empty-results question comes before the printer
        // choice.
        state_->CALCDONE = 1;
        chooser_->cancels = true;
        click(dialog, "Command1");
        QCOMPARE(chooser_->calls, 1);
        // Only openDialog's confirmation is shown; cancelling the printer choice reports nothing
        // and leaves the dialog open.
        QCOMPARE(messages_->shown.size(), 1u);
        QVERIFY(dialog->isVisible());
    }

    void failedPrintingIsReportedAndTheDialogStays()
    {
        Form2* dialog = openDialog();
        state_->CALCDONE = 1;
        // A file inside a folder that does not exist cannot be written, so printing fails.
        chooser_->printTo(dir_.filePath("no-such-folder/report.pdf"));
        // This Ok answers the failure message.
        messages_->answers = {MessageAnswer::Ok};
        click(dialog, "Command1");
        QCOMPARE(messages_->shown.back(), kPrintingFailed);
        QVERIFY(dialog->isVisible());
    }

private:
    Form2* openDialog()
    {
        // Queues the OK for the confirmation before clicking, so the answer is waiting when
        // Command3 shows the box.
        messages_->answers.push_back(MessageAnswer::Ok);
        mainWindow_->Command3_Click();
        Form2* dialog = mainWindow_->printDialog();
        if (dialog) {
            // The chooser is handed to the dialog on every opening; no dialog exists when the
            // confirmation was cancelled.
            dialog->setPrinterChooser(*chooser_);
        }
        return dialog;
    }

    QRadioButton* option(int number) const
    {
        return mainWindow_->printDialog()->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(number));
    }

    void typeInto(const char* field, const QString& text)
    {
        // Clears the field, then types through key events so its edit handlers run as they would
        // for a user.
        auto* edit = mainWindow_->findChild<QLineEdit*>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    static void click(QWidget* window, const char* control)
    {
        // Finds a button by object name; a missing one is reported as a failure naming the
        // control.
        auto* button = window->findChild<QAbstractButton*>(control);
        QVERIFY2(button, control);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // One directory for the whole test class, so every PDF of a run lands in the same place.
    QTemporaryDir dir_;
    std::unique_ptr<CalcState> state_;
    std::unique_ptr<ScriptedMessages> messages_;
    std::unique_ptr<PdfPrinterChooser> chooser_;
    std::unique_ptr<Form1> mainWindow_;

    // Qt's own print dialog speaks Japanese on its options page too, where Debian's catalogue
    // leaves words in English.
    void qtPrintDialogOptionsAreJapanese()
    {
        installJapaneseQtWords(*QCoreApplication::instance());
        QPrinter printer;
        QPrintDialog dialog(&printer);
        const std::pair<const char*, const char*> buttons[] = {
            {"pagesRadioButton", "ページ指定"},  // ours
            {"printAll", "すべて印刷"},          // the catalogue's
        };
        for (const auto& [name, text] : buttons) {
            auto* button = dialog.findChild<QRadioButton*>(QString::fromUtf8(name));
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString::fromUtf8(text));
        }
    }
};

QTEST_MAIN(PrintDialogTest)
#include "PrintDialogTest.moc"
