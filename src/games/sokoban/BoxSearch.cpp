/*
 * Searches Sokoban positions by pushes. Maze precomputes a level's open, goal and live cells;
 * Solve runs breadth first forward from the start; and DeepestPositions runs breadth first
 * backward, by pulls, from every solved position. Both store a position as a Key of the sorted
 * boxes plus the lowest cell the player can reach, so walking without pushing never makes a new
 * position. StartOf and WithPosition convert between a Layer of cell codes and a Position.
 */
#include "BoxSearch.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

namespace lumadi::sokoban {

namespace {

// Both searches give up on more boxes than a Key holds.
constexpr int kMaxBoxes = 15;
// Directions are numbered as Maze::Step numbers them: 0 up, 1 down, 2 left, 3 right. kOpposite
// swaps up with down and left with right.
constexpr int kOpposite[4] = {1, 0, 3, 2};
using Cells = std::bitset<kCells>;

// A position as a hash key: the boxes ascending, then the smallest cell of the
// player's area in the last byte.
using Key = std::array<std::uint8_t, kMaxBoxes + 1>;
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    // FNV-1a over the 16 key bytes.
    std::size_t h = 1469598103934665603ull;
    for (std::uint8_t b : k) h = (h ^ b) * 1099511628211ull;
    return h;
  }
};

Cells BoxSet(const std::vector<int>& boxes) {
  Cells set;
  for (int b : boxes) set.set(static_cast<size_t>(b));
  return set;
}

// The cells the player reaches from `from` without moving a box.
Cells Reach(const Maze& maze, const Cells& boxes, int from) {
  Cells seen;
  // Cells are marked before they are stacked, so each goes on once and kCells slots suffice.
  int stack[kCells];
  int top = 0;
  stack[top++] = from;
  seen.set(static_cast<size_t>(from));
  while (top > 0) {
    const int cell = stack[--top];
    for (int d = 0; d < 4; ++d) {
      const int next = Maze::Step(cell, d);
      if (maze.Open(next) && !boxes.test(static_cast<size_t>(next)) && !seen.test(static_cast<size_t>(next))) {
        seen.set(static_cast<size_t>(next));
        stack[top++] = next;
      }
    }
  }
  return seen;
}

int FirstCell(const Cells& cells) {
  for (int c = 0; c < kCells; ++c)
    if (cells.test(static_cast<size_t>(c))) return c;
  return -1;
}

Key KeyOf(std::vector<int> boxes, int area) {
  // Sorting makes the key independent of box order. 0xff marks unused slots and can't be a cell,
  // since cells run 0..223 on the 14 × 16 board.
  std::sort(boxes.begin(), boxes.end());
  Key k;
  k.fill(0xff);
  for (size_t i = 0; i < boxes.size(); ++i) k[i] = static_cast<std::uint8_t>(boxes[i]);
  k[kMaxBoxes] = static_cast<std::uint8_t>(area);
  return k;
}

std::vector<int> BoxesOf(const Key& k) {
  std::vector<int> boxes;
  // Reads up to the first 0xff, the reverse of KeyOf.
  for (int i = 0; i < kMaxBoxes && k[static_cast<size_t>(i)] != 0xff; ++i) boxes.push_back(k[static_cast<size_t>(i)]);
  return boxes;
}

// A box just pushed onto `cell` that closes a 2 × 2 square of walls and
// boxes, not all of them boxes on goals, can never move again.
bool Frozen(const Maze& maze, const Cells& boxes, int cell) {
  const int row = cell / kColumns, col = cell % kColumns;
  // Each of the four 2 × 2 squares holding `cell` is tested; an off-board cell goes to Open as -1.
  for (int top = row - 1; top <= row; ++top)
    for (int left = col - 1; left <= col; ++left) {
      bool blocked = true, looseBox = false;
      for (int r = top; r <= top + 1 && blocked; ++r)
        for (int c = left; c <= left + 1 && blocked; ++c) {
          const int at = r >= 0 && r < kRows && c >= 0 && c < kColumns ? r * kColumns + c : -1;
          // Example: a square of wall, wall, wall and the new box off a goal is frozen; the same
          // square with the box on a goal is not.
          if (at >= 0 && boxes.test(static_cast<size_t>(at))) looseBox |= !maze.Goal(at);
          else blocked = !maze.Open(at);
        }
      if (blocked && looseBox) return true;
    }
  return false;
}

