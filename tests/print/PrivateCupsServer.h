#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace horizontab::fixtures {

// A CUPS server of a test's own, with one cups-pdf queue "PDF" as its default printer.
//
// Everything it keeps (configuration, spool, logs, and the PDFs cups-pdf writes) lies in a
// fresh folder under the system's temp folder that CUPS's unprivileged filter user can reach,
// wherever the test itself was built. It listens on a unix socket in that folder only and
// announces nothing. The system's own CUPS is neither used nor changed, and nothing lands in
// the printing user's home or in cups-pdf's own spool and log. The one file outside that
// folder is the queue's cups-pdf settings, which cups-pdf reads from its own settings folder
// only. Stopping the server, or destroying it, leaves nothing behind.
class PrivateCupsServer {
public:
    PrivateCupsServer() = default;
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    // Starts the server and sets up the queue. Empty when it runs; otherwise why it cannot
    // run here (CUPS or cups-pdf missing, no suitable folder, the server refused).
    QString start();
    void stop();

    // The address clients give as CUPS_SERVER.
    QString socket() const;
    // Where cups-pdf writes the PDFs it makes.
    QString outputFolder() const;
    // The job's document as the program sent it, kept in the spool before any filter ran.
    QString spooledDocument(int job) const;

    // The id of the one job the queue has seen, once it is there; 0 if none comes.
    int waitForOnlyJob() const;
    // True when the job went through every filter and the backend; false when it ended
    // otherwise or did not end in time.
    bool waitForJobEnd(int job) const;

    // The server's error log, the state of its jobs and queue, and cups-pdf's log: what
    // explains a job that went wrong.
    QString diagnosis() const;

private:
    QString path(const QString& name) const;
    QString lpstat(const QStringList& arguments) const;
    QString fail(const QString& why);

    std::unique_ptr<QTemporaryDir> root_;
    QString cupsPdfConfig_;
    QString lpstat_;
    QProcess server_;
};

}  // namespace horizontab::fixtures
