/*
 * Turns a request for modules and counts into a printed worksheet. Draw rolls every exercise of
 * each requested module from one seeded generator. LayOut builds each exercise's block once for
 * the question pages and again for the key pages, and PageFlow stacks those blocks onto pages
 * under a header, two to a row where both fit half the width. ExerciseLayout turns one drawn
 * exercise into positioned Items, either as token lines that wrap at the available width or as a
 * grid of place-value cells. Every Item carries its exercise index, and ReadsOf later collects the
 * non-empty reads texts per exercise. Sizes are millimetres; positions stay block-relative until
 * PageFlow adds the margin and the page's running y.
 */
#include "Worksheet.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Dice.h"
#include "UnitText.h"
#include "UntIniLanguage.h"

namespace lumadi::practice::worksheet {

namespace {

// Sizes in millimetres.
constexpr double kText = 4.6;       // question text (about 13 pt)
constexpr double kDigit = 5.4;      // digits of a written calculation
constexpr double kSmall = 3.2;      // carry digits
constexpr double kTitle = 5.6;      // the header's module names
constexpr double kFooter = 3.0;
constexpr double kLineHeight = 9.0;
constexpr double kBoxHeight = 7.4;
constexpr double kGap = 1.2;        // between the pieces of a line
constexpr double kColumnGap = 8.0;
constexpr double kExerciseGap = 6.0;
constexpr double kCellWidth = 7.6;
constexpr double kDigitRow = 8.6;
constexpr double kSmallRow = 4.8;
constexpr double kBarRow = 1.8;
constexpr double kPointWidth = 2.4;
constexpr double kFooterHeight = 6.0;

// Drops one trailing 'R' from a name longer than one character ("aR" gives "a", "R" stays "R");
// slotOf uses it to find the slot behind a text token of the key's right-answer row.
std::string BaseName(const std::string& name) {
  return name.size() > 1 && name.back() == 'R' ? name.substr(0, name.size() - 1) : name;
}

// Text of a label token: the drawn text, else the design text.
std::string LabelText(const Instance& inst, const Token& t) {
  // The instance's drawn text wins only for a named token; newlines become spaces so the text
  // prints on one line.
  auto it = inst.text.find(t.name);
  std::string s = (!t.name.empty() && it != inst.text.end()) ? it->second : t.text;
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

// An unnamed token is never hidden.
bool Hidden(const Instance& inst, const std::string& name) { return !name.empty() && inst.hidden.count(name) > 0; }

// Trims spaces only, not tabs or newlines: " 12 " gives "12", and an empty or all-space string
// gives an empty one.
std::string Trimmed(const std::string& s) {
  auto b = s.find_first_not_of(' ');
  auto e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// A laid-out exercise: items positioned relative to its top-left corner, and w and h are its
// extent.
struct Block {
  std::vector<Item> items;
  double w = 0, h = 0;
};

void Shift(std::vector<Item>& items, double dx, double dy) {
  for (Item& i : items) {
    i.x += dx;
    i.y += dy;
  }
}

// Scales positions, sizes and font size together, so a block shrunk to fit the page keeps its
// proportions.
void Scale(std::vector<Item>& items, double s) {
  for (Item& i : items) {
    i.x *= s;
    i.y *= s;
    i.w *= s;
    i.h *= s;
    i.size *= s;
  }
}

// Width is the measured text plus 0.4 mm of slack, and height is 1.5 times the font size (6.9 mm
// at kText). The text is read by default; callers clear reads for decoration such as numbers and
// headers.
Item TextItem(std::string text, double size, const Metrics& m, Tone tone = Tone::Plain) {
  Item i;
  i.kind = ItemKind::Text;
  i.w = m.textWidth(text, size) + 0.4;
  i.h = size * 1.5;
  i.size = size;
  i.tone = tone;
  i.reads = text;
  i.text = std::move(text);
  return i;
}

// What one exercise shows: the question, or its key. The key is the
// exercise's right-answer row where it has one (what the screen reveals);
// otherwise the question with every blank filled in.
class ExerciseLayout {
 public:
  // Answers always come from the drawn instance, and the form is chosen for it. On the key, a form
  // with a right-answer row prints that row from the revealed instance; otherwise the question is
  // printed again with its blanks filled (fill_). Grid forms go through grid(); the others feed
  // tokens and then call endLine to flush the last line.
  ExerciseLayout(const Drawn& d, int index, bool key, const Metrics& m, double width)
      : kind_(*d.kind), form_(d.kind->form(d.inst)), m_(m), index_(index), width_(width) {
    Instance shown = d.inst;
    ApplyUnits(shown, false);
    bool rightRow = !form_.rightTokens.empty() || !form_.rightCells.empty();
    fill_ = key && !rightRow;
    inst_ = key && rightRow ? kind_.reveal(d.inst, {}) : shown;
    answers_ = kind_.answers(d.inst);
    key_ = key;
    const auto& tokens = key && rightRow ? form_.rightTokens : form_.tokens;
    const auto& cells = key && rightRow ? form_.rightCells : form_.cells;
    if (form_.kind == Form::Kind::Grid) {
      grid(cells);
    } else {
      for (const Token& t : tokens) token(t);
      endLine();
    }
  }

  // Moves the result out, so call it once, after construction.
  Block take() { return std::move(out_); }

 private:
  struct Piece {
    std::vector<Item> items;
    double w = 0, h = 0;
  };

  // A slot token maps to its answer slot by index, and an index out of range gives null. On the
  // key's right-answer row, a text token named after a slot (optionally with a trailing R) maps to
  // that slot, so it prints in the answer tone.
  const SlotDef* slotOf(const Token& t) const {
    if (t.kind == Token::Kind::Slot && t.slot >= 0 && static_cast<size_t>(t.slot) < form_.answerSlots.size())
      return &form_.answerSlots[static_cast<size_t>(t.slot)];
    if (t.kind == Token::Kind::Text && key_ && !fill_) {
      int i = form_.slotIndex(BaseName(t.name));
      if (i >= 0) return &form_.answerSlots[static_cast<size_t>(i)];
    }
    return nullptr;
  }

  // A slot without an answer gives an empty string, which blank() and cell() treat as nothing to
  // print.
  std::string answerOf(const SlotDef& s) const {
    auto it = answers_.find(s.name);
    return it == answers_.end() ? std::string() : it->second;
  }

  Item tag(Item i) const {
    i.exercise = index_;
    return i;
  }

  // A blank box for slot `s`, wide enough for its answer; filled on the key.
  Piece blank(const SlotDef& s, double height) {
    Piece p;
    std::string want = Trimmed(answerOf(s));
    // The width depends only on the answer, never on whether the key is drawn, so a question's box
    // already has room for its answer. It is at least 1.25 times the height: 9.25 mm at a 7.4 mm
    // box.
    p.w = std::max(height * 1.25, m_.textWidth(want, kText) + 4.0);
    p.h = height;
    Item box;
    box.kind = ItemKind::Blank;
    box.w = p.w;
    box.h = p.h;
    // On the question the box reads "?". On a filled key the box reads nothing and the centred
    // answer text carries the reading.
    box.reads = fill_ ? "" : "?";
    p.items.push_back(tag(box));
    if (fill_ && !want.empty()) {
      Item t = TextItem(want, kText, m_, Tone::Answer);
      t.x = (p.w - t.w) / 2;
      t.y = (p.h - t.h) / 2;
      p.items.push_back(tag(t));
    }
    return p;
  }

  // A choice: a ring (or a dot when chosen on the key) and its caption.
  Piece choice(const SlotDef& s, bool chosen, bool reads) {
    Piece p;
    // The ring's diameter is 0.8 times the text size, 3.68 mm; the caption starts 1 mm after it,
    // and both are centred in a line at least kLineHeight high.
    double d = kText * 0.8;
    Item ring;
    ring.kind = chosen ? ItemKind::Dot : ItemKind::Ring;
    ring.w = ring.h = d;
    ring.tone = chosen ? Tone::Answer : Tone::Plain;
    ring.reads = reads ? (chosen ? "1" : "?") : "";
    Item cap = TextItem(s.text, kText, m_);
    cap.reads = "";
    p.h = std::max(kLineHeight, cap.h);
    ring.y = (p.h - d) / 2;
    cap.x = d + 1.0;
    cap.y = (p.h - cap.h) / 2;
    p.w = cap.x + cap.w;
    p.items = {tag(ring), tag(cap)};
    return p;
  }

  // A piece for one token of a line (nothing for hidden or empty ones).
  std::optional<Piece> piece(const Token& t, double boxHeight) {
    // A token hidden by name, or whose slot is hidden, yields no piece, so the line closes up with
    // no gap.
    if (Hidden(inst_, t.name)) return std::nullopt;
    const SlotDef* s = slotOf(t);
    if (s && Hidden(inst_, s->name)) return std::nullopt;
    switch (t.kind) {
      case Token::Kind::Slot:
        // On a filled key only the right choice gets a dot and reads "1"; the other rings read
        // nothing there. On the question every ring reads "?".
        if (s->input == Input::Radio) {
          bool chosen = fill_ && answerOf(*s) == "1";
          return choice(*s, chosen, !fill_ || chosen);
        }
        return blank(*s, boxHeight);
      case Token::Kind::Text: {
        std::string text = LabelText(inst_, t);
        // On the right-answer row, a radio's caption token holds "1" for the chosen choice; any
        // other text prints an unchosen ring that reads nothing.
        if (s && s->input == Input::Radio) {
          if (text != "1") return choice(*s, false, false);
          return choice(*s, true, true);
        }
        if (text.empty()) return std::nullopt;
        // Answer text is drawn trimmed, but reads keeps the untrimmed text.
        Item i = TextItem(s ? Trimmed(text) : text, kText, m_, s ? Tone::Answer : Tone::Plain);
        if (s) i.reads = text;
        Piece p;
        p.w = i.w;
        p.h = std::max(kLineHeight, i.h);
        i.y = (p.h - i.h) / 2;
        p.items.push_back(tag(i));
        return p;
      }
      case Token::Kind::Fraction: {
        // Needs exactly two sub-tokens, numerator then denominator. Either may yield nothing, and
        // its side then takes no height. Both use boxes at 0.85 of the given height.
        if (t.sub.size() != 2) return std::nullopt;
        auto top = piece(t.sub[0], kBoxHeight * 0.85);
        auto bottom = piece(t.sub[1], kBoxHeight * 0.85);
        Piece p;
        double tw = top ? top->w : 0, th = top ? top->h : 0;
        double bw = bottom ? bottom->w : 0, bh = bottom ? bottom->h : 0;
        // The width is the wider half plus 2 mm, never less than kText plus 2 mm, so the bar
        // overhangs both halves.
        p.w = std::max({tw, bw, kText}) + 2.0;
        if (top) {
          Shift(top->items, (p.w - tw) / 2, (th - top->h) / 2);
          p.items.insert(p.items.end(), top->items.begin(), top->items.end());
        }
        Item bar;
        bar.kind = ItemKind::Line;
        // The bar sits 0.7 mm under the numerator and the denominator starts 2 mm under it. A 6.29
        // mm numerator box puts the bar at 6.99 and the denominator at 8.29.
        bar.y = th + 0.7;
        bar.w = p.w;
        bar.h = 0.6;
        bar.reads = "/";
        p.items.push_back(tag(bar));
        if (bottom) {
          Shift(bottom->items, (p.w - bw) / 2, th + 2.0 + (bh - bottom->h) / 2);
          p.items.insert(p.items.end(), bottom->items.begin(), bottom->items.end());
        }
        p.h = th + 2.0 + bh;
        return p;
      }
      case Token::Kind::Group: {  // side by side, centred on one line
        std::vector<Piece> parts;
        Piece p;
        // All heights are gathered before anything is placed, so each part can be centred against
        // the tallest; the gap after the last part is taken off afterwards.
        for (const Token& sub : t.sub)
          if (auto q = piece(sub, boxHeight)) {
            p.h = std::max(p.h, q->h);
            parts.push_back(std::move(*q));
          }
        if (parts.empty()) return std::nullopt;
        for (Piece& q : parts) {
          Shift(q.items, p.w, (p.h - q.h) / 2);
          p.items.insert(p.items.end(), q.items.begin(), q.items.end());
          p.w += q.w + kGap;
        }
        p.w -= kGap;
        return p;
      }
      case Token::Kind::Figure: {
        // Metrics give the figure's size; a figure they cannot size is left out.
        Size sz = m_.figureSize(t.text);
        if (sz.w <= 0 || sz.h <= 0) return std::nullopt;
        Item f;
        f.kind = ItemKind::Figure;
        f.text = t.text;
        f.w = sz.w;
        f.h = sz.h;
        Piece p{{tag(f)}, sz.w, sz.h};
        return p;
      }
      case Token::Kind::Tool:  // an input aid of the screen, nothing on paper
      case Token::Kind::Break: break;
    }
    return std::nullopt;
  }

  void token(const Token& t) {
    // A Break ends the current line; since endLine ignores an empty line, repeated Breaks add no
    // blank space.
    if (t.kind == Token::Kind::Break) {
      endLine();
      return;
    }
    auto p = piece(t, kBoxHeight);
    if (!p) return;
    // Wraps only when the line already holds something, so a piece wider than the width gets a
    // line of its own instead of an empty line before it.
    if (x_ > 0 && x_ + p->w > width_) endLine();  // a long line goes on below
    // Vertical placement waits for endLine, because the line's height is known only once all its
    // pieces are in.
    line_.push_back({std::move(p->items), x_, p->h});
    lineHeight_ = std::max(lineHeight_, p->h);
    x_ += p->w + kGap;
    // Tracks the widest line, without its trailing gap.
    out_.w = std::max(out_.w, x_ - kGap);
  }

  void endLine() {
    if (line_.empty()) return;
    // Each piece is centred vertically in its line; lines are 1 mm apart, and out_.h leaves out
    // the gap under the last line.
    for (auto& [items, x, h] : line_) {
      Shift(items, x, y_ + (lineHeight_ - h) / 2);
      out_.items.insert(out_.items.end(), items.begin(), items.end());
    }
    y_ += lineHeight_ + 1.0;
    out_.h = y_ - 1.0;
    line_.clear();
    x_ = 0;
    lineHeight_ = 0;
  }

  // A written calculation: cells in place-value columns of one width.
  void grid(std::vector<GridCell> cells) {
    // Puts cells in row-then-column order so items come out in reading order; the stable sort
    // keeps cells that share a place in form order.
    std::stable_sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) {
      return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    int rows = 0, cols = 0;
    double cw = kCellWidth;
    // Every column has one width. When any cell holds a decimal point, each column grows by
    // kPointWidth so the point can stand on the column's left edge.
    points_ = std::any_of(cells.begin(), cells.end(), [](const GridCell& c) {
      return c.role == CellRole::Point || c.role == CellRole::PointToggle;
    });
    if (points_) cw += kPointWidth;
    for (const GridCell& c : cells) {
      rows = std::max(rows, c.row + c.rowSpan);
      cols = std::max(cols, c.col + c.colSpan);
      if (c.tok.kind != Token::Kind::Text || Hidden(inst_, c.tok.name)) continue;
      // Digits in their column; a wide text (the sum written across) within its columns.
      if (c.colSpan == 1) cw = std::max(cw, m_.textWidth(LabelText(inst_, c.tok), kDigit) + 1.6 + (points_ ? kPointWidth : 0));
      else cw = std::max(cw, (m_.textWidth(LabelText(inst_, c.tok), kText) + 1.0) / c.colSpan);
    }
    // Row heights come only from single-row cells; a spanning cell takes whatever its rows add up
    // to.
    std::vector<double> height(static_cast<size_t>(rows), 0.0);
    for (const GridCell& c : cells) {
      if (c.rowSpan != 1) continue;
      double& h = height[static_cast<size_t>(c.row)];
      h = std::max(h, cellHeight(c));
    }
    std::vector<double> top(static_cast<size_t>(rows) + 1, 0.0);
    // A row with no single-row cell still takes 2 mm, and other rows take their height plus a 0.6
    // mm gap: rows of 8.6 and 4.8 give tops 0, 9.2 and 14.6.
    for (int r = 0; r < rows; ++r)
      top[static_cast<size_t>(r) + 1] = top[static_cast<size_t>(r)] + (height[static_cast<size_t>(r)] > 0 ? height[static_cast<size_t>(r)] + 0.6 : 2.0);
    out_.w = cols * cw;
    out_.h = top[static_cast<size_t>(rows)];
    for (const GridCell& c : cells) {
      double x = c.col * cw, y = top[static_cast<size_t>(c.row)];
      // The cell's height runs from its row's top to the top below its span, minus the gap, never
      // less than 1 mm.
      double w = c.colSpan * cw, h = top[static_cast<size_t>(c.row + c.rowSpan)] - y - 0.6;
      cell(c, x, y, w, std::max(h, 1.0));
    }
  }

  double cellHeight(const GridCell& c) const {
    const SlotDef* s = slotOf(c.tok);
    // Carries, borrows and small slots take the short row. A figure is a thin bar row unless it is
    // a bracket.
    if (c.role == CellRole::Borrow || c.role == CellRole::Carry || (s && s->small)) return kSmallRow;
    if (c.tok.kind == Token::Kind::Figure) return c.role == CellRole::Bracket ? kDigitRow : kBarRow;
    return kDigitRow;
  }

  void cell(const GridCell& c, double x, double y, double w, double h) {
    const Token& t = c.tok;
    if (Hidden(inst_, t.name)) return;
    const SlotDef* s = slotOf(t);
    if (s && Hidden(inst_, s->name)) return;
    // A decimal point stands on the left edge of its column, between two
    // digits; the digits' boxes leave room for it.
    if (c.role == CellRole::Point || c.role == CellRole::PointToggle) {
      x -= kPointWidth / 2;
      w = kPointWidth;
    } else if (points_ && c.colSpan == 1 && t.kind != Token::Kind::Figure) {
      x += kPointWidth / 2;
      w -= kPointWidth;
    }
    auto put = [&](Item i) {
      i.x += x;
      i.y += y;
      out_.items.push_back(tag(std::move(i)));
    };
    if (t.kind == Token::Kind::Figure) {
      Item f;
      f.kind = c.role == CellRole::Bracket ? ItemKind::Bracket : ItemKind::Line;
      f.w = w;
      f.h = c.role == CellRole::Bracket ? h : 0.6;
      if (f.kind == ItemKind::Line) f.y = (h - f.h) / 2;
      put(f);
      return;
    }
    bool small = c.role == CellRole::Carry || c.role == CellRole::Borrow || (s && s->small);
    if (t.kind == Token::Kind::Slot) {
      // A borrow mark prints as a 2.6 mm muted ring. On a filled key with answer "1" it becomes a
      // 1.8 mm dot that reads "1"; an unset mark on the key reads nothing.
      if (s->input == Input::BorrowMark) {
        bool set = fill_ && answerOf(*s) == "1";
        Item ring;
        ring.kind = set ? ItemKind::Dot : ItemKind::Ring;
        ring.w = ring.h = set ? 1.8 : 2.6;
        ring.x = (w - ring.w) / 2;
        ring.y = (h - ring.h) / 2;
        ring.reads = fill_ ? (set ? "1" : "") : "?";
        ring.tone = set ? Tone::Answer : Tone::Muted;
        put(ring);
        return;
      }
      // A point toggle spans its whole narrow column. Small slots are at most 4.6 by 4.4 mm, and
      // other boxes are 1.2 mm narrower and 1 mm shorter than the cell.
      double bw = s->input == Input::PointToggle ? w : small ? std::min(w - 2.0, 4.6) : w - 1.2;
      double bh = small || s->input == Input::PointToggle ? std::min(h - 0.4, 4.4) : h - 1.0;
      Item box;
      box.kind = ItemKind::Blank;
      box.w = bw;
      box.h = bh;
      box.x = (w - bw) / 2;
      box.y = (h - bh) / 2;
      box.reads = fill_ ? "" : "?";
      put(box);
      if (fill_) {
        std::string a = Trimmed(answerOf(*s));
        // An answer of "?" prints no text, like an empty one.
        if (!a.empty() && a != "?") {
          Item i = TextItem(a, small ? kSmall : kDigit, m_, Tone::Answer);
          i.x = (w - i.w) / 2;
          i.y = (h - i.h) / 2;
          put(i);
        }
      }
      return;
    }
    std::string text = LabelText(inst_, t);
    if (text.empty()) return;
    // Text in a borrow cell prints as a dot that reads that text.
    if (c.role == CellRole::Borrow) {
      Item dot;
      dot.kind = ItemKind::Dot;
      dot.w = dot.h = 1.8;
      dot.x = (w - dot.w) / 2;
      dot.y = (h - dot.h) / 2;
      dot.reads = text;
      dot.tone = Tone::Answer;
      put(dot);
      return;
    }
    // On the key, text tied to a slot, entered cells and carries print in the answer tone, and the
    // rest prints plain.
    bool answer = key_ && (s || c.role == CellRole::Entered || c.role == CellRole::Carry);
    bool wide = c.colSpan > 1;
    Item i = TextItem(text, small ? kSmall : (wide ? kText : kDigit), m_, answer ? Tone::Answer : Tone::Plain);
    if (c.role == CellRole::Sign) i.bold = true;
    // Text across several columns is left-aligned at kText size; single-column digits are centred
    // at kDigit size.
    i.x = wide ? 0 : (w - i.w) / 2;
    i.centred = !wide;
    i.y = (h - i.h) / 2;
    // Wide text can run past the columns, so the block widens to hold it.
    out_.w = std::max(out_.w, x + i.x + i.w);
    put(i);
  }

  const ExerciseKind& kind_;
  const Form& form_;
  const Metrics& m_;
  int index_;
  double width_;
  bool key_ = false;
  bool fill_ = false;
  bool points_ = false;  // a written calculation with decimal points
  Instance inst_;
  std::map<std::string, std::string> answers_;

  struct Placed {
    std::vector<Item> items;
    double x, h;
  };
  std::vector<Placed> line_;
  double x_ = 0, y_ = 0, lineHeight_ = 0;
  Block out_;
};

// The numbered block of exercise n.
Block ExerciseBlock(const Drawn& d, int n, bool key, const Metrics& m, double width, double numberWidth) {
  // The content gets the width left after the number column. The number shows n+1, is bold and is
  // not read, and the block is at least one line high.
  Block content = ExerciseLayout(d, n, key, m, width - numberWidth).take();
  Block b;
  Item number = TextItem(std::to_string(n + 1) + ".", kText, m);
  number.bold = true;
  number.exercise = n;
  number.reads = "";
  number.h = kLineHeight;
  b.items.push_back(number);
  Shift(content.items, numberWidth, 0);
  b.items.insert(b.items.end(), content.items.begin(), content.items.end());
  b.w = numberWidth + content.w;
  b.h = std::max(kLineHeight, content.h);
  return b;
}

// Replaces only the first occurrence, which is enough for each footer placeholder.
std::string Replace(std::string s, const std::string& what, const std::string& with) {
  auto at = s.find(what);
  if (at != std::string::npos) s.replace(at, what.size(), with);
  return s;
}

// Lines of `text` no wider than `width`, broken between characters.
std::vector<std::string> Wrap(const std::string& text, double size, double width, const Metrics& m) {
  // Lead bytes give the UTF-8 character length (0xE4 starts 3 bytes), so no character is split. A
  // line always takes at least one character, even one wider than the width.
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    std::string ch = text.substr(i, n);
    if (!line.empty() && m.textWidth(line + ch, size) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += ch;
    i += n;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Stacks blocks down the pages of one sheet; y_ is the running top on the current page, starting
// at the margin.
class PageFlow {
 public:
  PageFlow(Sheet& sheet, const Metrics& m, bool key) : sheet_(sheet), m_(m), key_(key) {}

  double width() const { return sheet_.setup.width - 2 * sheet_.setup.margin; }
  // Two columns with kColumnGap between them: a 180 mm width gives 86 mm columns.
  double columnWidth() const { return (width() - kColumnGap) / 2; }

  void header(const std::string& title) {
    // Each header starts a new page, so the key's pages never share a page with the questions.
    newPage();
    for (const std::string& line : Wrap(title, kTitle, width(), m_)) {
      Item i = TextItem(line, kTitle, m_, Tone::Heading);
      i.bold = true;
      i.reads = "";
      add(i, 0);
      y_ += i.h;
    }
    y_ += 1.5;
    // The name-and-date line appears only on question pages.
    if (!key_) {
      Item i = TextItem(LangText("Worksheet", "NameDate"), kText, m_);
      i.reads = "";
      add(i, 0);
      y_ += i.h;
    }
    y_ += 4.0;
  }

  // Places exercise blocks: two side by side where both fit a column.
  void place(std::vector<Block> blocks) {
    for (size_t i = 0; i < blocks.size();) {
      // Only neighbouring blocks pair up, and a block too wide for a column prints alone. Paired
      // blocks are never scaled, since both already fit their columns.
      bool pair = i + 1 < blocks.size() && blocks[i].w <= columnWidth() && blocks[i + 1].w <= columnWidth();
      if (pair) {
        double h = std::max(blocks[i].h, blocks[i + 1].h);
        room(h);
        put(blocks[i], 0);
        put(blocks[i + 1], columnWidth() + kColumnGap);
        y_ += h + kExerciseGap;
        i += 2;
      } else {
        Block& b = blocks[i];
        // A lone block is shrunk to fit the width and one page's height: 200 mm wide on a 180 mm
        // width scales by 0.9.
        double s = std::min({1.0, width() / b.w, contentHeight() / b.h});
        if (s < 1.0) {
          Scale(b.items, s);
          b.w *= s;
          b.h *= s;
        }
        room(b.h);
        put(b, 0);
        y_ += b.h + kExerciseGap;
        ++i;
      }
    }
  }

 private:
  // The footer's strip is kept free at the bottom of every page.
  double bottom() const { return sheet_.setup.height - sheet_.setup.margin - kFooterHeight; }
  double contentHeight() const { return bottom() - sheet_.setup.margin; }

  void newPage() {
    sheet_.pages.push_back(Page{key_, {}});
    y_ = sheet_.setup.margin;
  }

  void room(double h) {
    // The tolerance keeps rounding from pushing a block that fits exactly onto a new page.
    // Continuation pages carry no header.
    if (y_ + h > bottom() + 1e-9) newPage();
  }

  void add(Item i, double x) {
    i.x += sheet_.setup.margin + x;
    i.y += y_;
    sheet_.pages.back().items.push_back(std::move(i));
  }

  void put(const Block& b, double x) {
    for (const Item& i : b.items) add(i, x);
  }

  Sheet& sheet_;
  const Metrics& m_;
  bool key_;
  double y_ = 0;
};

// Runs after every page exists, since the total is known only then. Question and key pages are
// numbered together: %1 is the seed, %2 the page, %3 the total. The text is right-aligned at the
// bottom margin.
void Footers(Sheet& sheet, const Metrics& m) {
  int total = static_cast<int>(sheet.pages.size());
  for (int n = 0; n < total; ++n) {
    Page& page = sheet.pages[static_cast<size_t>(n)];
    std::string text = LangText("Worksheet", page.key ? "KeyFooter" : "Footer");
    text = Replace(Replace(Replace(text, "%1", std::to_string(sheet.seed)), "%2", std::to_string(n + 1)), "%3",
                   std::to_string(total));
    Item i = TextItem(text, kFooter, m, Tone::Muted);
    i.reads = "";
    i.x = sheet.setup.width - sheet.setup.margin - i.w;
    i.y = sheet.setup.height - sheet.setup.margin - i.h;
    page.items.push_back(i);
  }
}

}  // namespace

bool Shown(const ModuleDef& module, const std::string& kind) {
  // An empty shown list means every kind of the module is shown.
  return module.shown.empty() || std::find(module.shown.begin(), module.shown.end(), kind) != module.shown.end();
}

bool Printable(const Registry& registry, const ModuleDef& module) {
  // True as soon as one listed kind exists in the registry, is shown and is not a text page.
  for (const std::string& id : module.kinds) {
    const ExerciseKind* k = registry.kind(id);
    if (k && Shown(module, id) && k->form(0).kind != Form::Kind::TextPage) return true;
  }
  return false;
}

std::vector<Drawn> Draw(const Registry& registry, const Request& request) {
  Rng rng;
  // One generator for the whole request, so the same seed gives the same exercises.
  rng.seedWide(request.seed);
  std::vector<Drawn> out;
  for (const ModuleCount& mc : request.modules) {
    const GradeDef* g = registry.grade(mc.grade);
    const ModuleDef* module = g ? g->module(mc.tag) : nullptr;
    // Any bad entry throws invalid_argument, and nothing drawn before it is returned.
    if (!module || !Printable(registry, *module))
      throw std::invalid_argument("no printable module grade " + std::to_string(mc.grade) + " tag " +
                                  std::to_string(mc.tag));
    if (mc.count < 1 || mc.count > kMaxCount)
      throw std::invalid_argument("count " + std::to_string(mc.count) + " is not within 1.." +
                                  std::to_string(kMaxCount));
    // Each count repeats the whole kind list, so 2 of a module with kinds A and B draws A, B, A, B
    // before unshown kinds are dropped.
    for (int n = 0; n < mc.count; ++n)
      for (const std::string& id : module->kinds) {
        const ExerciseKind* kind = registry.kind(id);
        Dice dice(rng);
        Instance inst = kind->generate(dice);
        // Every exercise of the module is drawn, as opening it does, so the
        // draws follow the exercise printer's; the page's others stay off paper.
        if (!Shown(*module, id) || kind->form(inst).kind == Form::Kind::TextPage) continue;
        out.push_back({mc.grade, mc.tag, module->caption, kind, std::move(inst)});
      }
  }
  return out;
}

Metrics EstimatedMetrics() {
  Metrics m;
  // A rough width with no font: characters of three or more UTF-8 bytes count a full size, and
  // others 0.6 of it ("12." at 4.6 is 8.28 mm). Every figure is 50 by 40 mm.
  m.textWidth = [](const std::string& text, double size) {
    double w = 0;
    for (size_t i = 0; i < text.size();) {
      auto c = static_cast<unsigned char>(text[i]);
      size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      w += (n >= 3 ? 1.0 : 0.6) * size;
      i += n;
    }
    return w;
  };
  m.figureSize = [](const std::string&) { return Size{50, 40}; };
  return m;
}

Sheet LayOut(std::vector<Drawn> exercises, const Request& request, const Metrics& metrics, const PageSetup& setup) {
  Sheet sheet;
  sheet.setup = setup;
  sheet.seed = request.seed;
  sheet.exercises = std::move(exercises);
  std::string captions;
  // Captions are joined in first-seen order; a caption already found within the joined text is
  // skipped.
  for (const Drawn& d : sheet.exercises) {
    if (d.caption.empty() || captions.find(d.caption) != std::string::npos) continue;
    if (!captions.empty()) captions += "、";
    captions += d.caption;
  }
  // Question pages come first, then key pages when requested; the blocks are rebuilt because the
  // key's layout differs.
  for (bool key : {false, true}) {
    if (key && !request.answerKey) break;
    PageFlow flow(sheet, metrics, key);
    std::vector<Block> blocks;
    // The numbers' column fits the longest number.
    double numberWidth = metrics.textWidth(std::to_string(sheet.exercises.size()) + ".", kText) + 2.0;
    for (size_t n = 0; n < sheet.exercises.size(); ++n)
      blocks.push_back(
          ExerciseBlock(sheet.exercises[n], static_cast<int>(n), key, metrics, flow.width(), numberWidth));
    flow.header(key ? LangText("Worksheet", "Key") + "：" + captions : captions);
    flow.place(std::move(blocks));
  }
  Footers(sheet, metrics);
  return sheet;
}

Sheet MakeSheet(const Registry& registry, const Request& request, const Metrics& metrics) {
  // Draws and lays out in one step, with LayOut's default page setup.
  return LayOut(Draw(registry, request), request, metrics);
}

// Gives the readings of one exercise on the question or key pages, in page order and then item
// order, skipping items that read nothing.
std::vector<std::string> ReadsOf(const Sheet& sheet, int exercise, bool key) {
  std::vector<std::string> out;
  for (const Page& page : sheet.pages) {
    if (page.key != key) continue;
    for (const Item& i : page.items)
      if (i.exercise == exercise && !i.reads.empty()) out.push_back(i.reads);
  }
  return out;
}

}  // namespace lumadi::practice::worksheet
