/*
 * Tests TMyDataModule, which turns named actions into calls on the main window and keeps a
 * numbered history of opened modules mirrored into a list box. FakeHost records each call as a
 * string in the order made, and FakeList copies a list box's items and selection, with -1 for
 * none. SetUp attaches both before any test runs an action. The tests fix the call order (suspend,
 * page, show), the choice between fresh and kept, the renumbering after a delete, and what a
 * cleared or empty history shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UntMyDataModule.h"

using lumadi::TMyDataModule;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Records what the catalog asks of the main window, in order.
class FakeHost : public lumadi::IShellHost {
 public:
  void SuspendPages(int mode) override { calls.push_back("suspend " + std::to_string(mode)); }
  void ShowCenterPage(std::string_view name) override { calls.push_back("page " + std::string(name)); }
  void ShowGradeModule(int grade, int tag, bool fresh) override {
    calls.push_back("show " + std::to_string(grade) + " " + std::to_string(tag) + (fresh ? " fresh" : " kept"));
  }
  void StartCalculator() override { calls.push_back("calculator"); }
  void ShowTool(int tag) override { calls.push_back("tool " + std::to_string(tag)); }
  std::vector<std::string> calls;
};

class FakeList : public lumadi::IHistoryList {
 public:
  int Count() const override { return static_cast<int>(items.size()); }
  int Selected() const override { return selected; }
  void Select(int index) override { selected = index; }
  void Append(const std::string& text) override { items.push_back(text); }
  // at() throws for an index outside the list, so a bad index from the data module fails the test
  // instead of writing past the end.
  void SetText(int index, const std::string& text) override { items.at(static_cast<size_t>(index)) = text; }
  void Remove(int index) override {
    items.erase(items.begin() + index);
    selected = -1;  // a list box loses its selection when the selected item goes
  }
  void Clear() override {
    items.clear();
    selected = -1;
  }
  std::vector<std::string> items;
  // -1 means nothing selected, as in an empty or freshly cleared list box.
  int selected = -1;
};

}  // namespace

class DataModuleTest : public testing::Test {
 protected:
  void SetUp() override { dm.Attach(&host, &list); }
  // ASSERT_TRUE inside a helper returns only from run, so the calling test keeps going after an
  // unknown action.
  void run(const char* action) { ASSERT_TRUE(dm.Execute(action)) << action; }
  // Opens three modules and forgets the calls so far.
  void openThree() {
    run("actX01_LiangShuJiaFa1_5");
    run("actX03_YuShuChuFa");
    run("actX06_JieBiLi");
    // Only the recorded calls are dropped; the history and the list keep their three entries, for
    // grades 1, 3 and 6.
    host.calls.clear();
  }
  FakeHost host;
  FakeList list;
  TMyDataModule dm;
};

TEST_F(DataModuleTest, RibbonClickSuspendsThenOpensFreshThenRecords) {
  run("actX01_LiangShuJiaFa1_5");
  // actX01_LiangShuJiaFa1_5 maps to grade 1, module tag 3 and Page_XiaoXue01; the entry gets
  // number 1 and the selection moves to it.
  EXPECT_THAT(host.calls, ElementsAre("suspend 0", "page Page_XiaoXue01", "show 1 3 fresh"));
  EXPECT_THAT(list.items, ElementsAre("1.          两数加法运算"));
  EXPECT_EQ(list.selected, 0);
  EXPECT_EQ(dm.History().At(0).Grade, 1);
  EXPECT_EQ(dm.History().At(0).ModuleTag, 3);
}

TEST_F(DataModuleTest, SameModuleTwiceKeepsOneEntryAndSelectsIt) {
  run("actX02_ChangDuHuanSuan");
  run("actX05_MianJi");
  host.calls.clear();
  run("actX02_ChangDuHuanSuan");
  // A repeated module is not appended again: its entry stays first and is selected, yet the module
  // still opens fresh.
  EXPECT_THAT(host.calls, ElementsAre("suspend 0", "page Page_XiaoXue02", "show 2 1 fresh"));
  EXPECT_THAT(list.items, ElementsAre("1.          长度单位换算", "2.          面积"));
  EXPECT_EQ(list.selected, 0);
  EXPECT_EQ(dm.History().Count(), 2);
}

// Entries are matched by module, not by caption, so the two modules with the same caption make two
// entries.
TEST_F(DataModuleTest, SameCaptionInDifferentModulesMakesTwoEntries) {
  run("actX01_JiaJianFaBiao1_5");
  run("actX01_JiaJianFaBiao6_10");
  EXPECT_THAT(list.items, ElementsAre("1.          加减法表", "2.          加减法表"));
}

TEST_F(DataModuleTest, HistoryClickReopensAsLeft) {
  openThree();
  list.Select(0);
  dm.HistoryClicked();
  // Reopening from the history passes kept instead of fresh, and the history is unchanged.
  EXPECT_THAT(host.calls, ElementsAre("suspend 0", "page Page_XiaoXue01", "show 1 3 kept"));
  EXPECT_EQ(dm.History().Count(), 3);
}

TEST_F(DataModuleTest, ClickBelowTheLastItemDoesNothing) {
  openThree();
  // Index -1, index 3 (equal to the count) and 100 are all ignored, as is a history click with
  // nothing selected.
  for (int index : {-1, 3, 100}) dm.ReopenFromHistory(index);
  list.selected = -1;
  dm.HistoryClicked();
  EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(DataModuleTest, DeleteRenumbersSelectsLastAndReopensIt) {
  openThree();
  list.Select(1);
  // Deleting the middle of three entries renumbers the other two as 1 and 2, selects the last
  // (index 1) and reopens it, grade 6 tag 25, kept.
  dm.DeleteSelected();
  EXPECT_THAT(list.items, ElementsAre("1.          两数加法运算", "2.          解比例"));
  EXPECT_EQ(list.selected, 1);
  EXPECT_THAT(host.calls, ElementsAre("suspend 0", "page Page_XiaoXue06", "show 6 25 kept"));
  // The numbers follow the entries: a new module is number 3.
  run("actX04_JinSiZhi");
  EXPECT_EQ(list.items.back(), "3.          近似值");
}

TEST_F(DataModuleTest, DeletingTheOnlyEntryShowsBlankPageWithoutSuspending) {
  run("actX03_YuShuChuFa");
  host.calls.clear();
  list.Select(0);
  // With no entry left there is nothing to reopen, so only the blank page is shown and nothing is
  // suspended.
  dm.DeleteSelected();
  EXPECT_THAT(list.items, IsEmpty());
  EXPECT_EQ(dm.History().Count(), 0);
  EXPECT_THAT(host.calls, ElementsAre("page Page_None"));
}

TEST_F(DataModuleTest, DeleteWithoutSelectionDoesNothing) {
  openThree();
  list.selected = -1;
  dm.DeleteSelected();
  // 3u is unsigned so it compares with the size_t of the vector without a sign warning.
  EXPECT_EQ(list.items.size(), 3u);
  EXPECT_EQ(dm.History().Count(), 3);
  EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(DataModuleTest, ClearEmptiesBothShowsBlankPageThenPausesGames) {
  openThree();
  dm.ClearAll();
  EXPECT_THAT(list.items, IsEmpty());
  EXPECT_EQ(dm.History().Count(), 0);
  // Clearing shows the blank page first and then suspends with mode 2, where opening a module
  // suspends with mode 0.
  EXPECT_THAT(host.calls, ElementsAre("page Page_None", "suspend 2"));
  run("actX03_YuShuChuFa");
  // Numbering starts again at 1 after a clear.
  EXPECT_THAT(list.items, ElementsAre("1.          用竖式计算"));
}

TEST_F(DataModuleTest, CalculatorAndToolActionsRecordNothing) {
  struct Case {
    const char* action;
    const char* call;
  };
  // These actions reach the host directly (the tool action as tool 7) and never touch the history.
  for (const Case& c : {Case{"actX04_RenShiJiSuanGongJu", "calculator"}, Case{"actX05_YongJiSuanQiJiSuan", "calculator"},
                        Case{"actXTool_JiSuanQiTool", "calculator"}, Case{"actXTool_TongFenTool", "tool 7"}}) {
    host.calls.clear();
    run(c.action);
    EXPECT_THAT(host.calls, ElementsAre(c.call)) << c.action;
  }
  EXPECT_THAT(list.items, IsEmpty());
  EXPECT_EQ(dm.History().Count(), 0);
  // An unknown action name makes Execute return false.
  EXPECT_FALSE(dm.Execute("actNoSuchThing"));
}

TEST(DataModule, CursorNumbers) {
  // CursorForTool gives 0 for any number outside 1 to 4 and the number itself inside that range,
  // where each has a cursor file name.
  for (int n : {-1, 0, 5, 99}) EXPECT_EQ(TMyDataModule::CursorForTool(n), 0) << n;
  for (int n : {1, 2, 3, 4}) {
    EXPECT_EQ(TMyDataModule::CursorForTool(n), n);
    EXPECT_FALSE(lumadi::CursorFileName(n).empty());
  }
}
