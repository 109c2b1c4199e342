/*
 * Builds the single fixed catalog from two static tables. One lists each category's action names
 * in tag order; the other lays out the ribbon's tabs, groups and buttons, which name actions by
 * category and tag. The constructor first turns every name into a CatalogAction with its tag, then
 * walks the ribbon, resolving each button to an action name and copying the button's caption onto
 * that action. Lookups by name, or by category and tag, scan the action list linearly. CommandFor
 * turns a found action into what the window does: open a grade's practice module, start the
 * calculator, or show a tool.
 */
#include "ModuleCatalog.h"

#include <stdexcept>

namespace lumadi {
namespace {

// Action names of one category in tag order. The calculator action (tag 0)
// of a grade comes first and is marked by `withCalculator`.
struct CategoryNames {
  // Matched exactly against each tab's category string, and copied into every action built from
  // this row.
  const char* category;
  // When true, names[0] carries tag 0 and names[i] carries tag i; when false, names[0] carries tag
  // 1, so each row's tags are contiguous from its first tag.
  bool withCalculator;
  std::vector<const char*> names;
};

// Built once on first call. The order of rows sets the order of the catalog's actions, and a
// name's position within its row sets that action's tag.
const std::vector<CategoryNames>& categoryNames() {
  static const std::vector<CategoryNames> table = {
      {"XiaoXue01", false,
       {"actX01_BiJiaoDaXiao1_5",     "actX01_ShuFenJie1_5",       "actX01_LiangShuJiaFa1_5",
        "actX01_SanShuJiaFa1_5",      "actX01_LiangShuJianFa1_5",  "actX01_SanShuJianFa1_5",
        "actX01_JiaJianFaBiao1_5",    "actX01_JiaJianFaBiao6_10",  "actX01_JiaJianFaBiao11_20",
        "actX01_BiJiaoDaXiao6_10",    "actX01_ShuFenJie6_10",      "actX01_LiangShuJiaFa6_10",
        "actX01_SanShuJiaFa6_10",     "actX01_LiangShuJianFa6_10", "actX01_SanShuJianFa6_10",
        "actX01_BiJiaoDaXiao11_20",   "actX01_ShuFenJie11_20",     "actX01_LiangShuJiaFa11_20",
        "actX01_SanShuJiaFa11_20",    "actX01_LiangShuJianFa11_20", "actX01_SanShuJianFa11_20",
        "actX01_BiJiaoDaXiaoIn100",   "actX01_ShuFenJieIn100",     "actX01_JiaFaIn100",
        "actX01_JianFaIn100"}},
      {"XiaoXue02", false,
       {"actX02_ChangDuHuanSuan", "actX02_ZhongLiangHuanSuan", "actX02_JiaFaBiSuan", "actX02_JianFaBiSuan",
        "actX02_LJiaLJianHunHe", "actX02_BiaoNeiChengFa01", "actX02_BiaoNeiChengFa01KouJue",
        "actX02_BiaoNeiChengFa02", "actX02_JiuJiuChengFaBiao", "actX02_BiaoNeiChuFa01", "actX02_BiaoNeiChuFa02",
        "actX02_BiJiaoDaXiao", "actX02_WanJiaJian01"}},
      {"XiaoXue03", false,
       {"actX03_RenShiHaoMiFenMi", "actX03_RenShiQianMi", "actX03_RenShiDun", "actX03_WanJiaFaBiSuan",
        "actX03_WanJianFaBiSuan", "actX03_WanJiaFaJianYan", "actX03_WanJianFaJianYan", "actX03_YuShuChuFa",
        "actX03_ShiJianHuanSuan", "actX03_ShiJianBiJiaoDaXiao", "actX03_DuoWeiChengYiWeiKouSuan",
        "actX03_DuoWeiChengYiWeiBiSuan", "actX03_RenShiFenShu", "actX03_FenShuBiJiao", "actX03_FenShuJiSuan",
        "actX03_ChuFaKouSuan", "actX03_ChuFaBiSuan", "actX03_LWSCFKouSuan", "actX03_LWSCFBiSuan",
        "actX03_MianJiJiSuan", "actX03_MianJiDanWeiJinLv", "actX03_GQPFQM", "actX03_XiaoShuBiJiaoDaXiao",
        "actX03_XiaoShuJiaJian"}},
      {"XiaoXue04", true,
       {"actX04_RenShiJiSuanGongJu", "actX04_DaShuBiJiaoDaXiao", "actX04_JiaoDeDuLiang", "actX04_JiaoDeFenLei",
        "actX04_KouSuanChengFa", "actX04_BiSuanChengFa", "actX04_ChuFaKouSuan", "actX04_ChuFaBiSuan",
        "actX04_SiZeKouSuan", "actX04_SiZeSuanYiSuan", "actX04_JiaFaYunSuanLv", "actX04_ChengFaYunSuanLv",
        "actX04_JianBianJiSuan", "actX04_XiaoShuDuFa", "actX04_XiaoShuXieFa", "actX04_XiaoShuBiJiaoDaXiao",
        "actX04_XiaoShuDianYiWei", "actX04_DanWeiHuanSuan", "actX04_JinSiZhi", "actX04_XiaoShuKouSuan",
        "actX04_XiaoShuJuBiSuan"}},
      {"XiaoXue05", true,
       {"actX05_YongJiSuanQiJiSuan", "actX05_XiaoShuChengZhengShu", "actX05_XiaoShuChengXiaoShu",
        "actX05_XiaoShuChengXiaoShuBiJiaoDaXiao", "actX05_XiaoShuChengXiaoJinSiZhi", "actX05_XiaoShuChengJiaJian",
        "actX05_XiaoShuChengXiaoShuJianBian", "actX05_XiaoShuChuYiZhengShu", "actX05_YiGeShuChuXiaoShu",
        "actX05_XiaoShuChuFaShangDeJinSiZhi", "actX05_XunHuanXiaoShu", "actX05_PanDuanShiBuShiFangCheng",
        "actX05_JieJianYiFangCheng", "actX05_JieFuZaFangCheng", "actX05_PingXingSiBianXingMianJi",
        "actX05_SanJiaoXingMianJi", "actX05_TiXingMianJi", "actX05_YinShuBeiShu", "actX05_253BeiShuTeZhen",
        "actX05_PanDunZhiShuHeShu", "actX05_MianJi", "actX05_TiJi", "actX05_TiJiDanWeiJinLv",
        "actX05_RongJiDanWeiJinLv", "actX05_KanTuXieFenShu", "actX05_FenShuChuFa", "actX05_PanDunZhenJiaFenShu",
        "actX05_FenShuJiBenXingZhi", "actX05_FenShuYueFen", "actX05_FenShuTongFen", "actX05_FenShuXiaoShuHuHua",
        "actX05_TFenMuFShXiangJiaJian", "actX05_YFenMuFShuXiangJiaJian", "actX05_FenShuJiaJianHunHe"}},
      {"XiaoXue06", false,
       {"actX06_FenShuChengZhengShu", "actX06_FenShuChengFenShu", "actX06_FShChFBiJiaoDaXiao",
        "actX06_XieChuDaoShu", "actX06_PanDunHuWeiDaoShu", "actX06_FenShuChuFa", "actX06_BiDeYiYi",
        "actX06_HuaZuiJianZhengShuBi", "actX06_YuanZhouChang", "actX06_YuanMianJi", "actX06_XieChuBaiFenShu",
        "actX06_DuChuBaiFenShu", "actX06_BaiFenShuFenShuXiaoShuHuHua", "actX06_ZheKou", "actX06_DuChuFuShu",
        "actX06_KanShuZhouXieShu", "actX06_ZhengFuBiJiaoDaXiao", "actX06_ShuZhouBiaoShiShu",
        "actX06_YuanZhuBiaoMianJi", "actX06_YuanZhuTiJi", "actX06_YuanZhuiBiaoMianJi", "actX06_YuanZhuiTiJi",
        "actX06_PanDuanZuChengBiLi", "actX06_PanDuanZuChengBiLiXZ", "actX06_JieBiLi"}},
      {"XiaoXueTool", false,
       {"actXTool_JiSuanQiTool", "actXTool_YinShuBeiShuPanDuanTool", "actXTool_ZhiShuHeShuPanDunTool",
        "actXTool_ZuiDaGongYinShuTool", "actXTool_YueFenTool", "actXTool_ZuiXiaoGongBeiShuTool",
        "actXTool_TongFenTool", "actXTool_FenShuHuaXiaoShuTool", "actXTool_XiaoShuHuaFenShuTool",
        "actXTool_FenShuJiaJianTool", "actXTool_FenShuChZhengShuTool", "actXTool_FenShuChFenShuTool"}},
  };
  return table;
}

// A button as the ribbon lists it: the action's tag and caption, and the
// button's own text where it differs from the caption.
struct ButtonSpec {
  // Resolved against the enclosing tab's category, so the same number names different actions on
  // different grades' tabs.
  int tag;
  const char* caption;
  // Null means the button shows `caption`; when set, only the button text changes and the action
  // still receives `caption`.
  const char* buttonCaption = nullptr;
};
struct GroupSpec {
  const char* name;
  const char* caption;
  std::vector<ButtonSpec> buttons;
};
struct TabSpec {
  const char* name;
  const char* caption;
  // The name-table row in which the buttons' tags are looked up; both semester tabs of a grade
  // share one category.
  const char* category;
  std::vector<GroupSpec> groups;
};

// Within a group, button order is display order and need not follow tags: the 6-10 group lists tag
// 8 last, and the 11-20 group ends with tag 9.
const std::vector<TabSpec>& tabSpecs() {
  static const std::vector<TabSpec> table = {
      {"XOne01TitleBar", "小学一年级上", "XiaoXue01",
       {{"XBar1_5", "1-5的认识和加减法",
         {{1, "比较大小"}, {2, "数的分解"}, {3, "两数加法运算"}, {4, "三数加法运算"}, {5, "两数减法运算"},
          {6, "三数减法运算"}, {7, "加减法表"}}},
        {"XBar6_10", "6-10的认识和加减法",
         {{10, "比较大小"}, {11, "数的分解"}, {12, "两数加法运算"}, {13, "三数加法运算"}, {14, "两数减法运算"},
          {15, "三数减法运算"}, {8, "加减法表"}}}}},
      {"XOne02TitleBar", "小学一年级下", "XiaoXue01",
       {{"XBar11_20", "11-20的认识和加减法",
         {{16, "比较大小"}, {17, "数的分解"}, {18, "两数加法运算"}, {19, "三数加法运算"}, {20, "两数减法运算"},
          {21, "三数减法运算"}, {9, "加减法表"}}},
        {"XBar1_100", "100以内的数的认识及加减法", {{22, "比较大小"}, {23, "数的分解"}, {24, "加法运算"}, {25, "减法运算"}}}}},
      {"XTwo01TitleBar", "小学二年级上", "XiaoXue02",
       {{"Xue02_DanWeiHuanSuan", "单位换算", {{1, "长度单位换算"}, {2, "重量单位换算"}}},
        {"X02_In100JiaJian", "100以内的加法和减法", {{3, "加法笔算"}, {4, "减法笔算"}, {5, "连加、连减和加减混合"}}},
        {"X02_BiaoNeiChengFa", "表内乘法",
         {{6, "表内乘法(一)"}, {7, "表内乘法(一)口诀"}, {8, "表内乘法(二)"}, {9, "九九乘法表"}}}}},
      {"XTwo02TitleBar", "小学二年级下", "XiaoXue02",
       {{"X02_BiaoNeiChuFa", "表内除法", {{10, "表内除法(一)"}, {11, "表内除法(二)"}}},
        {"X02_RenShiAndJiaJianFaIn10000", "万以内数的认识及加减法", {{12, "比较大小"}, {13, "万以内的加法和减法(一)"}}}}},
      {"XThree01TitleBar", "小学三年级上", "XiaoXue03",
       {{"X03_CeLiang", "测量", {{1, "毫米、分米的认识"}, {2, "千米的认识"}, {3, "吨的认识"}}},
        {"X03_WanYiNeiJiaJianFa02", "万以内的加法和减法(二)",
         {{4, "加法笔算"}, {5, "减法笔算"}, {6, "加法验算"}, {7, "减法验算"}}},
        {"X03_YouYuShuDeChuFa", "有余数的除法", {{8, "用竖式计算"}}},
        {"X03_ShiFenMiao", "时、分、秒", {{9, "时间的计算"}, {10, "时间比较大小"}}},
        {"X03_DuoWeiShuChengYiWeiShu", "多位数乘一位数", {{11, "口算"}, {12, "笔算"}}},
        {"X03_FenShuChuBuRenShi", "分数的初步认识", {{13, "几分之几"}, {14, "比较大小"}, {15, "简单计算"}}}}},
      {"XThree02TitleBar", "小学三年级下", "XiaoXue03",
       {{"X03_ChuShuYiWeiShuChuFa", "除数是一位数的除法", {{16, "口算除法"}, {17, "笔算除法"}}},
        {"X03_LiangWeiShuXiangCheng", "两位数乘两位数", {{18, "口算乘法"}, {19, "笔算乘法"}}},
        {"X03_MianJi", "面积", {{20, "面积的计算"}, {21, "面积单位进率"}, {22, "公顷、平方千米"}}},
        {"X03_XiaoShuChuBuRenShi", "小数的初步认识", {{23, "比较大小"}, {24, "加减法"}}}}},
      {"XFour01TitleBar", "小学四年级上", "XiaoXue04",
       {{"X04_DaShuDeRenShu", "大数的认识", {{1, "比较大小"}, {0, "计算工具的认识"}}},
        {"X04_JiaoDeDuLiang", "角的度量", {{2, "角的度量"}, {3, "角的分类"}}},
        {"X04_SanWeiShuChengLiangWeiShu", "三位数乘两位数", {{4, "口算乘法"}, {5, "笔算乘法"}}},
        {"X04_ChuShuLiangWeiShuChuFa", "除数是两位数的除法", {{6, "口算"}, {7, "笔算"}}}}},
      {"XFour02TitleBar", "小学四年级下", "XiaoXue04",
       {{"X04_SiZeYunSuan", "四则运算", {{8, "口算"}, {9, "算一算"}}},
        {"X04_YunSunDingLvHeJianBianJiSuan", "运算定律与简便计算",
         {{10, "加法运算律"}, {11, "乘法运算律"}, {12, "简便计算"}}},
        {"X04_XiaoShuYiYiHeXingZhi", "小数的意义和性质",
         {{13, "读法"}, {14, "写法"}, {15, "比较大小"}, {16, "小数点移动"}, {17, "单位换算"}, {18, "近似值"}}},
        {"X04_XiaoShuDeJiaFaHeJianFa", "小数的加法和减法", {{19, "口算"}, {20, "笔算"}}}}},
      {"XFive01TitleBar", "小学五年级上", "XiaoXue05",
       {{"X05_XiaoShuChengFa", "小数乘法",
         {{1, "小数乘整数"}, {2, "小数乘小数"}, {3, "大小比较"}, {4, "积的近似值"}, {5, "连乘、乘加、乘减"},
          {6, "简便计算"}}},
        {"X05_XiaoShuChuFa", "小数除法",
         {{7, "小数除以整数"}, {8, "一个数除以小数"}, {9, "商的近似值"}, {10, "循环小数"}, {0, "用计算器计算"}}},
        {"X05_JianYiFangCheng", "简易方程", {{11, "判断是不是方程"}, {12, "解简易方程"}, {13, "解复杂方程"}}},
        {"X05_DuoBianXingMianJi", "多边形的面积", {{14, "平行四边形的面积"}, {15, "三角形的面积"}, {16, "梯形的面积"}}}}},
      {"XFive02TitleBar", "小学五年级下", "XiaoXue05",
       {{"X05_YinShuYuBeiShu", "因数与倍数", {{17, "写出一个数的因数和倍数"}, {18, "2、3、5倍数的特征"}, {19, "质数与合数"}}},
        // The surface-area button reads "表面积" while its action (and so the history) says "面积".
        {"X05_ChangFangTiLiFangTi", "长方体和立方体",
         {{20, "面积", "表面积"}, {21, "体积"}, {22, "体积单位间的进率"}, {23, "容积单位间的进率"}}},
        {"X05_FenShuYiYiHeXingZhi", "分数的意义和性质",
         {{24, "看图写分数"}, {25, "分数除法"}, {26, "真分数和假分数"}, {27, "分数的基本性质"}, {28, "约分"},
          {29, "通分"}, {30, "分数和小数的互化"}}},
        {"X05_FenShuJiaFaJianFa", "分数的加法和减法",
         {{31, "同分母分数加、减"}, {32, "异分母分数加、减"}, {33, "分数加减混合运算"}}}}},
      {"COneTitleBar", "小学六年级上", "XiaoXue06",
       {{"X06_FenShuChengFa", "分数乘法", {{1, "分数乘整数"}, {2, "分数乘分数"}, {3, "比较大小"}}},
        {"X06_DaoShuDeRenShi", "倒数的认识", {{4, "写出一个数的倒数"}, {5, "判断两数是否是互为倒数"}}},
        {"X06_FenShuChuFa", "分数除法", {{6, "分数的除法"}, {7, "比的意义"}, {8, "比的基本性质"}}},
        {"X06_Yuan", "圆", {{9, "周长"}, {10, "面积"}}},
        {"X06_BaiFenShu", "百分数", {{11, "写出百分数"}, {12, "读出百分数"}, {13, "百分数、分数、小数互化"}, {14, "折扣"}}}}},
      {"CTwoTitleBar", "小学六年级下", "XiaoXue06",
       {{"X06_FuShu", "负数", {{15, "读出负数"}, {16, "看数轴写数"}, {17, "比较大小"}, {18, "在数轴上表示数"}}},
        {"X06_YuanZhuYuanZhui", "圆柱与圆锥", {{19, "圆柱表面积"}, {20, "圆柱体积"}, {21, "圆锥表面积"}, {22, "圆锥体积"}}},
        {"X06_BiLi", "比例", {{23, "判断是否可以组成比例"}, {24, "比例的基本性质"}, {25, "解比例"}}}}},
      {"CThreeTitleBar", "工具", "XiaoXueTool",
       {{"XTool_JiSuanTool", "计算工具", {{1, "计算器"}}},
        {"XTool_YinShuHeBeiShu", "因数和倍数", {{2, "计算及判断工具"}, {3, "质数、合数判断工具"}}},
        {"XTool_FenShuTool", "分数",
         {{4, "最大公因数"}, {5, "约分"}, {6, "最小公倍数"}, {7, "通分"}, {8, "分数化小数"}, {9, "小数化分数"}}},
        {"XTool_FenShuJiaJian", "分数加减", {{10, "分数加减"}}},
        {"XTool_FenShuChengFa", "分数乘法 ", {{11, "分数乘整数"}, {12, "分数乘分数"}}}}},
  };
  return table;
}

// Maps a (category, tag) pair to an action name by position. In a calculator category the index is
// the tag itself; otherwise it is tag - 1. For example, (XiaoXue01, 3) gives index 2,
// "actX01_LiangShuJiaFa1_5", and (XiaoXue04, 0) gives index 0, "actX04_RenShiJiSuanGongJu".
const char* actionNameFor(std::string_view category, int tag) {
  for (const auto& c : categoryNames()) {
    if (category != c.category) continue;
    const int index = c.withCalculator ? tag : tag - 1;
    // Only the first row with this category is searched. An out-of-range index leaves the loop and
    // reaches the throw, as does a category that no row has. Tag 0 in XiaoXue01, for instance,
    // gives index -1 and throws.
    if (index < 0 || index >= static_cast<int>(c.names.size())) break;
    return c.names[static_cast<size_t>(index)];
  }
  // Reached only while the catalog is being constructed, so the exception escapes the constructor
  // and surfaces from the first instance() call.
  throw std::logic_error("catalog: no action for " + std::string(category) + " tag " + std::to_string(tag));
}

}  // namespace

ModuleCatalog::ModuleCatalog() {
  // Every action, then its caption as the ribbon lists it.
  for (const auto& c : categoryNames()) {
    // Tags count up from the row's first tag in name order, which is the same index rule
    // actionNameFor inverts. Captions stay empty until a button names the action.
    const int first = c.withCalculator ? 0 : 1;
    for (size_t i = 0; i < c.names.size(); ++i)
      actions_.push_back({c.names[i], c.category, first + static_cast<int>(i), {}});
  }
  // Second pass: each button is resolved to an action name, so the ribbon and the action list
  // always share names.
  for (const auto& t : tabSpecs()) {
    RibbonTab tab{t.name, t.caption, {}};
    for (const auto& g : t.groups) {
      RibbonGroup group{g.name, g.caption, {}};
      for (const auto& b : g.buttons) {
        const std::string name = actionNameFor(t.category, b.tag);
        // Every action with this name receives the caption. An action named by more than one
        // button keeps the caption of the last such button in table order, and an action on no
        // button keeps an empty caption.
        for (auto& a : actions_)
          if (a.name == name) a.caption = b.caption;
        // The button text falls back to the action's caption when the spec has no button caption
        // of its own.
        group.buttons.push_back({name, b.buttonCaption ? b.buttonCaption : b.caption});
      }
      tab.groups.push_back(std::move(group));
    }
    tabs_.push_back(std::move(tab));
  }
}

// A function-local static: it is built on the first call, which C++ makes thread-safe, and if
// construction throws, the next call tries again. Pointers returned by find stay valid for the
// program's life, because the catalog is never modified after construction.
const ModuleCatalog& ModuleCatalog::instance() {
  static const ModuleCatalog catalog;
  return catalog;
}

// Linear scan with exact, case-sensitive comparison; returns nullptr for an unknown name.
const CatalogAction* ModuleCatalog::find(std::string_view name) const {
  for (const auto& a : actions_)
    if (a.name == name) return &a;
  return nullptr;
}

// Returns the first action whose category and tag both match, else nullptr. XiaoXue01 with tag 0
// gives nullptr, because that category's tags start at 1.
const CatalogAction* ModuleCatalog::find(std::string_view category, int tag) const {
  for (const auto& a : actions_)
    if (a.category == category && a.tag == tag) return &a;
  return nullptr;
}

// Accepts only "XiaoXue0" followed by one digit from 1 to 6: "XiaoXue04" gives 4. "XiaoXueTool"
// fails the length check and "XiaoXue07" fails the digit check, so both give 0.
int ModuleCatalog::GradeOfCategory(std::string_view category) {
  static constexpr std::string_view prefix = "XiaoXue0";
  if (category.size() != prefix.size() + 1 || category.substr(0, prefix.size()) != prefix) return 0;
  const char digit = category.back();
  return digit >= '1' && digit <= '6' ? digit - '0' : 0;
}

ActionCommand ModuleCatalog::CommandFor(const CatalogAction& action) {
  // The tool category yields 0 here, and both the calculator test and the tool case below depend
  // on that.
  const int grade = GradeOfCategory(action.category);
  // The three calculator actions: tag 0 in grades 4 and 5, tag 1 among the tools.
  if (action.tag == 0 || (grade == 0 && action.tag == 1)) return {ActionKind::StartCalculator, 0, action.tag};
  // Any other tool tag is shown on the tools page: XiaoXueTool tag 5 gives {ShowTool, 0, 5}.
  if (grade == 0) return {ActionKind::ShowTool, 0, action.tag};
  // Everything left is a grade topic: XiaoXue03 tag 8 gives {OpenPractice, 3, 8}. XiaoXue05 tag 0
  // never reaches this line, because it was already returned above as {StartCalculator, 0, 0}.
  return {ActionKind::OpenPractice, grade, action.tag};
}

}  // namespace lumadi
