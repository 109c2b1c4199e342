/*
 * Plays voice cues and one looping music track through Qt Multimedia when the build has it;
 * without it, calls only check the file and the output. Each cue's player is a direct child of the
 * service and deletes itself on end of media, invalid media, an error or after thirty seconds, so
 * activeCues counts live cues. The music player stays outside that tree in music_.
 */
#include "QtSoundService.h"

#include <QString>
#include <QTimer>
#include <QUrl>
#include <system_error>

#ifdef LUMADI_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#endif

namespace lumadi {
namespace {

#ifdef LUMADI_HAVE_MULTIMEDIA
bool DefaultHasOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }
#else
bool DefaultHasOutput() { return false; }
#endif

// A voice cue lasts a second or two; a player that neither ends nor fails
// within this time is dropped anyway.
constexpr int kCueLifetimeMs = 30000;

}  // namespace

QtSoundService::QtSoundService(std::function<bool()> hasOutput, QObject* parent)
    : QObject(parent), hasOutput_(hasOutput ? std::move(hasOutput) : DefaultHasOutput) {}

int QtSoundService::activeCues() const {
#ifdef LUMADI_HAVE_MULTIMEDIA
  return static_cast<int>(findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly).size());
#else
  return 0;
#endif
}

void QtSoundService::play(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload keeps the file check from throwing. Once kMaxCues players are alive, a
  // further cue is dropped, not queued.
  if (!std::filesystem::is_regular_file(file, ec) || !hasOutput_() || activeCues() >= kMaxCues) return;
#ifdef LUMADI_HAVE_MULTIMEDIA
  auto* player = new QMediaPlayer(this);
  player->setAudioOutput(new QAudioOutput(player));
  auto finish = [player] { player->deleteLater(); };
  connect(player, &QMediaPlayer::mediaStatusChanged, player, [finish](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) finish();
  });
  connect(player, &QMediaPlayer::errorOccurred, player, finish);
  // With player as the context object, the timer goes away with the cue, so finish never runs on a
  // deleted player.
  QTimer::singleShot(kCueLifetimeMs, player, finish);
  player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  player->play();
#endif
}

void QtSoundService::playMusic(const std::filesystem::path& file) {
  // The old track stops first, so even a missing or unplayable file leaves silence.
  stopMusic();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || !hasOutput_()) return;
#ifdef LUMADI_HAVE_MULTIMEDIA
  // Not a child of this service, so activeCues() counts only the cues.
  auto* player = new QMediaPlayer;
  player->setAudioOutput(new QAudioOutput(player));
  player->setLoops(QMediaPlayer::Infinite);
  player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  player->play();
  music_ = player;
#endif
}

void QtSoundService::stopMusic() {
  delete music_;
  music_ = nullptr;
}

QtSoundService::~QtSoundService() { stopMusic(); }

}  // namespace lumadi
