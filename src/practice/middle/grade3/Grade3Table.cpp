// The grade-3 frame's pages and modules: one topic per page, the module of
// tag t on page t - 1.
#include <array>

#include "Grade3Kinds.h"

namespace lumadi::practice {

namespace {

// One row per page: the page's name, the module's caption, and the ids of the kinds the page
// offers.
struct TopicRow {
  const char* page;
  const char* caption;
  std::vector<std::string> kinds;  // generated in this order by a fresh open
};

// The rows are built on the first call, and later calls return the same array; its 24 rows give 24
// pages and 24 modules.
const std::array<TopicRow, 24>& Topics() {
  static const std::array<TopicRow, 24> rows = {{
      {"Page01_RenShiHaoMiFenMi", "毫米、分米的认识", {"g3.length_conversion", "g3.length_calculation"}},
      {"Page02_RenShiQianMi", "千米的认识", {"g3.km_conversion", "g3.km_calculation"}},
      {"Page03_RenShiDun", "吨的认识", {"g3.ton_conversion", "g3.ton_calculation"}},
      {"Page04_WanJiaFaBiSuan", "加法笔算", {"g3.written_add"}},
      {"Page05_WanJianFaBiSuan", "减法笔算", {"g3.written_sub"}},
      {"Page06_WanJiaFaJianYan", "加法验算", {"g3.add_check"}},
      {"Page07_WanJianFaJianYan", "减法验算", {"g3.sub_check"}},
      {"Page08_YuShuChuFa", "用竖式计算", {"g3.remainder_division"}},
      {"Page09_ShiJianHuanSuan", "时间的计算", {"g3.time_conversion"}},
      {"Page10_ShiJianBiJiaoDaXiao", "时间比较大小", {"g3.time_comparison"}},
      {"Page11_DuoWeiChengYiWeiKouSuan", "口算", {"g3.times_tens"}},
      {"Page12_DuoWeiChengYiWeiBiSuan", "笔算", {"g3.times_one_digit"}},
      {"Page13_RenShiFenShu", "几分之几", {"g3.read_fraction"}},
      {"Page14_FenShuBiJiao", "比较大小", {"g3.compare_fractions"}},
      {"Page15_FenShuJiSuan", "简单计算", {"g3.fraction_sums"}},
      {"Page16_ChuFaKouSuan", "口算除法", {"g3.divide_tens"}},
      {"Page17_ChuFaBiSuan", "笔算除法", {"g3.long_division"}},
      {"Page18_LWSCFKouSuan", "口算乘法", {"g3.times_whole_tens"}},
      {"Page19_LWSCFBiSuan", "笔算乘法", {"g3.times_two_digits"}},
      {"Page20_MianJiJiSuan", "面积的计算", {"g3.rectangle_area"}},
      {"Page21_MianJiDanWeiJinLv", "面积单位进率", {"g3.area_units"}},
      {"Page22_GQPFQM", "公顷、平方千米", {"g3.hectare"}},
      {"Page23_XiaoShuBiJiaoDaXiao", "比较大小", {"g3.compare_decimals"}},
      {"Page24_XiaoShuJiaJian", "加减法", {"g3.decimal_sums"}},
  }};
  return rows;
}

}  // namespace

void AddGrade3(Registry& registry) {
  // Every kind of the four families is moved into the registry before the grade definition that
  // names them by id is added.
  for (auto* family : {&grade3::MeasureKinds, &grade3::WrittenKinds, &grade3::ColumnKinds, &grade3::OralKinds})
    for (auto& kind : family()) registry.add(std::move(kind));
  GradeDef g;
  g.grade = 3;
  // pmDaXiao is the single menu here, offering >, = and <, and the fraction and decimal comparison
  // slots name it.
  g.menus = {{"pmDaXiao", {{">", 1, ">"}, {"=", 2, "="}, {"<", 3, "<"}}}};
  // Tags count from 1 in row order while the page index counts from 0, so the eleventh row, oral
  // multiplication, gets tag 11 on page 10.
  int tag = 1;
  for (const TopicRow& t : Topics()) {
    // Every page's background gradient has Tag 1: plain white.
    g.pages.push_back({t.page, t.kinds, true});
    // Each module is filed under grade 3 with its row's caption and the same kinds as its page.
    g.modules.push_back({3, tag, tag - 1, t.caption, t.kinds, false});
    ++tag;
  }
  registry.addGrade(std::move(g));
}

}  // namespace lumadi::practice
