#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>

namespace lumadi {

// How far one search of a computer player or a generator may go. Every
// search has both bounds.
struct SearchLimits {
  std::uint64_t maxNodes = 50'000'000;
  std::chrono::milliseconds maxTime{10'000};
};

// What a search consults at every node: it stops at the node bound, at the
// time bound, or when the cancel flag is raised from another thread. The flag
// and the clock are read every kPollEvery nodes, so a node must stay small
// (a few microseconds) for a cancel to be seen within milliseconds.
class SearchControl {
 public:
  static constexpr std::uint64_t kPollEvery = 2048;

  explicit SearchControl(SearchLimits limits = {}, const std::atomic<bool>* cancel = nullptr);

  // Counts one node; true once the search must stop.
  bool node();
  bool stopped() const { return stopped_; }
  bool cancelled() const { return cancelled_; }
  std::uint64_t nodes() const { return nodes_; }

 private:
  void poll();

  SearchLimits limits_;
  const std::atomic<bool>* cancel_;
  std::chrono::steady_clock::time_point deadline_;
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
  bool cancelled_ = false;
};

}  // namespace lumadi
