#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QStackedWidget;

namespace lumadi {
class IGameFrame;
class SoundService;
}  // namespace lumadi

// The games page: one page per game in a tab-less page list. Most games live
// in frames kept for the whole run; some are windows made afresh each time
// their page opens and freed when another game opens. The host knows every
// game only through IGameFrame; its page table says which game is where.
class TframeGameTemplate : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPageCount = 11;

  explicit TframeGameTemplate(QWidget* parent = nullptr);
  ~TframeGameTemplate() override;

  // Opens game `index` (0..10, a games-pane button's Tag minus 1). The game
  // left is paused; a window-hosted game is made afresh, any other one held
  // is freed.
  void ShowGame(int index);
  void InitGames();
  // Saves and frees every game and stops every engine worker.
  void DoneGames();
  // The main window switched its centre page: the shown game pauses, or
  // resumes when it was paused that way, unless the pupil paused it by hand.
  void CenterPageSwitched();
  // Cancels and joins every engine worker of the games.
  void CancelWork();

  // The sound service handed to every game (none: silent).
  void setSoundService(lumadi::SoundService* sound);

  int activeIndex() const;
  QStackedWidget* pageList() const { return JvPageList1_; }
  QFrame* panel(int index) const { return panels_.at(index); }
  // The game on page `index`: its frame, its window while shown, or null.
  QWidget* game(int index) const;
  lumadi::IGameFrame* gameFrame(int index) const;
  // Whether any game is thinking (an engine worker runs) or animating.
  bool busy() const;

  // A window-hosted game is made by its page's factory when the page opens;
  // this replaces the factory (only on window-hosted pages).
  using WindowFactory = std::function<QWidget*()>;
  void setWindowFactory(int index, WindowFactory make);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FrameResize();
  void centre(QFrame* panel);
  void placeholder(int index);
  void adopt(int index, QWidget* game);
  void embed(int index);
  void release(int index);
  void pausePupil();
  void newGame();
  static bool windowHosted(int index);

  QStackedWidget* JvPageList1_ = nullptr;
  std::array<QFrame*, kPageCount> panels_{};
  std::array<QWidget*, kPageCount> placeholders_{};
  std::array<WindowFactory, kPageCount> factories_{};
  // A window may free itself when closed: held by QPointer, never dangling.
  std::array<QPointer<QWidget>, kPageCount> games_{};
  lumadi::SoundService* sound_ = nullptr;
  bool panelsPrepared_ = false;
};