bool AllOnGoals(const Maze& maze, const std::vector<int>& boxes) {
  return std::all_of(boxes.begin(), boxes.end(), [&](int b) { return maze.Goal(b); });
}

// The player's steps from `from` to `to` around the boxes (breadth first).
std::string Walk(const Maze& maze, const Cells& boxes, int from, int to) {
  std::array<int, kCells> via;
  via.fill(-1);
  std::vector<int> queue{from};
  via[static_cast<size_t>(from)] = from;
  // Breadth first, so the path is shortest; the scan stops once `to` has a predecessor.
  for (size_t i = 0; i < queue.size() && via[static_cast<size_t>(to)] < 0; ++i)
    for (int d = 0; d < 4; ++d) {
      const int next = Maze::Step(queue[i], d);
      if (maze.Open(next) && !boxes.test(static_cast<size_t>(next)) && via[static_cast<size_t>(next)] < 0) {
        via[static_cast<size_t>(next)] = queue[i];
        queue.push_back(next);
      }
    }
  std::string steps;
  // Backtracking gives the steps last first, hence the reverse. When from == to there are no
  // steps.
  for (int cell = to; cell != from; cell = via[static_cast<size_t>(cell)]) {
    const int prev = via[static_cast<size_t>(cell)];
    for (int d = 0; d < 4; ++d)
      if (Maze::Step(prev, d) == cell) steps += kMoveLetters[d];
  }
  std::reverse(steps.begin(), steps.end());
  return steps;
}

}  // namespace

// Example: cell 17 (row 1, column 1) gives 1 up, 33 down, 16 left and 18 right. From cell 16,
// going left leaves the board and gives -1.
int Maze::Step(int cell, int d) {
  const int row = cell / kColumns, col = cell % kColumns;
  switch (d) {
    case 0: return row > 0 ? cell - kColumns : -1;
    case 1: return row < kRows - 1 ? cell + kColumns : -1;
    case 2: return col > 0 ? cell - 1 : -1;
    default: return col < kColumns - 1 ? cell + 1 : -1;
  }
}

Maze::Maze(const Layer& level) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int code = level[r][c], cell = r * kColumns + c;
      // Box and player codes are open too; only wall and outside are closed. Code 6 also marks a
      // goal.
      open_[static_cast<size_t>(cell)] = code >= kFloor;
      goal_[static_cast<size_t>(cell)] = code == kGoal || code == kBoxOnGoal || code == 6;
      if (goal_[static_cast<size_t>(cell)]) goals_.push_back(cell);
    }
  // A box at `cell` is pulled one step in direction d by a player standing
  // beyond it, who needs the next cell too.
  std::vector<int> queue = goals_;
  for (int g : goals_) live_[static_cast<size_t>(g)] = true;
  // A box at `to` can be pushed back onto queue[i] by a player at Step(to, d). Live cells are
  // therefore those from which a lone box can still be pushed to a goal, and Solve never pushes a
  // box onto any other cell.
  for (size_t i = 0; i < queue.size(); ++i)
    for (int d = 0; d < 4; ++d) {
      const int to = Step(queue[i], d);
      if (Open(to) && Open(Step(to, d)) && !live_[static_cast<size_t>(to)]) {
        live_[static_cast<size_t>(to)] = true;
        queue.push_back(to);
      }
    }
}

