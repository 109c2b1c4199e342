/*
 * Plays queued drops and turns one after another into the Scene that views draw, moving on only as
 * much time as each call to Advance passes in.
 */
#include "ReversiShow.h"

namespace lumadi::othello {

void ReversiShow::Reset(const Board& b) {
  steps_.clear();
  scene_ = Scene{};
  scene_.board = b;
  elapsed_ = 0;
}

void ReversiShow::QueueDrop(Square s, int colour) {
  steps_.push_back({Step::Drop, s, colour, {}});
  // Starts the step only if the queue was empty before; otherwise it waits behind the running one.
  if (steps_.size() == 1) Begin();
}

void ReversiShow::QueueMove(const Move& m) {
  QueueDrop(m.square, m.colour);
  // A move that turns nothing queues only its drop.
  if (!m.turned.empty()) steps_.push_back({Step::Turn, m.square, m.colour, m.turned});
}

void ReversiShow::Begin() {
  elapsed_ = 0;
  if (steps_.empty()) return;
  const Step& step = steps_.front();
  if (step.kind == Step::Drop) {
    scene_.drop = step.square;
    scene_.dropColour = step.colour;
    scene_.dropHeight = 1;
  } else {
    scene_.turning = step.turned;
    scene_.turnColour = step.colour;
    scene_.angle = 0;
  }
}

void ReversiShow::Advance(double seconds) {
  while (seconds > 0 && !steps_.empty()) {
    const Step& step = steps_.front();
    // A turn lasts 180/380 ≈ 0.47 s, and a drop 0.3 s.
    const double length = step.kind == Step::Drop ? kDropSeconds : 180 / kTurnDegreesPerSecond;
    if (elapsed_ + seconds < length) {
      elapsed_ += seconds;
      const double t = elapsed_ / length;
      if (step.kind == Step::Drop) scene_.dropHeight = 1 - t * t;  // falling faster and faster
      else scene_.angle = 180 * t;
      return;
    }
    // Left-over time carries on: 0.5 s from the start of a drop ends it and gives 0.2 s, about
    // 76°, to the following turn.
    seconds -= length - elapsed_;
    if (step.kind == Step::Drop) {
      // The board takes the new colours only when a step ends.
      scene_.board.Set(step.square, step.colour);
      scene_.drop.reset();
      scene_.dropHeight = 0;
    } else {
      for (Square s : step.turned) scene_.board.Set(s, step.colour);
      scene_.turning.clear();
      scene_.angle = 0;
    }
    steps_.pop_front();
    Begin();
  }
}

}  // namespace lumadi::othello
