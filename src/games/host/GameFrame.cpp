/*
 * Sends the protected sound calls to the service given by UseSound, naming files under the
 * "Voice\" asset folder; with no service set, every call does nothing.
 */
#include "GameFrame.h"

#include "Paths.h"
#include "SoundService.h"

namespace lumadi {

void IGameFrame::PlaySound(const std::string& fileName) const {
  if (sound_) sound_->play(Paths::asset("Voice\\" + fileName));
}

void IGameFrame::PlayMusic(const std::string& fileName) const {
  if (sound_) sound_->playMusic(Paths::asset("Voice\\" + fileName));
}

void IGameFrame::StopMusic() const {
  if (sound_) sound_->stopMusic();
}

}  // namespace lumadi
