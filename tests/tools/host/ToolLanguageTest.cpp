// The shipped language files hold every text the tools compose, with as many
// placeholders as the tools pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DivisibilityTools.h"
#include "FractionTools.h"
#include "IniFile.h"
#include "TempDir.h"
#include "ToolText.h"
#include "UntIniLanguage.h"

#include <fstream>

using namespace lumadi;

namespace {
// One text a tool reads: its INI section, its key, and how many %d placeholders the tools fill in
// it.
struct Key { const char* section; const char* key; int args; };
const Key kToolKeys[] = {
    {"XiaoXue05", "ShiStr", 0}, {"XiaoXue05", "BuShiStr", 0}, {"XiaoXue05", "KeYiZhengChu", 0},
    {"XiaoXue05", "BuKeYiZhengChu", 0}, {"XiaoXue05", "ZXGongBeiShuShi01", 2}, {"XiaoXue05", "LiangShuChengJi", 2},
    {"XiaoXue05", "GongYinShuShi03", 2}, {"XiaoXue05", "ZXGongBeiShuShi", 2}, {"XiaoXue05", "LiangFenShuFenMuGB", 3},
    {"XiaoXue05", "FenShiTongFen", 8}, {"XiaoXue05", "TongFenMuXiangJia", 0}, {"XiaoXue05", "TongFenMuXiangJian", 0},
    {"XiaoXue05", "FenZiWeiLing", 0}, {"XiaoXue05", "DeShuFongYueShu", 0}, {"XiaoXue05", "YueFenDe", 0},
    {"XiaoXue05", "FenMuGongBeiShu", 3}, {"XiaoXue05", "FenShiTongFenWei", 0}, {"XiaoXue05", "TongFenMuXiangJia1", 0},
    {"XiaoXue05", "TongFenMuXiangJian1", 0}, {"XiaoXue05", "JianFaError", 0}, {"XiaoXue06", "ZuiDaGongYueShu", 3},
    {"XiaoXue06", "LiangShuYueFenDe", 0}, {"XiaoXue06", "FenZiLiangShuXiangChengDe", 0}, {"XiaoXue06", "JiDaAn", 0},
    {"frameZhiShuHeHeShu", "isZhiShu", 0}, {"frameZhiShuHeHeShu", "isHeShu", 0},
    {"frameZhiShuHeHeShu", "isFeiZhiFeiHe", 0},
};

// Counts non-overlapping "%d" matches, resuming two characters after each one, so "%%d" counts as
// one and "%5d" as none.
int Placeholders(const std::string& text) {
  int n = 0;
  for (size_t at = text.find("%d"); at != std::string::npos; at = text.find("%d", at + 2)) ++n;
  return n;
}
}  // namespace

TEST(ToolLanguage, EveryLanguageHasEveryToolText) {
  // Each id must name a folder under assets/Language in the source tree that holds a Language.ini.
  for (const char* id : {"2052", "1028", "1033"}) {
    auto file = IniFile::load(std::filesystem::path(LUMADI_SOURCE_DIR) / "assets/Language" / id / "Language.ini");
    for (const Key& k : kToolKeys) {
      auto text = file.value(k.section, k.key);
      // ASSERT stops at the first missing key, because the two checks below dereference text.
      ASSERT_TRUE(text.has_value()) << id << " " << k.section << "." << k.key;
      EXPECT_FALSE(text->empty()) << id << " " << k.key;
      // A count that differs from what the tools pass would leave a placeholder unfilled or drop
      // an argument.
      EXPECT_EQ(Placeholders(*text), k.args) << id << " " << k.key << ": " << *text;
    }
  }
}

TEST(ToolLanguage, SimplifiedChineseLinesReadWhole) {
  TempDir dir;
  // LangID selects the Language/2052 folder below the assets root given as the second argument.
  std::ofstream(dir / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
  TMyIniLanguage language(dir / "ParamConfig.ini", std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
  // The language pointer is global and points at this local object, so it is cleared before the
  // object goes out of scope.
  SetLanguage(&language);
  auto lcm = tools::LeastCommonMultiple(12, 18);
  EXPECT_EQ(lcm.hint, "12和18的最小公倍数是：");
  // Result lines alternate with single-space spacer lines; 216 = 12×18, the greatest common factor
  // is 6, and 216÷6 = 36.
  EXPECT_THAT(lcm.lines, ::testing::ElementsAre("12和18的积：12×18=216", " ", "12和18的最大公因数：6", " ",
                                                "12和18的最小公倍数 = 两数的积 ÷ 最大公因数：216÷6=36."));
  EXPECT_EQ(tools::PrimeVerdict(3), "质数(素数)");
  EXPECT_EQ(tools::PrimeVerdict(1), "既不是质数也不是合数");
  EXPECT_EQ(tools::IsFactorOf(3, 12).line, "12÷3=4   能整除");
  SetLanguage(nullptr);
}

TEST(ToolLanguage, EnglishLeadInsKeepTheirBlank) {
  TempDir dir;
  std::ofstream(dir / "ParamConfig.ini") << "[Language]\nLangID=1033\n";
  TMyIniLanguage language(dir / "ParamConfig.ini", std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
  SetLanguage(&language);
  EXPECT_EQ(tools::FractionTimesFraction(3, 7, 2, 5).lines.back(), "So the answer is\u00a06/35");
  SetLanguage(nullptr);
}