Position StartOf(const Layer& level) {
  Position p;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int code = level[r][c];
      if (code == kBox || code == kBoxOnGoal) p.boxes.push_back(r * kColumns + c);
      // With several player codes, the last in reading order wins.
      if (code >= 5) p.player = r * kColumns + c;
    }
  return p;
}

Layer WithPosition(const Layer& level, const Position& p) {
  const Maze maze(level);
  Layer out = level;
  // Open cells are reset to goal or floor first, so the level's own boxes and player are dropped;
  // walls and outside are copied.
  for (int cell = 0; cell < kCells; ++cell)
    if (maze.Open(cell)) out[cell / kColumns][cell % kColumns] = maze.Goal(cell) ? kGoal : kFloor;
  for (int b : p.boxes) out[b / kColumns][b % kColumns] = maze.Goal(b) ? kBoxOnGoal : kBox;
  if (p.player >= 0) out[p.player / kColumns][p.player % kColumns] = maze.Goal(p.player) ? 6 : 5;
  return out;
}

Solution Solve(const Layer& level, std::size_t maxPositions) {
  const Maze maze(level);
  const Position start = StartOf(level);
  Solution result;
  if (start.player < 0) return result;
  if (start.boxes.size() > static_cast<size_t>(kMaxBoxes)) {
    result.status = Solution::Status::TooLarge;
    return result;
  }
  // Each position found, with the one it came from and the push that led to it.
  struct Node {
    Key key;
    int parent;
    int box, dir;
  };
  std::vector<Node> nodes;
  std::unordered_map<Key, int, KeyHash> seen;
  // Records a position only the first time its key is seen, and returns whether it was new.
  const auto add = [&](const std::vector<int>& boxes, int player, int parent, int box, int dir) {
    const Key key = KeyOf(boxes, FirstCell(Reach(maze, BoxSet(boxes), player)));
    if (!seen.emplace(key, static_cast<int>(nodes.size())).second) return false;
    nodes.push_back({key, parent, box, dir});
    return true;
  };
  add(start.boxes, start.player, -1, -1, -1);
  // A start that is already solved gives Solved with 0 pushes and no moves.
  int solved = AllOnGoals(maze, start.boxes) ? 0 : -1;
  for (size_t i = 0; i < nodes.size() && solved < 0; ++i) {
    // Checked before each expansion, so nodes may exceed maxPositions by one position's pushes.
    if (nodes.size() > maxPositions) {
      result.status = Solution::Status::TooLarge;
      result.positions = nodes.size();
      return result;
    }
    const std::vector<int> boxes = BoxesOf(nodes[i].key);
    const Cells boxSet = BoxSet(boxes);
    const Cells reach = Reach(maze, boxSet, nodes[i].key[kMaxBoxes]);
    for (size_t b = 0; b < boxes.size() && solved < 0; ++b)
      for (int d = 0; d < 4 && solved < 0; ++d) {
        // Pushing box b in direction d needs the player able to reach `from`, behind the box, and
        // needs `to` live and free of boxes.
        const int from = Maze::Step(boxes[b], kOpposite[d]), to = Maze::Step(boxes[b], d);
        if (from < 0 || !reach.test(static_cast<size_t>(from)) || !maze.Live(to) || boxSet.test(static_cast<size_t>(to)))
          continue;
        std::vector<int> next = boxes;
        next[b] = to;
        Cells nextSet = boxSet;
        nextSet.reset(static_cast<size_t>(boxes[b])).set(static_cast<size_t>(to));
        if (Frozen(maze, nextSet, to)) continue;
        // The player ends on the box's old cell. Testing for the goal on adding stops at the first
        // solved position, which, breadth first, has the fewest pushes.
        if (add(next, boxes[b], static_cast<int>(i), boxes[b], d) && AllOnGoals(maze, next))
          solved = static_cast<int>(nodes.size()) - 1;
      }
  }
  result.positions = nodes.size();
  if (solved < 0) return result;
  // The pushes from the start, then the player's walk before each.
  std::vector<std::pair<int, int>> pushes;
  // Following parents gives the pushes newest first.
  for (int n = solved; nodes[static_cast<size_t>(n)].parent >= 0; n = nodes[static_cast<size_t>(n)].parent)
    pushes.emplace_back(nodes[static_cast<size_t>(n)].box, nodes[static_cast<size_t>(n)].dir);
  std::reverse(pushes.begin(), pushes.end());
  Cells boxes = BoxSet(start.boxes);
  int player = start.player;
  for (auto [box, d] : pushes) {
    // Replay: walk to the cell behind the box in move letters, push with the upper-case letter,
    // then move the box. The walks are shortest for these pushes, not over every solution.
    result.moves += Walk(maze, boxes, player, Maze::Step(box, kOpposite[d]));
    result.moves += static_cast<char>(kMoveLetters[d] - 'a' + 'A');
    boxes.reset(static_cast<size_t>(box)).set(static_cast<size_t>(Maze::Step(box, d)));
    player = box;
  }
  result.status = Solution::Status::Solved;
  result.pushes = static_cast<int>(pushes.size());
  return result;
}

