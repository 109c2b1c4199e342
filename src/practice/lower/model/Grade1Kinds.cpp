/*
 * Builds grade 1's exercise kinds, pages and modules from two fixed tables: kPages names the 25
 * pages, and kModules gives each page one module with its caption, number range, kind and button
 * names. For each row, NamesOf turns the page name into control names, MakeKind picks the
 * form-and-draw builder for the row's kind, and AddGrade1 registers the kind under an id such as
 * "g1.add2.10" and links it to its page and module. Each draw fills the shown texts and the
 * recorded numbers, and sets the expected answer for the row's slot. AddSubTableText supplies the
 * fixed text of the three table pages.
 */
#include "Grade1Kinds.h"

#include <array>

#include "Dice.h"
#include "FormBuilder.h"
#include "KindHelpers.h"
#include "Spec.h"

namespace lumadi::practice {

namespace {

// Control names of one grade-1 exercise, derived from its page's name.
struct Names {
  std::string stem;     // "LiangXiangJia1_5"
  std::string numBase;  // number label with "#" for its index
  std::string slot, editor, picture, panel;
  std::array<std::string, 3> buttons;

  std::string num(int i) const {
    std::string s = numBase;
    // Precondition: numBase holds a '#'. For example, "lblLiangXiangJia1_5Num0#" gives num(1) =
    // "lblLiangXiangJia1_5Num01".
    s.replace(s.find('#'), 1, std::to_string(i));
    return s;
  }
  std::string sign(int i) const { return "lbl" + stem + "FuHao0" + std::to_string(i); }
  std::string equals() const { return "lbl" + stem + "DengHao"; }
};

FormBuilder Start(const Names& n, Form::Kind kind = Form::Kind::Row) {
  FormBuilder b(kind, n.panel);
  b.picture(n.picture).buttons(n.buttons[0], n.buttons[1], n.buttons[2]);
  return b;
}

// a ? b: the pupil picks >, < or =.
std::unique_ptr<ExerciseKind> CompareKind(std::string id, const Names& n, int range) {
  return MakeKind({.id = std::move(id),
                   .form = Start(n).text(n.num(1)).slot(SymbolSlot(n.slot, "pmDaXiao")).text(n.num(2)).build(),
                   .draw = [n, range](Dice& dice) {
                     Instance i;
                     // a and b are drawn independently, so they can be equal and "=" is a possible
                     // answer.
                     long long a = dice.between(0, range), b = dice.between(0, range);
                     i.num = {{"a", a}, {"b", b}};
                     i.text[n.num(1)] = Str(a);
                     i.text[n.num(2)] = Str(b);
                     i.expect[n.slot] = CompareSign(a, b);
                     return i;
                   }});
}

// The total on top, a branching picture, the part and the slot below it.
std::unique_ptr<ExerciseKind> DecomposeKind(std::string id, const Names& n, int low, int high, int max) {
  return MakeKind({.id = std::move(id),
                   .form = Start(n, Form::Kind::Grid)
                               .cellWidth(96)
                               .cellText(0, 0, n.num(1), "", 2)
                               .cellFigure(1, 0, "branch", 2)
                               .cellText(2, 0, n.num(2))
                               .cellSlot(2, 1, Spin(n.slot, max, n.editor))
                               .build(),
                   .draw = [n, low, high](Dice& dice) {
                     Instance i;
                     long long t = dice.between(low, high);
                     // p never exceeds t, so the expected part t - p is never negative. For
                     // example, t = 7 and p = 3 expect "4".
                     long long p = dice.between(0, static_cast<int>(t));
                     i.num = {{"T", t}, {"P", p}};
                     i.fig = {{"T", static_cast<double>(t)}, {"P", static_cast<double>(p)}};
                     i.text[n.num(1)] = Str(t);
                     i.text[n.num(2)] = Str(p);
                     i.expect[n.slot] = Str(t - p);
                     return i;
                   }});
}

// a + b, a − b, a + b + c, a − b − c: the terms and signs, then "=" and the slot.
enum class Op { AddTwo, AddThree, SubTwo, SubThree };

// The terms as shown, left to right; i.num records the draw.
std::vector<int> DrawTerms(Dice& dice, Instance& i, int n, Op op, bool maySwap) {
  switch (op) {
    case Op::AddTwo: {
      // b is bounded by n - a, so the sum stays within n. The swap after i.num changes only the
      // shown order, not the recorded draw or the sum.
      int a = dice.between(0, n), b = dice.between(0, n - a);
      i.num = {{"a", a}, {"b", b}};
      if (maySwap && dice.between(0, 1) == 0) std::swap(a, b);
      return {a, b};
    }
    case Op::AddThree: {
      // The chained bounds keep x1 + x2 + x3 within n.
      int x1 = dice.between(0, n), x2 = dice.between(0, n - x1), x3 = dice.between(0, n - x1 - x2);
      // k picks the addend shown first; the other two keep their order (2) or swap (3).
      int k = dice.between(1, 3), order = dice.between(2, 3);
      i.num = {{"x1", x1}, {"x2", x2}, {"x3", x3}, {"k", k}, {"order", order}};
      std::array<int, 3> x{x1, x2, x3};
      std::vector<int> rest;
      for (int j = 1; j <= 3; ++j)
        if (j != k) rest.push_back(x[static_cast<size_t>(j - 1)]);
      // For example, x = {3, 1, 0} with k = 2 shows 1 first, leaving {3, 0}; order 3 swaps this to
      // {0, 3}, so the terms shown are 1, 0, 3.
      if (order == 3) std::swap(rest[0], rest[1]);
      return {x[static_cast<size_t>(k - 1)], rest[0], rest[1]};
    }
    case Op::SubTwo: {
      // b ≤ a keeps the difference from going below zero.
      int a = dice.between(0, n), b = dice.between(0, a);
      i.num = {{"a", a}, {"b", b}};
      return {a, b};
    }
    case Op::SubThree: {
      // c ≤ a - b, so a - b - c is never negative. For example, a = 9 and b = 4 allow c from 0 to
      // 5.
      int a = dice.between(0, n), b = dice.between(0, a), c = dice.between(0, a - b);
      i.num = {{"a", a}, {"b", b}, {"c", c}};
      return {a, b, c};
    }
  }
  return {};
}

std::unique_ptr<ExerciseKind> ChainKind(std::string id, const Names& n, int range, Op op, bool maySwap,
                                        bool writeOnLeave) {
  bool add = op == Op::AddTwo || op == Op::AddThree;
  // The signs are numbered from 1. For three terms the form reads num01, FuHao01, num02, FuHao02,
  // num03, then "=" and the slot.
  int count = op == Op::AddThree || op == Op::SubThree ? 3 : 2;
  FormBuilder b = Start(n);
  b.text(n.num(1));
  for (int j = 2; j <= count; ++j) b.text(n.sign(j - 1), add ? "+" : "-").text(n.num(j));
  // The spin's maximum is the range. With DrawTerms' bounds, no sum or difference exceeds it.
  SlotDef s = Spin(n.slot, range, n.editor);
  s.writeOnLeave = writeOnLeave;
  return MakeKind({.id = std::move(id),
                   .form = b.text(n.equals(), "=").slot(s).build(),
                   .draw = [n, range, op, maySwap, add](Dice& dice) {
                     Instance i;
                     std::vector<int> terms = DrawTerms(dice, i, range, op, maySwap);
                     long long result = terms[0];
                     // The result is computed from the terms in their shown order: the first term
                     // plus or minus each later one. For example, 9, 4, 2 under subtraction expect
                     // "3".
                     for (size_t j = 1; j < terms.size(); ++j) result += add ? terms[j] : -terms[j];
                     for (size_t j = 0; j < terms.size(); ++j)
                       i.text[n.num(static_cast<int>(j + 1))] = Str(terms[j]);
                     i.expect[n.slot] = Str(result);
                     return i;
                   }});
}

// The addition and subtraction table of a text page, written once.
std::unique_ptr<ExerciseKind> TableKind(std::string id, const std::string& box, int n) {
  FormBuilder b(Form::Kind::TextPage, "");
  // The table text is built once, when the kind is built. Every draw returns that same text and
  // ignores the dice.
  return MakeKind({.id = std::move(id), .form = b.text(box).title("加减法表").build(), .draw = [box, text = AddSubTableText(n)](Dice&) {
                     Instance i;
                     i.text[box] = text;
                     return i;
                   }});
}

std::string Pad(const std::string& s, size_t width) {
  // Pads on the right only and never truncates a longer string.
  return s.size() < width ? s + std::string(width - s.size(), ' ') : s;
}

// One table entry: "i + j = s " with the numbers padded to 2, 2 and 3.
std::string TableEntry(int x, char op, int y, int z) {
  // For example, TableEntry(3, '+', 2, 5) gives "3  + 2  = 5   ". Each entry is 14 characters
  // while its numbers fit the widths.
  return Pad(Str(x), 2) + " " + op + " " + Pad(Str(y), 2) + " = " + Pad(Str(z), 3) + " ";
}

enum class KindOf { Compare, Decompose, AddTwo, AddThree, SubTwo, SubThree, Table };

// page indexes kPages, and tag is the module's number within the grade.
struct ModuleRow {
  int tag;
  const char* caption;
  int range;
  int page;
  KindOf kind;
  std::array<const char*, 3> buttons;  // "" = derived from the "_Next" name
};

constexpr std::array<const char*, 25> kPages = {
    "Page0_BiJiaoDaXiao1_5",      "Page01_BiJiaoDaXiao6_10",     "Page02_BiJiaoDaXiao11_20",
    "Page03_BiJiaoDaXiao1_100",   "Page04_ShuFenJie1_5",         "Page05_ShuFenJie6_10",
    "Page06_ShuFenJie11_20",      "Page07_ShuFenJie1_100",       "Page08_LiangXiangJia1_5",
    "Page09_LiangXiangJia6_10",   "Page10_LiangXiangJia11_20",   "Page11_LiangXiangJia1_100",
    "Page12_SanXiangJia1_5",      "Page13_SanXiangJia6_10",      "Page14_SanXiangJia11_20",
    "Page15_LiangXiangJian1_5",   "Page16_LiangXiangJian6_10",   "Page17_LiangXiangJian11_20",
    "Page18_LiangXiangJian1_100", "Page19_SanXiangJian1_5",      "Page20_SanXiangJian6_10",
    "Page21_SanXiangJian11_20",   "Page22_JiaJianFaBiao1_5",     "Page23_JiaJianFaBiao6_10",
    "Page24_JiaJianFaBiao11_20"};

// Each page index from 0 to 24 appears in exactly one row, so every page gets exactly one kind and
// one module.
const std::array<ModuleRow, 25> kModules = {{
    {1, "比较大小", 5, 0, KindOf::Compare, {"btnXiaoShuBiJiaoDaXiao_Next", "", ""}},
    {2, "数的分解", 5, 4, KindOf::Decompose, {"btnShuFenJie1_5_Next", "", ""}},
    {3, "两数加法运算", 5, 8, KindOf::AddTwo, {"btnLiangJia1_5_Next", "", ""}},
    {4, "三数加法运算", 5, 12, KindOf::AddThree, {"btnSanJia1_5_Next", "", ""}},
    {5, "两数减法运算", 5, 15, KindOf::SubTwo, {"btnLiangXiangJianCha_Next", "", ""}},
    {6, "三数减法运算", 5, 19, KindOf::SubThree, {"btnSanJian1_5_Next", "", ""}},
    {7, "加减法表", 5, 22, KindOf::Table, {"", "", ""}},
    {8, "加减法表", 10, 23, KindOf::Table, {"", "", ""}},
    {9, "加减法表", 20, 24, KindOf::Table, {"", "", ""}},
    {10, "比较大小", 10, 1, KindOf::Compare, {"btnBiJiaoDaXiao6_10_Next", "", ""}},
    {11, "数的分解", 10, 5, KindOf::Decompose, {"btnShuFenJie6_10_Next", "", ""}},
    {12, "两数加法运算", 10, 9, KindOf::AddTwo, {"btnLiangJia6_10_Next", "", ""}},
    {13, "三数加法运算", 10, 13, KindOf::AddThree, {"btnSanXiangJia6_10_Next", "", ""}},
    {14, "两数减法运算", 10, 16, KindOf::SubTwo,
     {"btnLiangJia1_5_Next6", "btnLiangJia1_5_Next5", "btnLiangJia1_5_Next4"}},
    {15, "三数减法运算", 10, 20, KindOf::SubThree, {"btnSanXiangJian6_10_Next", "", ""}},
    {16, "比较大小", 20, 2, KindOf::Compare, {"btnBiJiaoDaXiao11_20_Next", "", ""}},
    {17, "数的分解", 20, 6, KindOf::Decompose, {"btnShuFenJie11_20_Next", "", ""}},
    {18, "两数加法运算", 20, 10, KindOf::AddTwo, {"btnLiangJia11_20_Next", "", ""}},
    {19, "三数加法运算", 20, 14, KindOf::AddThree, {"btnSanXiangJia11_20_Next", "", ""}},
    {20, "两数减法运算", 20, 17, KindOf::SubTwo, {"btnLiangJian11_20_Next", "", ""}},
    {21, "三数减法运算", 20, 21, KindOf::SubThree,
     {"btnLiangJia1_5_Next3", "btnLiangJia1_5_Next2", "btnLiangJia1_5_Next1"}},
    {22, "比较大小", 100, 3, KindOf::Compare, {"btnLiangJia1_100_Next", "", ""}},
    {23, "数的分解", 100, 7, KindOf::Decompose, {"btnShuFenJie1_100_Next", "", ""}},
    {24, "加法运算", 100, 11, KindOf::AddTwo, {"btnLiangXiangJia1_100_Next", "", ""}},
    {25, "减法运算", 100, 18, KindOf::SubTwo, {"btnLiangJian1_100_Next", "", ""}},
}};

// The symbol slots of the comparison pages keep their own names.
const char* CompareSlot(int range) {
  switch (range) {
    case 5: return "lblDaXiaoBiJiaoResult1_5";
    case 10: return "lblBiJiaoDaXiao6_10FuHao";
    case 20: return "lblBiJiaoDaXiao11_20FuHao";
    default: return "lblBiJiaoDaXiao1_100FuHao";
  }
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  // rfind replaces the last occurrence. For example, "btnLiangJia1_5_Next" becomes
  // "btnLiangJia1_5_OK".
  s.replace(s.rfind(from), from.size(), to);
  return s;
}

Names NamesOf(const ModuleRow& m) {
  Names n;
  std::string page = kPages[static_cast<size_t>(m.page)];
  // The stem is everything after the first '_'. For example, "Page08_LiangXiangJia1_5" gives
  // "LiangXiangJia1_5".
  n.stem = page.substr(page.find('_') + 1);
  n.numBase = "lbl" + n.stem + "Num0#";
  n.slot = "lbl" + n.stem + "Result";
  n.editor = "edt" + n.stem + "Result";
  n.picture = "img" + n.stem + "Result";
  // The panel is named by page index, for example "JvPanel8".
  n.panel = "JvPanel" + Str(m.page);
  if (m.kind == KindOf::Compare) n.slot = CompareSlot(m.range);
  if (m.tag == 1) {
    n.numBase = "lblDaXiaoBiJiaoNum0#_1_5";
    n.picture = "imgDaXiaoBiJiaoResult1_5";
  }
  if (m.tag == 4) {
    n.slot = "lblJiaFaSanHe1_5";
    n.editor = "edtJiaFaSanHe";
  }
  n.buttons = {m.buttons[0], m.buttons[1], m.buttons[2]};
  // OK and answer names are derived only when the first name is given and the second is empty.
  // Table rows stay all empty, and tags 14 and 21 keep their three explicit names.
  if (n.buttons[1].empty() && !n.buttons[0].empty()) {
    n.buttons[1] = Replace(n.buttons[0], "_Next", "_OK");
    n.buttons[2] = Replace(n.buttons[0], "_Next", "_RightAnswer");
  }
  return n;
}

// Decomposition totals: 0..5, 6..10, 11..20, 0..100.
std::pair<int, int> DecomposeTotals(int range) {
  switch (range) {
    case 5: return {0, 5};
    case 10: return {6, 10};
    case 20: return {11, 20};
    default: return {0, 100};
  }
}

std::unique_ptr<ExerciseKind> MakeKind(const ModuleRow& m, const std::string& id) {
  Names n = NamesOf(m);
  switch (m.kind) {
    case KindOf::Compare: return CompareKind(id, n, m.range);
    case KindOf::Decompose: {
      // The spin maximum passed is the range itself, so within 5 the totals 0 to 5 fit the slot.
      auto [lo, hi] = DecomposeTotals(m.range);
      return DecomposeKind(id, n, lo, hi, m.range);
    }
    // Only tags 18 and 24 (ranges 20 and 100) may show the addends swapped.
    case KindOf::AddTwo: return ChainKind(id, n, m.range, Op::AddTwo, m.tag == 18 || m.tag == 24, false);
    // writeOnLeave is set only for the three-addend sums within 5 (tag 4).
    case KindOf::AddThree: return ChainKind(id, n, m.range, Op::AddThree, false, m.tag == 4);
    case KindOf::SubTwo: return ChainKind(id, n, m.range, Op::SubTwo, false, false);
    case KindOf::SubThree: return ChainKind(id, n, m.range, Op::SubThree, false, false);
    // The table pages are 22, 23 and 24, so their boxes are RichEdit1, RichEdit2 and RichEdit3.
    case KindOf::Table: return TableKind(id, "RichEdit" + Str(m.page - 21), m.range);
  }
  return nullptr;
}

const char* KindName(KindOf k) {
  switch (k) {
    case KindOf::Compare: return "compare";
    case KindOf::Decompose: return "decompose";
    case KindOf::AddTwo: return "add2";
    case KindOf::AddThree: return "add3";
    case KindOf::SubTwo: return "sub2";
    case KindOf::SubThree: return "sub3";
    case KindOf::Table: return "table";
  }
  return "";
}

}  // namespace

// Addition rows come first: row i holds i + 1 through i + i. Then come three separator lines, then
// subtraction rows from n down to 1, each running k - k down to k - 1. With n = 2 the last row is
// "1  - 1  = 0   ".
std::string AddSubTableText(int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= i; ++j) out += TableEntry(i, '+', j, i + j);
    out += "\n";
  }
  size_t width = static_cast<size_t>(n) * 15;
  // The separators are a blank line, a line of '#' and a blank line one character wider, each
  // sized from n * 15.
  out += std::string(width + 1, ' ') + "\n";
  out += std::string(width + 1, '#') + "\n";
  out += std::string(width + 2, ' ') + "\n";
  for (int k = n; k >= 1; --k) {
    for (int m = k; m >= 1; --m) out += TableEntry(k, '-', m, k - m);
    // The last row (k = 1) gets no trailing newline.
    if (k > 1) out += "\n";
  }
  return out;
}

void AddGrade1(Registry& registry) {
  GradeDef g;
  g.grade = 1;
  g.rightMark = "imgRight";
  g.wrongMark = "imgWrong";
  g.menus = {{"pmDaXiao", {{">", 1, ">"}, {"=", 2, "="}, {"<", 3, "<"}}}};
  // The pages are pushed in kPages order, so ModuleRow::page indexes g.pages directly. The loop
  // below sets whiteBack to false only for table pages.
  for (const char* page : kPages) g.pages.push_back({page, {}, true});
  for (const ModuleRow& m : kModules) {
    // The ids are unique because no two rows share both kind and range.
    std::string id = std::string("g1.") + KindName(m.kind) + "." + Str(m.range);
    registry.add(MakeKind(m, id));
    PageDef& page = g.pages[static_cast<size_t>(m.page)];
    page.kinds = {id};
    page.whiteBack = m.kind != KindOf::Table;
    g.modules.push_back({1, m.tag, m.page, m.caption, {id}, false});
  }
  registry.addGrade(std::move(g));
}

}  // namespace lumadi::practice
