#include "print/QtReportPrinter.h"
#include "print/ResultsReport.h"

#include "PdfTools.h"
#include "RunFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using namespace horizontab;
using namespace horizontab::fixtures;

namespace {

const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kModel = QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd");
const QString kModelFile = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kCupsPdfConfig = QStringLiteral("/etc/cups/cups-pdf.conf");

QString findProgram(const QString& name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) {
        path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin"});
    }
    return path;
}

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The folder cups-pdf writes into for the user printing now, from its own configuration.
QString cupsPdfOutputFolder()
{
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    for (const QString& line : readFile(kCupsPdfConfig).split('\n')) {
        const QString setting = line.trimmed();
        if (setting.startsWith(QStringLiteral("Out "))) {
            out = setting.mid(4).trimmed();
        }
    }
    const passwd* user = getpwuid(geteuid());
    if (user) {
        out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(user->pw_dir));
        out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(user->pw_name));
    }
    return out;
}

}  // namespace

// Prints the report through a real CUPS server with a cups-pdf queue, as a user's printer
// would take it. The server is private to this test: its configuration, spool and socket lie
// in the build tree, it listens on that socket only and announces nothing, and it stops when
// the test ends. The system's own CUPS is neither used nor changed.
class CupsPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0) {
            QSKIP("cups-pdf writes its files only under a CUPS server run as root");
        }
        cupsd_ = findProgram("cupsd");
        lpadmin_ = findProgram("lpadmin");
        lpstat_ = findProgram("lpstat");
        if (cupsd_.isEmpty() || lpadmin_.isEmpty() || lpstat_.isEmpty()) {
            QSKIP("CUPS is not installed (cupsd, lpadmin, lpstat)");
        }
        if (!QFileInfo::exists(kBackend) || !QFileInfo::exists(kModelFile)) {
            QSKIP("cups-pdf is not installed (printer-driver-cups-pdf)");
        }
        if (!startServer()) {
            QSKIP(qPrintable(QStringLiteral("CUPS cannot start here: %1").arg(startFailure_)));
        }
        // Before any QPrinter exists: Qt's CUPS support reads the server once.
        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    }

    void cleanupTestCase() { stopServer(); }

    void reportGoesThroughTheDefaultPrinter()
    {
        CalcState s;
        QVERIFY(runCalculation(s, kTokyoInputs).empty());

        QPrinter printer(QPrinter::HighResolution);
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(printer.printerName(), QStringLiteral("PDF"));
        const QString title = QStringLiteral("horizontabtest%1").arg(QCoreApplication::applicationPid());
        printer.setDocName(title);

        const QString outFolder = cupsPdfOutputFolder();
        const bool outFolderExisted = QFileInfo::exists(outFolder);

        QtReportPrinter page(printer);
        QVERIFY(page.begin());
        printResultsReport(s, page);
        page.endDocument();
        QVERIFY(!page.failed());

        const int job = waitForOnlyJob();
        QVERIFY2(job > 0, qPrintable(readFile(root_.filePath("log/error_log"))));
        QVERIFY2(waitForJobEnd(job), qPrintable(readFile(root_.filePath("log/error_log"))));

        // cups-pdf made its PDF; it is the user's printout, not this test's, so it goes again.
        const QStringList made = QDir(outFolder).entryList({QStringLiteral("*%1*").arg(title)}, QDir::Files);
        for (const QString& name : made) {
            QFile::remove(QDir(outFolder).filePath(name));
        }
        if (!outFolderExisted) {
            QDir().rmdir(outFolder);
        }
        QCOMPARE(made.size(), 1);

        // The spooled copy is the program's own PDF, before any filter touched it.
        const QString spooled = root_.filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
        QVERIFY2(readFile(spooled).startsWith(QStringLiteral("%PDF")), qPrintable(spooled));
        QCOMPARE(pdfPageCount(spooled), 1);
        const QStringList lines = pdfTextLines(spooled);
        QCOMPARE(lines.size(), 33);
        QCOMPARE(lines.first(), QStringLiteral("日の出・日の入り計算"));
        QCOMPARE(lines[19], QStringLiteral("5時44分38秒"));
        QCOMPARE(lines.last(), QStringLiteral("太陽高度最小値(°)=-54.4401 ( 20日 0時 ) [1時間区分値]"));
    }

