/*
 * Runs a throwaway cupsd for print tests. start() checks that CUPS and cups-pdf are present,
 * creates a folder that CUPS's filter user can reach, and writes cupsd.conf, cups-files.conf and a
 * per-process cups-pdf settings file. It then launches cupsd in the foreground, waits until lpstat
 * reports it running, and adds the "PDF" queue as the default through lpadmin. The queries
 * (lpstat, the logs, spool paths) build on the socket and folder under root_, which path()
 * dereferences, so they need a started server; diagnosis() alone checks for that. fail() and the
 * destructor both go through stop(), which ends cupsd, deletes the settings file and removes the
 * folder.
 */
#include "PrivateCupsServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>

namespace horizontab::fixtures {

namespace {

// start() requires this backend and this PPD file; kModel names the same PPD in the form passed to
// lpadmin -m.
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kModel = QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd");
const QString kModelFile = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
// cups-pdf reads its settings from this folder only, fixed when it was built. A queue whose
// address is cups-pdf:/NAME reads cups-pdf-NAME.conf there instead of the system's own
// cups-pdf.conf, which sends every PDF to the printing user's home.
const QString kCupsPdfConfigFolder = QStringLiteral("/etc/cups");
// Followed by the id of the test's process.
const QString kInstancePrefix = QStringLiteral("horizontab-test-");

QString findProgram(const QString& name)
{
    // Searches PATH first, then the sbin folders, which an ordinary user's PATH may not include.
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) {
        path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin"});
    }
    return path;
}

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    // Truncates any earlier content. Returns true when the file opens and write does not report
    // -1.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

QString readFile(const QString& path)
{
    QFile file(path);
    // An absent or unreadable file reads as empty, so callers treat "no log yet" and "empty log"
    // alike.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// CUPS runs its filters as an unprivileged user, who must pass through every folder above
// the files of a job: a checkout under a private home or a 0700 temporary folder will not do.
bool everyoneCanPassThrough(const QString& folder)
{
    // canonicalFilePath resolves symlinks and is empty for a folder that does not exist, which
    // counts as unreachable.
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty()) {
        return false;
    }
    for (;;) {
        // The execute bit for others is what lets another user traverse a folder; a single folder
        // on the way up that lacks it rules the path out.
        if (!QFileInfo(path).permissions().testFlag(QFileDevice::ExeOther)) {
            return false;
        }
        if (QDir(path).isRoot()) {
            return true;
        }
        // The parent of a canonical path, so the loop climbs until it reaches "/".
        path = QFileInfo(path).path();
    }
}

// A test killed outright cannot remove its cups-pdf settings; once its process is gone, the
// next test does.
void removeSettingsOfKilledTests()
{
    // Captures the process id from names such as cups-pdf-horizontab-test-1234.conf.
    const QRegularExpression name(QStringLiteral("^cups-pdf-%1(\\d+)\\.conf$").arg(kInstancePrefix));
    const QDir folder(kCupsPdfConfigFolder);
    for (const QString& file : folder.entryList({QStringLiteral("cups-pdf-%1*.conf").arg(kInstancePrefix)}, QDir::Files)) {
        const auto match = name.match(file);
        // Signal 0 only probes. ESRCH means no such process; EPERM means the process lives under
        // another user, so its file is kept.
        if (match.hasMatch() && ::kill(match.captured(1).toInt(), 0) != 0 && errno == ESRCH) {
            QFile::remove(folder.filePath(file));
        }
    }
}

QString reachableTempFolder()
{
    // The Qt temp path, usually from TMPDIR, is tried first, then /tmp.
    for (const QString& folder : {QDir::tempPath(), QStringLiteral("/tmp")}) {
        if (everyoneCanPassThrough(folder)) {
            return folder;
        }
    }
    return {};
}

}  // namespace

PrivateCupsServer::~PrivateCupsServer() { stop(); }

QString PrivateCupsServer::fail(const QString& why)
{
    // Reads the error log before stop() deletes the folder, and only while the folder exists.
    const QString log = root_ && root_->isValid() ? readFile(path("log/error_log")) : QString();
    stop();
    return log.isEmpty() ? why : why + QLatin1Char('\n') + log;
}

