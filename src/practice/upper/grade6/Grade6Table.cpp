// The grade-6 frame's pages and modules: one topic per page, the module of
// tag t on page t - 1. Pages whose exercises are still to come show a card.
#include "Grade6Kinds.h"
#include "UpperRules.h"

namespace lumadi::practice {

namespace {

const std::vector<upper::TopicRow>& Topics() {
  static const std::vector<upper::TopicRow> rows = {
      {"Page01_FenShuChengZhengShu", "分数乘整数", {"g6.fraction_times_whole", "g6.whole_times_fraction"}},
      {"Page02_FenShuChengFenShu", "分数乘分数", {"g6.fraction_times_fraction"}},
      {"Page03_FShChFBiJiaoDaXiao", "比较大小", {}},
      {"Page04_XieChuDaoShu", "写出一个数的倒数", {}},
      {"Page05_PanDunHuWeiDaoShu", "判断两数是否是互为倒数", {}},
      {"Page06_FenShuChuFa", "分数的除法", {}},
      {"Page07_BiDeYiYi", "比的意义", {}},
      {"Page08_HuaZuiJianZhengShuBi", "比的基本性质", {}},
      {"Page09_YuanZhouChang", "周长", {}},
      {"Page10_YuanMianJi", "面积", {}},
      {"Page11_XieChuBaiFenShu", "写出百分数", {}},
      {"Page12_DuChuBaiFenShu", "读出百分数", {}},
      {"Page13_BaiFenShuFenShuXiaoShuHuHua", "百分数、分数、小数互化", {}},
      {"Page14_ZheKou", "折扣", {}},
      {"Page15_DuChuFuShu", "读出负数", {}},
      {"Page16_KanShuZhouXieShu", "看数轴写数", {}},
      {"Page17_ZhengFuBiJiaoDaXiao", "比较大小", {}},
      {"Page18_ShuZhouBiaoShiShu", "在数轴上表示数", {}},
      {"Page19_YuanZhuBiaoMianJi", "圆柱表面积", {}},
      {"Page20_YuanZhuTiJi", "圆柱体积", {}},
      {"Page21_YuanZhuiBiaoMianJi", "圆锥表面积", {}},
      {"Page22_YuanZhuiTiJi", "圆锥体积", {}},
      {"Page23_PanDuanZuChengBiLi", "判断是否可以组成比例", {}},
      {"Page24_PanDuanZuChengBiLiXZ", "比例的基本性质", {}},
      {"Page25_JieBiLi", "解比例", {}},
  };
  return rows;
}

}  // namespace

void AddGrade6(Registry& registry) {
  for (auto& kind : grade6::MultiplyKinds()) registry.add(std::move(kind));
  // The comparison menu and the operator menu; one SymbolTarget for the frame.
  registry.addGrade(upper::TopicGrade(6, Topics(), {upper::CompareMenu(), upper::OperatorMenu()}));
}

}  // namespace lumadi::practice
