#pragma once

namespace lumadi {

// What the games host asks of a game frame that lives as long as the main window.
class IGameFrame {
 public:
  virtual ~IGameFrame() = default;
  // Once, after the main window has set up its other pages.
  virtual void InitGame() = 0;
  // Once, when the main window closes: save what the game keeps.
  virtual void DoneGame() = 0;
};

}  // namespace lumadi
