#pragma once
#include <string>

namespace lumadi {

class SoundService;

// Everything the games host knows of a game, whether it lives in a frame kept
// for the whole run or in a window made each time its page opens. A game
// without a clock, a new-game action or background work keeps the defaults.
class IGameFrame {
 public:
  virtual ~IGameFrame() = default;

  // Once, after the game is made and its sound is set: read what it keeps.
  virtual void InitGame() {}
  // Once, before it goes: save what it keeps and stop any work.
  virtual void DoneGame() {}

  // The clock. The host pauses a game when its page is left, and pauses or
  // resumes the shown game after a page switch of the main window; the
  // pupil's own pause control is left as it is.
  virtual bool IsPaused() const { return false; }
  virtual void PauseGame() {}
  virtual void ResumeGame() {}
  // The pupil's pause (Esc, or the game's pause button): its look follows.
  virtual bool PausedByPupil() const { return false; }
  virtual void SetPausedByPupil(bool) {}

  // F2: starts a new game; false where the game has none.
  virtual bool StartNewGame() { return false; }

  // Another game opens: stop any background work (a frame kept for the
  // whole run; the chess page frees its board and the board's search).
  virtual void StopWork() {}

  // A computer player is thinking or an animation runs.
  virtual bool IsBusy() const { return false; }

  // The program's sound service (none: silent).
  void UseSound(SoundService* sound) { sound_ = sound; }

 protected:
  // Plays a wave file of the folder "Voice\" without waiting.
  void PlaySound(const std::string& fileName) const;
  // Loops a music file of "Voice\" until StopMusic (or another piece).
  void PlayMusic(const std::string& fileName) const;
  void StopMusic() const;

 private:
  SoundService* sound_ = nullptr;
};

}  // namespace lumadi
