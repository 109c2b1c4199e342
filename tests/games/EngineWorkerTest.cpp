#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>

#include "EngineWorker.h"

using namespace lumadi;

namespace {
// A slow fake engine: every node costs about a microsecond of work.
struct Position {
  std::uint64_t nodes;
  int tag;
};
struct Answer {
  std::uint64_t nodes;
  int tag;
};
// What the search itself saw, for the test to read afterwards.
struct Probe {
  std::atomic<bool> started{false}, ended{false}, cancelled{false};
};

auto slowSearch(std::shared_ptr<Probe> probe) {
  return [probe](const Position& p, SearchControl& c) {
    probe->started = true;
    for (std::uint64_t n = 0; n < p.nodes && !c.node(); ++n) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(1);
      while (std::chrono::steady_clock::now() < until) {
      }
    }
    probe->cancelled = c.cancelled();
    probe->ended = true;
    return Answer{c.nodes(), p.tag};
  };
}

void waitFor(const std::atomic<bool>& flag) {
  while (!flag) QThread::usleep(200);
}
}  // namespace

class EngineWorkerTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { QTest::failOnWarning(QRegularExpression(".*")); }

  void deliversOnTheWorkersThread() {
    EngineWorker worker;
    auto probe = std::make_shared<Probe>();
    std::vector<Answer> got;
    QThread* deliveredOn = nullptr;
    worker.start(Position{3000, 7}, slowSearch(probe), [&](Answer a) {
      got.push_back(a);
      deliveredOn = QThread::currentThread();
    });
    QVERIFY(worker.busy());
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), size_t(1), 2000);
    QCOMPARE(got[0].tag, 7);
    QCOMPARE(got[0].nodes, std::uint64_t(3000));
    QCOMPARE(deliveredOn, QThread::currentThread());
    QVERIFY(!worker.busy());
  }

  void cancelMidSearchDeliversNothing() {
    EngineWorker worker;
    auto probe = std::make_shared<Probe>();
    int delivered = 0;
    worker.start(Position{1'000'000'000, 1}, slowSearch(probe), [&](Answer) { ++delivered; });
    waitFor(probe->started);
    QThread::msleep(10);
    worker.cancel();
    QVERIFY(probe->ended);        // the search thread has ended when cancel returns
    QVERIFY(probe->cancelled);    // and it stopped because of the flag
    QVERIFY(!worker.busy());
    QTest::qWait(20);
    QCOMPARE(delivered, 0);
  }

  // A result already on its way when a new game starts is dropped.
  void staleResultIsDropped() {
    EngineWorker worker;
    std::vector<int> tags;
    auto deliver = [&](Answer a) { tags.push_back(a.tag); };
    auto first = std::make_shared<Probe>();
    worker.start(Position{10, 1}, slowSearch(first), deliver);
    waitFor(first->ended);
    QThread::msleep(5);   // its result is queued, not yet handed over
    auto second = std::make_shared<Probe>();
    worker.start(Position{10, 2}, slowSearch(second), deliver);
    QTRY_COMPARE_WITH_TIMEOUT(tags, std::vector<int>{2}, 2000);

    auto third = std::make_shared<Probe>();
    worker.start(Position{10, 3}, slowSearch(third), deliver);
    waitFor(third->ended);
    QThread::msleep(5);
    worker.cancel();      // a take-back
    QTest::qWait(20);
    QCOMPARE(tags, std::vector<int>{2});
  }

  // A new search replaces one still thinking.
  void newSearchCancelsTheRunningOne() {
    EngineWorker worker;
    std::vector<int> tags;
    auto slow = std::make_shared<Probe>();
    worker.start(Position{1'000'000'000, 1}, slowSearch(slow), [&](Answer a) { tags.push_back(a.tag); });
    waitFor(slow->started);
    worker.start(Position{100, 2}, slowSearch(std::make_shared<Probe>()), [&](Answer a) { tags.push_back(a.tag); });
    QVERIFY(slow->ended && slow->cancelled);
    QTRY_COMPARE_WITH_TIMEOUT(tags, std::vector<int>{2}, 2000);
  }

  // The game that owns the worker goes while its computer player thinks.
  void ownerClosedWhileThinking() {
    auto* owner = new QObject;
    auto* worker = new EngineWorker(owner);
    auto probe = std::make_shared<Probe>();
    int delivered = 0;
    worker->start(Position{1'000'000'000, 1}, slowSearch(probe), [&](Answer) { ++delivered; });
    waitFor(probe->started);
    delete owner;
    QVERIFY(probe->ended);
    QTest::qWait(20);
    QCOMPARE(delivered, 0);
  }
};

QTEST_GUILESS_MAIN(EngineWorkerTest)
#include "EngineWorkerTest.moc"
