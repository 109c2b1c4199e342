// Grade 3 measurement: the draws keep their rules over many seeds, the
// scripted cases that matter, the unit labels in both styles, and the area
// rectangle's geometry.
#include <gtest/gtest.h>

#include "KindTestSupport.h"

#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "AreaFigure.h"
#include "Dice.h"
#include "Grade3Kinds.h"
#include "TempDir.h"
#include "UnitText.h"
#include "UntIniLanguage.h"

namespace lumadi::practice {
namespace {

using testing::FirstWhere;

// Every test in this file resolves its exercise kind by id from the grade-3 set through
// testing::KindOf with AddGrade3.
const ExerciseKind& Kind(const std::string& id) { return testing::KindOf(AddGrade3, id); }

// This is the number of seeds per draw test. It is also the denominator of the share checks: a
// tolerance of 0.04 over 3000 seeds allows 120 draws either way.
constexpr int kSeeds = 3000;

// Each seed from 1 to kSeeds gets a fresh Rng and Dice, so every instance can be reproduced from
// its seed alone. An ASSERT that fails inside the callback returns only from that call, and the
// loop goes on with the next seed.
void ForSeeds(const ExerciseKind& kind, const std::function<void(const Instance&)>& each) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    each(kind.generate(dice));
  }
}

// Only the first slot that answers reports is filled, so this helper suits kinds with a single
// answer slot. Unlike the oral tests' helper, it calls check directly with an empty context and
// skips normalise.
bool Right(const ExerciseKind& kind, const Instance& inst, const std::string& answer) {
  Entry e;
  e.text[kind.answers(inst).begin()->first] = answer;  // the one slot
  return kind.check(inst, e, {}).right;
}

// This reads a hidden parameter of the draw, such as src, dst or v, by its key.
long long Num(const Instance& i, const std::string& key) { return i.num.at(key); }

