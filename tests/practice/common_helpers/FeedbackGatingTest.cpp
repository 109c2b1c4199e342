/*
 * Checks that each settings switch in TParamConfig silences only its own voice or animation cue,
 * and where a result animation is placed around the click. The fixture installs its own settings
 * object as the global one and points the program paths at a temporary folder, then removes both
 * in its destructor. While a RecordingFeedback is alive, it collects the voice files played and
 * the animation kinds and click points shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Paths.h"
#include "RecordingFeedback.h"
#include "TempDir.h"
#include "UntCommonClass.h"
#include "UntParamConfig.h"

using lumadi::CommonAlgorithm;
using lumadi::TParamConfig;
using lumadi::TScreenPoint;

namespace {

// A program folder whose path holds a blank, settings with every switch on,
// and recorders in place of the sound and the animation window.
class FeedbackGating : public ::testing::Test {
 protected:
  // Members are built in declaration order, so dir_ exists before config_ is given paths inside
  // it. Both paths name an ini file that does not exist.
  FeedbackGating() : config_(dir_ / "none.ini", dir_ / "none.ini") {
    appDir_ = dir_ / "My Lumadi";
    lumadi::Paths::overrideForTesting(appDir_, appDir_);
    lumadi::SetParamConfig(&config_);
    // The helper is one shared object, so a click point left over from another test would
    // otherwise carry into this one.
    CommonAlgorithm().ClickPoint = {};
  }
  // The destructor body runs before the members are destroyed. The global settings pointer is
  // therefore cleared while config_ is still alive.
  ~FeedbackGating() override {
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }

  // What all four cues produce: the voice file names in order, and the
  // animation kinds shown.
  std::pair<std::vector<std::string>, std::vector<int>> runAllCues() {
    lumadi::RecordingFeedback rec;
    auto& h = CommonAlgorithm();
    // The expected tables show that MarkRight shows animation kind 1 and MarkWrong shows kind 2.
    // AnnounceNext and AnnounceRightAnswer only speak.
    h.AnnounceNext();
    h.MarkRight();
    h.MarkWrong();
    h.AnnounceRightAnswer();
    std::vector<std::string> voices;
    for (const auto& p : rec.sound.played) {
      // Every voice must be taken from the Voice folder under the program folder, whose name
      // contains a blank.
      EXPECT_EQ(p.parent_path(), appDir_ / "Voice");
      voices.push_back(p.filename().string());
    }
    std::vector<int> kinds;
    for (const auto& [kind, click] : rec.animation.shown) kinds.push_back(kind);
    return {voices, kinds};
  }

  TempDir dir_;
  std::filesystem::path appDir_;
  TParamConfig config_;
};

using Strings = std::vector<std::string>;
using Kinds = std::vector<int>;

}  // namespace

TEST_F(FeedbackGating, EachSwitchSilencesOnlyItsOwnCue) {
  // sw is a pointer to the bool member to switch off. The nullptr case leaves every switch on as
  // the baseline.
  struct Case { bool TParamConfig::*sw; const char* name; Strings voices; Kinds kinds; } cases[] = {
      {nullptr, "all on", {"Next.mp3", "Right.mp3", "Wrong.mp3", "RightAnswer.mp3"}, {1, 2}},
      {&TParamConfig::NextVoice, "NextVoice", {"Right.mp3", "Wrong.mp3", "RightAnswer.mp3"}, {1, 2}},
      {&TParamConfig::RightVoice, "RightVoice", {"Next.mp3", "Wrong.mp3", "RightAnswer.mp3"}, {1, 2}},
      {&TParamConfig::WrongVoice, "WrongVoice", {"Next.mp3", "Right.mp3", "RightAnswer.mp3"}, {1, 2}},
      {&TParamConfig::RightAnswerVoice, "RightAnswerVoice", {"Next.mp3", "Right.mp3", "Wrong.mp3"}, {1, 2}},
      {&TParamConfig::RightAnmt, "RightAnmt", {"Next.mp3", "Right.mp3", "Wrong.mp3", "RightAnswer.mp3"}, {2}},
      {&TParamConfig::WrongAnmt, "WrongAnmt", {"Next.mp3", "Right.mp3", "Wrong.mp3", "RightAnswer.mp3"}, {1}},
      // The OK switch is kept in the settings but no cue is tied to it.
      {&TParamConfig::OKVoice, "OKVoice", {"Next.mp3", "Right.mp3", "Wrong.mp3", "RightAnswer.mp3"}, {1, 2}},
  };
  for (const auto& c : cases) {
    // Resetting before each case means only one switch is off at a time, rather than the switches
    // adding up across cases.
    config_.SetDefaults();
    if (c.sw) config_.*c.sw = false;
    auto [voices, kinds] = runAllCues();
    EXPECT_EQ(voices, c.voices) << c.name << " off";
    EXPECT_EQ(kinds, c.kinds) << c.name << " off";
  }
}

TEST_F(FeedbackGating, AllSwitchesOffGiveNothing) {
  for (auto sw : {&TParamConfig::NextVoice, &TParamConfig::OKVoice, &TParamConfig::RightAnswerVoice,
                  &TParamConfig::RightVoice, &TParamConfig::WrongVoice, &TParamConfig::RightAnmt,
                  &TParamConfig::WrongAnmt})
    config_.*sw = false;
  auto [voices, kinds] = runAllCues();
  EXPECT_TRUE(voices.empty());
  EXPECT_TRUE(kinds.empty());
}

TEST_F(FeedbackGating, AnimationGoesToTheLastClickAndOddKindsCountAsWrong) {
  lumadi::RecordingFeedback rec;
  auto& h = CommonAlgorithm();
  h.ClickPoint = {300, 12};
  h.MarkWrong();
  h.ClickPoint = {640, 480};
  h.MarkRight();
  config_.WrongAnmt = false;
  h.ShowResultAnimation(7);  // gated by the wrong-answer switch
  config_.WrongAnmt = true;
  h.ShowResultAnimation(0);
  // Only three animations are recorded, because the kind 7 call is dropped while WrongAnmt is off.
  ASSERT_EQ(rec.animation.shown.size(), 3u);
  // Each animation carries the click point at the moment it was triggered, not the latest one. A
  // kind other than 1, such as 0, is shown as kind 2.
  EXPECT_EQ(rec.animation.shown[0], std::make_pair(2, TScreenPoint{300, 12}));
  EXPECT_EQ(rec.animation.shown[1], std::make_pair(1, TScreenPoint{640, 480}));
  EXPECT_EQ(rec.animation.shown[2].first, 2);
}

TEST(ResultAnimationPlacement, CentredAboveTheClickAndNeverClipped) {
  // The top-left is click.X minus half the width, using integer halves (115 gives 57, 124 gives
  // 62), and click.Y minus the height minus 30. For {800, 0} that is 0 - 114 - 30 = -144. Negative
  // results are kept as they are.
  struct Case { TScreenPoint click; int w, h; TScreenPoint want; } cases[] = {
      {{500, 400}, 115, 115, {443, 255}},  // 500 - 57, 400 - 115 - 30
      {{500, 400}, 124, 114, {438, 256}},
      {{20, 100}, 115, 115, {-37, -45}},  // near the top-left corner: off the screen
      {{800, 0}, 124, 114, {738, -144}},  // wholly above the top edge
      {{0, 145}, 115, 115, {-57, 0}},
  };
  for (auto c : cases) EXPECT_EQ(lumadi::ResultAnimationTopLeft(c.click, c.w, c.h), c.want) << c.click.X << "," << c.click.Y;
}
