#pragma once
#include <functional>

#include "SearchControl.h"
#include "XiangQiPosition.h"

namespace lumadi::xiangqi {

struct ThinkResult {
  Move move = 0;  // 0: the side to move has no move
  int score = 0;
  int depth = 0;  // the deepest completed depth
};

struct ThinkOptions {
  int maxDepth = 32;
  // The game's rule between depths: stop once more than 0.864 s have passed
  // (then rest 20 ms). Off for a search bounded only by its limits.
  bool timeRule = true;
};

// Called after each completed depth.
using DepthReport = std::function<void(const ThinkResult&, std::uint64_t nodes)>;

// The computer's reply: plain alpha-beta in generation order, deepening
// 1, 2, ... until a mate score or the time rule. When the control stops a
// depth half way, the move of the last completed depth stands.
ThinkResult ThinkMove(const PositionStruct& pos, SearchControl& control, const ThinkOptions& options = {},
                      const DepthReport& report = {});

// The bounds of one reply in the game: the time rule ends most searches
// after about a second; a depth that runs long is abandoned at 5 s.
SearchLimits ReplyLimits();

}  // namespace lumadi::xiangqi
