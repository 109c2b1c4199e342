/*
 * Puts one PositionStruct behind the UCI engine interface, and that position is what move text,
 * perft and go commands all act on; Search hands the position to ThinkMove and formats each
 * depth's report as an info line.
 */
#include "XiangQiUci.h"

#include "XiangQiSearch.h"

namespace lumadi::xiangqi {

bool XiangQiUci::PlayMoveText(const std::string& text) {
  const auto mv = ParseMove(text);
  int captured;
  // This short-circuits, so the position changes only when the text parses, the piece's rules
  // allow the move, and PlayMove accepts it.
  return mv && pos_.MoveIsLegal(*mv) && pos_.PlayMove(*mv, captured);
}

std::vector<std::pair<std::string, std::uint64_t>> XiangQiUci::PerftDivide(int depth) {
  std::vector<std::pair<std::string, std::uint64_t>> counts;
  Move mvs[kMaxMoves];
  const int n = pos_.GenerateMoves(mvs);
  for (int i = 0; i < n; ++i) {
    int captured;
    if (!pos_.PlayMove(mvs[i], captured)) continue;
    // Each root move that PlayMove accepts is counted with Perft one ply shallower and then
    // undone, so the next move starts from the same position.
    counts.emplace_back(MoveText(mvs[i]), Perft(pos_, depth - 1));
    pos_.UnplayMove(mvs[i], captured);
  }
  return counts;
}

SearchLimits XiangQiUci::ReplyLimits() const { return xiangqi::ReplyLimits(); }

std::string XiangQiUci::Search(const GoRequest& go, SearchControl& control,
                               const std::function<void(const std::string&)>& info) {
  ThinkOptions options;
  // The game's time rule is on only when go.plain() holds; depth and movetime requests rely on the
  // control's limits alone.
  options.timeRule = go.plain();
  if (go.depth > 0) options.maxDepth = go.depth;
  const ThinkResult r = ThinkMove(pos_, control, options, [&](const ThinkResult& d, std::uint64_t nodes) {
    info("info depth " + std::to_string(d.depth) + " score cp " + std::to_string(d.score) + " nodes " +
         std::to_string(nodes) + " pv " + MoveText(d.move));
  });
  return r.move != 0 ? MoveText(r.move) : std::string();
}

}  // namespace lumadi::xiangqi
