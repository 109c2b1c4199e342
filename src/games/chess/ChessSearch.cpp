/*
 * Picks the computer's move by iterative deepening. Think builds one Searcher on its own copy of
 * the position and asks it for depth 1, 2 and so on up to maxDepth, keeping the last depth that
 * finished. Each depth is a negamax alpha-beta search with a check extension that ends in a
 * capture search. Moves are ordered with the previous principal variation first, then promotions
 * and captures, then a history table that persists across depths. Evaluate adds material, square
 * tables prepared once from the root position, and pawn and rook-file terms, and scores from the
 * side to move.
 */
#include "ChessSearch.h"

#include <cstring>

namespace lumadi::chess {
namespace {

constexpr int kPieceValue[6] = {100, 300, 300, 500, 900, 10000};

// From white's side, rank 8 first; black reads the square mirrored (sq ^ 56).
constexpr int kPawnTable[64] = {0, 0,  0,  0,   0,   0,  0,  0,  5, 10, 15, 20, 20, 15, 10, 5,
                                4, 8,  12, 16,  16,  12, 8,  4,  3, 6,  9,  12, 12, 9,  6,  3,
                                2, 4,  6,  8,   8,   6,  4,  2,  1, 2,  3,  4,  4,  3,  2,  1,
                                0, 0,  0,  -20, -20, 0,  0,  0,  0, 0,  0,  0,  0,  0,  0,  0};
constexpr int kMinorTable[64] = {-10, -10, -10, -10, -10, -10, -10, -10, -10, 0,   0,   0,   0,   0,   0,   -10,
                                 -10, 0,   5,   5,   5,   5,   0,   -10, -10, 0,   5,   10,  10,  5,   0,   -10,
                                 -10, 0,   5,   10,  10,  5,   0,   -10, -10, 0,   5,   5,   5,   5,   0,   -10,
                                 -10, 0,   0,   0,   0,   0,   0,   -10, -20, -20, -20, -20, -20, -20, -20, -20};
constexpr int kKingMiddleTable[64] = {-40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40,
                                      -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40,
                                      -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40, -40,
                                      -40, -40, -40, -40, -40, -40, -40, -40, -40, -20, -20, -20, -20,
                                      -20, -20, -20, -20, -10, 0,   10,  -20, 0,   -20, 10,  0};
constexpr int kKingEndTable[64] = {-5, -5, -5, -5, -5, -5, -5, -5, -5, 0,  0,  0,  0,  0,  0,  -5,
                                   -5, 0,  5,  5,  5,  5,  0,  -5, -5, 0,  5,  10, 10, 5,  0,  -5,
                                   -5, 0,  5,  10, 10, 5,  0,  -5, -5, 0,  5,  5,  5,  5,  0,  -5,
                                   -5, 0,  0,  0,  0,  0,  0,  -5, -5, -5, -5, -5, -5, -5, -5, -5};

// Pawn shelter in front of a castled king: 5 on rank 4, 10 on rank 3, 20 on rank 2.
int Shelter(int sq, bool kingSide) {
  // v arrives already mirrored for black; for example v = 54 (g2) gives file 6 and rank 2, which
  // is worth 20 for a king-side king.
  const int file = sq % 8, rank = 8 - sq / 8;
  const bool onFiles = kingSide ? file >= 5 : file <= 2;
  if (!onFiles) return 0;
  return rank == 4 ? 5 : rank == 3 ? 10 : rank == 2 ? 20 : 0;
}

constexpr int kMaxPly = 64;
constexpr int kMate = 10000;

class Searcher {
 public:
  Searcher(const Position& pos, SearchControl& control)
      : pos_(pos), control_(control), tables_(PrepareEvaluation(pos)) {
    std::memset(history_, 0, sizeof history_);
  }

  // One full depth; false when the control stopped it.
  bool SearchRoot(int depth, int& score) {
    followPv_ = true;
    score = Search(-kMate, kMate, depth);
    // A stopped depth leaves prevPv_ untouched, so Think keeps the last finished answer.
    if (control_.stopped()) return false;
    prevPvLength_ = pvLength_[0];
    for (int j = 0; j < prevPvLength_; ++j) prevPv_[j] = pv_[0][j];
    return true;
  }
  std::optional<Move> PvMove() const {
    if (pvLength_[0] > 0) return pv_[0][0];
    return std::nullopt;
  }
  std::optional<Move> RootBest() const { return rootBest_; }
  std::optional<Move> FirstLegal() {
    const auto legal = pos_.LegalMoves();
    if (legal.empty()) return std::nullopt;
    return legal.front();
  }

