#include "ui/chart/ChartExport.h"
#include "ui/chart/ChartOutput.h"

#include "PdfFilePrinterChooser.h"
#include "ScriptedMessages.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace horizontab;
using horizontab::testing::readFile;
using horizontab::testing::writeFile;

namespace {

const QByteArray kOldFile = "the picture saved before";
const char* const kFormats[] = {"png", "svg", "pdf"};

ChartSheet smallSheet()
{
    return ChartSheet{QSizeF(320, 200), QStringLiteral("試し"), QStringLiteral("試しの図"),
        [](QPainter& painter, const QRectF& rect) {
            painter.fillRect(rect.adjusted(10, 10, -10, -10), QColor(30, 90, 200));
            painter.drawText(rect, Qt::AlignCenter, QStringLiteral("日の出"));
        }};
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A small file system of its own, mounted for one test and gone with it.
class TestMount {
public:
    explicit TestMount(const QString& options)
    {
        if (geteuid() != 0) {
            skipReason_ = "mounting a file system of its own needs root";
        } else if (!dir_.isValid() || !run("mount", {"-t", "tmpfs", "-o", options, "tmpfs", dir_.path()})) {
            skipReason_ = "tmpfs could not be mounted here";
        } else {
            mounted_ = true;
        }
    }
    ~TestMount()
    {
        if (mounted_) {
            run("umount", {dir_.path()});
        }
    }
    bool remountReadOnly() { return run("mount", {"-o", "remount,ro", dir_.path()}); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QByteArray skipReason() const { return skipReason_; }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QByteArray skipReason_;
};

// Fills the file system until it takes no more.
void fill(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly)) {
        return;
    }
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

}  // namespace

class ChartOutputTest : public QObject {
    Q_OBJECT

private:
    testing::ScriptedMessages messages_;
    QWidget window_;
    ChartOutput output_{window_, messages_};

    // Saving over `old` fails for every format: told once each with the path and a reason,
    // and the old file and its folder are as they were.
    void checkEverySaveFailsKeeping(const QString& old)
    {
        const QStringList before = QFileInfo(old).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const char* suffix : kFormats) {
            messages_.shown.clear();
            const QString path = QFileInfo(old).path() + "/chart." + suffix;
            QVERIFY2(!output_.saveChart(path, smallSheet()), suffix);
            QCOMPARE(messages_.shown.size(), std::size_t{1});
            QCOMPARE(messages_.shown[0].icon, MessageIcon::Warning);
            const QStringList lines = QString::fromStdString(messages_.shown[0].text).split('\n');
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines[1], path);
            QVERIFY2(!lines[2].trimmed().isEmpty(), suffix);
        }
        QCOMPARE(readFile(old), kOldFile);
        QCOMPARE(QFileInfo(old).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { messages_.shown.clear(); }

    void savesEachFormatOverAnOlderFile()
    {
        QTemporaryDir dir;
        const struct {
            const char* name;
            QByteArray start;
        } files[] = {{"a.png", "\x89PNG"}, {"a.SVG", "<?xml"}, {"a.pdf", "%PDF-"}};
        for (const auto& f : files) {
            const QString path = dir.filePath(f.name);
            QVERIFY(writeFile(path, kOldFile));
            QVERIFY(output_.saveChart(path, smallSheet()));
            QVERIFY2(readFile(path).startsWith(f.start), f.name);
        }
        QVERIFY(messages_.shown.empty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    void anUnknownSuffixOrAMissingFolderIsTold()
    {
        QTemporaryDir dir;
        QVERIFY(!output_.saveChart(dir.filePath("a.jpg"), smallSheet()));
        QVERIFY(!output_.saveChart(dir.filePath("no-such-folder/a.svg"), smallSheet()));
        QCOMPARE(messages_.shown.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(messages_.shown[0].text),
            QStringLiteral("ファイル名の拡張子を .png、.svg、.pdf のどれかにしてください。\n") + dir.filePath("a.jpg"));
        QVERIFY(QString::fromStdString(messages_.shown[1].text).startsWith(QStringLiteral("保存できませんでした。\n")));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void aFolderInTheWayIsToldAndKept()
    {
        QTemporaryDir dir;
        for (const char* suffix : kFormats) {
            const QString path = dir.filePath(QStringLiteral("chart.") + suffix);
            QVERIFY(QDir().mkdir(path));
            QVERIFY(writeFile(path + "/inside", kOldFile));
        }
        QVERIFY(writeFile(dir.filePath("old"), kOldFile));
        checkEverySaveFailsKeeping(dir.filePath("old"));
        for (const char* suffix : kFormats) {
            QCOMPARE(readFile(dir.filePath(QStringLiteral("chart.") + suffix + "/inside")), kOldFile);
        }
    }

    void aFullDiskKeepsTheOldFile()
    {
        TestMount disk(QStringLiteral("size=256k,mode=0700"));
        if (!disk.skipReason().isEmpty()) {
            QSKIP(disk.skipReason());
        }
        for (const char* suffix : kFormats) {
            QVERIFY(writeFile(disk.path(QStringLiteral("chart.") + suffix), kOldFile));
        }
        fill(disk.path("filler"));
        checkEverySaveFailsKeeping(disk.path("chart.png"));
        for (const char* suffix : kFormats) {
            QCOMPARE(readFile(disk.path(QStringLiteral("chart.") + suffix)), kOldFile);
        }
    }

    void aReadOnlyFolderKeepsTheOldFile()
    {
        // Root writes into any folder whatever its mode, so as root the folder is a file
        // system mounted read-only.
        std::unique_ptr<TestMount> disk;
        QTemporaryDir dir;
        QString old = dir.filePath("chart.png");
        if (geteuid() == 0) {
            disk = std::make_unique<TestMount>(QStringLiteral("size=256k,mode=0755"));
            if (!disk->skipReason().isEmpty()) {
                QSKIP(disk->skipReason());
            }
            old = disk->path("chart.png");
        }
        for (const char* suffix : kFormats) {
            QVERIFY(writeFile(QFileInfo(old).path() + "/chart." + suffix, kOldFile));
        }
        if (disk) {
            QVERIFY(disk->remountReadOnly());
        } else {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        checkEverySaveFailsKeeping(old);
        if (!disk) {
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    void theSaveDialogOpensInDocumentsAndACancelSavesNothing()
    {
        QString suggested;
        output_.setSavePathChooser([&](const QString&, const QString& s, const QString&) {
            suggested = s;
            return QString();
        });
        QVERIFY(!output_.saveChartInteractively(QStringLiteral("図を保存"), QStringLiteral("a.png"), smallSheet()));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(suggested, QDir(QDir(documents).exists() ? documents : QDir::homePath()).filePath("a.png"));
        QVERIFY(messages_.shown.empty());
    }

    void printsWithTheChosenPrinterAndTellsAFailure()
    {
        QTemporaryDir dir;
        testing::PdfFilePrinterChooser chooser(dir.filePath("printed.pdf"));
        output_.setPrinterChooser(chooser);
        output_.printInteractively([](QPrinter& printer) { return printChartSheet(printer, smallSheet()); });
        QVERIFY(readFile(dir.filePath("printed.pdf")).startsWith("%PDF-"));
        QVERIFY(messages_.shown.empty());
        output_.printInteractively([](QPrinter&) { return false; });
        QCOMPARE(messages_.shown.size(), std::size_t{1});
        QCOMPARE(messages_.shown[0].icon, MessageIcon::Warning);
    }
};

QTEST_MAIN(ChartOutputTest)
#include "ChartOutputTest.moc"
