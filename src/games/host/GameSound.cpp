#include "GameSound.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include "Paths.h"

#ifdef LUMADI_HAVE_MULTIMEDIA
#include <QSoundEffect>
#endif

namespace lumadi {

void PlayGameSound(const QString& fileName) {
  const QString path = QString::fromStdString(Paths::asset(("Voice\\" + fileName).toStdString()).string());
  if (!QFileInfo::exists(path)) return;
#ifdef LUMADI_HAVE_MULTIMEDIA
  // One effect per file, kept for the run: a new cue of another file does not cut this one.
  static QHash<QString, QSoundEffect*> effects;
  QSoundEffect*& effect = effects[path];
  if (!effect) {
    effect = new QSoundEffect();
    effect->setSource(QUrl::fromLocalFile(path));
  }
  effect->play();
#endif
}

}  // namespace lumadi