QString PrivateCupsServer::start()
{
    const QString cupsd = findProgram("cupsd");
    const QString lpadmin = findProgram("lpadmin");
    lpstat_ = findProgram("lpstat");
    // lpstat_ is kept for the later lpstat() calls.
    if (cupsd.isEmpty() || lpadmin.isEmpty() || lpstat_.isEmpty()) {
        return QStringLiteral("CUPS is not installed (cupsd, lpadmin, lpstat)");
    }
    if (!QFileInfo::exists(kBackend) || !QFileInfo::exists(kModelFile)) {
        return QStringLiteral("cups-pdf is not installed (printer-driver-cups-pdf)");
    }

    const QString temp = reachableTempFolder();
    if (temp.isEmpty()) {
        return QStringLiteral("no temp folder that CUPS's filter user can reach (%1, /tmp)").arg(QDir::tempPath());
    }
    // XXXXXX becomes a unique suffix; resetting root_ removes the folder with everything in it.
    root_ = std::make_unique<QTemporaryDir>(temp + QStringLiteral("/horizontab-cups-XXXXXX"));
    // QTemporaryDir makes a folder only its owner can enter; mode 0755 lets the filter user pass
    // through.
    if (!root_->isValid()
        || !QFile::setPermissions(root_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                    | QFile::ExeOther)) {
        return fail(QStringLiteral("cannot make a folder in %1").arg(temp));
    }
    // These are the folders the configuration files below refer to; mkpath also creates "spool" on
    // the way to "spool/tmp".
    for (const char* folder : {"spool/tmp", "cache", "state", "log", "run", "ppd"}) {
        if (!QDir(root_->path()).mkpath(QString::fromUtf8(folder))) {
            return fail(QStringLiteral("cannot make %1").arg(path(folder)));
        }
    }
    // A unix socket's path must fit a small fixed-size field, so an overlong temp path is refused
    // here with a clear reason.
    if (socket().toLocal8Bit().size() >= 100) {
        return fail(QStringLiteral("the temp folder's path is too long for a socket: %1").arg(socket()));
    }

    const QString r = root_->path();
    // Listening on a socket path alone opens no network port. PreserveJobFiles keeps the documents
    // that spooledDocument() points at, and PreserveJobHistory keeps finished jobs visible to
    // lpstat -W all.
    writeFile(path("cupsd.conf"), QStringLiteral(
        "Listen %1\n"
        "Browsing Off\n"
        "BrowseLocalProtocols none\n"
        "DefaultShared No\n"
        "WebInterface No\n"
        "PreserveJobFiles Yes\n"
        "PreserveJobHistory Yes\n"
        // A job that fails ends at once, rather than stopping the queue and waiting there.
        "ErrorPolicy abort-job\n"
        "LogLevel info\n"
        "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
        "<Location /admin>\n  Order allow,deny\n  Allow localhost\n</Location>\n").arg(socket()));
    // Points every file and folder cupsd uses at this server's own folder rather than the
    // system's.
    writeFile(path("cups-files.conf"), QStringLiteral(
        "ServerRoot %1\n"
        "RequestRoot %1/spool\n"
        "TempDir %1/spool/tmp\n"
        "CacheDir %1/cache\n"
        "StateDir %1/state\n"
        "AccessLog %1/log/access_log\n"
        "ErrorLog %1/log/error_log\n"
        "PageLog %1/log/page_log\n"
        "Printcap %1/printcap\n").arg(r));

    // The queue's own cups-pdf settings keep its output, spool, log and Ghostscript's
    // scratch files in this server's folder. Named after this process, so tests running side
    // by side do not share one.
    removeSettingsOfKilledTests();
    // The process id makes the name unique per process and lets removeSettingsOfKilledTests tell
    // live owners from dead ones.
    const QString instance = kInstancePrefix + QString::number(QCoreApplication::applicationPid());
    cupsPdfConfig_ = QStringLiteral("%1/cups-pdf-%2.conf").arg(kCupsPdfConfigFolder, instance);
    // Writing to the system's cups-pdf settings folder can fail for the test's user, and start()
    // then stops here.
    if (!writeFile(cupsPdfConfig_, QStringLiteral(
            "Out %1/out\n"
            "AnonDirName %1/out\n"
            "Spool %1/cups-pdf-spool\n"
            "Log %1/log\n"
            "GSTmp %1/spool/tmp\n"
            "Grp lp\n").arg(r))) {
        return fail(QStringLiteral("cannot write %1").arg(cupsPdfConfig_));
    }

    // Merged channels make readAll() return cupsd's stdout and stderr together for the failure
    // message.
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test die without stopping it, the server goes with it.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground as QProcess's child; -c and -s name the two configuration
    // files.
    server_.start(cupsd, {"-f", "-c", path("cupsd.conf"), "-s", path("cups-files.conf")});
    if (!server_.waitForStarted()) {
        return fail(server_.errorString());
    }
    // Polls every 100 ms for up to 20 s, and stops at once if cupsd has exited.
    QDeadlineTimer deadline(20000);
    // lpstat -r answers with success either way; only its words tell.
    while (lpstat({"-r"}).trimmed() != QStringLiteral("scheduler is running")) {
        if (server_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            return fail(QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(server_.readAll()));
        }
        QThread::msleep(100);
    }
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    // First creates queue PDF, enabled and accepting (-E), with the cups-pdf address whose name
    // selects this process's settings file; then makes PDF the default destination.
    for (const QStringList& arguments :
         {QStringList{"-h", socket(), "-p", "PDF", "-E", "-v", "cups-pdf:/" + instance, "-m", kModel},
          QStringList{"-h", socket(), "-d", "PDF"}}) {
        admin.start(lpadmin, arguments);
        // A timeout or a nonzero exit ends start() through fail(), which also stops the server.
        if (!admin.waitForFinished(30000) || admin.exitCode() != 0) {
            return fail(QStringLiteral("lpadmin: ") + QString::fromLocal8Bit(admin.readAll()));
        }
    }
    return {};
}

