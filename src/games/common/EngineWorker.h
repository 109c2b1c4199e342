#pragma once
#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "SearchControl.h"

class QThread;

namespace lumadi {

// The one way a computer player or a generator runs off the user-interface
// thread. A search gets its own copy of the input and a SearchControl; its
// result comes back to this object's thread by a queued signal and is handed
// over only if the search was neither cancelled nor replaced meanwhile, so a
// result from before a new game or a take-back is dropped. Destroying the
// worker (with its game) cancels and joins the search.
class EngineWorker : public QObject {
  Q_OBJECT
 public:
  explicit EngineWorker(QObject* parent = nullptr);
  ~EngineWorker() override;

  // Runs search(input, control) on a thread of its own and later calls
  // deliver(result) here. A search still running is cancelled first.
  template <class Input, class Search, class Deliver>
  void start(Input input, Search search, Deliver deliver, SearchLimits limits = {});

  // Stops the running search and drops any result not yet handed over;
  // returns once the search thread has ended.
  void cancel();
  // A search runs or its result waits to be handed over.
  bool busy() const { return job_ != nullptr; }

 signals:
  // Queued from the search thread: the search with this ticket has ended.
  void searchEnded(quint64 ticket);

 private:
  struct Job {
    virtual ~Job() = default;
    virtual void run() = 0;
    virtual void deliver() = 0;
    std::atomic<bool> cancel{false};
    SearchLimits limits;
  };
  template <class Input, class Search, class Deliver>
  struct TypedJob;

  void launch(std::shared_ptr<Job> job, SearchLimits limits);
  void handOver(quint64 ticket);
  void join();

  std::shared_ptr<Job> job_;
  QThread* thread_ = nullptr;
  quint64 ticket_ = 0;
};

template <class Input, class Search, class Deliver>
struct EngineWorker::TypedJob : Job {
  using Result = std::invoke_result_t<Search&, const Input&, SearchControl&>;
  TypedJob(Input i, Search s, Deliver d) : input(std::move(i)), search(std::move(s)), deliverTo(std::move(d)) {}
  void run() override {
    SearchControl control(limits, &cancel);
    result.emplace(search(std::as_const(input), control));
  }
  void deliver() override {
    if (result) deliverTo(std::move(*result));
  }
  Input input;
  Search search;
  Deliver deliverTo;
  std::optional<Result> result;
};

template <class Input, class Search, class Deliver>
void EngineWorker::start(Input input, Search search, Deliver deliver, SearchLimits limits) {
  launch(std::make_shared<TypedJob<Input, Search, Deliver>>(std::move(input), std::move(search), std::move(deliver)),
         limits);
}

}  // namespace lumadi
