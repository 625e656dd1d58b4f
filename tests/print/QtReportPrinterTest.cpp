/*
 * Qt Test checks of QtReportPrinter against real PDFs. The Tokyo run's report is printed through
 * QPrinter into a temporary folder, then read back with the PdfTools helpers: page count, text
 * lines, and the position of key words on the report's cell grid. Another test points the printer
 * at a missing folder to see begin() and failed() report it. A data-driven test checks that
 * fitImageRect scales an image to the area while keeping its proportions. dir_ holds the printouts
 * of every test in the object.
 */
#include "print/QtReportPrinter.h"
#include "print/ResultsReport.h"
#include "typesetting/Fonts.h"

#include "PdfTools.h"
#include "RunFixture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace horizontab;
using namespace horizontab::fixtures;

namespace {

// A cell is 120 twips across and 240 down, so 6 by 12 points; column 35 lies 210 pt from the
// area's left edge.
constexpr double kPointsPerCellAcross = 120.0 / 20;  // 20 twips to the point
constexpr double kPointsPerCellDown = 240.0 / 20;

// The report lines as pdftotext gives them back: blanks collapsed and trimmed.
QStringList expectedTextLines(const std::vector<ReportLine>& report)
{
    // The same collapsing as pdfTextLines, so report lines with runs of blanks compare equal to
    // what comes back.
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
    QStringList lines;
    for (const ReportLine& line : report) {
        lines << QString::fromStdString(line.text).replace(blanks, QStringLiteral(" ")).trimmed();
    }
    return lines;
}

// Returns the first word with exactly this text, or null; the words looked up below have no inner
// blanks.
const PdfWord* findWord(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words) {
        if (word.text == text) {
            return &word;
        }
    }
    return nullptr;
}

}  // namespace

class QtReportPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Otherwise the folder and its printouts are deleted with the test object.
        QVERIFY(dir_.isValid());
        // To look at the printouts afterwards.
        if (qEnvironmentVariableIsSet("HORIZONTAB_KEEP_PRINTOUTS")) {
            dir_.setAutoRemove(false);
            qInfo("printouts in %s", qPrintable(dir_.path()));
        }
    }

    void reportComesOutOfAPdfInOrderAtItsPositions_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<double>("marginPoints");
        // Two paper sizes and margins, so positions are checked relative to the printable area
        // rather than to the paper.
        QTest::newRow("A4") << QPageSize::A4 << 20.0;
        QTest::newRow("Letter, wide margins") << QPageSize::Letter << 36.0;
    }

    void reportComesOutOfAPdfInOrderAtItsPositions()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(double, marginPoints);
        CalcState s;
        // runCalculation returns its messages; an empty list means the run succeeded.
        QVERIFY(runCalculation(s, kTokyoInputs).empty());

        const QString path = dir_.filePath(QStringLiteral("report-%1.pdf").arg(QTest::currentDataTag()));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(paper));
        // Margins in points match the boxes pdftotext reports, which are also in points.
        printer.setPageMargins(QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints), QPageLayout::Point);
        QtReportPrinter page(printer);
        QVERIFY(page.begin());
        printResultsReport(s, page);
        page.endDocument();
        // Checked after endDocument, so a failure while finishing the file counts too.
        QVERIFY(!page.failed());

        QCOMPARE(pdfPageCount(path), 1);
        const QString text = pdfTextLines(path).join(QLatin1Char('\n'));
        // Passes the extracted text as the message, so a mismatch shows what came out.
        QVERIFY2(text == expectedTextLines(kTokyoReport).join(QLatin1Char('\n')), qPrintable(text));

        // Positions count from the printable area's top-left corner: the title at 35 cells
        // across and 4 down, labels at 12, values at 13, and each line break one line of the
        // 15-point face further down, empty lines included.
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
        // lineSpacing is in the printer's device pixels; multiplying by 72 / resolution gives
        // points, so at 1200 dpi 300 px become 18 pt.
        const double lineSpacing =
            QFontMetricsF(japaneseGothic(15), &printer).lineSpacing() * 72 / printer.resolution();
        const QList<PdfWord> words = pdfWords(path);
        struct Expected {
            const char* word;
            double column;
            ReportLineNumber line;
        };
        const Expected expected[] = {
            {"日の出・日の入り計算", 35, ReportLineNumber::Title},
            {"東経(°)=139.74", 12, ReportLineNumber::Longitude},
            {"出没時角(°)=90.972663", 13, ReportLineNumber::SunriseHourAngle},
            {"日の入時刻", 12, ReportLineNumber::SunsetHeading},
            {"太陽高度最小値(°)=-54.4401", 12, ReportLineNumber::LowestAltitude},
        };
        const PdfWord* title = findWord(words, "日の出・日の入り計算");
        QVERIFY(title);
        // Only the title's top is held to the area, within 2 pt; every other line's top is then
        // measured from the title's.
        QVERIFY2(qAbs(title->yMin - (area.top() + 4 * kPointsPerCellDown)) < 2.0,
            qPrintable(QStringLiteral("title top at %1 pt, printable area from %2 pt").arg(title->yMin).arg(area.top())));
        for (const Expected& e : expected) {
            const PdfWord* word = findWord(words, QString::fromUtf8(e.word));
            QVERIFY2(word, e.word);
            QVERIFY2(qAbs(word->xMin - (area.left() + e.column * kPointsPerCellAcross)) < 0.5,
                qPrintable(QStringLiteral("%1 starts at %2 pt").arg(e.word).arg(word->xMin)));
            QVERIFY2(qAbs(word->yMin - (title->yMin + (static_cast<int>(e.line) - 1) * lineSpacing)) < 0.5,
                qPrintable(QStringLiteral("%1 top at %2 pt").arg(e.word).arg(word->yMin)));
        }
        // The whole report fits on the one page.
        QVERIFY(findWord(words, "太陽高度最小値(°)=-54.4401")->yMax < area.bottom());
    }

    void printerThatCannotOpenItsDocumentReportsFailure()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the PDF file cannot be opened and begin() returns false.
        printer.setOutputFileName(dir_.filePath(QStringLiteral("no-such-folder/report.pdf")));
        QtReportPrinter page(printer);
        QVERIFY(!page.begin());
        CalcState s;
        printResultsReport(s, page);  // draws nothing, and does not crash
        page.endDocument();
        QVERIFY(page.failed());
    }

    void imageFillsThePrintableAreaWithItsProportions_data()
    {
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QRectF>("expected");
        // The main window is wider than a portrait page and lower than a landscape one.
        QTest::newRow("wide on portrait") << QSizeF(940, 639) << QRectF(0, 0, 4700, 6500) << QRectF(0, 0, 4700, 3195);
        QTest::newRow("wide on landscape") << QSizeF(940, 639) << QRectF(0, 0, 6500, 4700)
                                           << QRectF(0, 0, 6500, 6500 * 639.0 / 940);
        // Height limits here: a scale of 2.5 gives 250 by 1000.
        QTest::newRow("tall") << QSizeF(100, 400) << QRectF(0, 0, 1000, 1000) << QRectF(0, 0, 250, 1000);
        // Scale min(300/10, 200/10) = 20 gives 200 by 200 at the area's corner (5, 7): small
        // images are enlarged.
        QTest::newRow("small grows") << QSizeF(10, 10) << QRectF(5, 7, 300, 200) << QRectF(5, 7, 200, 200);
        // A zero-sized image gives an empty rectangle at the area's origin.
        QTest::newRow("no image") << QSizeF(0, 0) << QRectF(0, 0, 300, 200) << QRectF(0, 0, 0, 0);
    }

    void imageFillsThePrintableAreaWithItsProportions()
    {
        QFETCH(QSizeF, image);
        QFETCH(QRectF, area);
        QFETCH(QRectF, expected);
        const QRectF fitted = fitImageRect(image, area);
        // The corner is compared exactly; sizes are compared within 1e-6, since scaling yields
        // fractions such as 6500 * 639 / 940.
        QCOMPARE(fitted.topLeft(), expected.topLeft());
        QVERIFY2(qAbs(fitted.width() - expected.width()) < 1e-6 && qAbs(fitted.height() - expected.height()) < 1e-6,
            qPrintable(QStringLiteral("%1 x %2").arg(fitted.width()).arg(fitted.height())));
    }

private:
    // One folder for all test functions, created with the test object.
    QTemporaryDir dir_;
};

QTEST_MAIN(QtReportPrinterTest)
#include "QtReportPrinterTest.moc"
