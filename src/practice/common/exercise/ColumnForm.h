#pragma once
// Written column calculations (竖式) on a grid form: placing the rows, the
// digits and carries a generator expects (worked out by Written.h), reading
// the pupil's cells, the check rules and the tidying after a check.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Checks.h"
#include "Exercise.h"
#include "FormBuilder.h"
#include "KindHelpers.h"
#include "Spec.h"
#include "Written.h"

namespace lumadi::practice::column {

using Names = std::vector<std::string>;

// The digit of n at `place` (0 = units) as text; a leading zero of a place
// above the units is blank.
std::string Digit(long long n, int place);
// n's digits into `names` (highest place first), leading zeros blank.
void PutDigits(Instance& inst, long long n, const Names& names);
// n's digits as the expected texts of `names`, highest place first, leading
// zeros as "0" (the pupil enters them and the tidying blanks them).
void ExpectDigits(Instance& inst, long long n, const Names& names);
// The cells of `names` (highest place first) that would show a leading zero
// of n are hidden; the units cell always shows.
void HideLeadingZeros(Instance& inst, long long n, const Names& names);
// Expected carries and borrow marks: names[k] holds place k + 1 (the tens
// first); "" skips a place.
void ExpectCarries(Instance& inst, const written::Columns& c, const Names& byPlace);
void ExpectMarks(Instance& inst, const written::Columns& c, const Names& byPlace);

// A slot counts as filled once it no longer shows "?" (a blank cell is filled).
bool Filled(const Entry& e, const std::string& name);
// Every shown cell of `names` is filled.
bool AllFilled(const Instance& inst, const Entry& e, const Names& names);
// The digit a cell shows; "?", blank and anything else read as 0.
int DigitOf(const Entry& e, const std::string& name);
// The number the cells show, highest place first.
long long ValueOf(const Entry& e, const Names& names);
// The same, hidden cells read as 0.
long long ShownValue(const Instance& inst, const Entry& e, const Names& names);
// A borrow mark is set while its dot shows.
bool MarkSet(const Entry& e, const std::string& name);
// The cells' texts joined, hidden cells left out.
std::string Joined(const Instance& inst, const Entry& e, const Names& names);

// Check rules.
// Every shown cell is filled.
Rule AllFilled(Names names);
// The shown cells read `value` (hidden ones as 0).
Rule RowIs(Names names, std::function<long long(const Instance&)> value);
// Each carry cell is filled and shows its expected carry (blank = 0); a
// hidden one is not judged ("" names skip a place).
Rule CarriesRight(Names names);
// Each borrow mark is set exactly when expected; a hidden one is not judged,
// nor an optional one that is set.
Rule MarksRight(Names names);

// Tidying.
// "0" becomes blank.
Tidy BlankZeros(Names names);
// The instance's optional cells still "?" become blank.
Tidy BlankOpenOptional();
// Leading "0"s of the cells (highest place first) become blank, up to, not
// including, the units cell.
Tidy BlankLeadingZeros(Names names);
// Each slot's text is copied into its mirror labels ("?" as blank).
Tidy CopyMirrors(const Form& form);
// The label shows the cells' texts joined.
Tidy JoinInto(std::string label, Names names);

// Slot definitions: a result digit, a small carry digit, a borrow mark.
SlotDef DigitSlot(const std::string& name);
SlotDef CarrySlot(const std::string& name);
SlotDef BorrowSlot(const std::string& name);

// Layout: numbers right-aligned on column `last`.
// Given digits of the question.
void Given(FormBuilder& b, int row, int last, const Names& names);
// Digits the pupil enters; `mirrors` (when given) copy them live, one each.
void Entered(FormBuilder& b, int row, int last, const Names& names, const Names& mirrors = {});
// A sign cell ("+", "-"); an empty name is decoration, a named one is set per draw.
void Sign(FormBuilder& b, int row, int col, const std::string& name, const std::string& text);
void Bar(FormBuilder& b, int row, int first, int last, const std::string& name = "");
// The grid form of a written calculation with columns `cellWidth` wide.
Form Finish(FormBuilder& b, int cellWidth);

// One written addition or subtraction of a page, as a table row: the
// operands' digit labels, the result slots, the carry slots and borrow marks
// by place (the tens first, "" skips a place).
struct Calculation {
  std::string panel;
  Names a, b, result, carries, marks;
  bool add = true;
  std::string sign;  // the sign label's name ("" = decoration)
  std::string picture;
  std::array<std::string, 3> buttons;
};
// The grid rows of a page's written calculations.
struct Rows {
  int borrow, top, second, carry, bar, result;
};
// The numbers right-aligned on the result's last column (a sum's, a
// difference's top number's), the sign in column 0.
Form CalculationForm(const Calculation& c, const Rows& rows, int cellWidth);
// a ± b: the digits, the expected result, carries and marks (i.num a, b).
Instance CalculationDraw(const Calculation& c, long long a, long long b);
// The result reads a ± b, the carries and marks are right.
Rule CalculationRight(const Calculation& c);

// One step of a long division as a layout writes it: the product's cells
// and the remainder's cells right-aligned under `place` (the dividend's
// place the step's quotient digit stands above), the bar between them, and
// the cell of the digit brought down beside the remainder ("" = none).
struct DivisionStep {
  int place = 0;
  Names product, remainder;
  std::string broughtDown = {};
  std::string bar = {};  // the bar's name ("" = decoration)
};
// A long-division layout (竖式除法) as grid data: the divisor left of the
// bracket, the dividend under it, the quotient cells above it right-aligned
// on the ones, then for every step a product, a bar and a remainder row.
struct Division {
  Names divisor, dividend, quotient;
  std::vector<DivisionStep> steps;
  std::string bracket = {};  // the bracket picture's name ("" = decoration)
};
// Lays the division out from row `top`, the divisor's first cell at
// column `left`; returns the last column used.
int DivisionCells(FormBuilder& b, const Division& d, int top, int left);
// n ÷ r in the layout: the given digits and every cell's expected digit,
// zeros included. Throws std::logic_error when the division's steps do not
// fall on the layout's places (a draw the layout was not made for).
Instance DivisionDraw(const Division& d, long long n, long long r);

}  // namespace lumadi::practice::column
