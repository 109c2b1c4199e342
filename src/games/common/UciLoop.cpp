/*
 * Reads UCI-style commands line by line from a stream, drives a UciEngine through them and writes
 * replies to another stream. A search runs on one background thread at a time. Every command that
 * touches the engine first joins that thread, raising a shared atomic stop flag when needed, so
 * the engine is never used from two threads at once. All output, from the loop and from the
 * search's info lines, goes through one mutex-guarded writer.
 */
#include "UciLoop.h"

#include <atomic>
#include <istream>
#include <limits>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

namespace lumadi {
namespace {

// Scans every remaining word. depth, movetime and nodes take the next word as a number and keep it
// only when it is positive; a word that is not a number fails the stream and ends the scan. Depth
// is capped at 64, so "depth 200" gives 64.
GoRequest ParseGo(std::istringstream& words) {
  GoRequest go;
  std::string word;
  while (words >> word) {
    long long value = 0;
    if (word == "infinite") go.infinite = true;
    else if ((word == "depth" || word == "movetime" || word == "nodes") && words >> value && value > 0) {
      if (word == "depth") go.depth = static_cast<int>(std::min<long long>(value, 64));
      else if (word == "movetime") go.movetime = value;
      else go.nodes = static_cast<std::uint64_t>(value);
    }
  }
  return go;
}

// Depth and infinite leave both limits open: the maximum node count and 24 hours. A node count or
// move time, when given, narrows only its own limit.
SearchLimits LimitsOf(const GoRequest& go, const UciEngine& engine) {
  if (go.plain()) return engine.ReplyLimits();
  SearchLimits limits{std::numeric_limits<std::uint64_t>::max(), std::chrono::hours(24)};
  if (go.nodes) limits.maxNodes = go.nodes;
  if (go.movetime >= 0) limits.maxTime = std::chrono::milliseconds(go.movetime);
  return limits;
}

}  // namespace

int RunUci(std::istream& in, std::ostream& out, UciEngine& engine) {
  // say is shared with the search thread, so the lock keeps lines whole, and the flush lets a
  // reader see each reply at once.
  std::mutex outMutex;
  auto say = [&](const std::string& line) {
    std::lock_guard lock(outMutex);
    out << line << '\n' << std::flush;
  };
  std::thread search;
  std::atomic<bool> stop{false};
  bool infinite = false;
  // With no search running this does nothing.
  auto finish = [&](bool stopIt) {
    if (!search.joinable()) return;
    if (stopIt) stop.store(true);
    search.join();
  };
  engine.SetStart();
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string cmd;
    if (!(words >> cmd)) continue;
    if (cmd == "uci") {
      say("id name " + engine.Name());
      say("id author Lumadi");
      say("uciok");
    } else if (cmd == "isready") {
      say("readyok");
    } else if (cmd == "ucinewgame") {
      finish(true);
      engine.SetStart();
    } else if (cmd == "position") {
      finish(true);
      std::string word, fen;
      words >> word;
      if (word == "startpos") {
        engine.SetStart();
        words >> word;
      } else if (word == "fen") {
        while (words >> word && word != "moves") fen += (fen.empty() ? "" : " ") + word;
        if (!engine.SetFen(fen)) {
          say("info string bad position " + fen);
          engine.SetStart();
          continue;
        }
      } else {
        say("info string bad position");
        continue;
      }
      // Moves are applied in order until the first one the engine rejects; the moves before it
      // stay played.
      if (word == "moves")
        while (words >> word)
          if (!engine.PlayMoveText(word)) {
            say("info string illegal move " + word);
            break;
          }
    } else if (cmd == "go") {
      finish(true);
      const GoRequest go = ParseGo(words);
      infinite = go.infinite;
      // The flag is cleared only after the previous search is joined, so the new search never
      // starts already stopped.
      stop.store(false);
      // go is captured by value and everything else by reference; every way out of the loop joins
      // this thread first.
      search = std::thread([&, go] {
        SearchControl control(LimitsOf(go, engine), &stop);
        const std::string best = engine.Search(go, control, say);
        say("bestmove " + (best.empty() ? std::string("(none)") : best));
      });
    } else if (cmd == "stop") {
      finish(true);
    } else if (cmd == "perft") {
      finish(true);
      int depth = 0;
      words >> depth;
      std::uint64_t total = 0;
      // A depth that is missing or below 1 is run as 1.
      for (const auto& [move, count] : engine.PerftDivide(std::max(depth, 1))) {
        say(move + ": " + std::to_string(count));
        total += count;
      }
      say("");
      say("Nodes searched: " + std::to_string(total));
    } else if (cmd == "quit") {
      finish(true);
      return 0;
    } else if (cmd != "setoption" && cmd != "debug") {
      say("info string unknown command " + cmd);
    }
  }
  finish(infinite);
  return 0;
}

}  // namespace lumadi
