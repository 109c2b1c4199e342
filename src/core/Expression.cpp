/*
 * Evaluates arithmetic text exactly in three passes that Evaluate runs in order. Tokenize turns
 * bytes into numbers, operators and brackets, mapping the typed × and ÷ and the full-width signs
 * to ASCII. ToPostfix reorders the tokens into postfix with the shunting-yard method while
 * checking the grammar, and Run folds the postfix over a stack of Rational values. The first two
 * passes report trouble through a shared optional Syntax, and a later pass runs only when the
 * earlier ones succeeded, so a syntax error anywhere is reported before any overflow or division
 * by zero.
 */
#include "Expression.h"

#include <optional>
#include <vector>

namespace lumadi {
namespace {

// Operators as single bytes once the text is read: 'n' is unary minus.
struct Token {
  // Number tokens carry `number` and Operator tokens carry `op`; `position` is the byte offset of
  // the token's first byte, which becomes the reported error position.
  enum Kind { Number, Operator, Open, Close } kind;
  char op = 0;
  // An empty value is reported as Overflow only in Run, after the whole text has parsed.
  std::optional<Rational> number;  // empty: too large to hold exactly
  std::size_t position = 0;
};

// `text` is a UTF-8 byte sequence matched literally at the current position; `meaning` is the
// ASCII character it stands for.
struct Alias {
  std::string_view text;
  char meaning;
};
// Signs a pupil may type besides ASCII: the school's × and ÷, the full-width
// forms an input method produces, the minus sign, and the ideographic blank.
constexpr Alias kAliases[] = {
    {"\u00D7", '*'}, {"\u00F7", '/'}, {"\uFF0B", '+'}, {"\uFF0D", '-'}, {"\u2212", '-'},
    {"\uFF0A", '*'}, {"\uFF0F", '/'}, {"\uFF08", '('}, {"\uFF09", ')'}, {"\u3000", ' '}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Higher binds tighter. Operators of equal precedence pop each other in ToPostfix, which makes
// them left-associative: 8-3-2 gives (8-3)-2 = 3.
int Precedence(char op) {
  switch (op) {
    case 'n': return 3;
    case '*': case '/': return 2;
    case '+': case '-': return 1;
    default: return 0;
  }
}

struct Syntax {
  std::size_t position;
};

// Splits the text into tokens; sets `bad` at an unknown character or a
// malformed number.
std::vector<Token> Tokenize(std::string_view text, std::optional<Syntax>& bad) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    // A number is a run of digits and dots. A lone "." or "1.2.3" is a syntax error at the run's
    // start, while ".5" and "5." are passed on to Rational::fromDecimal.
    if (IsDigit(c) || c == '.') {
      std::size_t start = i, points = 0, digits = 0;
      for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i)
        text[i] == '.' ? ++points : ++digits;
      if (points > 1 || digits == 0) {
        bad = Syntax{start};
        return tokens;
      }
      tokens.push_back({Token::Number, 0, Rational::fromDecimal(text.substr(start, i - start)), start});
      continue;
    }
    // A character matching no alias keeps its own byte and length 1. A multi-byte alias advances i
    // by its whole UTF-8 length, so its trailing bytes are not read as unknown characters.
    char meaning = c;
    std::size_t length = 1;
    for (const Alias& a : kAliases)
      if (text.substr(i, a.text.size()) == a.text) {
        meaning = a.meaning;
        length = a.text.size();
        break;
      }
    switch (meaning) {
      case ' ': case '\t': case '\r': case '\n': break;
      case '+': case '-': case '*': case '/': tokens.push_back({Token::Operator, meaning, {}, i}); break;
      case '(': tokens.push_back({Token::Open, '(', {}, i}); break;
      case ')': tokens.push_back({Token::Close, ')', {}, i}); break;
      // Anything else, such as a UTF-8 byte that begins no alias, stops tokenizing with the
      // partial list; the caller checks `bad` before using it.
      default: bad = Syntax{i}; return tokens;
    }
    i += length;
  }
  return tokens;
}

