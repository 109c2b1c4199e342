/*
 * Builds Sokoban levels: a random walled room gets random goals, the boxes are pulled back from
 * the goals as far as the pull search goes, and the level is kept only when the forward solver
 * needs exactly that many pushes. MakeLevelSet groups these levels by box count from one to five,
 * passing one Rng through every call.
 */
#include "BoxGenerator.h"

#include <algorithm>

#include "BoxSearch.h"
#include "Rng.h"

namespace lumadi::sokoban {

namespace {

// Bounds that keep making a level to a second or so and checking one to a
// fraction of that.
constexpr std::size_t kPullPositions = 60'000;
constexpr std::size_t kSolvePositions = 40'000;

using Open = std::array<std::array<bool, kColumns>, kRows>;

// The biggest connected part of the open cells.
Open LargestPart(const Open& open) {
  // A stack-based flood fill over four neighbours. `seen` spans all parts, so each cell is visited
  // once, and the strict > keeps the first part found when two are the same size.
  Open best{}, seen{};
  int bestSize = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (!open[r][c] || seen[r][c]) continue;
      Open part{};
      std::vector<std::pair<int, int>> stack{{r, c}};
      seen[r][c] = true;
      int size = 0;
      while (!stack.empty()) {
        const auto [y, x] = stack.back();
        stack.pop_back();
        part[y][x] = true;
        ++size;
        for (auto [dy, dx] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          const int ny = y + dy, nx = x + dx;
          if (ny >= 0 && ny < kRows && nx >= 0 && nx < kColumns && open[ny][nx] && !seen[ny][nx]) {
            seen[ny][nx] = true;
            stack.emplace_back(ny, nx);
          }
        }
      }
      if (size > bestSize) bestSize = size, best = part;
    }
  return best;
}

// A room of two or three overlapping rectangles with a few pillars, centred
// on the board, walled round, outside beyond the walls; its cells are floor.
Layer MakeRoom(int boxes, Rng& rng) {
  // Capped at 12 by 10. With the two-cell offset below, open cells stay within rows 2..11 and
  // columns 2..13.
  const int width = std::min(12, rng.between(5, 6 + boxes)), height = std::min(10, rng.between(4, 4 + boxes));
  Open open{};
  const int rects = rng.between(2, 3);
  for (int i = 0; i < rects; ++i) {
    const int w = rng.between(3, width), h = rng.between(3, height);
    const int left = rng.between(0, width - w), top = rng.between(0, height - h);
    for (int r = top; r < top + h; ++r)
      for (int c = left; c < left + w; ++c) open[r + 2][c + 2] = true;
  }
  // Closed cells can split the floor, which is why only the largest part is kept next.
  for (int i = rng.between(0, boxes + 1); i > 0; --i) open[rng.between(2, height + 1)][rng.between(2, width + 1)] = false;
  open = LargestPart(open);
  // Centre the cells' bounding box.
  int top = kRows, bottom = -1, left = kColumns, right = -1;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (open[r][c]) top = std::min(top, r), bottom = std::max(bottom, r), left = std::min(left, c), right = std::max(right, c);
  // Example: top 2 and bottom 7 give height 6, so dy = (14 − 6) / 2 − 2 = 2 and the rows move to
  // 4..9.
  const int dy = (kRows - (bottom - top + 1)) / 2 - top, dx = (kColumns - (right - left + 1)) / 2 - left;
  Layer level;
  for (auto& row : level) row.fill(kOutside);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      if (open[r][c]) level[r + dy][c + dx] = kFloor;
  // Outside cells touching floor in any of eight directions become wall. Walls made here aren't
  // floor, so the ring stays one cell thick. The room is at most 12 by 10, so centring leaves at
  // least two cells on every side and the ring never needs a cell off the board.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (level[r][c] != kOutside) continue;
      for (int y = std::max(0, r - 1); y <= std::min(kRows - 1, r + 1); ++y)
        for (int x = std::max(0, c - 1); x <= std::min(kColumns - 1, c + 1); ++x)
          if (level[y][x] == kFloor) level[r][c] = kWall;
    }
  return level;
}

}  // namespace

