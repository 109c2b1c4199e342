// The grade-4 frame's pages, menus and modules. Tags 1 to 11 show page
// tag - 1; tags 11 and 12 share page 10 (12 opens its simplified-calculation
// tab); tags 13 to 20 show page tag - 2. Tag 0 starts the calculator and is
// no page of this frame.
#include <array>

#include "Grade4Kinds.h"

namespace lumadi::practice {

namespace {

struct PageRow {
  const char* page;
  std::vector<std::string> kinds;
  std::vector<std::string> tabs = {};
  std::string tabControl = {};
  std::vector<std::string> tabNames = {};
};

const std::array<PageRow, 19>& Pages() {
  static const std::array<PageRow, 19> rows = {{
      {"Page01_DaShuBiJiaoDaXiao", {"g4.large_numbers"}},
      {"Page02_JiaoDeDuLiangLiang", {"g4.angle_measure"}},
      {"Page03_JiaoFenLei", {"g4.angle_class"}},
      {"Page04_KouSuanChengFa", {"g4.oral_multiplication"}},
      {"Page05_LiangShuChengFaBiSuan", {"g4.written_multiplication"}},
      {"Page06_KouSuanChuFa", {"g4.oral_division"}},
      {"Page07_BiSuanChuFa",
       {"g4.long_division_one_digit", "g4.long_division_two_digit"},
       {"商是一位数的除法", "商是两位数的除法"},
       "JvPageControl1",
       {"TabSheet1", "TabSheet2"}},
      {"Page08_KouSiZeYunSuan", {}},
      {"Page09_SuanSuanSiZe", {}},
      {"Page10_JiaFaYunSuanLv", {}},
      {"Page11_ChengFaYunSuanLv", {}},
      {"Page12_XiaoShuDuFa", {}},
      {"Page13_XiaoShuXieChu", {}},
      {"Page14_XiaoShuBiJiaoDaXiao", {}},
      {"Page15_XiaoShuYiWei", {}},
      {"Page16_XiaoShuDanWeiHuanSuan", {}},
      {"Page17_XiaoShuJinShiZhi", {}},
      {"Page18_XiaoShuKouSuan", {}},
      {"Page19_XiaoShuBiSuan", {}},
  }};
  return rows;
}

struct ModuleRow {
  int tag;
  int page;
  const char* caption;
  int tab = -1;  // the tab a fresh or history open shows (-1: as left)
};

const std::array<ModuleRow, 20>& Modules() {
  static const std::array<ModuleRow, 20> rows = {{
      {1, 0, "比较大小"},     {2, 1, "角的度量"},   {3, 2, "角的分类"},     {4, 3, "口算乘法"},
      {5, 4, "笔算乘法"},     {6, 5, "口算"},       {7, 6, "笔算"},         {8, 7, "口算"},
      {9, 8, "算一算"},       {10, 9, "加法运算律"}, {11, 10, "乘法运算律"}, {12, 10, "简便计算"},
      {13, 11, "读法"},       {14, 12, "写法"},     {15, 13, "比较大小"},   {16, 14, "小数点移动"},
      {17, 15, "单位换算"},   {18, 16, "近似值"},   {19, 17, "口算"},       {20, 18, "笔算"},
  }};
  return rows;
}

}  // namespace

void AddGrade4(Registry& registry) {
  for (auto* family : {&grade4::NumberKinds, &grade4::AngleKinds, &grade4::WrittenKinds})
    for (auto& kind : family()) registry.add(std::move(kind));
  GradeDef g;
  g.grade = 4;
  g.resize = ResizeRule::CentreAllClamped;
  g.menus = {
      {"pmDaXiao", {{">", 1, ">"}, {"=", 2, "="}, {"<", 3, "<"}}},
      {"pmJiaoFenLei", {{"锐角", 1, "锐角"}, {"直角", 2, "直角"}, {"钝角", 3, "钝角"}, {"平角", 4, "平角"}, {"周角", 5, "周角"}}},
      // The captions carry a leading blank; the slot gets the sign alone.
      {"pmYunSuanFu", {{" +", 1, "+"}, {" -", 2, "-"}, {" ×", 3, "×"}, {" ÷", 4, "÷"}}},
  };
  for (const PageRow& p : Pages()) {
    PageDef page{p.page, p.kinds, true, p.tabs};
    page.tabControl = p.tabControl;
    page.tabNames = p.tabNames;
    g.pages.push_back(std::move(page));
  }
  for (const ModuleRow& m : Modules()) {
    ModuleDef def{4, m.tag, m.page, m.caption, g.pages[static_cast<size_t>(m.page)].kinds};
    def.tab = m.tab;
    g.modules.push_back(std::move(def));
  }
  registry.addGrade(std::move(g));
}

}  // namespace lumadi::practice
