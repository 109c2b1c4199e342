// Check policies composed per exercise, and the one rule every random draw
// follows on reversed bounds.
#include <gtest/gtest.h>

#include "Checks.h"
#include "Dice.h"
#include "Spec.h"
#include "UntCommonClass.h"

namespace lumadi::practice {
namespace {

struct Case {
  std::map<std::string, std::string> entry;
  bool right;
};

// Judges each case's entry against `rule` on an instance expecting `expect`.
void Expect(const Rule& rule, const Instance& inst, const std::vector<Case>& cases, const Context& ctx = {}) {
  for (const Case& c : cases) {
    Entry e;
    e.text = c.entry;
    std::string shown;
    for (const auto& [k, v] : c.entry) shown += k + "=" + v + " ";
    EXPECT_EQ(rule.judge(inst, e, ctx), c.right) << shown;
  }
}

Instance Expecting(std::map<std::string, std::string> expect) {
  Instance i;
  i.expect = std::move(expect);
  return i;
}

TEST(Checks, ExactTextAndScaledDecimals) {
  Instance i = Expecting({{"x", "12"}, {"d", "0.3"}});
  Expect(check::Exact({"x"}), i, {{{{"x", "12"}}, true}, {{{"x", "012"}}, false}, {{{"x", "?"}}, false}, {{}, false}});
  // Three places: 0.3 and 0.3004 round alike, 0.3006 does not.
  Expect(check::Scaled("d", 3), i,
         {{{{"d", "0.3"}}, true}, {{{"d", "0.300"}}, true}, {{{"d", "0.3004"}}, true},
          {{{"d", "0.3006"}}, false}, {{{"d", "?"}}, false}, {{{"d", "0.2"}}, false}});
  // The exact value wins over the expected text: 1/3 to four places.
  i.exact["d"] = *Rational::make(1, 3);
  Expect(check::Scaled("d", 4), i, {{{{"d", "0.3333"}}, true}, {{{"d", "0.3334"}}, false}});
}

TEST(Checks, OrderFreeGroups) {
  Instance pair = Expecting({{"a", "4"}, {"b", "1"}});
  Expect(check::OrderFree({"a", "b"}), pair,
         {{{{"a", "4"}, {"b", "1"}}, true}, {{{"a", "1"}, {"b", "4"}}, true}, {{{"a", "4"}, {"b", "4"}}, false}});
  Instance three = Expecting({{"a", "2"}, {"b", "3"}, {"c", "5"}});
  Expect(check::OrderFree({"a", "b", "c"}), three,
         {{{{"a", "5"}, {"b", "2"}, {"c", "3"}}, true}, {{{"a", "3"}, {"b", "5"}, {"c", "2"}}, true},
          {{{"a", "5"}, {"b", "2"}, {"c", "2"}}, false}});
  // A pair of pairs: (2 × 3) + (4 × 5) in any order of the pairs and within them.
  Instance pairs = Expecting({{"a", "2"}, {"b", "3"}, {"c", "4"}, {"d", "5"}});
  Rule r = check::OrderFreeGroups({{"a", "b"}, {"c", "d"}});
  Expect(r, pairs,
         {{{{"a", "5"}, {"b", "4"}, {"c", "3"}, {"d", "2"}}, true},
          {{{"a", "2"}, {"b", "3"}, {"c", "5"}, {"d", "4"}}, true},
          {{{"a", "2"}, {"b", "4"}, {"c", "3"}, {"d", "5"}}, false}});
  EXPECT_EQ(r.loose, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(Checks, AcceptedTextsDistinctValuesAndDerivedSlots) {
  Instance i = Expecting({{"op", " +"}});
  Rule op = check::OneOf("op", [](const Instance&) { return std::vector<std::string>{" +", " ×"}; });
  Expect(op, i, {{{{"op", " +"}}, true}, {{{"op", " ×"}}, true}, {{{"op", "×"}}, false}, {{{"op", " -"}}, false},
                 {{{"op", "?"}}, false}});
  // Divisors of 12, no two the same.
  Rule divisors = check::Distinct({"a", "b", "c"}, [](const Instance&, const Rational& v) {
    return v.isInteger() && v.num() > 0 && 12 % v.num() == 0;
  });
  Expect(divisors, i,
         {{{{"a", "3"}, {"b", "4"}, {"c", "12"}}, true}, {{{"a", "3"}, {"b", "3"}, {"c", "12"}}, false},
          {{{"a", "5"}, {"b", "4"}, {"c", "12"}}, false}, {{{"a", "?"}, {"b", "4"}, {"c", "12"}}, false}});
  // Slot s = slot x + slot y, whatever the pupil wrote there.
  Rule sum = check::Derived("s", [](const Instance&, const Entry& e) -> std::optional<std::string> {
    auto x = Rational::fromDecimal(Shown(e, "x")), y = Rational::fromDecimal(Shown(e, "y"));
    if (!x || !y) return std::nullopt;
    return x->plus(*y)->decimalText();
  });
  Expect(sum, i, {{{{"x", "3"}, {"y", "4"}, {"s", "7"}}, true}, {{{"x", "3"}, {"y", "5"}, {"s", "8"}}, true},
                  {{{"x", "3"}, {"y", "4"}, {"s", "8"}}, false}, {{{"x", "?"}, {"y", "4"}, {"s", "4"}}, false}});
}

TEST(Checks, UnitStyleInForcePicksTheRule) {
  Instance i = Expecting({{"u", "平方米"}, {"uS", "m²"}});
  Rule unit = check::ByUnitStyle(check::Derived("u", [](const Instance& i, const Entry&) { return i.expect.at("u"); }),
                                 check::Derived("u", [](const Instance& i, const Entry&) { return i.expect.at("uS"); }));
  Expect(unit, i, {{{{"u", "平方米"}}, true}, {{{"u", "m²"}}, false}}, Context{false});
  Expect(unit, i, {{{{"u", "平方米"}}, false}, {{{"u", "m²"}}, true}}, Context{true});
}

TEST(Checks, OneVerdictPerLineAndStages) {
  Form form;
  for (const char* name : {"a", "b"}) {
    SlotDef s;
    s.name = name;
    form.answerSlots.push_back(s);
  }
  form.pictures = {"p1", "p2"};
  Instance i = Expecting({{"a", "1"}, {"b", "2"}});
  auto judge = [&](const Checking& c, std::map<std::string, std::string> texts) {
    Entry e;
    e.text = std::move(texts);
    return Judge(c, form, i, e, {});
  };
  Checking lines{.lines = {check::Exact({"a"}), check::Exact({"b"})}};
  Verdict v = judge(lines, {{"a", "0"}, {"b", "2"}});
  EXPECT_EQ(v.marks, (std::vector<bool>{false, true}));
  EXPECT_FALSE(v.right);
  EXPECT_TRUE(judge(lines, {{"a", "1"}, {"b", "2"}}).right);
  // Stages: a wrong first stage stops the judging.
  Checking stages = lines;
  stages.stopAtWrongLine = true;
  EXPECT_EQ(judge(stages, {{"a", "0"}, {"b", "2"}}).marks, (std::vector<bool>{false, false}));
  // Quiet while a slot is open: wrong marks, no voice or animation.
  Checking quiet = lines;
  quiet.quietWhenOpen = true;
  Verdict open = judge(quiet, {{"a", "1"}, {"b", "?"}});
  EXPECT_EQ(open.marks, (std::vector<bool>{false, false}));
  EXPECT_FALSE(open.feedback);
  // No lines: every shown slot exact, one verdict on every picture.
  EXPECT_EQ(judge({}, {{"a", "1"}, {"b", "2"}}).marks, (std::vector<bool>{true, true}));
  i.hidden.insert("b");
  EXPECT_TRUE(judge({}, {{"a", "1"}}).right);
}

// Rng::between, Dice::between and RandomBetween draw alike and give the high
// bound when the bounds are reversed.
TEST(RandomDraws, AllThreeAgree) {
  TCommonAlgorithm helpers;
  for (std::uint32_t seed : {1u, 7u, 99u}) {
    Rng direct(seed), diced(seed);
    Rng::global().seed(seed);
    Dice dice(diced);
    for (auto [lo, hi] : {std::pair{0, 9}, {5, 5}, {7, 3}, {0, -4}, {-20, 20}, {1, 1000000}}) {
      int a = direct.between(lo, hi), b = dice.between(lo, hi), c = helpers.RandomBetween(lo, hi);
      EXPECT_EQ(a, b) << lo << ".." << hi;
      EXPECT_EQ(a, c) << lo << ".." << hi;
      if (lo > hi) {
        EXPECT_EQ(a, hi);
      }
    }
  }
}

}  // namespace
}  // namespace lumadi::practice
