#pragma once
#include <memory>

namespace lumadi {

class SoundService;

// Gives the helper object the program's sound service and the result
// animation window for the life of the program; afterwards the cues are
// silent again and an open animation window is closed.
class FeedbackServices {
 public:
  explicit FeedbackServices(SoundService& sound);
  ~FeedbackServices();
  FeedbackServices(const FeedbackServices&) = delete;
  FeedbackServices& operator=(const FeedbackServices&) = delete;

 private:
  class WindowSink;
  std::unique_ptr<WindowSink> animation_;
};

// Stores the mouse position (screen pixels) as the helper object's ClickPoint;
// an answer check calls it just before it judges the answer.
void TakeClickPoint();

}  // namespace lumadi
