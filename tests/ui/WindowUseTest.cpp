// The day window and the 年間表 as they are used: at small sizes, from the keyboard, and
// beside the main window they were opened from.
#include "PrivateSettings.h"
#include "FindControl.h"
#include "ScriptedMessages.h"
#include "core/CalcState.h"
#include "typesetting/Fonts.h"
#include "ui/ExplanationWindows.h"
#include "ui/MainWindow.h"
#include "ui/day/SunDayWindow.h"
#include "text/WindowWords.h"
#include "text/ZoneClock.h"
#include "ui/day/DayAltitudeChart.h"
#include "ui/day/SunPathChart.h"
#include "ui/yeartable/PeriodTableWindow.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QSpinBox>
#include <QTextBrowser>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace horizontab;
using horizontab::day::SunDayWindow;
using horizontab::testing::control;

namespace {

// Scrolls every scroll area around `target`, innermost first, to bring `rect` (in the
// target's coordinates) into view; true when it is then wholly inside every widget that
// holds it, up to the window.
bool scrolledIntoView(QWidget* target, const QRect& rect)
{
    for (QWidget* w = target->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            const QRect inContents(target->mapTo(area->widget(), rect.topLeft()), rect.size());
            area->ensureVisible(inContents.center().x(), inContents.center().y(), rect.width() / 2 + 1,
                rect.height() / 2 + 1);
        }
    }
    for (QWidget* w = target; !w->isWindow(); w = w->parentWidget()) {
        if (!w->isVisible()) {
            return false;
        }
        const QRect inParent(target->mapTo(w->parentWidget(), rect.topLeft()), rect.size());
        if (!w->parentWidget()->rect().contains(inParent)) {
            return false;
        }
    }
    return true;
}

// The controls Tab visits from `start` in turn, until the focus comes back to it.
QList<QWidget*> tabChain(QWidget* start)
{
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited{start};
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start) {
            break;
        }
        visited << now;
    }
    return visited;
}

void activate(QWidget* window)
{
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
}

}  // namespace

class WindowUseTest : public QObject {
    Q_OBJECT

private:
    CalcState state_;
    testing::ScriptedMessages messages_;
    std::unique_ptr<Form1> main_;

    void typeOnMain(const char* longitude, const char* latitude, const char* year, const char* month, const char* day)
    {
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", longitude}, {"Text2", latitude}, {"Text3", year}, {"Text4", month}, {"Text5", day}};
        for (const auto& [name, text] : fields) {
            control<QLineEdit>(main_.get(), name)->setText(QString::fromUtf8(text));
        }
    }

    SunDayWindow* openDayWindow()
    {
        main_->openDayWindow();
        return main_->findChild<SunDayWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void calculateOnMain(const char* longitude, const char* latitude, const char* year, const char* month, const char* day)
    {
        typeOnMain(longitude, latitude, year, month, day);
        QTest::mouseClick(control<QPushButton>(main_.get(), "Command1"), Qt::LeftButton);
    }

    yeartable::PeriodTableWindow* openYearTable()
    {
        main_->openPeriodTable();
        auto* window = main_->findChild<yeartable::PeriodTableWindow*>();
        if (!QTest::qWaitFor([&] { return !window->isComputing(); }, 10000)) {
            qFatal("the computation did not end");
        }
        return window;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        testing::usePrivateSettings();
        registerJapaneseFontSubstitutes();
    }

    void init()
    {
        testing::clearSettings();
        messages_.shown.clear();
        main_ = std::make_unique<Form1>(state_, messages_);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }

    void cleanup() { main_.reset(); }

    // Midsummer in the far north has every crossing row filled and the longest texts.
    void everyDayValueIsReachableAtSmallSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the old minimum") << QSize(720, 673);
        QTest::newRow("1920x1200 at scale 2") << QSize(940, 520);
        QTest::newRow("1366x768 at scale 2") << QSize(660, 340);
        QTest::newRow("1920x1080 at 150 %") << QSize(1260, 640);
    }

