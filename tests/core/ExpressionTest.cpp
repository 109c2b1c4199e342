/*
 * Checks the expression evaluator through two entry points. Evaluate returns a result with ok(),
 * an exact Rational value, an error kind and a position. EvaluateExpression returns display text,
 * or "Err" on any failure. Tables cover precedence, unary signs, full-width and typographic
 * operator characters, every error kind with its reported position, and inputs with 200000 levels
 * of nesting or terms.
 */
#include "Expression.h"

#include <gtest/gtest.h>

using lumadi::Evaluate;
using lumadi::EvaluateExpression;
using lumadi::ExpressionError;

// Exact arithmetic is why "1/3*3" gives "1" and "0.1+0.2" gives "0.3". An ideographic space
// (U+3000) is not accepted as whitespace and gives "Err", while a tab is.
TEST(Expression, ValuesFollowPrecedenceAndBrackets) {
  struct Case { const char* text; const char* want; } cases[] = {
      {"1+2*3", "7"}, {"(1+2)*3", "9"}, {"10-4-3", "3"}, {"48/4/2", "6"}, {"2*3/4", "1.5"},
      {"8/(3-8/3)", "24"}, {"3*(8/(3*3)+1)*0+24", "24"}, {"(5-1/5)*5", "24"}, {"6/(1-3/4)", "24"},
      {"-3+5", "2"}, {"2*-3", "-6"}, {"-(-(2))", "2"}, {"--2", "2"}, {"+4", "4"}, {"2--3", "5"},
      {"-2*-3", "6"}, {"1-(2-(3-(4-5)))", "3"}, {"((((7))))", "7"},
      {"0.1+0.2", "0.3"}, {"1/3", "0.333333333333333"}, {"1/3*3", "1"}, {".5+5.", "5.5"},
      {"12×3÷4", "9"}, {"（1＋2）＊3／9", "1"}, {"7−2", "5"}, {" 1 +\t2 ", "3"}, {"2\u30002", "Err"},
      {"9223372036854775807", "9223372036854775807"}, {"0/5", "0"}, {"1.50*2", "3"}};
  for (auto c : cases) EXPECT_EQ(EvaluateExpression(c.text), c.want) << c.text;
}

TEST(Expression, ExactValueIsAvailable) {
  // The fractions are kept exact and reduced, so 1/3 plus 1/6 reads back as the fraction "1/2"
  // rather than a rounded decimal.
  auto r = Evaluate("1/3+1/6");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value.fractionText(), "1/2");
  EXPECT_EQ(Evaluate("8/(3-8/3)").value, lumadi::Rational(24));
}

TEST(Expression, EveryErrorKind) {
  // position is the offset the error is charged to. A dangling operator points past the end (2 for
  // "1+"). An unclosed bracket points at its "(" (0). Division by zero and overflow point at the
  // operator that fails: 19 is the "+" after the 19-digit maximum, and 10 is the first "*", since
  // 4000000000 squared already passes it.
  struct Case { const char* text; ExpressionError error; std::size_t position; } cases[] = {
      {"", ExpressionError::Empty, 0}, {"   ", ExpressionError::Empty, 0},
      {"1+", ExpressionError::Syntax, 2}, {"*2", ExpressionError::Syntax, 0}, {"(1+2", ExpressionError::Syntax, 0},
      {"1+2)", ExpressionError::Syntax, 3}, {"()", ExpressionError::Syntax, 1}, {"2(3)", ExpressionError::Syntax, 1},
      {"(2)3", ExpressionError::Syntax, 3}, {"1 2", ExpressionError::Syntax, 2}, {"1.2.3", ExpressionError::Syntax, 0},
      {".", ExpressionError::Syntax, 0}, {"1e3", ExpressionError::Syntax, 1}, {"2^3", ExpressionError::Syntax, 1},
      {"alert(1)", ExpressionError::Syntax, 0}, {"Math.sqrt(4)", ExpressionError::Syntax, 0},
      {"1;2", ExpressionError::Syntax, 1}, {"x=24", ExpressionError::Syntax, 0}, {"2**3", ExpressionError::Syntax, 2},
      {"1/0", ExpressionError::DivisionByZero, 1}, {"5/(3-3)", ExpressionError::DivisionByZero, 1},
      {"1/(0.5-1/2)", ExpressionError::DivisionByZero, 1},
      {"99999999999999999999", ExpressionError::Overflow, 0},
      {"9223372036854775807+1", ExpressionError::Overflow, 19},
      {"4000000000*4000000000*4000000000", ExpressionError::Overflow, 10}};
  for (auto c : cases) {
    auto r = Evaluate(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.position, c.position) << c.text;
    EXPECT_EQ(EvaluateExpression(c.text), "Err") << c.text;
  }
}

TEST(Expression, SyntaxIsCheckedBeforeArithmetic) {
  // A dangling operator is reported even after a division by zero.
  EXPECT_EQ(Evaluate("1/0+").error, ExpressionError::Syntax);
}

TEST(Expression, VeryLongAndDeeplyNestedInputIsSafe) {
  const int depth = 200000;
  std::string nested = std::string(depth, '(') + "24" + std::string(depth, ')');
  EXPECT_EQ(EvaluateExpression(nested), "24");
  // 200000 opening brackets with no closing ones must come back as a syntax error.
  EXPECT_EQ(Evaluate(std::string(depth, '(') + "1").error, ExpressionError::Syntax);
  EXPECT_EQ(EvaluateExpression(std::string(depth, '-') + "3"), "3");

  std::string sum = "0";
  for (int i = 0; i < depth; ++i) sum += "+1";
  EXPECT_EQ(EvaluateExpression(sum), "200000");

  std::string product = "1";
  for (int i = 0; i < 70; ++i) product += "*2";
  // 2 to the 63rd already exceeds 9223372036854775807, so 70 doublings must report Overflow.
  EXPECT_EQ(Evaluate(product).error, ExpressionError::Overflow);
}
