/*
 * Installs the program's sound service, plus a sink that opens the result window, into the shared
 * helper object, and removes both again when destroyed.
 */
#include "FeedbackServices.h"

#include <QCursor>

#include "UntCommonClass.h"
#include "UntResultAnmt.h"

namespace lumadi {

class FeedbackServices::WindowSink : public ResultAnimationSink {
 public:
  void show(int kind, TScreenPoint click) override { TfrmResultAnmt::ShowResult(kind, click); }
};

FeedbackServices::FeedbackServices(SoundService& sound) : animation_(std::make_unique<WindowSink>()) {
  CommonAlgorithm().SetSoundService(&sound);
  CommonAlgorithm().SetResultAnimationSink(animation_.get());
}

FeedbackServices::~FeedbackServices() {
  CommonAlgorithm().SetSoundService(nullptr);
  CommonAlgorithm().SetResultAnimationSink(nullptr);
  // Both pointers are cleared first, so no cue can reach the sink or the window while they are
  // being torn down.
  delete TfrmResultAnmt::current();
}

void TakeClickPoint() {
  QPoint at = QCursor::pos();
  // QCursor::pos gives global screen pixels, the same units ResultAnimationTopLeft works in.
  CommonAlgorithm().ClickPoint = {at.x(), at.y()};
}

}  // namespace lumadi