void PrivateCupsServer::stop()
{
    // Sends SIGTERM and allows 15 s, then SIGKILL.
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(15000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }
    // Cleared so that the destructor's later stop(), after fail() or an explicit stop(), does
    // nothing more.
    if (!cupsPdfConfig_.isEmpty()) {
        QFile::remove(cupsPdfConfig_);
        cupsPdfConfig_.clear();
    }
    // Deletes the folder with the output PDFs, logs and spool.
    root_.reset();
}

// Requires root_: valid once start() has created the folder and until stop().
QString PrivateCupsServer::path(const QString& name) const { return QDir(root_->path()).filePath(name); }

QString PrivateCupsServer::socket() const { return path(QStringLiteral("run/cups.sock")); }

QString PrivateCupsServer::outputFolder() const { return path(QStringLiteral("out")); }

QString PrivateCupsServer::spooledDocument(int job) const
{
    // Job numbers are zero-padded to five digits: job 7 gives spool/d00007-001.
    return path(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
}

QString PrivateCupsServer::lpstat(const QStringList& arguments) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -h with the socket addresses this server instead of the system's.
    process.start(lpstat_, QStringList{"-h", socket()} + arguments);
    // The output is returned whatever the exit status; callers go by its words.
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAll());
}

int PrivateCupsServer::waitForOnlyJob() const
{
    // MultilineOption lets ^ match each line of lpstat -o, whose lines start with "PDF-<id> ". -W
    // all lists finished jobs too, so a job that already ended is still found; with several jobs,
    // the first one listed is returned.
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

bool PrivateCupsServer::waitForJobEnd(int job) const
{
    // The server logs how each job ends: "Job completed.", or why it was aborted, stopped
    // or canceled.
    const QRegularExpression end(QStringLiteral("\\[Job %1\\] Job (completed|aborted|stopped|canceled)").arg(job));
    QDeadlineTimer deadline(120000);
    do {
        // Rereads the whole log every 200 ms, for at most two minutes.
        const auto match = end.match(readFile(path("log/error_log")));
        if (match.hasMatch()) {
            // Only "completed" counts as success; aborted, stopped or canceled return false at
            // once.
            return match.captured(1) == QStringLiteral("completed");
        }
        QThread::msleep(200);
    } while (!deadline.hasExpired());
    return false;
}

QString PrivateCupsServer::diagnosis() const
{
    if (!root_) {
        return QStringLiteral("The private CUPS server was not running.");
    }
    // Each section is headed by "--- "; the two lpstat outputs follow each other directly.
    return QStringLiteral("--- %1\n%2\n--- state of the jobs and the queue\n%3%4\n--- %5\n%6")
        .arg(path("log/error_log"), readFile(path("log/error_log")), lpstat({"-W", "all", "-l", "-o", "PDF"}),
             lpstat({"-p", "PDF"}), path("log/cups-pdf-PDF_log"), readFile(path("log/cups-pdf-PDF_log")));
}

}  // namespace horizontab::fixtures
