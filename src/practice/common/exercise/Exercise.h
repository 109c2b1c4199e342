#pragma once
// The shape every practice exercise shares: a declarative form that names the
// controls a page shows, the instance a generator draws, the pupil's entry and
// the verdict. Pure C++: the views build widgets from a Form and never hold
// exercise logic.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Rational.h"

namespace lumadi::practice {

class Dice;

// How the pupil fills a slot.
enum class Input {
  IntSpin,  // "?" label over a hidden spin edit of whole numbers lo..hi
  Symbol,   // "?" label that pops up a symbol menu (SlotDef::menu)
  // Borrow mark of a written subtraction: a check box that turns into a small
  // dot when clicked and back when the dot is clicked. Reads "1" while the dot
  // shows, "" otherwise; it has no unanswered state.
  BorrowMark,
  // One radio button of a Choice form (SlotDef::group holds its exclusive
  // group). Reads "1" while checked, "" otherwise.
  Radio,
  // A text box of at most maxLen characters (Instance::maxLen may set it per
  // draw); "?" while empty.
  Text,
  // "?" label over a hidden spin edit of decimals lo..hi with `decimals`
  // places; writes the shortest text ("2.5", "3").
  DecSpin,
  // A fraction typed as numerator over denominator, each a short box of
  // digits (at most maxLen each). Reads "n/d", "?" for an empty part, "?"
  // while both are empty.
  Fraction,
  // "?" label the simple keypad types into: a click opens the keypad window
  // under it, keys typed on it go straight in; at most maxLen characters.
  Keypad,
  // A decimal-point place of a written form: blank or ".", each click
  // switches. Reads "." or "".
  PointToggle,
  // One place of an exclusive group (SlotDef::group) where the decimal point
  // may go: a small "?" that becomes "." when chosen, clearing the others of
  // its group. Reads "." or "".
  PointMarker,
  // A number edit with a drop-down calculator: the pupil types the value or
  // works it out on the calculator ("=" writes it in). Reads its text; a new
  // exercise puts "0" back.
  CalcEdit,
  // The pocket calculator field: the pupil works the answer out on its
  // drop-down calculator and its button shows the result. Reads that
  // result, "?" until the calculator has given one; a new exercise gives
  // the button back the caption the instance writes under the slot's name.
  PocketCalc,
};

struct SlotDef {
  std::string name;    // the "?" label's control name
  std::string editor;  // its spin edit's control name ("" for symbol slots)
  Input input = Input::IntSpin;
  int lo = 0, hi = 9;  // spin range
  std::string menu;    // symbol menu's control name
  // The spin edit writes its value only when the pupil leaves it, not on
  // every change.
  bool writeOnLeave = false;
  // A carry cell of a written calculation: a small digit between the rows.
  bool small = false;
  // Labels that copy this slot's text as soon as it changes ("?" shows blank).
  std::vector<std::string> mirrors = {};
  // What a screen reader calls the slot ("" = by its input: "答案空格 N",
  // "符号空格 N", …, N counting the question's slots from 1).
  std::string accessibleName = {};
  // Exclusive group of radio buttons (Input::Radio; its caption is `text`)
  // or of point markers.
  std::string group = {};
  std::string text = {};
  // Keypad slots: the most characters the pupil may type (0 = no limit; an
  // instance may set its own in Instance::maxLen).
  int maxLen = 0;
  // Decimal spin: places after the point (the range is lo..hi) and what
  // one press of an arrow adds (0 = one unit of the last place).
  int decimals = 0;
  double step = 0;
  // Decimal spin: the top of the range when it is not whole (999.99);
  // 0 = hi.
  double top = 0;
};

struct Token {
  enum class Kind {
    Text,      // a label: `name` (may be empty for decoration), design `text`
    Slot,      // answerSlots[slot]
    Fraction,  // sub = {numerator, denominator}
    Group,     // sub side by side, as one numerator or denominator
    Figure,    // a painted picture: `text` is the painter's id
    // An input aid beside the question, never judged: `text` is its kind,
    // "pocket" (the pocket calculator field, its caption the instance's
    // text of `name`), "calc" (a button that starts the calculator) or
    // "window:<object name>" (辅助工具, a button that shows that tool window).
    Tool,
    Break,     // ends a line
  };
  Kind kind = Kind::Text;
  std::string name;
  std::string text;
  int slot = -1;
  std::vector<Token> sub;
};

// What a cell of a written calculation is; the column view draws by it.
enum class CellRole {
  Plain,        // any other cell: the expression above, a picture
  Given,        // a digit of the question
  Entered,      // a digit the pupil enters, or its copy
  Carry,        // a small carry digit between the rows
  Borrow,       // a borrow mark above the top row
  Sign,         // "+", "-", "×" left of the second row
  Bar,          // the line under the rows
  Bracket,      // the bracket of a long division
  // A decimal point stands on the left edge of its column, between two
  // digits, and takes no column of its own.
  Point,        // a fixed decimal point
  PointToggle,  // a place the pupil may mark with the point
};

// A cell of a grid form: written column calculations, branching pictures.
struct GridCell {
  int row = 0, col = 0, rowSpan = 1, colSpan = 1;
  Token tok;
  CellRole role = CellRole::Plain;
};

struct Form {
  // Choice: lines like Row whose slots are radio buttons (right one checked).
  enum class Kind { Row, Grid, TextPage, Choice };
  Kind kind = Kind::Row;
  std::string panel;                 // the exercise panel's control name
  std::vector<SlotDef> answerSlots;
  std::vector<Token> tokens;         // Row: question lines; TextPage: one text box
  std::vector<GridCell> cells;       // Grid: question cells
  std::vector<Token> rightTokens;    // Row: the right-answer row ("R" names)
  std::vector<GridCell> rightCells;  // Grid: the right-answer copy
  std::vector<std::string> pictures;   // result pictures; several = one verdict each
  std::array<std::string, 3> buttons;  // 下一题, 确定, 正确答案 ("" = none)
  int cellWidth = 0;                   // Grid: column width in pixels, 0 = automatic
  // Grid: a written calculation (竖式), digits aligned in place-value columns.
  bool column = false;
  // The "国际标准书写" check box that switches the unit names ("" = none).
  std::string unitToggle = {};
  // What a screen reader calls the exercise panel or the text page
  // ("" = "练习").
  std::string title = {};
  // The spin edits keep their values from one exercise to the next (the
  // slots still show "?"); otherwise a new exercise puts them back to their
  // lowest value.
  bool keepSpinValues = false;