std::optional<MadeLevel> MakeLevel(int boxes, int rooms, Rng& rng) {
  std::optional<MadeLevel> best;
  for (int i = 0; i < rooms; ++i) {
    Layer level = MakeRoom(boxes, rng);
    std::vector<int> floor;
    for (int cell = 0; cell < kCells; ++cell)
      if (level[cell / kColumns][cell % kColumns] == kFloor) floor.push_back(cell);
    // Example: 3 boxes need at least 10 floor cells.
    if (static_cast<int>(floor.size()) < 2 * boxes + 4) continue;
    // A partial shuffle: slot g takes a random cell from slot g onward, so goal cells never
    // repeat.
    for (int g = 0; g < boxes; ++g) {
      const int pick = rng.between(g, static_cast<int>(floor.size()) - 1);
      std::swap(floor[static_cast<size_t>(g)], floor[static_cast<size_t>(pick)]);
      level[floor[static_cast<size_t>(g)] / kColumns][floor[static_cast<size_t>(g)] % kColumns] = kGoal;
    }
    const Deepest deepest = DeepestPositions(level, kPullPositions);
    // Depth 0 means no box could be pulled off the goals at all.
    if (deepest.depth == 0) continue;
    // Of the deepest positions, the one with the most boxes off the goals.
    const Maze maze(level);
    const auto offGoals = [&](const Position& p) {
      return std::count_if(p.boxes.begin(), p.boxes.end(), [&](int b) { return !maze.Goal(b); });
    };
    const Position& pick = *std::max_element(
        deepest.positions.begin(), deepest.positions.end(),
        [&](const Position& a, const Position& b) { return offGoals(a) < offGoals(b); });
    const Layer made = WithPosition(level, pick);
    const Solution proof = Solve(made, kSolvePositions);
    // Anything but Solved at exactly the pulled depth drops the room. A later room replaces the
    // best only with strictly more pushes.
    if (proof.status != Solution::Status::Solved || proof.pushes != deepest.depth) continue;
    if (!best || deepest.depth > best->pushes) best = MadeLevel{made, deepest.depth};
  }
  return best;
}

std::vector<MadeLevel> MakeLevelSet(int count, std::uint32_t seed) {
  Rng rng(seed);
  // How many levels of 1, 2, … 5 boxes, as shares of the whole set.
  const int shares[] = {6, 11, 14, 18, 20};
  const int total = 69;
  std::vector<MadeLevel> levels;
  for (int boxes = 1; boxes <= 5 && static_cast<int>(levels.size()) < count; ++boxes) {
    // Example, count 10: 6·10/69 is 0, raised to 1, then 1, 2 and 2. The five-box group takes the
    // remainder, which is 4, or more if an earlier group fell short.
    const int want = boxes == 5 ? count - static_cast<int>(levels.size())
                                : std::max(1, shares[boxes - 1] * count / total);
    // Half as many again as wanted, the easiest of them left out.
    const int made = want + want / 2;
    std::vector<MadeLevel> group;
    // At most 20 tries per level to make, so a group may end short.
    for (int tries = 0; static_cast<int>(group.size()) < made && tries < 20 * made; ++tries)
      if (auto m = MakeLevel(boxes, 6, rng)) group.push_back(*m);
    std::stable_sort(group.begin(), group.end(),
                     [](const MadeLevel& a, const MadeLevel& b) { return a.pushes < b.pushes; });
    // The sort is ascending, so erasing from the front drops the fewest pushes and leaves the
    // `want` hardest in rising order.
    if (static_cast<int>(group.size()) > want) group.erase(group.begin(), group.end() - want);
    for (const MadeLevel& m : group)
      if (static_cast<int>(levels.size()) < count) levels.push_back(m);
  }
  return levels;
}

}  // namespace lumadi::sokoban