 private:
  int Search(int alpha, int beta, int depth) {
    if (depth == 0) return Capture(alpha, beta);
    if (control_.node()) return 0;
    // Marks an empty line at this ply until some move raises alpha.
    pvLength_[ply_] = ply_;
    // At kMaxPly - 1 the static score is returned, so the pv_ rows and pvLength_ never overrun.
    if (ply_ >= kMaxPly - 1) return Evaluate(pos_, tables_);
    const bool check = pos_.InCheck(pos_.side);
    // In check the depth grows by one, so forced replies do not use up depth.
    if (check) ++depth;
    Move moves[kMaxMoves];
    int scores[kMaxMoves];
    const int n = pos_.Generate(moves);
    bool any = false;
    alpha = TryMoves(moves, scores, n, alpha, beta, depth, any);
    // With no legal move it is mate or stalemate. Mate scores ply_ - kMate, so mated at ply 3
    // gives -9997 and at ply 5 gives -9995, and the winning side prefers the nearer mate.
    if (!any) return check ? ply_ - kMate : 0;
    if (pos_.fifty >= 100) return 0;
    return alpha;
  }

  int Capture(int alpha, int beta) {
    if (control_.node()) return 0;
    pvLength_[ply_] = ply_;
    if (ply_ >= kMaxPly - 1) return Evaluate(pos_, tables_);
    const bool check = pos_.InCheck(pos_.side);
    // Stand pat: when not in check the side may decline every capture, so the static score is a
    // lower bound. In check all moves are generated and no stand pat is taken.
    if (!check) {
      const int standPat = Evaluate(pos_, tables_);
      if (standPat >= beta) return beta;
      if (standPat > alpha) alpha = standPat;
    }
    Move moves[kMaxMoves];
    int scores[kMaxMoves];
    const int n = pos_.Generate(moves, !check);
    bool any = false;
    alpha = TryMoves(moves, scores, n, alpha, beta, 0, any);
    if (check && !any) return ply_ - kMate;
    return alpha;
  }

  // The move loop of both searches: depth 0 is the capture search.
  int TryMoves(Move* moves, int* scores, int n, int alpha, int beta, int depth, bool& any) {
    ScoreMoves(moves, scores, n);
    for (int i = 0; i < n; ++i) {
      PickBest(moves, scores, i, n);
      if (!pos_.MakeMove(moves[i])) continue;
      any = true;
      ++ply_;
      const int x = depth > 0 ? -Search(-beta, -alpha, depth - 1) : -Capture(-beta, -alpha);
      --ply_;
      pos_.TakeBack();
      if (control_.stopped()) return alpha;
      if (x > alpha) {
        // History grows by the remaining depth for each move that raises alpha, cutoffs included;
        // the capture search adds 0.
        history_[moves[i].from][moves[i].to] += depth;
        if (x >= beta) return beta;
        alpha = x;
        // Triangular line: row ply_ takes this move and then copies the child's line from row
        // ply_+1.
        pv_[ply_][ply_] = moves[i];
        for (int j = ply_ + 1; j < pvLength_[ply_ + 1]; ++j) pv_[ply_][j] = pv_[ply_ + 1][j];
        pvLength_[ply_] = pvLength_[ply_ + 1];
        // rootBest_ keeps the best root move even from a depth that was stopped partway.
        if (ply_ == 0) rootBest_ = moves[i];
      }
    }
    return alpha;
  }

  void ScoreMoves(const Move* moves, int* scores, int n) {
    for (int i = 0; i < n; ++i) {
      const Move& m = moves[i];
      if (m.bits & kPromotion) scores[i] = 1'000'000 + 10 * m.promote;
      else if (m.bits & kCapture) {
        const int victim = (m.bits & kEnPassant) ? static_cast<int>(kPawn) : pos_.piece[m.to];
        // Most valuable victim first, then cheapest attacker: pawn takes queen scores 1,000,040
        // and queen takes pawn scores 999,996.
        scores[i] = 1'000'000 + 10 * victim - pos_.piece[m.from];
      } else scores[i] = history_[m.from][m.to];
    }
    // While the previous principal variation is followed, its move first.
    if (!followPv_) return;
    followPv_ = false;
    // followPv_ stays true only while each ply finds the previous line's move, and its bonus of
    // 2,500,000 puts that move ahead of every capture.
    if (ply_ >= prevPvLength_) return;
    for (int i = 0; i < n; ++i)
      if (moves[i] == prevPv_[ply_]) {
        followPv_ = true;
        scores[i] += 2'500'000;
        return;
      }
  }

  // One selection step per move tried, so after a cutoff the rest are never sorted.
  static void PickBest(Move* moves, int* scores, int from, int n) {
    int best = from;
    for (int j = from + 1; j < n; ++j)
      if (scores[j] > scores[best]) best = j;
    std::swap(moves[from], moves[best]);
    std::swap(scores[from], scores[best]);
  }

