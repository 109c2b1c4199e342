/*
 * Counts nodes against the node bound, and every kPollEvery nodes reads the cancel flag and the
 * clock.
 */
#include "SearchControl.h"

namespace lumadi {

SearchControl::SearchControl(SearchLimits limits, const std::atomic<bool>* cancel)
    : limits_(limits), cancel_(cancel), deadline_(std::chrono::steady_clock::now() + limits.maxTime) {
  // Polling once up front makes a flag already raised, or a zero time bound, stop the search
  // before its first node.
  poll();
}

bool SearchControl::node() {
  if (stopped_) return true;
  ++nodes_;
  if (nodes_ >= limits_.maxNodes) stopped_ = true;
  else if (nodes_ % kPollEvery == 0) poll();
  return stopped_;
}

void SearchControl::poll() {
  cancelled_ = cancel_ && cancel_->load(std::memory_order_relaxed);
  if (cancelled_ || std::chrono::steady_clock::now() >= deadline_) stopped_ = true;
}

}  // namespace lumadi
