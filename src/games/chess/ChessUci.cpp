/*
 * Links a chess Position to the command-line front end: it parses long algebraic moves, splits
 * perft counts by root move, and turns "go" requests into calls to Think.
 */
#include "ChessUci.h"

#include "ChessSearch.h"

namespace lumadi::chess {

bool ChessUci::PlayMoveText(const std::string& text) {
  // Only "e2e4"-style text (4 characters) or text with a promotion letter such as "e7e8q" (5
  // characters) is accepted.
  if (text.size() != 4 && text.size() != 5) return false;
  const int from = ParseSquare(text.substr(0, 2)), to = ParseSquare(text.substr(2, 2));
  int promote = kQueen;
  if (text.size() == 5) {
    const std::string letters = "nbrq";
    const auto at = letters.find(text[4]);
    if (at == std::string::npos) return false;
    // The letter's index in "nbrq" is added to kKnight, so "e7e8r" asks for kKnight + 2.
    promote = kKnight + static_cast<int>(at);
  }
  if (from < 0 || to < 0) return false;
  const auto m = pos_.FindLegal(from, to, promote);
  // A fifth letter must match a promotion move, so "e2e4q" fails, and so does "e7e8" when it would
  // promote.
  if (!m || ((m->bits & kPromotion) != 0) != (text.size() == 5)) return false;
  return pos_.MakeMove(*m);
}

std::vector<std::pair<std::string, std::uint64_t>> ChessUci::PerftDivide(int depth) {
  std::vector<std::pair<std::string, std::uint64_t>> counts;
  for (const Move& m : pos_.LegalMoves()) {
    // Each root move is made, counted one ply shallower, and taken back, so pos_ ends as it began.
    pos_.MakeMove(m);
    counts.emplace_back(MoveText(m), Perft(pos_, depth - 1));
    pos_.TakeBack();
  }
  return counts;
}

SearchLimits ChessUci::ReplyLimits() const { return chess::ReplyLimits(); }

std::string ChessUci::Search(const GoRequest& go, SearchControl& control,
                             const std::function<void(const std::string&)>& info) {
  // An explicit depth wins, for example "go depth 6" searches 6; a plain "go" uses the game's
  // depth; any other request allows 64 plies and leaves stopping to the control's bounds.
  const int depth = go.depth > 0 ? go.depth : go.plain() ? kSearchDepth : 64;
  const ThinkResult r = Think(pos_, control, depth, [&](const ThinkResult& d, std::uint64_t nodes) {
    info("info depth " + std::to_string(d.depth) + " score cp " + std::to_string(d.score) + " nodes " +
         std::to_string(nodes) + " pv " + MoveText(*d.move));
  });
  // An empty string means Think found no legal move.
  return r.move ? MoveText(*r.move) : std::string();
}

}  // namespace lumadi::chess
