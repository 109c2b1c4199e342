#include "GameFrame.h"

#include "Paths.h"
#include "SoundService.h"

namespace lumadi {

void IGameFrame::PlaySound(const std::string& fileName) const {
  if (sound_) sound_->play(Paths::asset("Voice\\" + fileName));
}

}  // namespace lumadi
