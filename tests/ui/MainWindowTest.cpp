#include "calc/ResultControls.h"
#include "core/CalcState.h"
#include "typesetting/Fonts.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowControls.h"

#include "FindControl.h"
#include "ScriptedMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace horizontab;
using horizontab::testing::ScriptedMessages;
using horizontab::testing::control;

namespace {

// A fresh main window with its own state, answering every message box itself.
struct MainWindowFixture {
    CalcState state;
    ScriptedMessages messages;
    Form1 window{state, messages};
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    QString text(Form1& window, const char* name)
    {
        QWidget* widget = control(window, name);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            return edit->text();
        }
        return qobject_cast<QLabel*>(widget)->text();
    }

    void typeDate(Form1& window, const char* year, const char* month, const char* day)
    {
        control<QLineEdit>(window, "Text3")->setText(QString::fromUtf8(year));
        control<QLineEdit>(window, "Text4")->setText(QString::fromUtf8(month));
        control<QLineEdit>(window, "Text5")->setText(QString::fromUtf8(day));
    }

    void calculate(Form1& window) { QTest::mouseClick(control(window, "Command1"), Qt::LeftButton); }

    // The window as a user leaves it after calculating 2024-03-20 at the default place.
    void showTokyoEquinox(Form1& window)
    {
        window.show();
        typeDate(window, "2024", "3", "20");
        calculate(window);
    }

private slots:
    void initTestCase() { registerJapaneseFontSubstitutes(); }

