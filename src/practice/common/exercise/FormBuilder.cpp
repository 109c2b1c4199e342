/*
 * Assembles a Form step by step: text, slot, figure and tool calls append tokens, fraction and
 * group fold the last tokens into one, and the cell calls add grid cells. Each slot call also
 * appends a SlotDef, and the token holds its index. build() copies the form and, except for text
 * pages, adds an "R" copy of the tokens and cells for the right-answer row, which
 * ExerciseKind::reveal later fills.
 */
#include "FormBuilder.h"

namespace lumadi::practice {

namespace {

// A slot becomes a plain label named after its slot plus "R": slot "lblA" gives label "lblAR",
// which reveal fills with expect["lblA"]. Other named tokens keep their kind and gain the suffix.
Token RightCopy(const Form& f, const Token& t) {
  Token r = t;
  if (t.kind == Token::Kind::Slot) {
    r = Token{Token::Kind::Text, f.answerSlots[static_cast<size_t>(t.slot)].name + "R", "", -1, {}};
  } else if (!t.name.empty()) {
    r.name = t.name + "R";
  }
  // Sub-tokens are copied the same way, so slots inside a fraction or group also become labels.
  for (Token& s : r.sub) s = RightCopy(f, s);
  return r;
}

Token TextToken(std::string name, std::string design) {
  Token t;
  t.kind = Token::Kind::Text;
  t.name = std::move(name);
  t.text = std::move(design);
  return t;
}

Token FigureToken(std::string painter) {
  Token t;
  t.kind = Token::Kind::Figure;
  t.text = std::move(painter);
  return t;
}

}  // namespace

FormBuilder::FormBuilder(Form::Kind kind, std::string panel) {
  form_.kind = kind;
  form_.panel = std::move(panel);
}

Token FormBuilder::slotToken(SlotDef s) {
  Token t;
  t.kind = Token::Kind::Slot;
  // The index is taken before the push, so it is the new slot's position in answerSlots.
  t.slot = static_cast<int>(form_.answerSlots.size());
  form_.answerSlots.push_back(std::move(s));
  return t;
}

FormBuilder& FormBuilder::text(std::string name, std::string design) {
  form_.tokens.push_back(TextToken(std::move(name), std::move(design)));
  return *this;
}

FormBuilder& FormBuilder::slot(SlotDef s) {
  form_.tokens.push_back(slotToken(std::move(s)));
  return *this;
}

FormBuilder& FormBuilder::figure(std::string painter, std::string name) {
  form_.tokens.push_back(FigureToken(std::move(painter)));
  form_.tokens.back().name = std::move(name);
  return *this;
}

FormBuilder& FormBuilder::tool(std::string kind, std::string name) {
  Token t;
  t.kind = Token::Kind::Tool;
  t.name = std::move(name);
  t.text = std::move(kind);
  form_.tokens.push_back(std::move(t));
  return *this;
}

FormBuilder& FormBuilder::br() {
  form_.tokens.push_back(Token{Token::Kind::Break, "", "", -1, {}});
  return *this;
}

FormBuilder& FormBuilder::fraction(std::string bar) {
  auto& tokens = form_.tokens;
  // With fewer than two tokens nothing changes; otherwise the second-last token becomes the
  // numerator and the last the denominator.
  if (tokens.size() < 2) return *this;
  Token f;
  f.kind = Token::Kind::Fraction;
  f.name = std::move(bar);
  f.sub.assign(tokens.end() - 2, tokens.end());
  tokens.erase(tokens.end() - 2, tokens.end());
  tokens.push_back(std::move(f));
  return *this;
}

FormBuilder& FormBuilder::group(int n) {
  auto& tokens = form_.tokens;
  // An n below 1 or above the token count leaves the tokens as they are.
  if (n < 1 || tokens.size() < static_cast<size_t>(n)) return *this;
  Token g;
  g.kind = Token::Kind::Group;
  g.sub.assign(tokens.end() - n, tokens.end());
  tokens.erase(tokens.end() - n, tokens.end());
  tokens.push_back(std::move(g));
  return *this;
}

FormBuilder& FormBuilder::cellText(int row, int col, std::string name, std::string design, int colSpan) {
  form_.cells.push_back({row, col, 1, colSpan, TextToken(std::move(name), std::move(design)), CellRole::Plain});
  return *this;
}

FormBuilder& FormBuilder::cellSlot(int row, int col, SlotDef s, int colSpan) {
  // The checks run in this order, so a BorrowMark slot marked small is still a borrow cell, not a
  // carry.
  CellRole role = s.input == Input::BorrowMark                                       ? CellRole::Borrow
                  : s.input == Input::PointMarker || s.input == Input::PointToggle ? CellRole::PointToggle
                  : s.small                                                        ? CellRole::Carry
                                                                                   : CellRole::Entered;
  form_.cells.push_back({row, col, 1, colSpan, slotToken(std::move(s)), role});
  return *this;
}

FormBuilder& FormBuilder::cellFigure(int row, int col, std::string painter, int colSpan, std::string name) {
  Token t = FigureToken(std::move(painter));
  t.name = std::move(name);
  form_.cells.push_back({row, col, 1, colSpan, std::move(t), CellRole::Plain});
  return *this;
}

FormBuilder& FormBuilder::role(CellRole r) {
  // Does nothing when there is no cell yet; otherwise it overrides the role that cellSlot chose.
  if (!form_.cells.empty()) form_.cells.back().role = r;
  return *this;
}

FormBuilder& FormBuilder::cellWidth(int px) {
  form_.cellWidth = px;
  return *this;
}

FormBuilder& FormBuilder::picture(std::string name) {
  form_.pictures.push_back(std::move(name));
  return *this;
}

FormBuilder& FormBuilder::buttons(std::string next, std::string ok, std::string right) {
  form_.buttons = {std::move(next), std::move(ok), std::move(right)};
  return *this;
}

FormBuilder& FormBuilder::title(std::string t) {
  form_.title = std::move(t);
  return *this;
}

FormBuilder& FormBuilder::keepSpinValues() {
  form_.keepSpinValues = true;
  return *this;
}

Form FormBuilder::build() const {
  Form f = form_;
  // The builder's own form is left as it is, so build may be called again; text pages get no
  // right-answer copy.
  if (f.kind == Form::Kind::TextPage) return f;
  // Input aids stay with the question; the answer row has none.
  for (const Token& t : f.tokens)
    if (t.kind != Token::Kind::Tool) f.rightTokens.push_back(RightCopy(f, t));
  // Cell copies keep their position, span and role.
  for (const GridCell& c : f.cells) f.rightCells.push_back({c.row, c.col, c.rowSpan, c.colSpan, RightCopy(f, c.tok), c.role});
  return f;
}

}  // namespace lumadi::practice