private:
    bool startServer()
    {
        root_.setPath(QCoreApplication::applicationDirPath() + QStringLiteral("/cups-test"));
        root_.removeRecursively();
        for (const char* folder : {"spool/tmp", "cache", "state", "log", "run", "ppd"}) {
            if (!root_.mkpath(QString::fromUtf8(folder))) {
                startFailure_ = QStringLiteral("cannot make %1").arg(root_.filePath(folder));
                return false;
            }
        }
        socket_ = root_.filePath(QStringLiteral("run/cups.sock"));
        if (socket_.toLocal8Bit().size() >= 100) {
            startFailure_ = QStringLiteral("the build folder's path is too long for a socket");
            return false;
        }
        const QString r = root_.path();
        writeFile(root_.filePath("cupsd.conf"), QStringLiteral(
            "Listen %1\n"
            "Browsing Off\n"
            "BrowseLocalProtocols none\n"
            "DefaultShared No\n"
            "WebInterface No\n"
            "PreserveJobFiles Yes\n"
            "PreserveJobHistory Yes\n"
            "LogLevel info\n"
            "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
            "<Location /admin>\n  Order allow,deny\n  Allow localhost\n</Location>\n").arg(socket_));
        writeFile(root_.filePath("cups-files.conf"), QStringLiteral(
            "ServerRoot %1\n"
            "RequestRoot %1/spool\n"
            "TempDir %1/spool/tmp\n"
            "CacheDir %1/cache\n"
            "StateDir %1/state\n"
            "AccessLog %1/log/access_log\n"
            "ErrorLog %1/log/error_log\n"
            "PageLog %1/log/page_log\n"
            "Printcap %1/printcap\n").arg(r));

        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(cupsd_, {"-f", "-c", root_.filePath("cupsd.conf"), "-s", root_.filePath("cups-files.conf")});
        if (!server_.waitForStarted()) {
            startFailure_ = server_.errorString();
            return false;
        }
        QDeadlineTimer deadline(20000);
        // lpstat -r answers with success either way; only its words tell.
        while (lpstat({"-r"}).trimmed() != QStringLiteral("scheduler is running")) {
            if (server_.state() == QProcess::NotRunning || deadline.hasExpired()) {
                startFailure_ = QString::fromLocal8Bit(server_.readAll()) + readFile(root_.filePath("log/error_log"));
                stopServer();
                return false;
            }
            QThread::msleep(100);
        }
        QProcess admin;
        admin.setProcessChannelMode(QProcess::MergedChannels);
        for (const QStringList& arguments : {QStringList{"-h", socket_, "-p", "PDF", "-E", "-v", "cups-pdf:/", "-m", kModel},
                 QStringList{"-h", socket_, "-d", "PDF"}}) {
            admin.start(lpadmin_, arguments);
            if (!admin.waitForFinished(30000) || admin.exitCode() != 0) {
                startFailure_ = QStringLiteral("lpadmin: ") + QString::fromLocal8Bit(admin.readAll());
                stopServer();
                return false;
            }
        }
        return true;
    }

    void stopServer()
    {
        if (server_.state() == QProcess::NotRunning) {
            return;
        }
        server_.terminate();
        if (!server_.waitForFinished(15000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    QString lpstat(const QStringList& arguments)
    {
        QProcess process;
        process.start(lpstat_, QStringList{"-h", socket_} + arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // The id of the one job the queue has seen, once it is there; 0 if none comes.
    int waitForOnlyJob()
    {
        static const QRegularExpression jobId(QStringLiteral("^PDF-(\\d+)\\s"), QRegularExpression::MultilineOption);
        QDeadlineTimer deadline(30000);
        do {
            const auto match = jobId.match(lpstat({"-W", "all", "-o", "PDF"}));
            if (match.hasMatch()) {
                return match.captured(1).toInt();
            }
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return 0;
    }

    // True when the job went through every filter and the backend; false when it stopped
    // with an error or did not end in time.
    bool waitForJobEnd(int job)
    {
        const QString done = QStringLiteral("[Job %1] Job completed.").arg(job);
        const QString failed = QStringLiteral("[Job %1] Job stopped").arg(job);
        QDeadlineTimer deadline(120000);
        do {
            const QString log = readFile(root_.filePath("log/error_log"));
            if (log.contains(done)) {
                return true;
            }
            if (log.contains(failed)) {
                return false;
            }
            QThread::msleep(200);
        } while (!deadline.hasExpired());
        return false;
    }

    QDir root_;
    QString socket_;
    QString cupsd_;
    QString lpadmin_;
    QString lpstat_;
    QString startFailure_;
    QProcess server_;
};

QTEST_MAIN(CupsPrintTest)
#include "CupsPrintTest.moc"
