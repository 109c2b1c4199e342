/*
 * Builds and checks written column calculations on grid forms. The layout helpers place given
 * digits, entry slots, signs and bars right-aligned on a last column, and CalculationForm and
 * DivisionCells assemble whole layouts from tables of names. The draw functions fill an Instance
 * with the given texts and, from written::Add, Subtract or Divide, the expected digits, carries,
 * borrow marks and division steps. Reading helpers turn cell texts back into digits and numbers,
 * the Rule factories wrap them for Judge, and each Tidy closure rewrites the pupil's entry after a
 * check. Digit name lists run highest place first; carry and mark lists run by place, the tens
 * first.
 */
#include "ColumnForm.h"

#include <stdexcept>
#include <utility>

namespace lumadi::practice::column {

std::string Digit(long long n, int place) {
  // For n = 42, place 2 gives "" because 42 < 100. Place 0 always shows, so 0 reads "0".
  if (place > 0 && n < Pow10(place)) return "";
  return Str(written::DigitAt(n, place));
}

void PutDigits(Instance& inst, long long n, const Names& names) {
  // The first name takes the highest place: three names for 42 get "", "4" and "2".
  int place = static_cast<int>(names.size()) - 1;
  for (const std::string& name : names) inst.text[name] = Digit(n, place--);
}

void ExpectDigits(Instance& inst, long long n, const Names& names) {
  int place = static_cast<int>(names.size()) - 1;
  // Unlike PutDigits, leading places get "0": three names for 42 expect "0", "4", "2".
  for (const std::string& name : names) inst.expect[name] = Str(written::DigitAt(n, place--));
}

void HideLeadingZeros(Instance& inst, long long n, const Names& names) {
  int place = static_cast<int>(names.size()) - 1;
  // The test uses the place before the decrement. With three names and n = 42, place 2 is hidden
  // (42 < 100), place 1 is not (42 ≥ 10), and place 0 is never hidden.
  for (const std::string& name : names)
    if (place-- > 0 && n < Pow10(place + 1)) inst.hidden.insert(name);
}

void ExpectCarries(Instance& inst, const written::Columns& c, const Names& byPlace) {
  for (size_t k = 0; k < byPlace.size(); ++k)
    if (!byPlace[k].empty()) inst.expect[byPlace[k]] = Str(k + 1 < c.carry.size() ? c.carry[k + 1] : 0);
}

void ExpectMarks(Instance& inst, const written::Columns& c, const Names& byPlace) {
  // A place that lends expects "1" and any other expects "", so an unexpected mark is judged
  // against a blank.
  for (size_t k = 0; k < byPlace.size(); ++k)
    if (!byPlace[k].empty()) inst.expect[byPlace[k]] = k + 1 < c.lends.size() && c.lends[k + 1] ? "1" : "";
}

bool Filled(const Entry& e, const std::string& name) { return Shown(e, name) != "?"; }

bool AllFilled(const Instance& inst, const Entry& e, const Names& names) {
  for (const std::string& n : names)
    if (!inst.hidden.count(n) && !Filled(e, n)) return false;
  return true;
}

int DigitOf(const Entry& e, const std::string& name) {
  std::string t = Shown(e, name);
  // Only a one-character digit counts, so "12" and "?" both read 0.
  return t.size() == 1 && t[0] >= '0' && t[0] <= '9' ? t[0] - '0' : 0;
}

long long ValueOf(const Entry& e, const Names& names) {
  long long v = 0;
  // Hidden cells are read like any other cell here; ShownValue reads them as 0 instead.
  for (const std::string& n : names) v = v * 10 + DigitOf(e, n);
  return v;
}

long long ShownValue(const Instance& inst, const Entry& e, const Names& names) {
  long long v = 0;
  for (const std::string& n : names) v = v * 10 + (inst.hidden.count(n) ? 0 : DigitOf(e, n));
  return v;
}

bool MarkSet(const Entry& e, const std::string& name) { return Shown(e, name) == "1"; }

std::string Joined(const Instance& inst, const Entry& e, const Names& names) {
  std::string out;
  for (const std::string& n : names)
    if (!inst.hidden.count(n)) out += Shown(e, n);
  return out;
}

Rule AllFilled(Names names) {
  return check::That([names](const Instance& i, const Entry& e) { return AllFilled(i, e, names); });
}

Rule RowIs(Names names, std::function<long long(const Instance&)> value) {
  return check::That([names, value](const Instance& i, const Entry& e) {
    // The cells must be filled first, so a cell still showing "?" fails even where reading it as 0
    // would match.
    return AllFilled(i, e, names) && ShownValue(i, e, names) == value(i);
  });
}

Rule CarriesRight(Names names) {
  return check::That([names](const Instance& i, const Entry& e) {
    for (const std::string& n : names) {
      // An empty name is a skipped place, and a hidden cell is not judged.
      if (n.empty() || i.hidden.count(n)) continue;
      auto want = i.expect.find(n);
      // The cell's digit is compared as text, so a blank cell reads 0 and matches an expected "0".
      if (!Filled(e, n) || want == i.expect.end() || Str(DigitOf(e, n)) != want->second) return false;
    }
    return true;
  });
}

Rule MarksRight(Names names) {
  return check::That([names](const Instance& i, const Entry& e) {
    for (const std::string& n : names) {
      if (n.empty() || i.hidden.count(n)) continue;
      auto want = i.expect.find(n);
      bool needed = want != i.expect.end() && want->second == "1";
      // A needed mark must be set, and an unneeded one must be clear, except that an unneeded
      // optional mark may be set or not.
      if (MarkSet(e, n) != needed && !(i.optional.count(n) && !needed)) return false;
    }
    return true;
  });
}

Tidy BlankZeros(Names names) {
  return [names](const Instance&, Entry& e) {
    for (const std::string& n : names)
      if (auto it = e.text.find(n); it != e.text.end() && it->second == "0") it->second.clear();
  };
}

Tidy BlankOpenOptional() {
  return [](const Instance& i, Entry& e) {
    for (const std::string& n : i.optional)
      if (auto it = e.text.find(n); it != e.text.end() && it->second == "?") it->second.clear();
  };
}

Tidy BlankLeadingZeros(Names names) {
  return [names](const Instance&, Entry& e) {
    // The units cell is never blanked. Blank cells are passed over, and the scan stops at the
    // first other text, "?" included. For example, "0","","0","5" becomes "","","","5".
    for (size_t i = 0; i + 1 < names.size(); ++i) {
      std::string t = Shown(e, names[i]);
      if (t == "0") e.text[names[i]].clear();
      else if (!t.empty()) break;
    }
  };
}

Tidy CopyMirrors(const Form& form) {
  // The mirror pairs are collected once, when the Tidy is made, not on each call.
  std::vector<std::pair<std::string, Names>> mirrors;
  for (const SlotDef& s : form.answerSlots)
    if (!s.mirrors.empty()) mirrors.emplace_back(s.name, s.mirrors);
  return [mirrors](const Instance&, Entry& e) {
    for (const auto& [slot, copies] : mirrors) {
      std::string t = Shown(e, slot);
      // An open slot copies as blank, and every mirror is overwritten on each call.
      for (const std::string& m : copies) e.text[m] = t == "?" ? "" : t;
    }
  };
}

Tidy JoinInto(std::string label, Names names) {
  return [label, names](const Instance& i, Entry& e) { e.text[label] = Joined(i, e, names); };
}

SlotDef DigitSlot(const std::string& name) { return Spin(name, 9); }

SlotDef CarrySlot(const std::string& name) {
  SlotDef s = DigitSlot(name);
  s.small = true;
  return s;
}

SlotDef BorrowSlot(const std::string& name) {
  SlotDef s;
  s.name = name;
  s.input = Input::BorrowMark;
  return s;
}

void Given(FormBuilder& b, int row, int last, const Names& names) {
  // Right-aligning puts the first name at last - size + 1: three names with last 5 fill columns 3,
  // 4 and 5.
  int col = last - static_cast<int>(names.size()) + 1;
  for (const std::string& n : names) b.cellText(row, col++, n).role(CellRole::Given);
}

void Entered(FormBuilder& b, int row, int last, const Names& names, const Names& mirrors) {
  int col = last - static_cast<int>(names.size()) + 1;
  for (size_t k = 0; k < names.size(); ++k) {
    SlotDef s = DigitSlot(names[k]);
    // When given, `mirrors` needs at least as many names as `names`, one mirror per cell.
    if (!mirrors.empty()) s.mirrors = {mirrors[k]};
    b.cellSlot(row, col++, s);
  }
}

void Sign(FormBuilder& b, int row, int col, const std::string& name, const std::string& text) {
  b.cellText(row, col, name, text).role(CellRole::Sign);
}

void Bar(FormBuilder& b, int row, int first, int last, const std::string& name) {
  b.cellFigure(row, first, "column.bar", last - first + 1, name).role(CellRole::Bar);
}

Form Finish(FormBuilder& b, int cellWidth) {
  Form f = b.cellWidth(cellWidth).build();
  f.column = true;
  return f;
}

Form CalculationForm(const Calculation& c, const Rows& rows, int cellWidth) {
  // An addition aligns on the sum's width, and a subtraction on the top number's. Because numbers
  // end on column `last`, column 0 stays free for the sign.
  int last = static_cast<int>(c.add ? c.result.size() : c.a.size());
  FormBuilder b(Form::Kind::Grid, c.panel);
  // Marks and carries left to right: the highest place first.
  for (size_t k = c.marks.size(); k-- > 0;)
    if (!c.marks[k].empty()) b.cellSlot(rows.borrow, last - 1 - static_cast<int>(k), BorrowSlot(c.marks[k]));
  Given(b, rows.top, last, c.a);
  Sign(b, rows.second, 0, c.sign, c.add ? "+" : "-");
  Given(b, rows.second, last, c.b);
  for (size_t k = c.carries.size(); k-- > 0;)
    if (!c.carries[k].empty()) b.cellSlot(rows.carry, last - 1 - static_cast<int>(k), CarrySlot(c.carries[k]));
  Bar(b, rows.bar, 0, last);
  Entered(b, rows.result, last, c.result);
  b.picture(c.picture).buttons(c.buttons[0], c.buttons[1], c.buttons[2]);
  return Finish(b, cellWidth);
}

Instance CalculationDraw(const Calculation& c, long long a, long long b) {
  Instance i;
  i.num = {{"a", a}, {"b", b}};
  PutDigits(i, a, c.a);
  PutDigits(i, b, c.b);
  written::Columns w = c.add ? written::Add(written::Number::Whole(a), written::Number::Whole(b))
                             : written::Subtract(written::Number::Whole(a), written::Number::Whole(b));
  ExpectDigits(i, w.result, c.result);
  ExpectCarries(i, w, c.carries);
  ExpectMarks(i, w, c.marks);
  return i;
}

Rule CalculationRight(const Calculation& c) {
  // The expected result comes from i.num, not from the expected digit texts.
  auto value = [add = c.add](const Instance& i) { return add ? i.num.at("a") + i.num.at("b") : i.num.at("a") - i.num.at("b"); };
  return check::All({RowIs(c.result, value), CarriesRight(c.carries), MarksRight(c.marks)});
}

int DivisionCells(FormBuilder& b, const Division& d, int top, int left) {
  int width = static_cast<int>(d.dividend.size());
  // With a one-digit divisor at left 0 and a three-digit dividend, ones = 4: the divisor is at
  // column 0, the bracket's curve at 1, and the dividend at 2 to 4.
  int ones = left + static_cast<int>(d.divisor.size()) + width;  // the bracket's curve stands between
  int quotientRow = top, dividendRow = top + 1;
  // The bracket first, so the dividend's digits lie over it.
  b.cellFigure(dividendRow, ones - width, "column.bracket", width + 1, d.bracket).role(CellRole::Bracket);
  Given(b, dividendRow, ones - width - 1, d.divisor);
  Given(b, dividendRow, ones, d.dividend);
  Entered(b, quotientRow, ones, d.quotient);
  int row = dividendRow;
  for (const DivisionStep& s : d.steps) {
    // A step at place 0 ends on the ones column, and place 1 ends one column left.
    int at = ones - s.place;
    // Each step takes three rows below the last: product, bar and remainder.
    Entered(b, ++row, at, s.product);
    int first = at - static_cast<int>(s.product.size()) + 1;
    // The bar runs one column further when a digit is brought down beside the remainder.
    Bar(b, ++row, first, s.broughtDown.empty() ? at : at + 1, s.bar);
    Entered(b, ++row, at, s.remainder);
    if (!s.broughtDown.empty()) b.cellSlot(row, at + 1, DigitSlot(s.broughtDown));
  }
  return ones;
}

Instance DivisionDraw(const Division& d, long long n, long long r) {
  Instance i;
  i.num = {{"n", n}, {"r", r}};
  // The divisor's cells get r and the dividend's cells get n.
  PutDigits(i, r, d.divisor);
  PutDigits(i, n, d.dividend);
  written::Division w = written::Divide(written::Number::Whole(n), written::Number::Whole(r));
  // A division with more steps than the layout is allowed; its extra steps are ignored.
  if (w.steps.size() < d.steps.size()) throw std::logic_error("a long division with fewer steps than its layout");
  ExpectDigits(i, w.quotient.digits, d.quotient);
  for (size_t k = 0; k < d.steps.size(); ++k) {
    const DivisionStep& s = d.steps[k];
    const written::Step& got = w.steps[k];
    if (got.place != s.place) throw std::logic_error("a long-division step off its layout's place");
    ExpectDigits(i, got.product, s.product);
    ExpectDigits(i, got.remainder, s.remainder);
    // The brought-down digit is expected as a single digit's text.
    if (!s.broughtDown.empty()) i.expect[s.broughtDown] = Str(got.broughtDown);
  }
  return i;
}

}  // namespace lumadi::practice::column
