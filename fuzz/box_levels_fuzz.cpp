// The box-pushing level file, records file and the walker.
// Input: a level number byte, a move count byte, then the file's text.
// Properties: a level found is at or below the number asked, reads back the
// same and can be played; writing a level keeps every other section; the
// records read back as written; moves never lose or add a box, the player
// stays one cell and the take-back ring holds at most 89 pushes.
#include <algorithm>
#include <string>

#include "BoxWorld.h"
#include "FuzzCheck.h"

using namespace lumadi::sokoban;

namespace {

Layer Valid() {
  Layer l;
  for (auto& row : l) row.fill(kOutside);
  l[0] = {0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  l[1] = {0, 5, 3, 2, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  l[2] = {0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  return l;
}

int Count(const BoxWorld& w, int lo, int hi) {
  int n = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) n += w.Display(r, c) >= lo && w.Display(r, c) <= hi;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int n = std::max(1, static_cast<int>(data[0]));
  const int moves = data[1];
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  const auto found = FindLevel(text, n);
  if (found) {
    FUZZ_CHECK(found->first >= 1 && found->first <= n);
    FUZZ_CHECK(CheckLevel(found->second) == LevelFault::None);
    FUZZ_CHECK(ParseLevel(ReadSection(text, found->first)) == found->second);
    BoxWorld w;
    w.Load(found->second);
    const int boxes = Count(w, kBox, kBoxOnGoal);
    for (int i = 0; i < moves; ++i) {
      const unsigned char b = static_cast<unsigned char>(text[static_cast<size_t>(i) % text.size()]);
      if (b % 17 == 0) w.TakeBack();
      else w.MoveTo(b % kRows, (b / kRows) % kColumns);
      FUZZ_CHECK(Count(w, kBox, kBoxOnGoal) == boxes);
      FUZZ_CHECK(Count(w, 5, 12) == 1);
      FUZZ_CHECK(w.Display(w.PlayerRow(), w.PlayerColumn()) >= 5);
      FUZZ_CHECK(w.TakeBacks() <= kRingSlots && w.TakeBacks() <= w.Pushes());
    }
  }

  const std::string written = WithLevel(text, n, Valid());
  FUZZ_CHECK(ParseLevel(ReadSection(written, n)) == Valid());
  for (int m : SectionNumbers(text))
    if (m != n) FUZZ_CHECK(ReadSection(written, m) == ReadSection(text, m));

  BoxRecords expected = ParseRecords(text);
  for (auto& [level, record] : expected) record.name = RecordName(record.name);
  FUZZ_CHECK(ParseRecords(RecordsText(expected)) == expected);
  return 0;
}