Deepest DeepestPositions(const Layer& level, std::size_t maxPositions) {
  const Maze maze(level);
  const std::vector<int>& goals = maze.Goals();
  Deepest deepest;
  // No goals, or more than a Key holds, leaves `deepest` as constructed.
  if (goals.empty() || goals.size() > static_cast<size_t>(kMaxBoxes)) return deepest;
  std::unordered_map<Key, int, KeyHash> seen;
  std::vector<std::pair<Key, int>> layer;  // positions with their player's cell
  const auto add = [&](std::vector<std::pair<Key, int>>& into, const std::vector<int>& boxes, int player) {
    const Cells area = Reach(maze, BoxSet(boxes), player);
    // seen spans all layers, so each position stays at its fewest pulls from a solved position.
    if (seen.emplace(KeyOf(boxes, FirstCell(area)), 0).second) into.emplace_back(KeyOf(boxes, FirstCell(area)), player);
  };
  // Every solved position: the boxes on the goals, the player in any area left.
  const Cells onGoals = BoxSet(goals);
  // Seeds in one player area share a key, so each area gives one solved position.
  for (int cell = 0; cell < kCells; ++cell)
    if (maze.Open(cell) && !onGoals.test(static_cast<size_t>(cell))) add(layer, goals, cell);
  for (int depth = 0; !layer.empty(); ++depth) {
    // Each layer replaces the last, so the final non-empty layer remains.
    deepest.depth = depth;
    deepest.positions.clear();
    for (const auto& [key, player] : layer) deepest.positions.push_back({BoxesOf(key), player});
    std::vector<std::pair<Key, int>> next;
    // A pull: the player beside a box steps away from it and the box follows.
    for (const auto& [key, player] : layer) {
      // Past the bound, expansion stops. The partly built next layer is still recorded on the next
      // round, and the search then ends with nothing more added.
      if (seen.size() > maxPositions) break;
      const std::vector<int> boxes = BoxesOf(key);
      const Cells boxSet = BoxSet(boxes);
      const Cells reach = Reach(maze, boxSet, player);
      for (size_t b = 0; b < boxes.size(); ++b)
        for (int d = 0; d < 4; ++d) {
          // A pull in direction d: the player, able to reach `stand` beside the box, steps on to
          // `back`, which must be open and free, and the box takes `stand`.
          const int stand = Maze::Step(boxes[b], d), back = stand < 0 ? -1 : Maze::Step(stand, d);
          if (stand < 0 || !reach.test(static_cast<size_t>(stand)) || !maze.Open(back) ||
              boxSet.test(static_cast<size_t>(back)))
            continue;
          std::vector<int> moved = boxes;
          moved[b] = stand;
          add(next, moved, back);
        }
    }
    layer = std::move(next);
  }
  return deepest;
}

}  // namespace lumadi::sokoban
