#pragma once
// Stand-ins for the program's sound and result animation that only remember
// what they were asked to do, for tests.
#include <filesystem>
#include <utility>
#include <vector>

#include "UntCommonClass.h"

namespace lumadi {

class RecordingAnimationSink : public ResultAnimationSink {
 public:
  void show(int kind, TScreenPoint click) override { shown.emplace_back(kind, click); }
  std::vector<std::pair<int, TScreenPoint>> shown;
};

// Installs both recorders on the program's helper object for one scope.
class RecordingFeedback {
 public:
  RecordingFeedback() {
    CommonAlgorithm().SetSoundService(&sound);
    CommonAlgorithm().SetResultAnimationSink(&animation);
  }
  ~RecordingFeedback() {
    CommonAlgorithm().SetSoundService(nullptr);
    CommonAlgorithm().SetResultAnimationSink(nullptr);
  }
  RecordingFeedback(const RecordingFeedback&) = delete;
  RecordingFeedback& operator=(const RecordingFeedback&) = delete;

  RecordingSoundService sound;
  RecordingAnimationSink animation;
};

}  // namespace lumadi
