#pragma once
#include "UciLoop.h"
#include "XiangQiPosition.h"

namespace lumadi::xiangqi {

// Chinese chess behind the command-line front end: the usual FEN and moves
// like "h2e2". "go depth N" deepens to N, "go movetime MS" within the time;
// a plain "go" is the game's reply.
class XiangQiUci : public UciEngine {
 public:
  std::string Name() const override { return "Lumadi xiangqi"; }
  void SetStart() override { pos_.Startup(); }
  bool SetFen(const std::string& fen) override { return pos_.SetFen(fen); }
  bool PlayMoveText(const std::string& text) override;
  std::vector<std::pair<std::string, std::uint64_t>> PerftDivide(int depth) override;
  SearchLimits ReplyLimits() const override;
  std::string Search(const GoRequest& go, SearchControl& control,
                     const std::function<void(const std::string&)>& info) override;

 private:
  PositionStruct pos_;
};

}  // namespace lumadi::xiangqi
