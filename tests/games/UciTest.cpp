#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ChessUci.h"
#include "UciLoop.h"
#include "XiangQiUci.h"

using namespace lumadi;

namespace {

std::string Session(UciEngine& engine, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(RunUci(in, out, engine), 0);
  return out.str();
}

bool Has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

}  // namespace

TEST(UciXiangQi, HandshakeAndPerft) {
  xiangqi::XiangQiUci engine;
  const std::string out = Session(engine, "uci\nisready\nposition startpos moves h2e2\nperft 2\nquit\nperft 1\n");
  EXPECT_TRUE(Has(out, "id name Lumadi xiangqi\n"));
  EXPECT_TRUE(Has(out, "uciok\n"));
  EXPECT_TRUE(Has(out, "readyok\n"));
  EXPECT_TRUE(Has(out, "h9g7: "));  // a reply of black's knight
  EXPECT_TRUE(Has(out, "Nodes searched: 1564\n")) << out;
  EXPECT_EQ(out.find("Nodes searched", out.find("Nodes searched") + 1), std::string::npos);  // nothing after quit
}

TEST(UciXiangQi, PositionsAndSearch) {
  xiangqi::XiangQiUci engine;
  // Red leaves black without a move at once (mate or stalemate, both won):
  // found at depth 2, so the deepening stops there.
  std::string out = Session(engine, "position fen 4k4/R8/9/9/9/9/9/9/9/1R3K3 w - - 0 1\ngo depth 5\n");
  EXPECT_TRUE(Has(out, "info depth 1 ")) << out;
  EXPECT_TRUE(Has(out, "info depth 2 score cp 9999 ")) << out;
  EXPECT_FALSE(Has(out, "info depth 3 ")) << out;

  // An illegal move stops the list; the moves before it stand.
  out = Session(engine, "position startpos moves h2e2 h9g7 h2h3\nperft 1\n");
  EXPECT_TRUE(Has(out, "info string illegal move h2h3\n"));
  EXPECT_TRUE(Has(out, "Nodes searched: 35\n")) << out;  // red to move after h2e2 h9g7 (fairy-stockfish agrees)

  out = Session(engine, "position fen 9/9/9 w\nposition fen 3k5/R8/4R4/9/9/9/9/9/9/4K4 b\ngo depth 2\n");
  EXPECT_TRUE(Has(out, "info string bad position 9/9/9 w\n"));
  EXPECT_TRUE(Has(out, "bestmove (none)\n")) << out;

  // "stop" ends an infinite search at once with a legal move; so does the
  // end of the input.
  out = Session(engine, "position startpos\ngo infinite\nstop\nisready\n");
  EXPECT_TRUE(Has(out, "bestmove ")) << out;
  EXPECT_LT(out.find("bestmove"), out.find("readyok"));
  out = Session(engine, "position startpos\ngo infinite\n");
  EXPECT_TRUE(Has(out, "bestmove ")) << out;
  out = Session(engine, "position startpos\ngo nodes 5000\n");
  EXPECT_TRUE(Has(out, "bestmove ")) << out;
  EXPECT_TRUE(Has(Session(engine, "frobnicate\n"), "info string unknown command frobnicate\n"));
}

TEST(UciChess, MovesPromotionAndSearch) {
  chess::ChessUci engine;
  std::string out = Session(engine, "uci\nposition startpos moves e2e4 e7e5 g1f3\nperft 1\n");
  EXPECT_TRUE(Has(out, "id name Lumadi chess\n"));
  EXPECT_TRUE(Has(out, "b8c6: 1\n"));
  EXPECT_TRUE(Has(out, "Nodes searched: 29\n")) << out;

  // A promotion needs its letter; a letter where none belongs is refused.
  out = Session(engine, "position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8\n"
                        "position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n e8d7\nperft 1\n"
                        "position startpos moves e2e4q\n");
  EXPECT_TRUE(Has(out, "info string illegal move a7a8\n"));
  EXPECT_TRUE(Has(out, "Nodes searched: 7\n")) << out;  // the new knight 2, the king 5
  EXPECT_TRUE(Has(out, "info string illegal move e2e4q\n"));

  out = Session(engine, "position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\ngo\n");
  EXPECT_TRUE(Has(out, "info depth 1 score cp 9999 ")) << out;
  EXPECT_TRUE(Has(out, "bestmove a1a8\n")) << out;
  out = Session(engine, "position fen rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3\ngo depth 2\n");
  EXPECT_TRUE(Has(out, "bestmove (none)\n")) << out;
}
