#include "PrivateSettings.h"
#include "period/PeriodCsv.h"
#include "period/PeriodTableModel.h"
#include "text/ZoneClock.h"
#include "typesetting/Fonts.h"
#include "ui/chart/ChartStyle.h"
#include "ui/yeartable/PeriodTableWindow.h"
#include "ui/yeartable/YearChart.h"

#include "FindControl.h"
#include "PdfFilePrinterChooser.h"
#include "PdfTools.h"
#include "ScriptedMessages.h"
#include "TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace horizontab;
using namespace horizontab::period;
using namespace horizontab::yeartable;
using horizontab::testing::control;
using horizontab::testing::readFile;

namespace {

const PeriodPlace kTokyo{139.74, 35.66, QStringLiteral("東京")};

// The same in the plot of a saved PNG of the year chart.
double darkShareOfPlot(const QString& png)
{
    const QImage picture(png);
    const double scale = picture.width() / kYearChartSize.width();
    const QRectF plot = yearChartLayout(QRectF(QPointF(0, 0), kYearChartSize), 366).plot;
    return fixtures::darkShare(picture, QRectF(plot.topLeft() * scale, plot.size() * scale).toRect());
}

}  // namespace

class PeriodTableWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> owner_;
    testing::ScriptedMessages messages_;
    QTemporaryDir dir_;

    PeriodTableWindow* open(const PeriodPlace& place = kTokyo, int year = 2024)
    {
        PeriodTableWindow* window = openPeriodTableWindow(*owner_, place, year, messages_);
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
        QApplication::setFont(japaneseGothic(kDefaultPointSize));
        QVERIFY(dir_.isValid());
    }

    void init()
    {
        testing::clearSettings();
        owner_ = std::make_unique<QWidget>();
        messages_.shown.clear();
    }

    void cleanup() { owner_.reset(); }

    void opensOnceAsItsOwnWindowForThePlace()
    {
        QVERIFY(!owner_->findChild<PeriodTableWindow*>());
        PeriodTableWindow* window = open();
        QCOMPARE(window->objectName(), QStringLiteral("PeriodTableWindow"));
        QCOMPARE(window->windowTitle(), QStringLiteral("年間表"));
        QVERIFY(window->isWindow());
        QVERIFY(window->isVisible());
        QCOMPARE(control<QLabel>(window, "placeLabel")->text(), QStringLiteral("東京　東経 139.74°　北緯 35.66°　標高 0 m"));
        QCOMPARE(window->model().rowCount(), 366);
        QCOMPARE(window->yearTable()->rows.size(), 366u);

        // Opening again brings the same window forward with the new place.
        PeriodTableWindow* again = open(PeriodPlace{135.5, 34.7, QString()});
        QCOMPARE(again, window);
        QCOMPARE(owner_->findChildren<PeriodTableWindow*>().size(), 1);
        QCOMPARE(window->model().table().observer.longitude, 135.5);
        QVERIFY(control<QLabel>(window, "placeLabel")->text().startsWith(QStringLiteral("東経 135.5°")));
    }

    void aMonthIsTakenFromTheYearAndTheYearChangesWithTheSpinBox()
    {
        PeriodTableWindow* window = open();
        window->setMonth(2);
        QVERIFY(!window->isComputing());
        QCOMPARE(window->model().rowCount(), 29);
        QCOMPARE(window->model().table().period, (almanac::Period{2024, 2}));

        // The year is computed off the GUI thread: until it is done the old one stays.
        window->setYear(2023);
        QVERIFY(window->isComputing());
        QCOMPARE(window->model().table().period.year, 2024);
        QVERIFY(QTest::qWaitFor([&] { return !window->isComputing(); }, 10000));
        QCOMPARE(window->model().rowCount(), 28);
        window->setMonth(std::nullopt);
        QCOMPARE(window->model().rowCount(), 365);

        window->setElevation(3776);
        QVERIFY(QTest::qWaitFor([&] { return !window->isComputing(); }, 10000));
        QCOMPARE(window->model().table().observer.elevationM, 3776.0);
        QVERIFY(control<QLabel>(window, "placeLabel")->text().endsWith(QStringLiteral("標高 3776 m")));
        QVERIFY(control<QProgressBar>(window, "progressBar")->isHidden());
    }

    void aPlaceTheAlmanacCannotTakeIsToldInTheWindow()
    {
        PeriodTableWindow* window = open(PeriodPlace{139.74, 95, QString()});
        QVERIFY(control<QLabel>(window, "statusLabel")->text().contains(QStringLiteral("緯度は-90〜90°の範囲で入力してください")));
        QCOMPARE(window->model().rowCount(), 0);
        QVERIFY(!window->yearTable());
        bool asked = false;
        window->output().setSavePathChooser([&](const QString&, const QString&, const QString&) {
            asked = true;
            return QString();
        });
        window->saveCsv();
        window->saveChart();
        QVERIFY(!asked);

        window->setPlace(kTokyo);
        QVERIFY(QTest::qWaitFor([&] { return !window->isComputing(); }, 10000));
        QCOMPARE(window->model().rowCount(), 366);
        QVERIFY(control<QLabel>(window, "statusLabel")->text().isEmpty());
    }

    void ctrlCCopiesTheSelectedRowsWithTheHeader()
    {
        PeriodTableWindow* window = open();
        window->setMonth(3);
        auto* table = control<QTableView>(window, "periodTable");
        table->selectRow(19);
        table->selectionModel()->select(table->model()->index(4, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->setFocus();
        QTest::keySequence(table, QKeySequence::Copy);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, window->model().tabSeparatedText({4, 19}));
        QVERIFY(copied.startsWith(QStringLiteral("日付\t曜日\t日の出\t日の出日差\t日の出方位\t")));
    }

    // The 日付 column stays at the left while the table scrolls sideways, on the rows the
    // table shows, whichever optional columns there are.
    void theDateColumnStaysInSightWhileScrollingSideways()
    {
        PeriodTableWindow* window = open();
        window->setOptionalColumns(kAllOptionalColumns);
        window->resize(700, 500);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* table = control<QTableView>(window, "periodTable");
        auto* frozen = control<QTableView>(window, "frozenColumn");
        QCOMPARE(frozen->model(), table->model());
        QCOMPARE(frozen->selectionModel(), table->selectionModel());
        const auto showsTheDateAlone = [&] {
            for (int c = 0; c < table->model()->columnCount(); ++c) {
                if (frozen->isColumnHidden(c) != (c != 0)) {
                    return false;
                }
            }
            return frozen->columnWidth(0) == table->columnWidth(0) && frozen->width() == table->columnWidth(0);
        };

        QScrollBar* sideways = table->horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        sideways->setValue(sideways->maximum());
        QVERIFY(frozen->isVisible());
        QVERIFY(showsTheDateAlone());
        QCOMPARE(frozen->geometry().left(), table->frameWidth());
        QCOMPARE(frozen->visualRect(frozen->model()->index(0, 0)).left(), 0);

        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
        QCOMPARE(frozen->verticalScrollBar()->value(), table->verticalScrollBar()->value());
        const int middle = table->viewport()->height() / 2;
        QCOMPARE(frozen->rowAt(middle), table->rowAt(middle));

        window->setOptionalColumns({});
        QVERIFY(showsTheDateAlone());
    }

    // This year's table opens with today's row in sight.
    void theCurrentYearOpensAtToday()
    {
        const almanac::CivilDate today = text::todayInJapan();
        PeriodTableWindow* window = open(kTokyo, today.year);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* table = control<QTableView>(window, "periodTable");
        const int row = window->model().rowOf(today);
        QVERIFY(row >= 0);
        const auto todayInSight = [&] {
            const int last = table->rowAt(table->viewport()->height() - 1);
            return table->rowAt(0) <= row && (row <= last || last < 0);
        };
        // Once the window has laid out its rows.
        QTRY_VERIFY(todayInSight());
    }

    void optionalColumnsAreRememberedForTheNextWindow()
    {
        PeriodTableWindow* window = open();
        control<QCheckBox>(window, "optionalColumn_civil")->setChecked(true);
        control<QCheckBox>(window, "optionalColumn_mutsu")->setChecked(true);
        control<QCheckBox>(window, "optionalColumn_moon")->setChecked(true);
        QCOMPARE(window->model().columnCount(), 18);
        QCOMPARE(window->model().headerData(8, Qt::Horizontal).toString(), QStringLiteral("明六ツ"));
        QCOMPARE(window->model().headerData(12, Qt::Horizontal).toString(), QStringLiteral("月の出"));

        owner_ = std::make_unique<QWidget>();
        PeriodTableWindow* next = open();
        QVERIFY(control<QCheckBox>(next, "optionalColumn_civil")->isChecked());
        QVERIFY(control<QCheckBox>(next, "optionalColumn_mutsu")->isChecked());
        QVERIFY(control<QCheckBox>(next, "optionalColumn_moon")->isChecked());
        QVERIFY(!control<QCheckBox>(next, "optionalColumn_astronomical")->isChecked());
        QCOMPARE(next->model().optionalColumns(), OptionalColumns().set(2).set(3).set(kMoonColumnsBit));
    }

    void csvIsSavedWhereTheUserChoseAndAFailureIsToldWithoutChange()
    {
        PeriodTableWindow* window = open();
        window->setMonth(3);
        QString suggested;
        const QString path = dir_.filePath("march.csv");
        window->output().setSavePathChooser([&](const QString&, const QString& s, const QString&) {
            suggested = s;
            return path;
        });
        window->saveCsv();
        QVERIFY(suggested.endsWith(QStringLiteral("/日の出入り_東京_2024-03.csv")));
        QCOMPARE(readFile(path), periodCsv(window->model()));
        QVERIFY(messages_.shown.empty());

        // The same dialog saves the calendar of the rows shown, by the name's suffix.
        const QString ics = dir_.filePath("march.ics");
        QVERIFY(window->saveCsvTo(ics));
        const QByteArray calendar = readFile(ics);
        QVERIFY(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(calendar.count("BEGIN:VEVENT"), 31 * 2 + 2 + 4);  // sunrises, sunsets, 春分 and 啓蟄, the phases
        QVERIFY(!window->saveCsvTo(path + "/inside-a-file.ics"));
        messages_.shown.clear();

        const QString impossible = path + "/inside-a-file.csv";
        QVERIFY(!window->saveCsvTo(impossible));
        QCOMPARE(messages_.shown.size(), 1u);
        QCOMPARE(messages_.shown[0].icon, MessageIcon::Warning);
        QVERIFY(QString::fromStdString(messages_.shown[0].text).contains(impossible));
        QVERIFY(window->isVisible());
        QCOMPARE(window->model().rowCount(), 31);
    }

    void theChartIsSavedAsPngSvgAndPdf()
    {
        PeriodTableWindow* window = open();
        const struct {
            const char* name;
            QByteArray start;
        } files[] = {{"chart.png", "\x89PNG"}, {"chart.svg", "<?xml"}, {"chart.pdf", "%PDF"}};
        for (const auto& f : files) {
            const QString path = dir_.filePath(f.name);
            QVERIFY(window->saveChartTo(path));
            QVERIFY2(readFile(path).startsWith(f.start), f.name);
        }
        QCOMPARE(fixtures::pdfPageSize(dir_.filePath("chart.pdf")).width() > fixtures::pdfPageSize(dir_.filePath("chart.pdf")).height(), true);
        QVERIFY(messages_.shown.empty());
        QVERIFY(!window->saveChartTo(dir_.filePath("chart.bmp")));
        QCOMPARE(messages_.shown.size(), 1u);
    }

    void printsOneA4PortraitPageAMonthAndTheChartLandscape()
    {
        PeriodTableWindow* window = open();
        const QString path = dir_.filePath("year.pdf");
        testing::PdfFilePrinterChooser chooser(path);
        window->output().setPrinterChooser(chooser);
        window->print();
        QVERIFY(messages_.shown.empty());
        QCOMPARE(fixtures::pdfPageCount(path), 13);
        const QString info = fixtures::runTool("pdfinfo", {"-f", "1", "-l", "13", path});
        QCOMPARE(info.count(QRegularExpression("Page +\\d+ size: +595(\\.\\d*)? x 84[12](\\.\\d*)? pts")), 12);
        QVERIFY(info.contains(QRegularExpression("Page +13 size: +84[12](\\.\\d*)? x 595(\\.\\d*)? pts")));

        const QStringList lines = fixtures::pdfTextLines(path);
        const QString text = lines.join('\n');
        QVERIFY(text.contains(QStringLiteral("日の出・日の入り 年間表 2024年1月")));
        QVERIFY(text.contains(QStringLiteral("東京 東経 139.74° 北緯 35.66° 標高 0 m")));
        QVERIFY(text.contains(QStringLiteral("1 / 13")));
        QVERIFY(text.contains(QStringLiteral("13 / 13")));
        QVERIFY(text.contains(QStringLiteral("3/20 (水)")));
        QVERIFY(text.contains(QStringLiteral("春分 12:06")));

        // A month prints its page and the chart.
        window->setMonth(6);
        const QString june = dir_.filePath("june.pdf");
        chooser.printer.setOutputFileName(june);
        window->print();
        QCOMPARE(fixtures::pdfPageCount(june), 2);

        // The moon's columns print with the line that says what they are.
        control<QCheckBox>(window, "optionalColumn_moon")->setChecked(true);
        window->setMonth(3);
        const QString march = dir_.filePath("march.pdf");
        chooser.printer.setOutputFileName(march);
        window->print();
        const QString marchText = fixtures::pdfTextLines(march).join('\n');
        QVERIFY(marchText.contains(QStringLiteral("望 16:00")));
        QVERIFY(marchText.contains(QStringLiteral("月の出・月の入りは月の上縁")));
    }

    // With every column a month takes two landscape pages, 日付 on both, and no word on any
    // page is set below 7 pt.
    void everyColumnPrintsOnTwoLandscapePagesAMonthAtSevenPointsOrMore()
    {
        PeriodTableWindow* window = open();
        window->setOptionalColumns(kAllOptionalColumns);
        const QString path = dir_.filePath("every-column.pdf");
        testing::PdfFilePrinterChooser chooser(path);
        window->output().setPrinterChooser(chooser);
        window->print();
        QVERIFY(messages_.shown.empty());
        QCOMPARE(fixtures::pdfPageCount(path), 25);
        const QString info = fixtures::runTool("pdfinfo", {"-f", "1", "-l", "25", path});
        QCOMPARE(info.count(QRegularExpression("size: +84[12](\\.\\d*)? x 595(\\.\\d*)? pts")), 25);

        const QList<fixtures::PdfWord> words = fixtures::pdfWords(path);
        const auto smallest = std::min_element(words.begin(), words.end(),
            [](const fixtures::PdfWord& a, const fixtures::PdfWord& b) { return a.yMax - a.yMin < b.yMax - b.yMin; });
        QVERIFY2(smallest->yMax - smallest->yMin >= 6.99, qPrintable(smallest->text));
        QCOMPARE(std::count_if(words.begin(), words.end(), [](const fixtures::PdfWord& w) { return w.text == QStringLiteral("1/31"); }), 2);
        const QString text = fixtures::pdfTextLines(path).join('\n');
        for (const char* header : {"天文薄明", "高度+6°", "月相", "備考"}) {
            QVERIFY2(text.contains(QString::fromUtf8(header)), header);
        }
    }

    // The chart prints light whatever the screen shows; the screen keeps its deep night until
    // the user asks for the light colours, which the next window remembers and the saved
    // files follow.
    void theChartPrintsLightAndShowsLightOnlyWhenAsked()
    {
        PeriodTableWindow* window = open();
        window->setMonth(6);
        QVERIFY(!window->lightChart());
        QCOMPARE(window->chart().content().palette, chart::kScreenPalette);
        const QString shown = dir_.filePath("shown.png");
        QVERIFY(window->saveChartTo(shown));
        QVERIFY(darkShareOfPlot(shown) > 0.3);

        const QString path = dir_.filePath("june-light.pdf");
        testing::PdfFilePrinterChooser chooser(path);
        window->output().setPrinterChooser(chooser);
        window->print();
        QCOMPARE(fixtures::pdfPageCount(path), 2);
        // The plot fills most of the landscape page.
        const QImage printed = fixtures::pdfPageImage(path, 2);
        QVERIFY(printed.width() > printed.height());
        const double printedDark = fixtures::darkShare(printed, printed.rect());
        QVERIFY2(printedDark < 0.03, qPrintable(QString::number(printedDark)));

        control<QCheckBox>(window, "lightChartChoice")->click();
        QCOMPARE(window->chart().content().palette, chart::kLightPalette);
        const QString light = dir_.filePath("light.png");
        QVERIFY(window->saveChartTo(light));
        QVERIFY(darkShareOfPlot(light) < 0.03);

        owner_ = std::make_unique<QWidget>();
        PeriodTableWindow* next = open();
        QVERIFY(next->lightChart());
        QCOMPARE(next->chart().content().palette, chart::kLightPalette);
        next->setLightChart(false);
        QCOMPARE(next->chart().content().palette, chart::kScreenPalette);
    }
};

QTEST_MAIN(PeriodTableWindowTest)
#include "PeriodTableWindowTest.moc"
