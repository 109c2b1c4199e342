// The grade-2 frame's table: 13 pages, 13 modules, the symbol and operator menus.
#include <array>

#include "Grade2Kinds.h"

namespace lumadi::practice {

namespace {

// One page of the frame: its control-name prefix, the ids of the exercise kinds it holds, and
// whether its background is white. Only the two read-only memo pages pass false.
struct Page {
  const char* name;
  std::vector<std::string> kinds;
  bool whiteBack = true;
};

// The position in this array is the page index that Module.page refers to. The last page lists no
// kinds, and no module points at it.
const std::array<Page, 13> kPages = {{
    {"Page01_DanWeiHuanSuanChangDu", {"g2.length_conversion", "g2.length_arithmetic"}},
    {"Page02_DanWeiHuanSuanZhongLiang", {"g2.weight_conversion", "g2.weight_comparison"}},
    {"Page03_JiaFaAndJianFaIn100", {"g2.written_add_100", "g2.written_sub_100"}},
    {"Page04_LianJiaLianJianIn100", {"g2.chain_add", "g2.chain_sub", "g2.mixed"}},
    {"Page05_BiaoNeiChengFa01", {"g2.t1_repeated_addition", "g2.t1_two_products", "g2.t1_multiply_add"}},
    {"Page06_BiaoNeiChengFa01KouJue", {"g2.rhyme_memo"}, false},
    {"Page07_BiaoNeiChengFa02", {"g2.t2_two_products", "g2.t2_multiply_add_subtract"}},
    {"Page08_BiaoNeiChengJiuJiuChengFaBiao", {"g2.nine_nine_memo"}, false},
    {"Page09_BiaoNeiChuFa01",
     {"g2.d1_division_with_product", "g2.d1_two_divisions", "g2.d1_division_add_subtract", "g2.d1_operator"}},
    {"Page10_BiaoNeiChuFa02",
     {"g2.d2_division_with_product", "g2.d2_two_divisions", "g2.d2_division_add_subtract", "g2.d2_operator"}},
    {"Page11_WanYiNeiBiJiaoDaXiao", {"g2.compare_1000"}},
    {"Page12_WanYiNeiJiaJianShuShi", {"g2.tens_add", "g2.tens_sub"}},
    {"Page13_OtherJiaJianFaIn100", {}},
}};

// One module: its tag, its caption, the index of its page in kPages, and the subset of that page's
// kinds to show.
struct Module {
  int tag;
  const char* caption;
  int page;
  std::vector<std::string> shown;  // empty: every exercise of the page
  // Only the 9 x 9 table module sets this.
  bool alwaysRebuild = false;
};

// Tags run 1 to 13 and pages 0 to 11. Modules 3 and 4 share page 2, and each shows one of its two
// written kinds. Every other module shows its whole page.
const std::array<Module, 13> kModules = {{
    {1, "长度单位换算", 0, {}},
    {2, "重量单位换算", 1, {}},
    {3, "加法笔算", 2, {"g2.written_add_100"}},
    {4, "减法笔算", 2, {"g2.written_sub_100"}},
    {5, "连加、连减和加减混合", 3, {}},
    {6, "表内乘法(一)", 4, {}},
    {7, "表内乘法(一)口诀", 5, {}},
    {8, "表内乘法(二)", 6, {}},
    {9, "九九乘法表", 7, {}, true},
    {10, "表内除法(一)", 8, {}},
    {11, "表内除法(二)", 9, {}},
    {12, "比较大小", 10, {}},
    {13, "万以内的加法和减法(一)", 11, {}},
}};

// A four-entry operator menu with indices 0..3. Each value keeps the leading space, so it equals
// the strings the division-operator exercises expect in their slot.
MenuDef OperatorMenu(const std::string& name) {
  return {name, {{" +", 0, " +"}, {" -", 1, " -"}, {" ×", 2, " ×"}, {" ÷", 3, " ÷"}}};
}

}  // namespace

// Adds the kinds first, then the grade whose pages and modules name those kinds by id.
void AddGrade2(Registry& registry) {
  // Each family function builds a fresh vector, whose kinds are moved one by one into the
  // registry.
  for (auto* family : {&grade2::UnitKinds, &grade2::WrittenKinds, &grade2::TableKinds})
    for (auto& kind : family()) registry.add(std::move(kind));
  GradeDef g;
  g.grade = 2;
  // The two comparison menus serve the weight comparison (pmBiJiao) and the within-1000 comparison
  // (pmWanBJ). The operator menus carry the names the division-operator kinds build as "pm" +
  // "ChuFa0N" + "_YuanSuanFuHao".
  g.menus = {{"pmBiJiao", {{">", 0, ">"}, {"<", 1, "<"}, {"=", 2, "="}}},
             {"pmWanBJ", {{">", 0, ">"}, {"<", 1, "<"}, {"=", 2, "="}}},
             OperatorMenu("pmChuFa01_YuanSuanFuHao"),
             OperatorMenu("pmChuFa02_YuanSuanFuHao")};
  for (const Page& p : kPages) g.pages.push_back({p.name, p.kinds, p.whiteBack});
  for (const Module& m : kModules) {
    // A module receives every kind id of its page, while `shown` narrows what is displayed. m.page
    // must be 0..12, because the array index is not checked.
    ModuleDef def{2, m.tag, m.page, m.caption, kPages[static_cast<size_t>(m.page)].kinds, m.alwaysRebuild};
    def.shown = m.shown;
    g.modules.push_back(std::move(def));
  }
  registry.addGrade(std::move(g));
}

}  // namespace lumadi::practice
