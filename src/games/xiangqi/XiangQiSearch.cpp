/*
 * Searches a private copy of the position by iterative deepening: ThinkMove asks one Searcher for
 * depths 1, 2, ... and keeps the result of each depth that finishes. AlphaBeta plays and unplays
 * moves on that copy and keeps the best root move in rootBest_ as it goes, so a depth the shared
 * SearchControl cuts short still leaves a move to fall back on.
 */
#include "XiangQiSearch.h"

#include <chrono>
#include <thread>

namespace lumadi::xiangqi {
namespace {

class Searcher {
 public:
  // The copy leaves the caller's position untouched. nDistance is reset so the root sits at
  // distance 0, which the rootBest_ updates test for.
  Searcher(PositionStruct pos, SearchControl& control) : pos_(pos), control_(control) { pos_.nDistance = 0; }

  // Searches one full depth; false when the control stopped it.
  bool Search(int depth, int& score) {
    rootBest_ = 0;
    score = AlphaBeta(-kMateValue, kMateValue, depth);
    return !control_.stopped();
  }
  Move rootBest() const { return rootBest_; }
  Move FirstLegal() {
    const auto legal = LegalMoves(pos_);
    return legal.empty() ? 0 : legal.front();
  }

 private:
  int AlphaBeta(int alpha, int beta, int depth) {
    if (control_.node()) return 0;
    if (depth == 0) return pos_.Evaluate();
    int best = -kMateValue;
    Move bestMove = 0;
    Move mvs[kMaxMoves];
    const int n = pos_.GenerateMoves(mvs);
    for (int i = 0; i < n; ++i) {
      int captured;
      if (!pos_.PlayMove(mvs[i], captured)) continue;
      const int v = -AlphaBeta(-beta, -alpha, depth - 1);
      pos_.UnplayMove(mvs[i], captured);
      if (control_.stopped()) return 0;
      if (v > best) {
        best = v;
        if (v >= beta) {
          bestMove = mvs[i];
          break;
        }
        if (v > alpha) {
          bestMove = mvs[i];
          alpha = v;
        }
      }
      // This runs after every root move, not only at the end, so a stop in the middle of a depth
      // keeps the best root move found so far.
      if (pos_.nDistance == 0 && bestMove != 0) rootBest_ = bestMove;
    }
    // When no generated move could be played (mate or stalemate), the score is -kMateValue plus
    // nDistance.
    if (best == -kMateValue) return pos_.nDistance - kMateValue;
    if (pos_.nDistance == 0 && bestMove != 0) rootBest_ = bestMove;
    return best;
  }

  PositionStruct pos_;
  SearchControl& control_;
  Move rootBest_ = 0;
};

}  // namespace

ThinkResult ThinkMove(const PositionStruct& pos, SearchControl& control, const ThinkOptions& options,
                      const DepthReport& report) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Searcher searcher(pos, control);
  ThinkResult result;
  Move partial = 0;
  for (int depth = 1; depth <= options.maxDepth; ++depth) {
    int score = 0;
    if (!searcher.Search(depth, score)) {
      partial = searcher.rootBest();
      break;
    }
    result = {searcher.rootBest(), score, depth};
    if (report) report(result, control.nodes());
    if (score > kWinValue || score < -kWinValue) break;
    // The time rule is only checked between depths, so a depth that is already running ends only
    // when it completes or when the control stops it.
    if (options.timeRule && Clock::now() - start > std::chrono::microseconds(864'000)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      break;
    }
  }
  // Stopped before one depth was done: the best root move seen, else any.
  if (result.move == 0) result.move = partial != 0 ? partial : searcher.FirstLegal();
  return result;
}

SearchLimits ReplyLimits() { return {500'000'000, std::chrono::milliseconds(5'000)}; }

}  // namespace lumadi::xiangqi
