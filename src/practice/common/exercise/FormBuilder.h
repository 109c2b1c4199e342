#pragma once
#include "Exercise.h"

namespace lumadi::practice {

// Builds a Form line by line (Row) or cell by cell (Grid). build() adds the
// right-answer copy: every named label and every slot reappears as a label
// whose name ends in "R", and so does every other named token (figures,
// fraction bars); unnamed decoration is copied as it is.
class FormBuilder {
 public:
  FormBuilder(Form::Kind kind, std::string panel);

  FormBuilder& text(std::string name, std::string design = "");
  FormBuilder& slot(SlotDef s);
  FormBuilder& figure(std::string painter, std::string name = "");
  // An input aid beside the question ("pocket" or "calc", see Token::Kind::Tool).
  FormBuilder& tool(std::string kind, std::string name);
  FormBuilder& br();
  // The last two tokens become a fraction: numerator over a bar named `bar`
  // over denominator.
  FormBuilder& fraction(std::string bar);
  // The last `n` tokens become one group, side by side (a numerator such as
  // "? × ?").
  FormBuilder& group(int n);

  FormBuilder& cellText(int row, int col, std::string name, std::string design = "", int colSpan = 1);
  FormBuilder& cellSlot(int row, int col, SlotDef s, int colSpan = 1);
  // A picture (a bar, a division bracket); a named one gets an "R" copy.
  FormBuilder& cellFigure(int row, int col, std::string painter, int colSpan = 1, std::string name = "");
  // The role of the cell added last (slot cells take theirs from the slot:
  // borrow mark, carry or entered digit).
  FormBuilder& role(CellRole r);
  FormBuilder& cellWidth(int px);

  FormBuilder& picture(std::string name);
  FormBuilder& buttons(std::string next, std::string ok, std::string right);
  // What a screen reader calls the panel or text page.
  FormBuilder& title(std::string t);
  // Spin edits keep their values between exercises.
  FormBuilder& keepSpinValues();

  Form build() const;

 private:
  Token slotToken(SlotDef s);
  Form form_;
};

}  // namespace lumadi::practice
