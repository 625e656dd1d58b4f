#include "print/QtReportPrinter.h"
#include "print/ResultsReport.h"

#include "PdfTools.h"
#include "PrivateCupsServer.h"
#include "RunFixture.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QtTest>

#include <unistd.h>

using namespace horizontab;
using namespace horizontab::fixtures;

// Prints the report through a real CUPS server with a cups-pdf queue, as a user's printer
// would take it. The server is the test's own (see PrivateCupsServer): it stops, and all it
// kept goes, when the test ends, whether the test passed or not.
class CupsPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0) {
            QSKIP("cups-pdf writes its files only under a CUPS server run as root");
        }
        if (const QString failure = server_.start(); !failure.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("CUPS cannot start here: %1").arg(failure)));
        }
        // Before any QPrinter exists: Qt's CUPS support reads the server once.
        qputenv("CUPS_SERVER", server_.socket().toLocal8Bit());
    }

    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            qWarning().noquote() << server_.diagnosis();
        }
    }

    void cleanupTestCase() { server_.stop(); }

    void reportGoesThroughTheDefaultPrinter()
    {
        CalcState s;
        QVERIFY(runCalculation(s, kTokyoInputs).empty());

        QPrinter printer(QPrinter::HighResolution);
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(printer.printerName(), QStringLiteral("PDF"));
        const QString title = QStringLiteral("horizontabtest%1").arg(QCoreApplication::applicationPid());
        printer.setDocName(title);

        QtReportPrinter page(printer);
        QVERIFY(page.begin());
        printResultsReport(s, page);
        page.endDocument();
        QVERIFY(!page.failed());

        const int job = server_.waitForOnlyJob();
        QVERIFY2(job > 0, "no job reached the queue");
        QVERIFY2(server_.waitForJobEnd(job), "the job did not complete");

        // cups-pdf made its PDF of the one page. It draws the glyphs anew, so they do not read
        // back as the words, but a page whose document went through whole is not blank.
        const QDir out(server_.outputFolder());
        const QStringList made = out.entryList({QStringLiteral("*%1*").arg(title)}, QDir::Files);
        QCOMPARE(made.size(), 1);
        QCOMPARE(pdfPageCount(out.filePath(made.first())), 1);
        QVERIFY(!pdfTextLines(out.filePath(made.first())).isEmpty());

        // The spooled copy is the program's own PDF, before any filter touched it.
        const QString spooled = server_.spooledDocument(job);
        QFile spooledFile(spooled);
        QVERIFY2(spooledFile.open(QIODevice::ReadOnly) && spooledFile.read(4) == "%PDF", qPrintable(spooled));
        QCOMPARE(pdfPageCount(spooled), 1);
        const QStringList lines = pdfTextLines(spooled);
        QCOMPARE(lines.size(), kReportLineCount);
        QCOMPARE(lines.first(), QStringLiteral("日の出・日の入り計算"));
        QCOMPARE(lineAt(lines, ReportLineNumber::SunriseTime), QStringLiteral("5時44分38秒"));
        QCOMPARE(lines.last(), QStringLiteral("太陽高度最小値(°)=-54.4401 ( 20日 0時 ) [1時間区分値]"));
    }

private:
    PrivateCupsServer server_;
};

QTEST_MAIN(CupsPrintTest)
#include "CupsPrintTest.moc"
