#pragma once
#include "ChessPosition.h"
#include "UciLoop.h"

namespace lumadi::chess {

// Chess behind the command-line front end: FEN and long algebraic moves.
// "go depth N" searches N plies; a plain "go" is the game's reply.
class ChessUci : public UciEngine {
 public:
  std::string Name() const override { return "Lumadi chess"; }
  void SetStart() override { pos_.SetStart(); }
  bool SetFen(const std::string& fen) override { return pos_.SetFen(fen); }
  bool PlayMoveText(const std::string& text) override;
  std::vector<std::pair<std::string, std::uint64_t>> PerftDivide(int depth) override;
  SearchLimits ReplyLimits() const override;
  std::string Search(const GoRequest& go, SearchControl& control,
                     const std::function<void(const std::string&)>& info) override;

 private:
  Position pos_;
};

}  // namespace lumadi::chess