  Position pos_;
  SearchControl& control_;
  PreparedTables tables_;
  int history_[64][64];
  Move pv_[kMaxPly][kMaxPly];
  int pvLength_[kMaxPly] = {};
  // The principal variation of the last completed depth, followed first.
  Move prevPv_[kMaxPly];
  int prevPvLength_ = 0;
  int ply_ = 0;
  bool followPv_ = false;
  std::optional<Move> rootBest_;
};

}  // namespace

PreparedTables PrepareEvaluation(const Position& pos) {
  PreparedTables t;
  // Opponent material of 1400 or less in these pieces (a queen and a rook, say) switches the king
  // to the endgame table.
  int officers[2] = {0, 0};  // knights, bishops, rooks and queens
  for (int sq = 0; sq < 64; ++sq)
    if (pos.piece[sq] >= kKnight && pos.piece[sq] <= kQueen) officers[pos.colour[sq]] += kPieceValue[pos.piece[sq]];
  for (int s = 0; s < 2; ++s) {
    const int king = pos.King(s);
    const int kingFile = king % 8;
    for (int sq = 0; sq < 64; ++sq) {
      const int v = s == kWhite ? sq : sq ^ 56;  // the square seen from white's side
      int pawn = kPawnTable[v];
      // Shelter bonuses go to pawns on the wing of the king's root file: files f to h, or a to c.
      if (kingFile >= 5) pawn += Shelter(v, true);
      else if (kingFile <= 2) pawn += Shelter(v, false);
      t.value[s][kPawn][sq] = kPieceValue[kPawn] + pawn;
      t.value[s][kKnight][sq] = kPieceValue[kKnight] + kMinorTable[v];
      t.value[s][kBishop][sq] = kPieceValue[kBishop] + kMinorTable[v];
      t.value[s][kRook][sq] = kPieceValue[kRook];
      t.value[s][kQueen][sq] = kPieceValue[kQueen];
      t.value[s][kKing][sq] = officers[1 - s] <= 1400 ? kKingEndTable[v] : kKingMiddleTable[v];
    }
  }
  return t;
}

int Evaluate(const Position& pos, const PreparedTables& t) {
  // Files are shifted by one, so f-1 and f+1 always stay in range.
  int pawns[2][10] = {};  // per file, with an empty file on either side
  for (int sq = 0; sq < 64; ++sq)
    if (pos.piece[sq] == kPawn) ++pawns[pos.colour[sq]][sq % 8 + 1];
  int sum[2] = {0, 0};
  for (int sq = 0; sq < 64; ++sq) {
    const int p = pos.piece[sq];
    if (p == kEmpty) continue;
    const int s = pos.colour[sq], o = 1 - s;
    const int f = sq % 8 + 1;
    const int value = t.value[s][p][sq];
    sum[s] += value;
    if (p == kPawn) {
      // Doubled pawns: -5 for each pawn on a file holding more than one of its own.
      if (pawns[s][f] > 1) sum[s] -= 5;
      // An isolated pawn costs 30, or 20 when an enemy pawn shares its file.
      if (pawns[s][f - 1] == 0 && pawns[s][f + 1] == 0) sum[s] -= pawns[o][f] == 0 ? 30 : 20;
      // With no enemy pawn on its file or either neighbour, the pawn adds twice its table value
      // again.
      if (pawns[o][f - 1] == 0 && pawns[o][f] == 0 && pawns[o][f + 1] == 0) sum[s] += 2 * value;
    } else if (p == kRook && pawns[s][f] == 0) {
      // A rook on a file without its own pawns gains 15 if the file has no enemy pawns either,
      // otherwise 10.
      sum[s] += pawns[o][f] == 0 ? 15 : 10;
    }
  }
  return sum[pos.side] - sum[pos.xside];
}

ThinkResult Think(const Position& pos, SearchControl& control, int maxDepth, const DepthReport& report) {
  Searcher searcher(pos, control);
  ThinkResult result;
  // The Searcher is reused across depths, so history and the previous line carry over.
  for (int depth = 1; depth <= maxDepth; ++depth) {
    int score = 0;
    if (!searcher.SearchRoot(depth, score)) break;
    result.move = searcher.PvMove();
    result.score = score;
    result.depth = depth;
    if (report) report(result, control.nodes());
  }
  // If no depth finished, the move falls back to a stopped depth's best root move and then to the
  // first legal move. With no legal move at all it stays empty.
  if (!result.move) result.move = searcher.RootBest();
  if (!result.move) result.move = searcher.FirstLegal();
  return result;
}

SearchLimits ReplyLimits() { return {2'000'000, std::chrono::milliseconds(5'000)}; }

}  // namespace lumadi::chess
