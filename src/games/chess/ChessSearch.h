#pragma once
#include <array>
#include <functional>
#include <optional>

#include "ChessPosition.h"
#include "SearchControl.h"

namespace lumadi::chess {

// The square tables of the evaluation prepared for one search: per side and
// piece, the value of standing on each square.
struct PreparedTables {
  std::array<std::array<std::array<int, 64>, 6>, 2> value{};
};

// Prepares the tables from the position at the start of a search.
PreparedTables PrepareEvaluation(const Position& pos);
// The position from the side to move's point of view.
int Evaluate(const Position& pos, const PreparedTables& tables);

struct ThinkResult {
  std::optional<Move> move;  // none: the side to move has no legal move
  int score = 0;
  int depth = 0;  // the deepest completed depth
};

using DepthReport = std::function<void(const ThinkResult&, std::uint64_t nodes)>;

// The computer's move: depths 1..maxDepth with the capture search below,
// check extension, the principal variation first, then captures and the
// history table. Stopped before depth 1 is done: the best root move seen,
// else the first legal one.
ThinkResult Think(const Position& pos, SearchControl& control, int maxDepth = 1, const DepthReport& report = {});

// The game searches one ply deep.
constexpr int kSearchDepth = 1;
// The bounds of one reply in the game.
SearchLimits ReplyLimits();

}  // namespace lumadi::chess
