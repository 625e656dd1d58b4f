#include "ui/yeartable/PeriodComputation.h"

#include "text/Messages.h"

#include <QThread>

#include <exception>

namespace horizontab::yeartable {

// What the worker and the window share; it lives until both have let go of it.
struct PeriodComputation::Job {
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    QThread* thread = nullptr;
};

PeriodComputation::PeriodComputation(QObject* parent) : QObject(parent) {}

PeriodComputation::~PeriodComputation()
{
    for (const auto& job : live_) {
        job->cancelled = true;
    }
    for (const auto& job : live_) {
        job->thread->wait();
        delete job->thread;
    }
}

int PeriodComputation::done() const
{
    return job_ ? job_->done.load() : 0;
}

int PeriodComputation::total() const
{
    return job_ ? job_->total.load() : 0;
}

void PeriodComputation::start(const almanac::Observer& observer, const almanac::Period& period)
{
    if (job_) {
        job_->cancelled = true;
    }
    auto job = std::make_shared<Job>();
    job_ = job;
    running_ = true;

    auto result = std::make_shared<std::shared_ptr<const almanac::PeriodTable>>();
    auto error = std::make_shared<QString>();
    job->thread = QThread::create([job, result, error, observer, period] {
        try {
            auto table = std::make_shared<almanac::PeriodTable>(almanac::computePeriodTable(observer, period,
                [&job](int done, int total) {
                    job->done = done;
                    job->total = total;
                    return !job->cancelled.load();
                }));
            *result = std::move(table);
        } catch (const almanac::AlmanacError& e) {
            *error = text::almanacMessage(e, text::Language::Japanese);
        } catch (const std::exception&) {
            *error = QStringLiteral("この場所と年では計算できません");
        }
    });
    live_.push_back(job);
    QThread* thread = job->thread;
    connect(thread, &QThread::finished, this, [this, job, result, error] {
        job->thread->deleteLater();
        std::erase(live_, job);
        if (job != job_ || job->cancelled) {
            return;
        }
        running_ = false;
        if (*result) {
            emit finished(*result);
        } else {
            emit failed(*error);
        }
    });
    thread->start();
}

}  // namespace horizontab::yeartable
