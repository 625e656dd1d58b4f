#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace horizontab::clitest {

struct ProcessResult {
    int status = -1;  // the exit status; -1 when the process crashed or did not finish
    QByteArray out;
    QString err;
};

// Runs the built horizontab with these arguments as a user over SSH would: no DISPLAY, no
// WAYLAND_DISPLAY, no QT_QPA_PLATFORM, and LANG as given with LC_ALL and LC_MESSAGES unset.
// With `stdoutFile` its standard output goes to that file instead.
ProcessResult runHorizontab(const QStringList& arguments, const QString& lang = QStringLiteral("C.UTF-8"),
    const QString& stdoutFile = {});

// The same with the locale variables given as NAME=VALUE ("LC_ALL=C", "LANG=ja_JP.UTF-8").
ProcessResult runHorizontabWithLocale(const QStringList& arguments, const QStringList& locale);

// The standard output parsed as JSON; a parse error fails the calling test.
QJsonDocument parsedJson(const ProcessResult& result);

}  // namespace horizontab::clitest