// Shunting-yard into postfix order with explicit stacks, so that any depth of
// brackets or unary signs is safe. Sets `bad` on a syntax error.
std::vector<Token> ToPostfix(const std::vector<Token>& tokens, std::size_t end, std::optional<Syntax>& bad) {
  std::vector<Token> out, ops;
  // True where an operand may come next: at the start, after an operator and after "(". A number
  // or "(" where an operator is due fails, so "2(3)" is an error rather than a product.
  bool expectOperand = true;
  auto fail = [&](std::size_t position) {
    bad = Syntax{position};
    return std::vector<Token>{};
  };
  auto popOperator = [&] {
    out.push_back(ops.back());
    ops.pop_back();
  };
  for (const Token& t : tokens) {
    switch (t.kind) {
      case Token::Number:
        if (!expectOperand) return fail(t.position);
        out.push_back(t);
        expectOperand = false;
        break;
      case Token::Open:
        if (!expectOperand) return fail(t.position);
        ops.push_back(t);
        break;
      case Token::Close:
        if (expectOperand) return fail(t.position);
        while (!ops.empty() && ops.back().kind != Token::Open) popOperator();
        if (ops.empty()) return fail(t.position);
        ops.pop_back();
        break;
      case Token::Operator:
        // In operand position "+" and "-" are signs. "-" becomes the unary 'n' and "+" is dropped,
        // so "--3" gives 3 and "*3" fails.
        if (expectOperand) {
          if (t.op == '*' || t.op == '/') return fail(t.position);
          if (t.op == '-') ops.push_back({Token::Operator, 'n', {}, t.position});
          break;  // unary plus changes nothing
        }
        // Pops earlier operators of equal or higher precedence, stopping at "(". With "-3*2" the
        // pending 'n' pops before "*", so the sign binds to 3 alone.
        while (!ops.empty() && ops.back().kind == Token::Operator && Precedence(ops.back().op) >= Precedence(t.op))
          popOperator();
        ops.push_back(t);
        expectOperand = true;
        break;
    }
  }
  // A trailing operator, as in "3+", is reported at `end`, one past the last byte.
  if (expectOperand) return fail(end);
  while (!ops.empty()) {
    // An "(" still on the stack was never closed, and its own position is reported.
    if (ops.back().kind == Token::Open) return fail(ops.back().position);
    popOperator();
  }
  return out;
}

ExpressionResult Failure(ExpressionError error, std::size_t position) {
  ExpressionResult r;
  r.error = error;
  r.position = position;
  return r;
}

// The postfix from ToPostfix is well formed, so every operator finds its operands on the stack and
// exactly one value remains at the end.
ExpressionResult Run(const std::vector<Token>& postfix) {
  std::vector<Rational> stack;
  for (const Token& t : postfix) {
    if (t.kind == Token::Number) {
      if (!t.number) return Failure(ExpressionError::Overflow, t.position);
      stack.push_back(*t.number);
      continue;
    }
    if (t.op == 'n') {
      stack.back() = stack.back().negated();
      continue;
    }
    Rational right = stack.back();
    stack.pop_back();
    // `left` refers to the lower operand's stack slot, so the result replaces it in place and the
    // stack shrinks by one for each binary operator.
    Rational& left = stack.back();
    // Division by zero is caught before dividedBy is called and is reported at the "/" token.
    if (t.op == '/' && right.isZero()) return Failure(ExpressionError::DivisionByZero, t.position);
    std::optional<Rational> value = t.op == '+'   ? left.plus(right)
                                    : t.op == '-' ? left.minus(right)
                                    : t.op == '*' ? left.times(right)
                                                  : left.dividedBy(right);
    if (!value) return Failure(ExpressionError::Overflow, t.position);
    left = *value;
  }
  ExpressionResult r;
  r.value = stack.back();
  return r;
}

}  // namespace

// Blanks alone give no tokens and so Empty at offset 0, which is distinct from a syntax error.
ExpressionResult Evaluate(std::string_view text) {
  std::optional<Syntax> bad;
  std::vector<Token> tokens = Tokenize(text, bad);
  if (bad) return Failure(ExpressionError::Syntax, bad->position);
  if (tokens.empty()) return Failure(ExpressionError::Empty, 0);
  std::vector<Token> postfix = ToPostfix(tokens, text.size(), bad);
  if (bad) return Failure(ExpressionError::Syntax, bad->position);
  return Run(postfix);
}

std::string EvaluateExpression(std::string_view text) {
  ExpressionResult r = Evaluate(text);
  return r.ok() ? r.value.decimalText() : "Err";
}

std::string ExpressionErrorText(ExpressionError error) {
  switch (error) {
    case ExpressionError::None: return "";
    case ExpressionError::Empty: return "请输入算式";
    case ExpressionError::Syntax: return "算式有误";
    case ExpressionError::DivisionByZero: return "除数不能为0";
    case ExpressionError::Overflow: return "数太大了";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

}  // namespace lumadi