    void everyDayValueIsReachableAtSmallSizes()
    {
        QFETCH(QSize, size);
        typeOnMain("18.95", "60.5", "2024", "6", "21");
        SunDayWindow* window = openDayWindow();
        QVERIFY(window);
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QCoreApplication::processEvents();

        auto* table = control<QTableView>(window, "crossings");
        QCOMPARE(table->model()->rowCount(), 6);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QRect cells = table->visualRect(table->model()->index(row, 0))
                                    .united(table->visualRect(table->model()->index(row, 3)));
            QVERIFY2(scrolledIntoView(table->viewport(), cells), qPrintable(QStringLiteral("crossing row %1").arg(row)));
        }
        for (const char* pane : {"valuesPane", "moonPane"}) {
            for (QLabel* label : control(window, pane)->findChildren<QLabel*>()) {
                if (label->objectName().isEmpty() || label->isHidden()) {
                    continue;
                }
                QVERIFY2(label->height() >= label->minimumSizeHint().height(), qPrintable(label->objectName()));
                QVERIFY2(scrolledIntoView(label, label->rect()), qPrintable(label->objectName()));
            }
        }
        for (const char* button : {"save", "print", "close"}) {
            QVERIFY2(scrolledIntoView(control(window, button), control(window, button)->rect()), button);
        }
    }

    // Tab leaves a table at once and goes round every control of the window.
    void tabLeavesTablesAndReachesEveryButton()
    {
        typeOnMain("139.74", "35.66", "2024", "3", "20");
        const struct {
            QWidget* window;
            const char* table;
            QStringList buttons;
        } windows[] = {
            {openDayWindow(), "crossings", {"previousDay", "nextDay", "elevation", "save", "print", "close"}},
            {openYearTable(), "periodTable", {"yearSpin", "saveCsvButton", "saveChartButton", "printButton"}},
        };
        for (const auto& [window, table, buttons] : windows) {
            activate(window);
            const QList<QWidget*> chain = tabChain(control(window, table));
            QVERIFY2(chain.size() > 1 && chain[1] != chain[0], table);
            QStringList names;
            for (QWidget* widget : chain) {
                names << widget->objectName();
            }
            for (const QString& button : buttons) {
                QVERIFY2(names.contains(button), qPrintable(button + QStringLiteral(" not in ") + names.join(' ')));
            }
        }
    }

    void escapeClosesEverySecondaryWindow()
    {
        typeOnMain("139.74", "35.66", "2024", "3", "20");
        QWidget* windows[] = {openDayWindow(), openYearTable(), main_->explanationWindows().open(3)};
        for (QWidget* window : windows) {
            activate(window);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }

    void enterOrDoubleClickOnAYearTableRowOpensThatDay()
    {
        typeOnMain("139.74", "35.66", "2024", "3", "20");
        yeartable::PeriodTableWindow* table = openYearTable();
        table->setElevation(634);
        QTRY_VERIFY(!table->isComputing());
        activate(table);
        auto* view = control<QTableView>(table, "periodTable");
        view->setFocus();
        view->setCurrentIndex(view->model()->index(40, 0));
        QTest::keyClick(view, Qt::Key_Return);
        SunDayWindow* day = main_->findChild<SunDayWindow*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(day);
        QCOMPARE(day->sunDay().date, (almanac::CivilDate{2024, 2, 10}));
        QCOMPARE(day->sunDay().observer.elevationM, 634.0);

        view->scrollTo(view->model()->index(45, 1));
        const QRect cell = view->visualRect(view->model()->index(45, 1));
        // A double click is a click and then a second press that the platform calls double.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(day->sunDay().date, (almanac::CivilDate{2024, 2, 15}));
        QVERIFY(messages_.shown.empty());
    }

    // Both windows take the main window's place and date as it calculates, until the user
    // chooses a date (a year) in them; then they keep it and say so under their heading.
    void windowsFollowTheMainWindowUnlessTheirInputWasChosenThere()
    {
        calculateOnMain("139.74", "35.66", "2024", "3", "20");
        SunDayWindow* day = openDayWindow();
        yeartable::PeriodTableWindow* table = openYearTable();
        auto* dayNote = control<QLabel>(day, "inputsNote");
        auto* tableNote = control<QLabel>(table, "inputsNote");

        calculateOnMain("141.3469", "43.0642", "2025", "6", "21");
        QCOMPARE(day->sunDay().date, (almanac::CivilDate{2025, 6, 21}));
        QCOMPARE(day->sunDay().observer.longitude, 141.3469);
        QTRY_VERIFY(!table->isComputing());
        QCOMPARE(control<QSpinBox>(table, "yearSpin")->value(), 2025);
        QCOMPARE(table->yearTable()->observer.latitude, 43.0642);
        QVERIFY(dayNote->isHidden() && tableNote->isHidden());

        QTest::mouseClick(control<QPushButton>(day, "nextDay"), Qt::LeftButton);
        table->setYear(2023);
        calculateOnMain("141.3469", "43.0642", "2026", "1", "1");
        QCOMPARE(day->sunDay().date, (almanac::CivilDate{2025, 6, 22}));
        QVERIFY(!dayNote->isHidden());
        QCOMPARE(dayNote->text(), text::chosenHereNote(QStringLiteral("日付"), QStringLiteral("2025年6月22日（日）")));
        QCOMPARE(control<QSpinBox>(table, "yearSpin")->value(), 2023);
        QCOMPARE(tableNote->text(), text::chosenHereNote(QStringLiteral("年"), QStringLiteral("2023年")));
        QVERIFY(!tableNote->isHidden());

        // The place still follows, as picking one in the main window gives it.
        main_->pickDefaultPlace();
        QCOMPARE(day->sunDay().observer.longitude, 139.74);
        QCOMPARE(day->sunDay().date, (almanac::CivilDate{2025, 6, 22}));
        QTRY_VERIFY(!table->isComputing());
        QCOMPARE(table->yearTable()->observer.longitude, 139.74);
        QCOMPARE(table->yearTable()->period.year, 2023);

        // Asked for again from the main window, each takes its inputs once more.
        main_->openDayWindow();
        main_->openPeriodTable();
        QCOMPARE(day->sunDay().date, (almanac::CivilDate{2026, 1, 1}));
        QCOMPARE(control<QSpinBox>(table, "yearSpin")->value(), 2026);
        QVERIFY(dayNote->isHidden() && tableNote->isHidden());
        QVERIFY(messages_.shown.empty());
    }

    void stepsOfADayAWeekAndAMonthAndATypedDate()
    {
        typeOnMain("139.74", "35.66", "2024", "1", "31");
        SunDayWindow* window = openDayWindow();
        activate(window);
        const auto press = [&](const char* button) { QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton); };
        press("nextMonth");
        QCOMPARE(window->sunDay().date, (almanac::CivilDate{2024, 2, 29}));  // the month's last day
        press("nextWeek");
        QCOMPARE(window->sunDay().date, (almanac::CivilDate{2024, 3, 7}));
        QTest::keyClick(window, Qt::Key_PageUp);
        QCOMPARE(window->sunDay().date, (almanac::CivilDate{2024, 2, 29}));
        QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window->sunDay().date, (almanac::CivilDate{2024, 3, 29}));
        press("previousMonth");
        QCOMPARE(window->sunDay().date, (almanac::CivilDate{2024, 2, 29}));

        auto* field = control<QDateEdit>(window, "dateEdit");
        QCOMPARE(field->date(), QDate(2024, 2, 29));
        field->setFocus();
        field->setDate(QDate(2030, 5, 5));
        QCOMPARE(window->sunDay().date, (almanac::CivilDate{2030, 5, 5}));
        // Ctrl+Home goes to today even from the date field.
        QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
        const almanac::CivilDate today = text::todayInJapan();
        QCOMPARE(window->sunDay().date, today);

        // Past the last year the almanac takes: a message, and the day stays.
        field->setDate(QDate(9999, 12, 31));
        press("nextDay");
        QCOMPARE(window->sunDay().date, (almanac::CivilDate{9999, 12, 31}));
        QCOMPARE(messages_.shown.size(), std::size_t{1});
    }

    // Ctrl+Home fills today into the main window's date, which adds no control to it; with
    // the date empty the day window opens on today.
    void todayInTheMainWindow()
    {
        typeOnMain("139.74", "35.66", "", "", "");
        const int controls = main_->findChildren<QWidget*>().size();
        SunDayWindow* window = openDayWindow();
        const almanac::CivilDate today = text::todayInJapan();
        QCOMPARE(window->sunDay().date, today);
        QCOMPARE(control<QLineEdit>(main_.get(), "Text3")->text(), QString());

        activate(main_.get());
        auto* year = control<QLineEdit>(main_.get(), "Text3");
        year->setFocus();
        QTest::keyClick(year, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(year->text(), QString::number(today.year));
        QCOMPARE(control<QLineEdit>(main_.get(), "Text4")->text(), QString::number(today.month));
        QCOMPARE(control<QLineEdit>(main_.get(), "Text5")->text(), QString::number(today.day));
        QCOMPARE(main_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).contains(window), true);
        QCOMPARE(main_->findChildren<QWidget*>().size() - window->findChildren<QWidget*>().size() - 1, controls);
    }

    // ヘルプ → 使い方 names every shortcut the windows have.
    void usagePageListsEveryShortcut()
    {
        typeOnMain("139.74", "35.66", "2024", "3", "20");
        QWidget* windows[] = {main_.get(), openDayWindow(), openYearTable()};
        QAction* usage = nullptr;
        for (QAction* action : control<QMenu>(main_.get(), "helpMenu")->actions()) {
            if (action->text().startsWith(QStringLiteral("使い方"))) {
                usage = action;
            }
        }
        QVERIFY(usage);
        usage->trigger();
        auto* dialog = main_->findChild<QDialog*>(QStringLiteral("UsageDialog"));
        QVERIFY(dialog && dialog->isVisible());
        const QString page = control<QTextBrowser>(dialog, "usagePage")->toPlainText();
        for (QWidget* window : windows) {
            for (QShortcut* shortcut : window->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly)) {
                QString keys = shortcut->key().toString();
                keys.replace(QStringLiteral("Left"), QStringLiteral("←")).replace(QStringLiteral("Right"), QStringLiteral("→"));
                keys.replace(QStringLiteral("PgUp"), QStringLiteral("PageUp")).replace(QStringLiteral("PgDown"), QStringLiteral("PageDown"));
                QVERIFY2(page.contains(keys), qPrintable(keys));
            }
        }
        for (const QString& menuKeys : {QStringLiteral("Ctrl+L"), QStringLiteral("Ctrl+D"), QStringLiteral("Ctrl+T"),
                 QStringLiteral("Ctrl+P"), QStringLiteral("Ctrl+Q")}) {
            QVERIFY2(page.contains(menuKeys), qPrintable(menuKeys));
        }
        activate(dialog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }

    // The path marks the sun now, and at the time under the pointer on the altitude chart
    // while it is there.
    void sunPathMarksTheSunNowOrUnderThePointer()
    {
        const almanac::CivilDate today = text::todayInJapan();
        typeOnMain("139.74", "35.66", QByteArray::number(today.year).constData(),
            QByteArray::number(today.month).constData(), QByteArray::number(today.day).constData());
        SunDayWindow* window = openDayWindow();
        auto* path = control<day::SunPathChart>(window, "pathChart");
        const std::optional<double> now = SunDayWindow::nowInDay(window->sunDay(), QDateTime::currentDateTimeUtc());
        QVERIFY(now && path->sun());
        QVERIFY(std::abs(path->sun()->hours - *now) < 1.0 / 60);
        const almanac::SunPoint expected = almanac::SunTrack(window->sunDay().observer, window->sunDay().date).at(path->sun()->hours);
        QCOMPARE(path->sun()->altitude, expected.altitude);

        auto* chart = control<day::DayAltitudeChart>(window, "altitudeChart");
        const day::DayAltitudeGeometry g(QRectF(chart->rect()), window->sunDay(), window->samples());
        const QPointF at(g.x(9.5), g.plot().center().y());
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(chart, &move);
        QVERIFY(std::abs(path->sun()->hours - 9.5) < 0.05);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(chart, &leave);
        QVERIFY(std::abs(path->sun()->hours - *now) < 1.0 / 60);
    }

    // One elevation per place: set in either window, the other shows it, and both open with
    // it again; another place has its own.
    void elevationIsSharedPerPlace()
    {
        calculateOnMain("139.74", "35.66", "2024", "3", "20");
        SunDayWindow* day = openDayWindow();
        yeartable::PeriodTableWindow* table = openYearTable();
        auto* field = control<QLineEdit>(day, "elevation");
        field->setText(QStringLiteral("634"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(day->sunDay().observer.elevationM, 634.0);
        QCOMPARE(control<QDoubleSpinBox>(table, "elevationSpin")->value(), 634.0);
        QTRY_VERIFY(!table->isComputing());
        QCOMPARE(table->yearTable()->observer.elevationM, 634.0);

        table->setElevation(40);
        QCOMPARE(day->sunDay().observer.elevationM, 40.0);

        calculateOnMain("135.5", "34.7", "2024", "3", "20");
        QCOMPARE(day->sunDay().observer.elevationM, 0.0);
        QCOMPARE(control<QDoubleSpinBox>(table, "elevationSpin")->value(), 0.0);
        calculateOnMain("139.74", "35.66", "2024", "3", "20");
        QCOMPARE(day->sunDay().observer.elevationM, 40.0);
        QCOMPARE(control<QDoubleSpinBox>(table, "elevationSpin")->value(), 40.0);

        main_.reset();
        main_ = std::make_unique<Form1>(state_, messages_);
        typeOnMain("139.74", "35.66", "2024", "3", "20");
        QCOMPARE(openDayWindow()->sunDay().observer.elevationM, 40.0);
        QVERIFY(messages_.shown.empty());
    }
};

QTEST_MAIN(WindowUseTest)
#include "WindowUseTest.moc"
