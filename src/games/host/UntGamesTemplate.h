#pragma once
#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QStackedWidget;
class TframeMineSweeping;
class TFrame24Point_Game;

namespace lumadi {
class IGameFrame;
}

// The games page: one page per game in a tab-less page list. Eight games
// live in frames kept for the whole run; Tetris, Chinese chess and Sudoku
// are windows made afresh each time their page opens and freed when
// another game opens.
class TframeGameTemplate : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPageCount = 11;
  static constexpr int kBoxPage = 0, k24PointPage = 1, kTwoColorPage = 2, kFivePointPage = 3, kMinePage = 4,
                       kLinkPage = 5, kWeiQiPage = 6, kTetrisPage = 7, kChessPage = 8, kXiangQiPage = 9,
                       kShuDuPage = 10;

  explicit TframeGameTemplate(QWidget* parent = nullptr);
  ~TframeGameTemplate() override;

  // Opens game `index` (0..10, a games-pane button's Tag minus 1).
  void ShowGame(int index);
  void InitGames();
  void DoneGames();
  // Toggles Minesweeper's pause when it is the page shown and its pause
  // button is up; the main window calls this after every page switch that pauses.
  void PauseMineSweeper();

  int activeIndex() const;
  QStackedWidget* pageList() const { return JvPageList1_; }
  QFrame* panel(int index) const { return panels_.at(index); }
  TframeMineSweeping* mineSweeping() const { return frameMineSweeping1_; }
  TFrame24Point_Game* point24() const { return Frame24Point_Game1_; }

  // A window-hosted game (pages 7, 9, 10) is made by its factory when the page opens.
  using WindowFactory = std::function<QWidget*()>;
  void setWindowFactory(int index, WindowFactory make);
  QWidget* hostedWindow(int index) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FrameResize();
  void centre(QFrame* panel);
  void placeholder(int index);
  void embed(int index);
  void release(int index);
  static bool windowHosted(int index);

  QStackedWidget* JvPageList1_ = nullptr;
  std::array<QFrame*, kPageCount> panels_{};
  std::array<QWidget*, kPageCount> placeholders_{};
  std::array<WindowFactory, kPageCount> factories_{};
  std::array<QWidget*, kPageCount> windows_{};   // the window-hosted game now shown, per page
  std::array<lumadi::IGameFrame*, kPageCount> frames_{};  // persistent game frames
  TframeMineSweeping* frameMineSweeping1_ = nullptr;
  TFrame24Point_Game* Frame24Point_Game1_ = nullptr;
  bool panelsPrepared_ = false;
};
