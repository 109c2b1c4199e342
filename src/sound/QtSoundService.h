#pragma once
#include <QObject>
#include <functional>

#include "SoundService.h"

namespace lumadi {

// Plays voice files through Qt Multimedia, one player per cue so a new cue
// never cuts one still playing. A missing file, a machine without an audio
// output or a build without Qt Multimedia stays silent.
class QtSoundService : public QObject, public SoundService {
  Q_OBJECT
 public:
  // `hasOutput` tells whether the machine can play sound at all (tests
  // replace it); by default it asks the multimedia layer.
  explicit QtSoundService(std::function<bool()> hasOutput = {}, QObject* parent = nullptr);
  ~QtSoundService() override;

  void play(const std::filesystem::path& file) override;
  void playMusic(const std::filesystem::path& file) override;
  void stopMusic() override;

  // Cues still playing (or not yet cleaned up).
  int activeCues() const;

  // Beyond this many cues at once, a further cue is dropped.
  static constexpr int kMaxCues = 8;

 private:
  std::function<bool()> hasOutput_;
  QObject* music_ = nullptr;  // the looping player, not counted as a cue
};

}  // namespace lumadi