    void startsWithTheDefaultPlaceAndEmptyResults()
    {
        MainWindowFixture f;
        auto& [state, messages, window] = f;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        QCOMPARE(window.objectName(), QStringLiteral("Form1"));
        QCOMPARE(window.windowTitle(), QStringLiteral("日の出日の入り計算"));
        QCOMPARE(window.clientArea()->size(), QSize(940, 639));
        QCOMPARE(text(window, "Text1"), QStringLiteral("139.74"));
        QCOMPARE(text(window, "Text2"), QStringLiteral("35.66"));
        for (int n = 3; n <= 22; ++n) {
            QVERIFY(text(window, QStringLiteral("Text%1").arg(n).toUtf8().constData()).isEmpty());
        }
        QCOMPARE(control<QListWidget>(window, "List1")->count(), 0);
        QVERIFY(control(window, "Label26")->isVisible());
        for (const char* note : {"Label27", "Label28", "Label29"}) {
            QVERIFY(!control(window, note)->isVisible());
        }
        QCOMPARE(state.PRINTSEL, 1);
        QCOMPARE(state.CALCDONE, 0);

        const QRect screen = window.screen()->geometry();
        const QRect frame = window.frameGeometry();
        // Centred where it fits; the test screen is narrower than the window, which then keeps
        // its left edge, with the menu bar's start, on the screen.
        QVERIFY(frame.width() > screen.width());
        QCOMPARE(frame.left(), window.screen()->availableGeometry().left());
        QCOMPARE(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
    }

    void everyControlSitsWhereItsTableSays()
    {
        MainWindowFixture f;
        auto& [state, messages, window] = f;

        int found = 0;
        QWidget* previous = nullptr;
        for (const ControlLayout& layout : kMainWindowControls) {
            const auto all = window.findChildren<QWidget*>(QString::fromUtf8(layout.name));
            QWidget* widget = nullptr;
            for (QWidget* candidate : all) {
                if (candidate->geometry().topLeft() == QPoint(qRound(layout.left / 15.0), qRound(layout.top / 15.0))) {
                    widget = candidate;
                }
            }
            QVERIFY2(widget, layout.name);
            ++found;
            QCOMPARE(widget->size(), QSize(qRound(layout.width / 15.0), qRound(layout.height / 15.0)));
            if (layout.textColour) {
                QCOMPARE(widget->palette().color(QPalette::WindowText), *layout.textColour);
            }
            if (layout.backColour) {
                QCOMPARE(widget->palette().color(QPalette::Base), *layout.backColour);
            }
            if (layout.windowFont) {
                QCOMPARE(widget->font().pointSizeF(), 10.5);
            }
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                QCOMPARE(label->text(), QString::fromUtf8(layout.caption));
            }
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QCOMPARE(button->text(), QString::fromUtf8(layout.caption));
            }
            // Keyboard focus moves through the controls in the order of the table.
            if (widget->focusPolicy() != Qt::NoFocus) {
                if (previous) {
                    QWidget* next = previous->nextInFocusChain();
                    while (next && next->focusPolicy() == Qt::NoFocus) {
                        next = next->nextInFocusChain();
                    }
                    QCOMPARE(next, widget);
                }
                previous = widget;
            }
        }
        QCOMPARE(found, 65);
        QCOMPARE(window.findChildren<QLabel*>(QStringLiteral("Label16")).size(), 2);
        QCOMPARE(control(window, "Text11")->accessibleName(), QStringLiteral("日の出時刻"));
        QCOMPARE(control(window, "Text20")->accessibleName(), QStringLiteral("太陽距離(天文単位)"));
        QCOMPARE(control(window, "Text1")->accessibleName(), QStringLiteral("東経(°)"));
    }

    // The names a run reads and writes are the window's: each is a control of the table, of
    // the kind the run takes it for, and no two name the same control.
    void everyControlARunUsesIsInTheTable()
    {
        std::set<std::string> names;
        const auto expectInTable = [&names](const auto& group, ControlKind kind) {
            for (const char* name : group) {
                const bool found = std::any_of(std::begin(kMainWindowControls), std::end(kMainWindowControls),
                    [&](const ControlLayout& layout) { return std::strcmp(layout.name, name) == 0 && layout.kind == kind; });
                QVERIFY2(found, name);
                names.insert(name);
            }
        };
        expectInTable(controls::kInputFields, ControlKind::TextField);
        expectInTable(controls::kResultFields, ControlKind::TextField);
        expectInTable(controls::kResultLabels, ControlKind::Label);
        QCOMPARE(names.size(),
            std::size(controls::kInputFields) + std::size(controls::kResultFields) + std::size(controls::kResultLabels));
    }

    void calculateFillsTheWindowAndClearEmptiesIt()
    {
        MainWindowFixture f;
        auto& [state, messages, window] = f;
        showTokyoEquinox(window);

        QCOMPARE(text(window, "Text6"), QStringLiteral("2460389.625"));
        QCOMPARE(text(window, "Text11"), QStringLiteral("5時44分38秒"));
        QCOMPARE(text(window, "Text15"), QStringLiteral("11時49分"));
        QCOMPARE(text(window, "Label32"), QStringLiteral(" 20日 12時"));
        auto* list = control<QListWidget>(window, "List1");
        QCOMPARE(list->count(), 26);
        QCOMPARE(list->item(2)->text(),
            QStringLiteral(" 2460389.1667   03月20日   01時00分00秒     197.4310        359.5786        -50.8253"));
        QCOMPARE(state.CALCDONE, 1);
        QVERIFY(messages.shown.empty());
        const QString note = text(window, "Label34");
        QVERIFY(!note.isEmpty());

        QTest::mouseClick(control(window, "Command2"), Qt::LeftButton);
        for (int n = 6; n <= 22; ++n) {
            QVERIFY(text(window, QStringLiteral("Text%1").arg(n).toUtf8().constData()).isEmpty());
        }
        QVERIFY(text(window, "Label32").isEmpty());
        QVERIFY(text(window, "Label33").isEmpty());
        QCOMPARE(list->count(), 0);
        QCOMPARE(text(window, "Label34"), note);
        QCOMPARE(text(window, "Text3"), QStringLiteral("2024"));
        QCOMPARE(state.CALCDONE, 0);
    }

    void emptyFieldLeavesThePreviousResultAndReturnCalculates()
    {
        MainWindowFixture f;
        auto& [state, messages, window] = f;
        window.show();
        typeDate(window, "2024", "3", "20");
        QTest::keyClick(control(window, "Text5"), Qt::Key_Return);
        QCOMPARE(text(window, "Text16"), QStringLiteral("17時52分50秒"));

        control<QLineEdit>(window, "Text4")->clear();
        calculate(window);
        QCOMPARE(text(window, "Text16"), QStringLiteral("17時52分50秒"));
        QCOMPARE(control<QListWidget>(window, "List1")->count(), 26);
        QVERIFY(messages.shown.empty());
    }

    void failuresAreReportedThroughTheMessageService()
    {
        MainWindowFixture f;
        auto& [state, messages, window] = f;
        control<QLineEdit>(window, "Text2")->setText(QStringLiteral("80"));
        typeDate(window, "2024", "6", "21");
        calculate(window);
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QVERIFY(messages.shown.front().text.find("エラーです") == 0);
        QVERIFY(!text(window, "Text6").isEmpty());
        QVERIFY(text(window, "Text11").isEmpty());
    }

    void selectedListLinesCopyAsText()
    {
        MainWindowFixture f;
        auto& [state, messages, window] = f;
        showTokyoEquinox(window);
        auto* list = control<QListWidget>(window, "List1");
        list->item(1)->setSelected(true);
        list->item(2)->setSelected(true);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), list->item(1)->text() + QLatin1Char('\n') + list->item(2)->text());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
