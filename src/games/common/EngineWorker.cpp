/*
 * Runs one Job at a time on its own QThread. The result comes back through a queued signal whose
 * ticket must match ticket_, and every cancel and hand-over advances ticket_.
 */
#include "EngineWorker.h"

#include <QThread>

namespace lumadi {

EngineWorker::EngineWorker(QObject* parent) : QObject(parent) {
  connect(this, &EngineWorker::searchEnded, this, &EngineWorker::handOver, Qt::QueuedConnection);
}

EngineWorker::~EngineWorker() { cancel(); }

void EngineWorker::launch(std::shared_ptr<Job> job, SearchLimits limits) {
  cancel();
  job->limits = limits;
  job_ = job;
  // The ticket is captured here; any later cancel advances ticket_, so handOver drops this result.
  const quint64 ticket = ticket_;
  thread_ = QThread::create([this, job, ticket] {
    job->run();
    if (!job->cancel.load()) emit searchEnded(ticket);
  });
  thread_->start();
}

void EngineWorker::cancel() {
  if (job_) job_->cancel.store(true);
  job_.reset();
  ++ticket_;
  join();
}

void EngineWorker::join() {
  if (!thread_) return;
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
}

void EngineWorker::handOver(quint64 ticket) {
  if (ticket != ticket_ || !job_ || job_->cancel.load()) return;  // stale: cancelled or replaced
  // job_ is cleared and the ticket advanced before deliver, so a new start made from inside
  // deliver does not cancel the job being delivered.
  auto job = std::move(job_);
  ++ticket_;
  join();
  job->deliver();
}

}  // namespace lumadi
