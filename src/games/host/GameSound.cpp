#include "GameSound.h"

#include "Paths.h"
#include "QtSoundService.h"

namespace lumadi {

void PlayGameSound(const QString& fileName) {
  // Made on first use, once the application object exists; kept for the run.
  static QtSoundService sound;
  sound.play(Paths::asset(("Voice\\" + fileName).toStdString()));
}

}  // namespace lumadi
