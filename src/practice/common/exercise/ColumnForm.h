#pragma once
// Helpers for written column calculations (竖式): digit cells, carries and
// borrow marks read from the pupil's entry, and the tidying after a check.
#include <string>
#include <vector>

#include "Exercise.h"
#include "FormBuilder.h"

namespace lumadi::practice::column {

// The digit of n at `place` (0 = units) as text; a leading zero of a place
// above the units is blank.
std::string Digit(long long n, int place);
// n's digits into `names` (highest place first), leading zeros blank.
void PutDigits(Instance& inst, long long n, const std::vector<std::string>& names);

// A slot counts as filled once it no longer shows "?" (a blank cell is filled).
bool Filled(const Entry& e, const std::string& name);
// The digit a cell shows; "?", blank and anything else read as 0.
int DigitOf(const Entry& e, const std::string& name);
// The number the cells show, highest place first.
long long ValueOf(const Entry& e, const std::vector<std::string>& names);
// A borrow mark is set while its dot shows.
bool MarkSet(const Entry& e, const std::string& name);
void SetMark(Entry& e, const std::string& name, bool set);

// Tidying: "0" becomes blank; "?" becomes blank.
void BlankZero(Entry& e, const std::string& name);
void BlankOpen(Entry& e, const std::string& name);
// Blanks leading "0"s of the cells (highest place first) up to, not
// including, the units cell.
void BlankLeadingZeros(Entry& e, const std::vector<std::string>& names);
// Copies each slot's text into its mirror labels ("?" as blank).
void CopyMirrors(const Form& form, Entry& e);
// The cells' texts joined, hidden cells left out.
std::string Joined(const Instance& inst, const Entry& e, const std::vector<std::string>& names);

// Slot definitions: a result digit, a small carry digit, a borrow mark.
SlotDef DigitSlot(const std::string& name);
SlotDef CarrySlot(const std::string& name);
SlotDef BorrowSlot(const std::string& name);

// The spin edit of a digit slot: "lblX" -> "edtX".
std::string EditorOf(const std::string& slotName);

}  // namespace lumadi::practice::column

namespace lumadi::practice {

// A written calculation. Its right-answer copy shows the right digits tidied
// the way a checked answer is (no "0" carries, no leading zeros), borrow
// marks as dots.
class ColumnKind : public ExerciseKind {
 public:
  using ExerciseKind::ExerciseKind;
  Instance reveal(const Instance& inst, const Context& ctx) const override;
};

}  // namespace lumadi::practice
