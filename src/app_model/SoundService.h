#pragma once
#include <filesystem>
#include <vector>

namespace lumadi {

// Plays a sound file in the background. A new cue never cuts one still
// playing; a missing file or a machine without sound stays silent. The
// program makes one and hands it to everything that makes a sound.
class SoundService {
 public:
  virtual ~SoundService() = default;
  virtual void play(const std::filesystem::path& file) = 0;

  // The one music channel: plays `file` over and over until stopped or
  // replaced by another piece; a missing file stays silent.
  virtual void playMusic(const std::filesystem::path& file) { (void)file; }
  virtual void stopMusic() {}
};

// Remembers what it was asked to play, for tests.
class RecordingSoundService : public SoundService {
 public:
  void play(const std::filesystem::path& file) override { played.push_back(file); }
  void playMusic(const std::filesystem::path& file) override { music = file; }
  void stopMusic() override { music.clear(); }
  std::vector<std::filesystem::path> played;
  std::filesystem::path music;  // what loops now; empty: silence
};

}  // namespace lumadi
