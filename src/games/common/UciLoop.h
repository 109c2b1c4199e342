#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "SearchControl.h"

namespace lumadi {

// What "go" asked for. Nothing given: the engine's own reply in the game.
struct GoRequest {
  int depth = 0;
  long long movetime = -1;
  std::uint64_t nodes = 0;
  bool infinite = false;
  bool plain() const { return depth == 0 && movetime < 0 && nodes == 0 && !infinite; }
};

// A game engine as the command-line front end sees it. The loop never calls
// the engine while a search of it runs, except through the control's flag.
class UciEngine {
 public:
  virtual ~UciEngine() = default;
  virtual std::string Name() const = 0;
  virtual void SetStart() = 0;
  virtual bool SetFen(const std::string& fen) = 0;
  // Plays a move given as text when it is legal in the current position.
  virtual bool PlayMoveText(const std::string& text) = 0;
  // Leaf counts below every legal move of the current position.
  virtual std::vector<std::pair<std::string, std::uint64_t>> PerftDivide(int depth) = 0;
  // The limits of a plain "go".
  virtual SearchLimits ReplyLimits() const = 0;
  // Searches the current position; returns the move text, "" when there is
  // no move. `info` takes lines to print ("info depth ...").
  virtual std::string Search(const GoRequest& go, SearchControl& control,
                             const std::function<void(const std::string&)>& info) = 0;
};

// A minimal UCI: uci, isready, ucinewgame, position startpos|fen ... [moves
// ...], go [depth N | movetime MS | nodes N | infinite], stop, quit, and
// perft N. The search runs on a thread of its own so that "stop" is heard;
// at the end of the input a bounded search finishes, an infinite one stops.
int RunUci(std::istream& in, std::ostream& out, UciEngine& engine);

}  // namespace lumadi
