/*
 * Checks the module catalog with GoogleTest. It covers the number of actions, one unbroken run of
 * tags per category, unique names and non-empty captions. It also checks that each action sits on
 * exactly one ribbon button, the tab order and captions, captions that differ between button and
 * action, and the command each kind of action maps to.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ModuleCatalog.h"

using lumadi::ActionKind;
using lumadi::ModuleCatalog;

namespace {
const ModuleCatalog& catalog() { return ModuleCatalog::instance(); }
}  // namespace

TEST(ModuleCatalog, HoldsEveryCategoryWithContiguousTags) {
  // Per category, the first tag and the number of actions; for example, XiaoXue04 holds tags 0 to
  // 20.
  const std::map<std::string, std::pair<int, int>> expected = {  // first tag, count
      {"XiaoXue01", {1, 25}}, {"XiaoXue02", {1, 13}}, {"XiaoXue03", {1, 24}}, {"XiaoXue04", {0, 21}},
      {"XiaoXue05", {0, 34}}, {"XiaoXue06", {1, 25}}, {"XiaoXueTool", {1, 12}}};
  // 25 + 13 + 24 + 21 + 34 + 25 + 12 = 154.
  ASSERT_EQ(catalog().actions().size(), 154u);
  std::map<std::string, std::vector<int>> tags;
  std::set<std::string> names;
  for (const auto& a : catalog().actions()) {
    // Tags are gathered in catalog order, so the check below tests their order as well as their
    // values.
    tags[a.category].push_back(a.tag);
    // insert() returns false for a name seen before.
    EXPECT_TRUE(names.insert(a.name).second) << a.name;
    EXPECT_FALSE(a.caption.empty()) << a.name << " has no caption";
  }
  // No category beyond the seven expected.
  ASSERT_EQ(tags.size(), expected.size());
  for (const auto& [category, range] : expected) {
    const auto& t = tags[category];
    ASSERT_EQ(static_cast<int>(t.size()), range.second) << category;
    for (int i = 0; i < range.second; ++i) EXPECT_EQ(t[static_cast<size_t>(i)], range.first + i) << category;
  }
}

TEST(ModuleCatalog, EveryActionHasExactlyOneRibbonButton) {
  std::map<std::string, int> uses;
  for (const auto& tab : catalog().tabs())
    for (const auto& group : tab.groups)
      for (const auto& button : group.buttons) {
        // Each button must name an action the catalog knows.
        EXPECT_NE(catalog().find(button.action), nullptr) << button.action;
        ++uses[button.action];
      }
  // uses[] reads 0 for an action on no button, so both unplaced and repeated actions fail.
  for (const auto& a : catalog().actions()) EXPECT_EQ(uses[a.name], 1) << a.name;
}

TEST(ModuleCatalog, TabsInRibbonOrder) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"XOne01TitleBar", "小学一年级上"},   {"XOne02TitleBar", "小学一年级下"},   {"XTwo01TitleBar", "小学二年级上"},
      {"XTwo02TitleBar", "小学二年级下"},   {"XThree01TitleBar", "小学三年级上"}, {"XThree02TitleBar", "小学三年级下"},
      {"XFour01TitleBar", "小学四年级上"},  {"XFour02TitleBar", "小学四年级下"},  {"XFive01TitleBar", "小学五年级上"},
      {"XFive02TitleBar", "小学五年级下"},  {"COneTitleBar", "小学六年级上"},     {"CTwoTitleBar", "小学六年级下"},
      {"CThreeTitleBar", "工具"}};
  ASSERT_EQ(catalog().tabs().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(catalog().tabs()[i].name, expected[i].first);
    EXPECT_EQ(catalog().tabs()[i].caption, expected[i].second);
  }
}

// The places where captions and button order are not what one would guess.
TEST(ModuleCatalog, KeepsCaptionQuirks) {
  const auto& tabs = catalog().tabs();
  // The second group of the first tab.
  const auto& bar6 = tabs[0].groups[1];
  EXPECT_EQ(bar6.name, "XBar6_10");
  EXPECT_EQ(bar6.buttons.back().action, "actX01_JiaJianFaBiao6_10");  // tag 8 closes the 6-10 group
  // Three actions share one caption.
  for (const char* name : {"actX01_JiaJianFaBiao1_5", "actX01_JiaJianFaBiao6_10", "actX01_JiaJianFaBiao11_20"})
    EXPECT_EQ(catalog().find(name)->caption, "加减法表");

  // The second group of tab 9, 小学五年级下.
  const auto& cube = tabs[9].groups[1];
  EXPECT_EQ(cube.name, "X05_ChangFangTiLiFangTi");
  EXPECT_EQ(cube.buttons[0].action, "actX05_MianJi");
  EXPECT_EQ(cube.buttons[0].caption, "表面积");
  // The button shows 表面积 while the action's own caption is 面积.
  EXPECT_EQ(catalog().find("actX05_MianJi")->caption, "面积");

  // The trailing space in the last group caption of the tools tab is kept.
  EXPECT_EQ(tabs[12].groups.back().caption, "分数乘法 ");
  EXPECT_EQ(tabs[6].groups[0].buttons[1].action, "actX04_RenShiJiSuanGongJu");
  // Looked up by category and tag: XiaoXue05 tag 0.
  EXPECT_EQ(catalog().find("XiaoXue05", 0)->caption, "用计算器计算");
}

TEST(ModuleCatalog, CommandOfEachKindOfAction) {
  struct Case {
    const char* action;
    ActionKind kind;
    int grade, tag;
  };
  // Practice actions carry their grade and tag. Calculators on grade tabs carry 0 and 0. The tools
  // tab's calculator and tools carry grade 0 and their own tag.
  const Case cases[] = {
      {"actX01_LiangShuJiaFa1_5", ActionKind::OpenPractice, 1, 3},
      {"actX02_WanJiaJian01", ActionKind::OpenPractice, 2, 13},
      {"actX04_DaShuBiJiaoDaXiao", ActionKind::OpenPractice, 4, 1},
      {"actX05_FenShuJiaJianHunHe", ActionKind::OpenPractice, 5, 33},
      {"actX06_JieBiLi", ActionKind::OpenPractice, 6, 25},
      {"actX04_RenShiJiSuanGongJu", ActionKind::StartCalculator, 0, 0},
      {"actX05_YongJiSuanQiJiSuan", ActionKind::StartCalculator, 0, 0},
      {"actXTool_JiSuanQiTool", ActionKind::StartCalculator, 0, 1},
      {"actXTool_YinShuBeiShuPanDuanTool", ActionKind::ShowTool, 0, 2},
      {"actXTool_FenShuChFenShuTool", ActionKind::ShowTool, 0, 12},
  };
  for (const auto& c : cases) {
    const auto* action = catalog().find(c.action);
    ASSERT_NE(action, nullptr) << c.action;
    const auto cmd = ModuleCatalog::CommandFor(*action);
    EXPECT_EQ(cmd.kind, c.kind) << c.action;
    EXPECT_EQ(cmd.grade, c.grade) << c.action;
    EXPECT_EQ(cmd.tag, c.tag) << c.action;
  }
  // GradeOfCategory gives 0 for a grade number past 6 and for a name that ends at XiaoXue0.
  EXPECT_EQ(ModuleCatalog::GradeOfCategory("XiaoXue07"), 0);
  EXPECT_EQ(ModuleCatalog::GradeOfCategory("XiaoXue0"), 0);
}
