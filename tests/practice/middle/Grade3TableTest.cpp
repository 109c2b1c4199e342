/*
 * Builds the grade-3 registry once and checks the shape of its table: the page and module counts,
 * which page each sampled module tag is on, the captions, and the grade-wide settings. It also
 * checks the signs written by the comparison menu.
 */
#include <gtest/gtest.h>

#include "Grade3Kinds.h"

namespace lumadi::practice {
namespace {

const Registry& Grade3() {
  // The registry is built on the first call and shared by both tests.
  static const Registry r = [] {
    Registry reg;
    AddGrade3(reg);
    return reg;
  }();
  return r;
}

TEST(Grade3Table, TwentyFourTopicsEachOnItsOwnPage) {
  const GradeDef* g = Grade3().grade(3);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->pages.size(), 24u);
  ASSERT_EQ(g->modules.size(), 24u);
  struct Row { int tag; const char* page; const char* caption; };
  const Row rows[] = {
      {1, "Page01_RenShiHaoMiFenMi", "毫米、分米的认识"},
      {4, "Page04_WanJiaFaBiSuan", "加法笔算"},
      {7, "Page07_WanJianFaJianYan", "减法验算"},
      {10, "Page10_ShiJianBiJiaoDaXiao", "时间比较大小"},
      {20, "Page20_MianJiJiSuan", "面积的计算"},
      {22, "Page22_GQPFQM", "公顷、平方千米"},
      {24, "Page24_XiaoShuJiaJian", "加减法"},
  };
  for (const Row& r : rows) {
    const ModuleDef* m = g->module(r.tag);
    ASSERT_NE(m, nullptr) << r.tag;
    // Module tag n is on page n − 1, so tag 1 opens the first page.
    EXPECT_EQ(m->page, r.tag - 1);
    EXPECT_EQ(g->pages[static_cast<size_t>(m->page)].name, r.page);
    EXPECT_EQ(m->caption, r.caption);
  }
  // Tags outside 1 to 24, including negative ones, must find no module.
  for (int tag : {0, 25, -1}) EXPECT_EQ(g->module(tag), nullptr) << tag;
  for (const PageDef& p : g->pages) EXPECT_TRUE(p.whiteBack) << p.name;
  EXPECT_EQ(g->resize, ResizeRule::CentreTagZero);
  EXPECT_EQ(g->rightMark, "imgR");
  EXPECT_EQ(g->wrongMark, "imgL");
}

TEST(Grade3Table, ComparisonMenuWritesItsSigns) {
  const MenuDef* m = Grade3().grade(3)->menu("pmDaXiao");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->items.size(), 3u);
  EXPECT_EQ(m->items[0].writes, ">");
  EXPECT_EQ(m->items[1].writes, "=");
  // The "=" item carries tag 2.
  EXPECT_EQ(m->items[1].tag, 2);
  EXPECT_EQ(m->items[2].writes, "<");
}

}  // namespace
}  // namespace lumadi::practice
