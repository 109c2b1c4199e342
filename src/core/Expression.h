#pragma once
#include "Rational.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lumadi {

enum class ExpressionError {
  None,
  Empty,           // nothing but blanks
  Syntax,          // unknown character, dangling operator, unbalanced bracket, bad number
  DivisionByZero,
  Overflow,        // a number or an intermediate result too large to hold exactly
};

struct ExpressionResult {
  ExpressionError error = ExpressionError::None;
  Rational value;
  std::size_t position = 0;  // byte offset of the fault in the text (for Syntax)

  bool ok() const { return error == ExpressionError::None; }
};

// Evaluates an arithmetic expression exactly: decimal numbers, "+", "-", "*",
// "/", "×", "÷" (and their full-width forms), round brackets, unary plus and
// minus, the usual precedence, left to right. The text is only parsed, never
// run. Nesting depth and length are limited by memory alone: no recursion.
ExpressionResult Evaluate(std::string_view text);

// The value of the expression as text: a whole number exactly ("24"), else the
// shortest general decimal; "Err" on any failure.
std::string EvaluateExpression(std::string_view text);

// A short Chinese message for an error, "" for None.
std::string ExpressionErrorText(ExpressionError error);

}  // namespace lumadi
