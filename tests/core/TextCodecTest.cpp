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