// Unit names come from the shipped Simplified Chinese language file.
class Grade3Units : public ::testing::Test {
 protected:
  // The config file is written through a temporary stream, which closes at the end of the
  // statement. That happens before TMyIniLanguage reads it, and the language itself is loaded from
  // the source tree's assets.
  void SetUp() override {
    std::ofstream(dir_ / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<TMyIniLanguage>(dir_ / "ParamConfig.ini",
                                                 std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    SetLanguage(language_.get());
  }
  // The global language is cleared here because language_ is destroyed after TearDown. Clearing it
  // first keeps later tests from seeing a pointer to a destroyed object.
  void TearDown() override { SetLanguage(nullptr); }

 private:
  // dir_ is declared before language_, so it exists when SetUp runs and outlives the language
  // object that read from it.
  TempDir dir_;
  std::unique_ptr<TMyIniLanguage> language_;
};

TEST(Grade3Measure, LengthConversionNeverKeepsItsUnitAndAnswersAreWhole) {
  const ExerciseKind& k = Kind("g3.length_conversion");
  std::set<std::pair<long long, long long>> pairs;
  ForSeeds(k, [&](const Instance& i) {
    long long src = Num(i, "src"), dst = Num(i, "dst"), v = Num(i, "v");
    ASSERT_NE(src, dst);
    pairs.insert({src, dst});
    long long answer = std::stoll(i.expect.at("lblCDDWHS_Num02"));
    // Metre 0 … millimetre 3: each step is a factor of 10.
    long long scale = 1;
    // For src 0 and dst 3, s runs 0, 1, 2, so scale is 1000; for adjacent units it is 10.
    for (long long s = std::min(src, dst); s < std::max(src, dst); ++s) scale *= 10;
    // When src is below dst, the conversion goes to the smaller unit: 7 with a scale of 1000
    // expects 7000. Otherwise the shown value must divide evenly, and the answer is again a single
    // digit from 1 to 9.
    if (src < dst) {
      EXPECT_TRUE(v >= 1 && v <= 9) << v;
      EXPECT_EQ(answer, v * scale);
    } else {
      EXPECT_EQ(v % scale, 0) << v;
      EXPECT_EQ(answer * scale, v);
      EXPECT_TRUE(answer >= 1 && answer <= 9);
    }
    if (src == 3 && dst == 0) {
      EXPECT_TRUE(v % 1000 == 0 && v >= 1000 && v <= 9000) << v;
    }
  });
  // Four units give 4 × 3 = 12 ordered pairs, and all of them must appear within 3000 seeds.
  EXPECT_EQ(pairs.size(), 12u);  // every ordered pair of different units occurs
}

TEST(Grade3Measure, LengthCalculationStaysWithinZeroToHundred) {
  const ExerciseKind& k = Kind("g3.length_calculation");
  ForSeeds(k, [&](const Instance& i) {
    long long r = std::stoll(i.expect.at("lblCDDWJJ_Num03"));
    EXPECT_TRUE(r >= 0 && r <= 100) << r;
    // The first operand and the result are shown in the same unit.
    EXPECT_EQ(i.units.at("lblCDDWJJ01"), i.units.at("lblCDDWJJ03"));
  });
  // With op 1 the minus sign is shown, and a first operand of 0 forces a result of 0, because
  // results never go below zero. A typed "?" is not a number and must be judged wrong.
  Instance zero = FirstWhere(k, [](const Instance& i) { return i.num.at("op") == 1 && i.num.at("a") == 0; });
  EXPECT_EQ(zero.text.at("lblCDDW_FuHao01"), "-");
  EXPECT_TRUE(Right(k, zero, "0"));
  EXPECT_FALSE(Right(k, zero, "?"));
}

TEST(Grade3Measure, KilometreConversionBothWays) {
  const ExerciseKind& k = Kind("g3.km_conversion");
  ForSeeds(k, [&](const Instance& i) {
    long long shown = std::stoll(i.text.at("lblQM_HSNum01")), kk = Num(i, "k");
    // With dir 0, metres are shown and kilometres asked, so 3000 expects 3. With dir 1, kilometres
    // are shown and metres asked, so 3 expects 3000.
    if (Num(i, "dir") == 0) {
      EXPECT_EQ(shown, kk * 1000);
      EXPECT_EQ(i.expect.at("lblQM_HSNum02"), std::to_string(kk));
      EXPECT_EQ(i.units.at("lblQM_HS02"), UnitRef("XiaoXue03", "km"));
    } else {
      EXPECT_EQ(shown, kk);
      EXPECT_EQ(i.expect.at("lblQM_HSNum02"), std::to_string(kk * 1000));
      EXPECT_EQ(i.units.at("lblQM_HS02"), UnitRef("XiaoXue03", "m"));
    }
  });
}

// The thousand calculations (kilometre, ton): the result is the operands
// converted to the small unit, added or subtracted, in the result's unit,
// and fits its slot.
TEST(Grade3Measure, ThousandCalculationsFitTheirSlots) {
  // Each row holds a kind id, its label prefix, the symbol of the large unit, and the largest
  // answer allowed.
  struct Row { const char* id; const char* p; const char* large; long long hi; };
  for (const Row& r : {Row{"g3.km_calculation", "lblQM_JJ", "km", 9999}, Row{"g3.ton_calculation", "lblZL_JJ", "t", 99999}}) {
    SCOPED_TRACE(r.id);
    const ExerciseKind& k = Kind(r.id);
    const std::string p = r.p;
    // The maxima are declared inside the row loop, so each kind is measured on its own.
    long long maxLarge = 0, maxSmall = 0;
    ForSeeds(k, [&](const Instance& i) {
      // An operand shown in the large unit is scaled to the small one, so 3 km becomes 3000; an
      // operand already in the small unit is left as it is.
      auto small = [&](const std::string& num, const std::string& unit) {
        long long v = std::stoll(i.text.at(num));
        return i.units.at(unit) == UnitRef("XiaoXue03", r.large) ? v * 1000 : v;
      };
      long long a = small(p + "Num01", p + "01"), b = small(p + "Num02", p + "02");
      long long want = i.text.at(p + "FuHao") == "+" ? a + b : a - b;
      ASSERT_GE(want, 0);
      long long answer = std::stoll(i.expect.at(p + "Num03"));
      // When u3 is 1, the answer is in the large unit, so 9 km + 9 km = 18000 m expects 18.
      bool large3 = Num(i, "u3") == 1;
      EXPECT_EQ(large3 ? answer * 1000 : answer, want);
      EXPECT_LE(answer, r.hi);
      if (large3) maxLarge = std::max(maxLarge, answer);
      else maxSmall = std::max(maxSmall, answer);
    });
    EXPECT_EQ(maxLarge, 18);    // a sum in the large unit can reach 18
    EXPECT_EQ(maxSmall, 9000);  // in the small unit never more than 9000
  }
}

// For a kilogram answer of 5000, both the near miss 5999 and the ton figure 5 are wrong, so the
// unit of the slot is not inferred from the typed number.
TEST(Grade3Measure, TonCalculationInKilogramsWantsTheExactNumber) {
  const ExerciseKind& k = Kind("g3.ton_calculation");
  Instance i = FirstWhere(k, [](const Instance& x) {
    return x.num.at("u3") == 0 && x.expect.at("lblZL_JJNum03") == "5000";
  });
  EXPECT_TRUE(Right(k, i, "5000"));
  EXPECT_FALSE(Right(k, i, "5999"));
  EXPECT_FALSE(Right(k, i, "5"));
}

TEST(Grade3Measure, TimeConversionPairsAndShares) {
  const ExerciseKind& k = Kind("g3.time_conversion");
  std::map<std::pair<long long, long long>, int> seen;
  ForSeeds(k, [&](const Instance& i) {
    long long src = Num(i, "src"), dst = Num(i, "dst"), n = Num(i, "n");
    ++seen[{src, dst}];
    long long shown = std::stoll(i.text.at("lblShiJianHuanSuanNum01"));
    long long answer = std::stoll(i.expect.at("lblShiJianHuanSuanNum02"));
    // Source and target units are always neighbours. When dst is larger, 3 is shown and 180 is
    // expected; otherwise 180 is shown and 3 expected. The cap of 540 is 9 × 60.
    EXPECT_EQ(std::abs(src - dst), 1);
    EXPECT_EQ(dst > src ? answer : shown, n * 60);
    EXPECT_EQ(dst > src ? shown : answer, n);
    EXPECT_LE(answer, 540);
    // The fixed factor label reads 60 for both steps, since each neighbouring pair of these units
    // is a factor of 60 apart.
    EXPECT_EQ(i.text.at("lblShiJianNormalNum02"), "60");
  });
  // Hour and minute a quarter of the time each, second half.
  EXPECT_EQ(seen.size(), 4u);
  // Pair {0,1} must come to about 750 of the 3000 seeds, and pair {2,1} to about 1500.
  int hours = seen[{0, 1}], seconds = seen[{2, 1}];
  EXPECT_NEAR(hours / double(kSeeds), 0.25, 0.04);
  EXPECT_NEAR(seconds / double(kSeeds), 0.5, 0.04);
}

TEST(Grade3Measure, TimeComparisonInSeconds) {
  const ExerciseKind& k = Kind("g3.time_comparison");
  // The draw with x 1 in unit 0 against 60 min must compare equal, which shows that both sides are
  // converted before comparing.
  Instance equal = FirstWhere(k, [](const Instance& i) {
    return i.num.at("u1") == 0 && i.num.at("x") == 1 && i.num.at("y") == 60;
  });
  EXPECT_EQ(equal.units.at("lblShiJianBiJiaoDaXiaoDanWei02"), UnitRef("XiaoXue03", "min"));
  EXPECT_TRUE(Right(k, equal, "="));
  EXPECT_FALSE(Right(k, equal, ">"));
  EXPECT_FALSE(Right(k, equal, "?"));
  Instance more = FirstWhere(k, [](const Instance& i) {
    return i.num.at("u1") == 2 && i.num.at("x") == 120 && i.num.at("y") == 1;  // 120 s > 1 min
  });
  EXPECT_TRUE(Right(k, more, ">"));
  std::set<std::string> signs;
  // Over all seeds, each of the three signs must be the expected answer at least once.
  ForSeeds(k, [&](const Instance& i) { signs.insert(i.expect.at("lblShiJianBiJiaoDaXiaoResult")); });
  EXPECT_EQ(signs, (std::set<std::string>{"<", "=", ">"}));
}

TEST(Grade3Measure, AreaConversions) {
  // Each row holds a kind id, the label of the shown number, and the answer slot.
  struct Row { const char* id; const char* num; const char* slot; };
  for (const Row& r : {Row{"g3.area_units", "lblMianJiDanWeiJinLvNum01", "lblMianJiDanWeiJinLvNum02"},
                       Row{"g3.hectare", "lblGQPFQM_Num01", "lblGQPFQM_Num02"}}) {
    SCOPED_TRACE(r.id);
    const ExerciseKind& k = Kind(r.id);
    std::set<long long> factors;
    ForSeeds(k, [&](const Instance& i) {
      ASSERT_NE(Num(i, "src"), Num(i, "dst"));
      // c is the plain count. Either the shown value or the answer equals c, and the other is c
      // times a power of ten: c 3 with an answer of 300 gives a factor of 100.
      long long v = std::stoll(i.text.at(r.num)), a = std::stoll(i.expect.at(r.slot)), c = Num(i, "c");
      EXPECT_TRUE(v == c || a == c);
      factors.insert(v == c ? a / c : v / c);
      // Both sides must fit in seven digits.
      EXPECT_LE(std::max(v, a), 9999999);
    });
    // The hectare kind adds a factor of 1000000 to the two factors used by area_units.
    if (std::string(r.id) == "g3.area_units") EXPECT_EQ(factors, (std::set<long long>{100, 10000}));
    else EXPECT_EQ(factors, (std::set<long long>{100, 10000, 1000000}));
  }
  // One hectare is 10000 square metres, one square kilometre 100 hectares.
  const ExerciseKind& h = Kind("g3.hectare");
  // Converting from src 1 to dst 2 must multiply by exactly 100.
  Instance i = FirstWhere(h, [](const Instance& x) { return x.num.at("src") == 1 && x.num.at("dst") == 2; });
  EXPECT_EQ(i.expect.at("lblGQPFQM_Num02"), std::to_string(i.num.at("c") * 100));
}

TEST(Grade3Measure, RectangleAreaIsLengthTimesWidth) {
  const ExerciseKind& k = Kind("g3.rectangle_area");
  ForSeeds(k, [&](const Instance& i) {
    EXPECT_EQ(i.expect.at("lblJiSuanMianJiNum03"), std::to_string(Num(i, "l") * Num(i, "w")));
    // The fill colour stored with the figure keeps each channel between 0 and 200.
    for (const char* c : {"red", "green", "blue"}) EXPECT_TRUE(i.fig.at(c) >= 0 && i.fig.at(c) <= 200);
  });
}

TEST(Grade3Measure, AreaRectangleIsDrawnToScaleAndCentred) {
  struct Row { double l, w; grade3::Box rect; };
  // In a 240 × 240 area, one unit is drawn as 20 pixels and the rectangle is centred. A 9 × 9
  // square spans 180 pixels at (240 − 180) / 2 = 30, and a 1 × 1 square spans 20 at 110.
  const Row rows[] = {
      {9, 9, {30, 30, 180, 180}},
      {1, 1, {110, 110, 20, 20}},
      {9, 3, {30, 90, 180, 60}},
  };
  for (const Row& r : rows) {
    auto g = grade3::AreaRectangle(r.l, r.w, 240, 240);
    EXPECT_EQ(g.rect, r.rect) << r.l << " x " << r.w;
    // The length's text is centred under the bottom edge, 6 pixels below it.
    EXPECT_EQ(g.lengthText, (grade3::Box{120 - 38, r.rect.y + r.rect.h + 6, 76, 35}));
    // The width's text runs up the left edge, centred along it.
    EXPECT_EQ(g.turnX, r.rect.x);
    // The width's text is placed in a frame turned about the rectangle's bottom-left corner.
    EXPECT_EQ(g.turnY, r.rect.y + r.rect.h);
    // In that turned frame, x = h / 2 − 38 centres the 76-wide box along the left edge: for h 180
    // this gives 52. A y of −25 places the box on the outer side of the edge.
    EXPECT_EQ(g.widthText, (grade3::Box{r.rect.h / 2 - 38, -25, 76, 30}));
  }
  // The number and the unit are joined by four spaces.
  EXPECT_EQ(grade3::SideText(7, "米"), "7    米");
}

TEST_F(Grade3Units, TogglingTheStyleRenamesUnitsOnly) {
  const ExerciseKind& k = Kind("g3.rectangle_area");
  // The draw with unit 1 is the one shown in decimetres, judging by the names checked below.
  Instance i = FirstWhere(k, [](const Instance& x) { return x.num.at("unit") == 1; });
  // A new exercise shows the language file's names.
  EXPECT_EQ(i.text.at("lblJiSuanMianJiDanWei"), "平方分米");
  EXPECT_EQ(i.text.at(grade3::kAreaSideUnit), "分米");
  Instance before = i;
  // Switching to symbols must change only the unit labels; answers, numbers, figure data and
  // operand texts stay as they were.
  ApplyUnits(i, true);
  EXPECT_EQ(i.text.at("lblJiSuanMianJiDanWei"), "d㎡");
  EXPECT_EQ(i.text.at(grade3::kAreaSideUnit), "dm");
  EXPECT_EQ(i.expect, before.expect);
  EXPECT_EQ(i.num, before.num);
  EXPECT_EQ(i.fig, before.fig);
  EXPECT_EQ(i.text.at("lblJiSuanMianJiNum01"), before.text.at("lblJiSuanMianJiNum01"));
  // The right-answer row follows the style it is shown in.
  Context standard;
  standard.standardUnits = true;
  // reveal takes the unit style from the context it is given, not from the style last applied to
  // the instance, and it copies the expected area into the R row.
  Instance shown = k.reveal(i, standard);
  EXPECT_EQ(shown.text.at("lblJiSuanMianJiDanWeiR"), "d㎡");
  EXPECT_EQ(k.reveal(i, {}).text.at("lblJiSuanMianJiDanWeiR"), "平方分米");
  EXPECT_EQ(shown.text.at("lblJiSuanMianJiNum03R"), before.expect.at("lblJiSuanMianJiNum03"));
}

// Every unit of grade 3 has a symbol and a name in the language file.
TEST_F(Grade3Units, EveryUnitHasItsSymbolAndName) {
  struct Row { const char* symbol; const char* name; };
  const Row rows[] = {
      {"m", "米"},   {"dm", "分米"}, {"cm", "厘米"}, {"mm", "毫米"},     {"km", "千米"},
      {"kg", "千克"}, {"t", "吨"},    {"h", "时"},    {"min", "分"},      {"s", "秒"},
      {"㎡", "平方米"}, {"d㎡", "平方分米"}, {"c㎡", "平方厘米"}, {"k㎡", "平方千米"}, {"h㎡", "公顷"},
  };
  // Each of the 15 units must give its symbol when UnitText is called with true, and its name from
  // the language file when it is called with false.
  for (const Row& r : rows) {
    std::string unit = UnitRef("XiaoXue03", r.symbol);
    EXPECT_EQ(UnitText(unit, true), r.symbol);
    EXPECT_EQ(UnitText(unit, false), r.name) << r.symbol;
  }
}

TEST(Grade3Measure, ReferenceRowsAndPictureStayOutOfTheRightAnswerRow) {
  struct Row { const char* id; const char* firstR; };
  for (const Row& r : {Row{"g3.time_conversion", "lblShiJianHuanSuanNum01R"},
                       Row{"g3.time_comparison", "lblShiJianBiJiaoDaXiaoNum01R"},
                       Row{"g3.rectangle_area", "lblJiSuanMianJiNum01R"}}) {
    // The right-answer row of each kind's first form must begin with that kind's R-suffixed label,
    // and must hold no figure token and no line break.
    const Form& f = Kind(r.id).form(0);
    ASSERT_FALSE(f.rightTokens.empty());
    EXPECT_EQ(f.rightTokens.front().name, r.firstR) << r.id;
    for (const Token& t : f.rightTokens) {
      EXPECT_NE(t.kind, Token::Kind::Figure) << r.id;
      EXPECT_NE(t.kind, Token::Kind::Break) << r.id;
    }
  }
}

}  // namespace
}  // namespace lumadi::practice
