#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameRecords.h"

namespace lumadi {
class Rng;
}

namespace lumadi::link {

struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

// A board size: "低", "中", "高" (difficulty codes 1..3).
struct BoardSize {
  int code;
  int width, height;
  int kinds;
  int originX, originY;
};
const BoardSize& SizeOf(int code);

inline constexpr int kTileWidth = 40, kTileHeight = 50;
inline constexpr int kStages = 9;
inline constexpr int kPairPoints = 50;
inline constexpr int kGaugeFull = 100;

// "第" + stage + "关：" + the pattern's name.
std::string StageLabel(int stage);

// How two tiles join: 1 straight, 2 one corner, 3 two corners.
struct Link {
  int kind = 0;
  std::vector<Cell> corners;
};

// The tiles: columns 1..W, rows 1..H, and an empty ring around them. A cell
// outside the grid reads as empty and is never written.
class LinkBoard {
 public:
  LinkBoard() = default;
  LinkBoard(int width, int height) : w_(width), h_(height), cells_(static_cast<size_t>((width + 2) * (height + 2))) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  int At(Cell c) const { return Inside(c) ? cells_[Index(c)] : 0; }
  void Set(Cell c, int kind) {
    if (Inside(c)) cells_[Index(c)] = kind;
  }
  int Tiles() const;
  bool operator==(const LinkBoard&) const = default;

  // Kinds 1..K column by column, then every cell swapped with a random one.
  void DealTiles(int kinds, Rng& rng);
  // Each tile swaps with a random cell of the board when that one holds a tile too.
  void ShuffleTiles(Rng& rng);
  // Whether the tiles at a and b join by at most three clear legs.
  std::optional<Link> CanLink(Cell a, Cell b) const;
  // The first pair that joins, column by column.
  std::optional<std::pair<Cell, Cell>> FindPair() const;
  // The sliding after a removal, for stage 1..9.
  void ApplyPattern(int stage);

 private:
  bool Inside(Cell c) const { return c.x >= 0 && c.x <= w_ + 1 && c.y >= 0 && c.y <= h_ + 1; }
  size_t Index(Cell c) const { return static_cast<size_t>(c.y * (w_ + 2) + c.x); }
  enum class Ends { Any, OneEmpty, BothEmpty };
  bool Clear(Cell from, Cell to, Ends ends) const;
  void Close(Cell c, Cell p, std::optional<Cell> q);

  int w_ = 0, h_ = 0;
  std::vector<int> cells_;
};

// One run of the game: the board, the stage, score, gauge and the clicks.
// No clock inside: the view's timers call GaugeTick, and the link pause is
// the view's (it calls FinishRemoval after it).
class LinkGame {
 public:
  // What a removal ends in.
  enum class After { Nothing, NoPairLeft, StageComplete, AllStagesComplete };

  void StartRun(int sizeCode, Rng& rng);
  bool Live() const { return live_; }
  bool Started() const { return started_; }
  const BoardSize& Size() const { return SizeOf(sizeCode_); }
  const LinkBoard& Board() const { return board_; }
  int Stage() const { return stage_; }
  int Score() const { return score_; }
  int Gauge() const { return gauge_; }
  int TilesLeft() const { return tiles_; }
  std::optional<Cell> Selected() const { return selected_; }

  // A click on cell c. A tile first selects; a second tile links (the link
  // comes back, both tiles are gone) or unselects the first.
  struct Click {
    std::optional<Link> link;
    Cell from, to;
  };
  Click ClickCell(Cell c);
  // The pair the computer removes ("消除一对"): its cells and link, or none.
  std::optional<Click> RemoveAPair();
  // After the link was shown: the pattern slides, the count drops, the
  // gauge rises; the pupil's pair scores.
  After FinishRemoval(bool byPupil, Rng& rng);
  void Shuffle(Rng& rng);
  // Every 3 s: the gauge drops; at 0 the run is over.
  bool GaugeTick();
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);

 private:
  void NextStage(Rng& rng);

  LinkBoard board_;
  int sizeCode_ = 1;
  int stage_ = 1, score_ = 0, gauge_ = kGaugeFull, tiles_ = 0;
  bool live_ = false, started_ = false, paused_ = false;
  std::optional<Cell> selected_;
};

// The best scores, section "LianLianKan": EasyName/EasyScore, NormalName/…, HardName/….
const RecordBoard& LinkRecords();

}  // namespace lumadi::link
