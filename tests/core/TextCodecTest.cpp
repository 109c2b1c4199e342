#include "TextCodec.h"

#include <gtest/gtest.h>

using namespace lumadi;

TEST(TextCodec, Utf8ValidationAndGbkRoundTrip) {
  EXPECT_TRUE(IsValidUtf8("abc 米"));
  EXPECT_FALSE(IsValidUtf8("\xC3"));            // truncated
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));        // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));    // surrogate
  std::string gbk = Utf8ToGbk("千克与吨");
  EXPECT_FALSE(IsValidUtf8(gbk));
  EXPECT_EQ(GbkToUtf8(gbk), "千克与吨");
  EXPECT_EQ(DecodeTextFile(gbk), "千克与吨");
  EXPECT_EQ(Utf8Length("3×4÷2=6米"), 8u);
}

TEST(TextCodec, BrokenGbkNeverStops) {
  std::string broken = Utf8ToGbk("米") + "\x81";  // a lead byte without its trail
  EXPECT_EQ(GbkToUtf8(broken), "米\xEF\xBF\xBD");
}

// A character GBK lacks becomes one "?", reported, so the text keeps its
// length and everything around it survives: U+E0020 (F3 A0 80 A0) once became four.
TEST(TextCodec, UnencodableCharactersBecomeOneReportedQuestionMark) {
  struct Case { std::string text, gbkBack; std::size_t replaced; } cases[] = {
      {"\xF3\xA0\x80\xA0", "?", 1},
      {"小\xF3\xA0\x80\xA0明", "小?明", 1},
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80" "a", "??a", 2},   // emoji
      {"\xFF" "a", "?a", 1},                             // not UTF-8 at all
      {"小明", "小明", 0}};
  for (const auto& c : cases) {
    std::size_t replaced = 99;
    std::string back = lumadi::GbkToUtf8(lumadi::Utf8ToGbk(c.text, &replaced));
    EXPECT_EQ(back, c.gbkBack);
    EXPECT_EQ(replaced, c.replaced);
    if (lumadi::IsValidUtf8(c.text)) {
      EXPECT_EQ(lumadi::Utf8Length(back), lumadi::Utf8Length(c.text));
    }
  }
}