  // Index of the slot with this control name, or -1.
  int slotIndex(const std::string& name) const;
};

// One drawn exercise: pure data, copyable, comparable.
struct Instance {
  int variant = 0;                                // which form layout
  std::map<std::string, long long> num;           // the drawn numbers
  std::map<std::string, std::string> text;        // label texts by control name
  std::map<std::string, std::string> expect;      // slot name -> expected text
  std::set<std::string> hidden;                   // controls hidden for this draw
  std::map<std::string, double> fig;              // painter parameters
  // Exact decimals and fractions (slot or drawn value name -> value), so no
  // check compares binary floating point.
  std::map<std::string, Rational> exact = {};
  // Shown slots the pupil may leave "?" in this draw (a leading digit that
  // reads as 0), and borrow marks the check does not judge when set.
  std::set<std::string> optional = {};
  // Unit labels: control name -> unit ("XiaoXue02/cm"); their texts follow
  // the unit style (see UnitText.h).
  std::map<std::string, std::string> units = {};
  // Keypad limits of this draw: slot name -> most characters (overrides
  // SlotDef::maxLen).
  std::map<std::string, int> maxLen = {};
  bool operator==(const Instance&) const = default;
};

// What the slots show when 确定 is pressed, by slot name.
struct Entry {
  std::map<std::string, std::string> text;
};

// Settings a check may depend on.
struct Context {
  bool standardUnits = false;  // "国际标准书写" ticked: unit symbols instead of names
};

struct Verdict {
  std::vector<bool> marks;  // one per result picture
  bool right = false;
  bool feedback = true;     // false: show the mark only, no voice or animation
};

// One exercise of one page: generate, check, reveal.
class ExerciseKind {
 public:
  ExerciseKind(std::string id, Form form) : id_(std::move(id)), forms_{std::move(form)} {}
  // An exercise drawn in one of several layouts (Instance::variant picks
  // one); the page shows the drawn one's form, the pupil does not choose.
  ExerciseKind(std::string id, std::vector<Form> forms) : id_(std::move(id)), forms_(std::move(forms)) {}
  virtual ~ExerciseKind() = default;
  ExerciseKind(const ExerciseKind&) = delete;
  ExerciseKind& operator=(const ExerciseKind&) = delete;

  const std::string& id() const { return id_; }
  // How many layouts the exercise has.
  int variants() const { return static_cast<int>(forms_.size()); }
  // The form of a layout (an unknown one reads as the first).
  virtual const Form& form(int variant) const;
  const Form& form(const Instance& i) const { return form(i.variant); }

  virtual Instance generate(Dice& dice) const = 0;
  // Tidies what the pupil wrote before checking (blank "0" carries, …); the
  // view shows the tidied texts.
  virtual void normalise(const Instance&, Entry&) const {}
  // By default every slot must show exactly its expected text.
  virtual Verdict check(const Instance& inst, const Entry& entry, const Context& ctx) const;
  // The right-answer row: texts (and hidden controls) of the "R" controls.
  // By default each R control copies its question control, a slot its
  // expected text.
  virtual Instance reveal(const Instance& inst, const Context& ctx) const;
  // The text each slot must show for a right answer.
  virtual std::map<std::string, std::string> answers(const Instance& inst) const { return inst.expect; }
  // Slots judged together with others or against several accepted texts
  // (order-free groups, accepted sets, predicates, derived values): one of
  // them changed alone may still be right.
  virtual std::set<std::string> looseSlots(const Instance&) const { return {}; }
  // The most random draws one exercise may take. Most generators need a
  // handful; one that rejects most of its draws says how many it allows.
  virtual int drawBudget() const { return kDefaultDrawBudget; }
  static constexpr int kDefaultDrawBudget = 200;

 private:
  std::string id_;
  std::vector<Form> forms_;
};

// Texts the pupil sees, in reading order (left to right, top to bottom; a
// fraction as numerator, "/", denominator; a slot as "?").
std::vector<std::string> QuestionTexts(const ExerciseKind& kind, const Instance& inst);
// The revealed right-answer row in the same order.
std::vector<std::string> RevealTexts(const ExerciseKind& kind, const Instance& inst,
                                     const Context& ctx = {});

}  // namespace lumadi::practice
