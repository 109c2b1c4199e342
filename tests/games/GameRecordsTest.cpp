/*
 * Tests RecordBoard, which keeps one best entry per level in an INI section. pointsBoard sets up
 * two levels, each mapping a label to its score, name and date keys; the hard level has an empty
 * date key and so keeps no date. The tests cover a save, load and reset round trip that leaves
 * other keys in place, a strictly-better rule in either direction, and how typed names are cleaned
 * before they are stored.
 */
#include <gtest/gtest.h>

#include "GameRecords.h"
#include "IniFile.h"
#include "TempDir.h"

using namespace lumadi;

namespace {
// A board where more is better, as a points game keeps it.
RecordBoard pointsBoard() {
  RecordBoard::Rules r;
  r.section = "Points";
  // The hard level's date key is empty, so its date is never written or read.
  r.levels = {{"简单级：", "EasyScore", "EasyName", "EasyDate"}, {"困难级：", "HardScore", "HardName", ""}};
  r.emptyScore = 0;
  r.maxScore = 1'000'000;
  return RecordBoard(r);
}
}  // namespace

TEST(GameRecords, ReadWriteResetKeepOtherKeys) {
  TempDir dir;
  const auto file = dir / "ParamConfig.ini";
  // Besides the records, the file holds an unrelated section and key that must survive; the stored
  // -4 still loads as an empty entry.
  ASSERT_TRUE(WriteFileAtomically(file, "[Other]\nA=1\n[Points]\nLevelChoice=2\nEasyScore=-4\n"));
  // Both file paths are set to the same file.
  const SettingsFiles files{file, file};
  const RecordBoard board = pointsBoard();
  EXPECT_EQ(board.load(files), (std::vector<RecordEntry>{board.empty(), board.empty()}));

  ASSERT_TRUE(board.save(files, 1, {"小明", 900, "2026-01-02"}));   // this level keeps no date
  ASSERT_TRUE(board.save(files, 0, {"小红", 450, "2026-01-03"}));
  // The return value is ignored; only the loaded entries below show that nothing changed.
  board.save(files, 2, {"x", 1, ""});                                 // no such level: nothing written
  EXPECT_EQ(board.load(files),
            (std::vector<RecordEntry>{{"小红", 450, "2026-01-03"}, {"小明", 900, ""}}));

  ASSERT_TRUE(board.reset(files));
  EXPECT_EQ(board.load(files), (std::vector<RecordEntry>{board.empty(), board.empty()}));
  const IniFile ini = IniFile::load(file);
  EXPECT_EQ(ini.readInteger("Other", "A", 0), 1);
  EXPECT_EQ(ini.readInteger("Points", "LevelChoice", 0), 2);
  // The reset removed EasyDate, so the default comes back.
  EXPECT_EQ(ini.readString("Points", "EasyDate", "gone"), "gone");   // a reset clears the date
}

TEST(GameRecords, BeatsOnlyWhenStrictlyBetter) {
  const RecordBoard points = pointsBoard();
  EXPECT_TRUE(points.beats(51, {"a", 50, ""}));
  // An equal score does not beat the record.
  EXPECT_FALSE(points.beats(50, {"a", 50, ""}));
  RecordBoard::Rules r;
  r.lowerIsBetter = true;
  // With lowerIsBetter, only a smaller value beats the record, and an equal one still does not.
  const RecordBoard times(r);
  EXPECT_TRUE(times.beats(49, {"a", 50, ""}));
  EXPECT_FALSE(times.beats(50, {"a", 50, ""}));
}

TEST(GameRecords, NamesAreCleaned) {
  // Names are trimmed of ASCII and ideographic blanks, stripped of line breaks and broken bytes,
  // and cut to 20 characters (not bytes) with no blank left at the end. An empty result becomes
  // the default name.
  const std::pair<std::string, std::string> cases[] = {
      {"小明", "小明"},
      {"  小明 \t", "小明"},
      {"\xE3\x80\x80小明\xE3\x80\x80", "小明"},                       // ideographic blanks
      {"", "匿名"},
      {" \t ", "匿名"},
      {"a\nb\r\nc=1", "abc=1"},                                       // no line break reaches the file
      {"abc\xFF\xC3", "abc"},                                         // broken bytes dropped
      {std::string(25, 'x'), std::string(20, 'x')},
      {"一二三四五六七八九十一二三四五六七八九十多", "一二三四五六七八九十一二三四五六七八九十"},
      {std::string(19, 'x') + " y", std::string(19, 'x')},            // no blank left at the cut
  };
  for (const auto& [typed, stored] : cases) EXPECT_EQ(RecordBoard::CleanName(typed), stored) << typed;
  // The second argument replaces the default name used for an empty input.
  EXPECT_EQ(RecordBoard::CleanName("", "无名英雄"), "无名英雄");
}
