#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "ReversiGame.h"

namespace lumadi::othello {

// What a view draws at one moment: the discs as they show, the disc falling
// onto its square and the discs turning over.
struct Scene {
  Board board;  // a turning disc keeps its old colour here until it has turned
  std::optional<Square> drop;
  int dropColour = kEmpty;
  double dropHeight = 0;  // 1 where the fall starts, 0 on the board
  std::vector<Square> turning;
  int turnColour = kEmpty;  // the mover's colour, which the turning discs take
  double angle = 0;         // degrees, 0..180
};

// The moves as the pupil sees them, one step after the other: a disc drops
// onto its square, then the discs it closes turn over at 380° a second until
// they pass 180° and take the mover's colour. Driven by the time that passed
// between two frames, never by a loop of its own.
class ReversiShow {
 public:
  static constexpr double kDropSeconds = 0.3;
  static constexpr double kTurnDegreesPerSecond = 380;

  // Shows `b` at once, with nothing queued.
  void Reset(const Board& b);
  void QueueDrop(Square s, int colour);
  void QueueMove(const Move& m);
  // Moves on by `seconds`; a step that ends leaves the rest of the time to
  // the next one.
  void Advance(double seconds);
  bool Running() const { return !steps_.empty(); }
  const Scene& scene() const { return scene_; }

 private:
  struct Step {
    enum Kind { Drop, Turn } kind;
    Square square;
    int colour;
    std::vector<Square> turned;
  };
  void Begin();

  Scene scene_;
  std::deque<Step> steps_;
  double elapsed_ = 0;  // in the current step
};

}  // namespace lumadi::othello
