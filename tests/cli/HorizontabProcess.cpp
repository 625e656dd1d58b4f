#include "HorizontabProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace horizontab::clitest {

namespace {

// QProcess wants an application object; the Qt suites have theirs, GoogleTest's main has none.
void ensureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "cli_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

ProcessResult run(const QStringList& arguments, const QStringList& locale, const QString& stdoutFile)
{
    ensureApplication();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& variable : locale) {
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }

    QProcess process;
    process.setProcessEnvironment(environment);
    if (!stdoutFile.isEmpty()) {
        process.setStandardOutputFile(stdoutFile);
    }
    process.start(QStringLiteral(HORIZONTAB_BINARY), arguments);
    ProcessResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit) {
        result.status = process.exitCode();
    }
    return result;
}

}  // namespace

ProcessResult runHorizontab(const QStringList& arguments, const QString& lang, const QString& stdoutFile)
{
    return run(arguments, {QStringLiteral("LANG=") + lang}, stdoutFile);
}

ProcessResult runHorizontabWithLocale(const QStringList& arguments, const QStringList& locale)
{
    return run(arguments, locale, {});
}

QJsonDocument parsedJson(const ProcessResult& result)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(result.out, &error);
    if (error.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "not JSON (%s at %d):\n%s\n", qPrintable(error.errorString()), error.offset,
            result.out.left(2000).constData());
    }
    return json;
}

}  // namespace horizontab::clitest
