/*
 * Drives the main window, the place search dialog and the recent-places store through Qt Test. It
 * checks that picking a place fills the longitude and latitude fields and retitles the window, and
 * that it calculates only when a full date is typed. Each main-window slot builds its own
 * MainWindowFixture, so a calculation state, scripted message boxes and the window are created and
 * destroyed together within that slot. Helpers in the anonymous namespace find widgets by object
 * name or menu caption. Some of them end the whole run through qFatal when the expected widget or
 * place is absent. The recent-places slots work on INI files in temporary directories, so nothing
 * carries over between cases.
 */
#include "core/CalcState.h"
#include "places/PlaceIndex.h"
#include "typesetting/Fonts.h"
#include "ui/AboutBox.h"
#include "ui/MainWindow.h"
#include "ui/places/PlaceSearchDialog.h"
#include "ui/places/RecentPlaces.h"

#include "ScriptedMessages.h"
#include "TestFiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace horizontab;

namespace {

// Members are built in declaration order, so state and messages already exist when window is
// constructed with references to both; reordering them would hand Form1 references to objects not
// yet built.
struct MainWindowFixture {
    CalcState state;
    testing::ScriptedMessages messages;
    Form1 window{state, messages};
};

// Resolves a query to the single place that bestMatches ranks first; zero or several best matches
// stop the run, so every test that uses it works on one unambiguous place.
const places::Place& onlyMatch(const char* query)
{
    const auto best = places::bestMatches(query);
    if (best.size() != 1) {
        qFatal("%s: %zu best matches", query, best.size());
    }
    return *best.front();
}

// Matches the exact caption, mnemonic ampersand and ellipsis included, e.g. "年間表(&T)..."; when
// nothing matches, qFatal ends the run and does not return.
QAction* viewAction(Form1& window, const char* text)
{
    for (QAction* action : window.findChild<QMenu*>("viewMenu")->actions()) {
        if (action->text() == QString::fromUtf8(text)) {
            return action;
        }
    }
    qFatal("no action %s", text);
}

// Searches all top-level widgets rather than the main window's children, because the day and
// period windows are checked as separate top-level windows; a hidden widget with the right name
// counts as absent and yields null.
QWidget* shownTopLevel(const char* objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QString::fromUtf8(objectName) && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Assumes the named line edit exists; a wrong name dereferences a null pointer.
QString fieldText(Form1& window, const char* name)
{
    return window.findChild<QLineEdit*>(QString::fromUtf8(name))->text();
}

}  // namespace

class PlacePickingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Recent places go to a test location, never into the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        // Done once before any slot runs, so every test lays out its Japanese captions with the
        // same font substitutes.
        registerJapaneseFontSubstitutes();
    }

    void menuBarSitsAboveTheDesignedClientArea()
    {
        MainWindowFixture f;
        f.window.show();
        // Geometry is compared only after the window is exposed, when the menu bar and client area
        // have been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));

        auto* bar = f.window.findChild<QMenuBar*>(QStringLiteral("menuBar"));
        QVERIFY(bar);
        QStringList titles;
        for (QAction* menu : bar->actions()) {
            titles << menu->text();
        }
        // Order and mnemonics are checked together: the four top-level menus must appear in
        // exactly this order with these captions.
        QCOMPARE(titles, (QStringList{"ファイル(&F)", "地点(&L)", "表示(&V)", "ヘルプ(&H)"}));

        // Every control lives in the client area, which starts right below the menu bar and
        // keeps its designed size: the control table's positions stay relative to it.
        QWidget* client = f.window.clientArea();
        // QRect::bottom() is inclusive, so the client area must start one pixel past the menu
        // bar's last row.
        QCOMPARE(client->geometry().top(), bar->geometry().bottom() + 1);
        QCOMPARE(client->size(), QSize(940, 639));
        // The window's height is the designed 639 plus whatever height the menu bar takes on this
        // platform, so the client area is never shrunk to make room for it.
        QCOMPARE(f.window.size(), QSize(940, 639 + bar->height()));
        for (const char* name : {"Text1", "Command1", "List1", "Label16", "Label34"}) {
            QWidget* control = f.window.findChild<QWidget*>(QString::fromUtf8(name));
            QVERIFY2(control && control->parentWidget() == client, name);
        }
    }

    void shortcutsOfTheMenus()
    {
        MainWindowFixture f;
        QHash<QString, QKeySequence> shortcuts;
        // Gathers every action in the window that has a shortcut, keyed by caption; a caption
        // without one is absent, so value() gives an empty sequence and the comparison fails.
        for (QAction* action : f.window.findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty()) {
                shortcuts.insert(action->text(), action->shortcut());
            }
        }
        // Printing uses the platform's standard key binding, not a fixed chord.
        QCOMPARE(shortcuts.value("印刷(&P)..."), QKeySequence(QKeySequence::Print));
        QCOMPARE(shortcuts.value("終了(&X)"), QKeySequence("Ctrl+Q"));
        QCOMPARE(shortcuts.value("地点を検索(&S)..."), QKeySequence("Ctrl+L"));
    }

    void aboutBoxNamesVersionLicencePlaceDataAndQt()
    {
        // Each part only has to appear somewhere in the text; the Qt part joins "Qt " with the
        // version reported at run time by qVersion().
        const QString text = aboutText();
        for (const QString& part : {QStringLiteral(HORIZONTAB_VERSION), QStringLiteral("MIT ライセンス"),
                 QStringLiteral("HORIZONTAB developers"), QStringLiteral("localgovjp"),
                 QStringLiteral("CC0 1.0"), QStringLiteral("ERFA"), QStringLiteral("Qt ") + qVersion()}) {
            QVERIFY2(text.contains(part), qPrintable(part));
        }
    }

    void pickingAPlaceFillsThePositionNamesItAndCalculates()
    {
        MainWindowFixture f;
        // A full date is typed first so that picking the place goes on to calculate.
        f.window.findChild<QLineEdit*>("Text3")->setText("2024");
        f.window.findChild<QLineEdit*>("Text4")->setText("3");
        f.window.findChild<QLineEdit*>("Text5")->setText("20");

        f.window.pickPlace(onlyMatch("札幌"));
        // Sapporo's coordinates come out with four decimals, unlike the default place's two
        // further down.
        QCOMPARE(fieldText(f.window, "Text1"), QStringLiteral("141.3479"));
        QCOMPARE(fieldText(f.window, "Text2"), QStringLiteral("43.0640"));
        // The picked place's name follows the program title after a dash.
        QCOMPARE(f.window.windowTitle(), QStringLiteral("日の出日の入り計算 — 北海道庁"));
        QVERIFY(!fieldText(f.window, "Text11").isEmpty());
        // CALCDONE at 1 records that the pick ran the calculation, which also filled the sunrise
        // field Text11.
        QCOMPARE(f.state.CALCDONE, 1);

        // A longitude typed by hand is no longer Sapporo's.
        auto* longitude = f.window.findChild<QLineEdit*>("Text1");
        // Moving to the end and typing a digit changes the longitude through key events, e.g.
        // 141.3479 becomes 141.34791, and the place name leaves the title.
        QTest::keyClick(longitude, Qt::Key_End);
        QTest::keyClick(longitude, Qt::Key_1);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("日の出日の入り計算"));

        // The default place returns with two-decimal coordinates; the date typed above is still
        // there, so the sunrise time is recomputed for it.
        f.window.pickDefaultPlace();
        QCOMPARE(fieldText(f.window, "Text1"), QStringLiteral("139.74"));
        QCOMPARE(fieldText(f.window, "Text2"), QStringLiteral("35.66"));
        QCOMPARE(fieldText(f.window, "Text11"), QStringLiteral("5時44分38秒"));
    }

    void viewMenuOpensTheDayWindowForTheInputsAsTheyStand()
    {
        MainWindowFixture f;
        f.window.findChild<QLineEdit*>("Text3")->setText("2024");
        f.window.findChild<QLineEdit*>("Text4")->setText("6");
        f.window.findChild<QLineEdit*>("Text5")->setText("21");
        // The shortcut is checked on the action itself; trigger() then opens the window without
        // going through the keyboard.
        QAction* day = viewAction(f.window, "太陽の一日(&D)...");
        QCOMPARE(day->shortcut(), QKeySequence("Ctrl+D"));
        day->trigger();
        // The day window must appear without any message box.
        QVERIFY(shownTopLevel("SunDayWindow"));
        QVERIFY(f.messages.shown.empty());
        // Opening it calculates nothing in the main window.
        QVERIFY(fieldText(f.window, "Text6").isEmpty());
    }

    void viewMenuOpensThePeriodTableForThePickedPlaceAndTheTypedYear()
    {
        MainWindowFixture f;
        // Only the year is typed: the period table is opened with no month or day.
        f.window.findChild<QLineEdit*>("Text3")->setText("2025");
        f.window.pickPlace(onlyMatch("那覇"));
        QAction* table = viewAction(f.window, "年間表(&T)...");
        QCOMPARE(table->shortcut(), QKeySequence("Ctrl+T"));
        table->trigger();
        QWidget* opened = shownTopLevel("PeriodTableWindow");
        QVERIFY(opened);
        // The table takes its year from Text3 and its place label from the place picked above.
        QCOMPARE(opened->findChild<QSpinBox*>("yearSpin")->value(), 2025);
        QVERIFY(opened->findChild<QLabel*>("placeLabel")->text().contains(QStringLiteral("沖縄県庁")));
        // Closed so that this top-level window does not stay visible into later slots, where
        // shownTopLevel could find it.
        opened->close();
    }

    void periodTableNeedsAPositionThatIsANumber()
    {
        MainWindowFixture f;
        // A longitude that is not a number stops the table from opening and raises exactly one
        // message naming the longitude field.
        f.window.findChild<QLineEdit*>("Text1")->setText("東");
        viewAction(f.window, "年間表(&T)...")->trigger();
        QCOMPARE(f.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.messages.shown[0].text, std::string("数値を入力してください（東経）"));
    }

    void pickingWithoutADateOnlyFillsThePosition()
    {
        MainWindowFixture f;
        // No date is typed, so the pick fills the position but no calculation runs and the result
        // field Text6 stays empty.
        f.window.pickPlace(onlyMatch("那覇"));
        QCOMPARE(fieldText(f.window, "Text2"), QStringLiteral("26.2124"));
        QVERIFY(fieldText(f.window, "Text6").isEmpty());
        QCOMPARE(f.state.CALCDONE, 0);
    }

    void searchDialogFiltersMovesAndPicks()
    {
        PlaceSearchDialog dialog;
        dialog.show();
        auto* query = dialog.findChild<QLineEdit*>("placeQuery");
        auto* results = dialog.findChild<QTreeWidget*>("placeResults");
        auto* noMatch = dialog.findChild<QLabel*>("noPlaceFound");

        // A query with no matches empties the list and shows the no-match label in its place.
        QTest::keyClicks(query, "zzzzqq");
        QCOMPARE(results->topLevelItemCount(), 0);
        QVERIFY(noMatch->isVisible());
        QCOMPARE(noMatch->text(), QStringLiteral("該当する地点がありません"));

        // Cleared first, since keyClicks appends to any text already in the field.
        query->clear();
        QTest::keyClicks(query, "sapporo");
        QVERIFY(!noMatch->isVisible());
        // Romanised input finds Japanese names; the prefectural office is listed before the city
        // hall, and column 3 tells their kinds apart.
        QVERIFY(results->topLevelItemCount() > 2);
        QCOMPARE(results->topLevelItem(0)->text(0), QStringLiteral("北海道庁"));
        QCOMPARE(results->topLevelItem(1)->text(0), QStringLiteral("札幌市役所"));
        QCOMPARE(results->topLevelItem(0)->text(3), QStringLiteral("都道府県庁"));
        QCOMPARE(results->topLevelItem(1)->text(3), QStringLiteral("市区町村"));
        // Down pressed in the query field moves the current row of the list, so the user never
        // leaves the field; Return then accepts that row.
        QTest::keyClick(query, Qt::Key_Down);
        QCOMPARE(results->indexOfTopLevelItem(results->currentItem()), 1);
        QTest::keyClick(query, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The picked place must be the entry that searchPlaces puts second for the same query, the
        // row highlighted above.
        QCOMPARE(dialog.pickedPlace(), places::searchPlaces("sapporo")[1].place);
    }

    // For the mouse: 選択 picks the highlighted place (there must be one), キャンセル picks none.
    void searchDialogHasChooseAndCancelButtons()
    {
        PlaceSearchDialog dialog;
        dialog.show();
        auto* choose = dialog.findChild<QPushButton*>("choosePlace");
        auto* cancel = dialog.findChild<QPushButton*>("cancelPlace");
        QVERIFY(choose && cancel);
        QCOMPARE(choose->text(), QStringLiteral("選択"));
        QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
        // Disabled while nothing has been typed; once a query lists results it becomes enabled.
        QVERIFY(!choose->isEnabled());
        QTest::keyClicks(dialog.findChild<QLineEdit*>("placeQuery"), "naha");
        QVERIFY(choose->isEnabled());
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // With no arrow key pressed, the first result is the one chosen.
        QCOMPARE(dialog.pickedPlace(), places::searchPlaces("naha")[0].place);

        // A fresh dialog, because the first one has already been accepted.
        PlaceSearchDialog again;
        again.show();
        QTest::keyClicks(again.findChild<QLineEdit*>("placeQuery"), "naha");
        QTest::mouseClick(again.findChild<QPushButton*>("cancelPlace"), Qt::LeftButton);
        QCOMPARE(again.result(), int(QDialog::Rejected));
    }

    // Two words: the prefecture or city, then the place; as on the command line.
    void searchDialogTakesTheCityBeforeTheWard()
    {
        PlaceSearchDialog dialog;
        dialog.show();
        // The first word narrows the search to the city, the second to the ward within it, leaving
        // two results.
        QTest::keyClicks(dialog.findChild<QLineEdit*>("placeQuery"), "osaka kita");
        auto* results = dialog.findChild<QTreeWidget*>("placeResults");
        QCOMPARE(results->topLevelItemCount(), 2);
        QCOMPARE(results->topLevelItem(0)->text(0), QStringLiteral("大阪市 北区"));
        // Return with the current row never moved accepts the first of the two results.
        QTest::keyClick(dialog.findChild<QLineEdit*>("placeQuery"), Qt::Key_Return);
        QCOMPARE(dialog.pickedPlace()->lgcode, std::string("271276"));
    }

    void escapeCancelsTheSearch()
    {
        PlaceSearchDialog dialog;
        dialog.show();
        // setText fills the query without key events; Escape then rejects the dialog even though
        // the query matches, and no place is kept.
        dialog.findChild<QLineEdit*>("placeQuery")->setText(QStringLiteral("那覇"));
        QTest::keyClick(dialog.findChild<QLineEdit*>("placeQuery"), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.pickedPlace());
    }

    void recentPlacesRoundTripNewestFirstAndAtMostTen()
    {
        // A throwaway INI file, apart from the settings location used elsewhere in the program.
        QTemporaryDir dir;
        const QString path = dir.filePath("horizontab.ini");
        const auto capitals = places::prefectureCapitals();
        {
            QSettings settings(path, QSettings::IniFormat);
            // Newest first, capped at ten: after twelve places the list holds 11 down to 2, with 0
            // and 1 dropped.
            for (std::size_t i = 0; i < 12; ++i) {
                rememberPlace(settings, capitals[i]);
            }
            // Remembering 5 again moves it to the front rather than adding a duplicate, so nothing
            // further is dropped.
            rememberPlace(settings, capitals[5]);
        }
        QSettings settings(path, QSettings::IniFormat);
        std::vector<const places::Place*> expected;
        // The expected order traces that: 5, then 11 to 6, then 4, 3 and 2, ten entries in all.
        for (std::size_t i : {5, 11, 10, 9, 8, 7, 6, 4, 3, 2}) {
            expected.push_back(&capitals[i]);
        }
        QVERIFY(loadRecentPlaces(settings) == expected);
    }

    void corruptOrStrangeSettingsReadAsNoRecentPlaces()
    {
        // Three files loadRecentPlaces must read as empty: bytes that are not an INI file, an
        // entry of an unexpected shape, and a value in QSettings' @Variant form; the first array
        // is given its length so an embedded zero byte does not end it early.
        const QByteArray contents[] = {
            QByteArray("\x00\xff\xfe garbage [[[ = =\n", 20),
            "[General]\nrecentPlaces=999999:7, nonsense\n",
            "[General]\nrecentPlaces=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n",
        };
        for (const QByteArray& content : contents) {
            QTemporaryDir dir;
            const QString path = dir.filePath("horizontab.ini");
            QVERIFY(testing::writeFile(path, content));
            QSettings settings(path, QSettings::IniFormat);
            QVERIFY(loadRecentPlaces(settings).empty());
            // And the program goes on keeping places in it.
            rememberPlace(settings, places::prefectureCapitals()[0]);
            // The new entry replaces whatever could not be read, leaving exactly one place.
            QCOMPARE(loadRecentPlaces(settings).size(), std::size_t(1));
        }
    }
};

QTEST_MAIN(PlacePickingTest)
#include "PlacePickingTest.moc"
