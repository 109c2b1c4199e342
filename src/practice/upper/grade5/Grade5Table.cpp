// The grade-5 frame's pages and modules: one topic per page, the module of
// tag t on page t - 1. Pages whose exercises are still to come show a card.
#include "Grade5Kinds.h"
#include "UpperRules.h"

namespace lumadi::practice {

namespace {

// Row order matters: TopicGrade numbers the rows from tag 1, so the row at index k becomes page k
// and module k + 1. Each row gives the page name, its caption and the kind ids it serves. An
// optional fourth list names the page's tabs. An optional fifth, as on Page25, has one entry per
// kind and is passed on unchanged as tabOf.
const std::vector<upper::TopicRow>& Topics() {
  // A function-local static is built once, on the first call. Later calls reuse it, and the
  // returned reference stays valid for the rest of the program.
  static const std::vector<upper::TopicRow> rows = {
      {"Page01_XiaoShuChengZhengShu", "小数乘整数", {"g5.decimal_times_whole"}},
      {"Page02_XiaoShuChengXiaoShu", "小数乘小数", {"g5.tenths_times_tenths", "g5.decimal_times_decimal"},
       {"类型01", "类型02"}},
      {"Page03_XiaoShuChengXiaoShuBiJiaoDaXiao", "大小比较", {"g5.compare_product"}},
      {"Page04_XiaoShuChengXiaoJinSiZhi", "积的近似值", {"g5.rounded_product"}},
      {"Page05_XiaoShuChengJiaJian", "连乘、乘加、乘减", {"g5.chain_times", "g5.chain_plus", "g5.chain_minus"},
       {"连乘", "乘加", "乘减"}},
      {"Page06_XiaoShuChengXiaoShuJianBian", "简便计算", {"g5.shortcut"}},
      {"Page07_XiaoShuChuYiZhengShu", "小数除以整数", {}},
      {"Page08_YiGeShuChuXiaoShu", "一个数除以小数", {}},
      {"Page09_XiaoShuChuFaShangDeJinSiZhi", "商的近似值", {}},
      {"Page10_XunHuanXiaoShu", "循环小数", {}},
      {"Page11_PanDuanShiBuShiFangCheng", "判断是不是方程", {}},
      {"Page12_JieFangCheng", "解简易方程", {}},
      {"Page13_JieFangChengFuZa", "解复杂方程", {}},
      {"Page14_PingXiangSiBianXingMianJi", "平行四边形的面积", {}},
      {"Page15_SanJiaoXingMianJi", "三角形的面积", {}},
      {"Page16_TiXingMianJi", "梯形的面积", {}},
      {"Page17_YinShuBeiShu", "写出一个数的因数和倍数", {}},
      {"Page18_253BeiShuTeZhen", "2、3、5倍数的特征", {}},
      {"Page19_PanDunZhiShuHeShu", "质数与合数", {}},
      {"Page20_ChangFangTMianJi", "面积", {}},
      {"Page21_ZhFTZhFTTiJi", "体积", {}},
      {"Page22_TiJiDanWeiJinLv", "体积单位间的进率", {}},
      {"Page23_RongJiDanWeiJinLv", "容积单位间的进率", {}},
      {"Page24_KanTuXieFenShu", "看图写分数", {"g5.read_fraction"}},
      {"Page25_FenShuChuFa", "分数除法", {"g5.division_as_fraction", "g5.fraction_as_division", "g5.unit_fraction"},
       {"类型01", "类型02"}, {0, 0, 1}},
      {"Page26_PanDunZhenJiaFenShu", "真分数和假分数",
       {"g5.proper_or_improper", "g5.improper_to_mixed", "g5.mixed_to_improper"}},
      {"Page27_FenShuJiBenXingZhi", "分数的基本性质", {"g5.equivalent_fraction"}},
      {"Page28_FenShuYueFen", "约分", {}},
      {"Page29_FenShuTongFen", "通分", {}},
      {"Page30_FenShuXiaoShuHuHua", "分数和小数的互化", {}},
      {"Page31_TFenMuFShXiangJiaJian", "同分母分数加、减", {}},
      {"Page32_YFenMuFShuXiangJiaJian", "异分母分数加、减", {}},
      {"Page33_FenShuJiaJianHunHe", "分数加减混合运算", {}},
  };
  return rows;
}

}  // namespace

// Registers every grade-5 exercise kind before the grade itself, because the grade's pages refer
// to those kinds by their id strings.
void AddGrade5(Registry& registry) {
  // Both family functions have the same signature, so the braced list holds two function pointers.
  // Each call returns a fresh vector, and its owning pointers are moved into the registry one by
  // one.
  for (auto* family : {&grade5::MultiplyKinds, &grade5::FractionKinds})
    for (auto& kind : family()) registry.add(std::move(kind));
  // The comparison menu; one SymbolTarget for the frame.
  registry.addGrade(upper::TopicGrade(5, Topics(), {upper::CompareMenu()}));
}

}  // namespace lumadi::practice
