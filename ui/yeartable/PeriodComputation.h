#pragma once

#include "almanac/PeriodTable.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

namespace horizontab::yeartable {

// Computes a period table on a thread of its own, so that the window answers while a slow
// computation runs. A new request cancels the one before; only the latest one reports.
class PeriodComputation : public QObject {
    Q_OBJECT
public:
    explicit PeriodComputation(QObject* parent = nullptr);
    ~PeriodComputation() override;

    void start(const almanac::Observer& observer, const almanac::Period& period);
    bool isRunning() const { return running_; }
    // Days done and days in all of the running computation, 0 of 0 before it knows.
    int done() const;
    int total() const;

signals:
    void finished(const std::shared_ptr<const almanac::PeriodTable>& table);
    void failed(const QString& message);

private:
    struct Job;
    std::shared_ptr<Job> job_;
    std::vector<std::shared_ptr<Job>> live_;  // every job whose thread still runs
    bool running_ = false;
};

}  // namespace horizontab::yeartable
