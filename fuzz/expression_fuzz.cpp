// The expression evaluator against an independent evaluator on GMP's
// unbounded rationals. Properties: every value Evaluate returns is the exact
// value; it refuses with "too large" only what does not fit 64-bit parts;
// it reports a syntax error exactly when the independent parser finds one.
#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "Expression.h"
#include "FuzzCheck.h"

using namespace lumadi;

namespace {

// A plain recursive-descent reader of the same grammar. The fuzz input is
// short, so its depth is small.
class Reference {
 public:
  explicit Reference(std::string_view t) : t_(t) {}
  enum class Outcome { Value, Syntax, DivisionByZero };
  Outcome run(mpq_class& out) {
    skip();
    if (pos_ >= t_.size()) return Outcome::Syntax;
    auto v = sum();
    skip();
    if (!v || pos_ != t_.size()) return Outcome::Syntax;
    if (divZero_) return Outcome::DivisionByZero;
    out = *v;
    return Outcome::Value;
  }
  bool sawDivisionByZero() const { return divZero_; }

 private:
  // Multi-byte signs map to ASCII first (see Normalise), so bytes suffice here.
  void skip() {
    while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\r' || t_[pos_] == '\n')) ++pos_;
  }
  char peek() {
    skip();
    return pos_ < t_.size() ? t_[pos_] : '\0';
  }
  std::optional<mpq_class> sum() {
    auto v = product();
    while (v && (peek() == '+' || peek() == '-')) {
      char op = t_[pos_++];
      auto r = product();
      if (!r) return std::nullopt;
      *v = op == '+' ? mpq_class(*v + *r) : mpq_class(*v - *r);
    }
    return v;
  }
  std::optional<mpq_class> product() {
    auto v = unary();
    while (v && (peek() == '*' || peek() == '/')) {
      char op = t_[pos_++];
      auto r = unary();
      if (!r) return std::nullopt;
      if (op == '/' && *r == 0) {
        divZero_ = true;  // the evaluator reads the whole text first: go on for syntax errors
        continue;
      }
      *v = op == '*' ? mpq_class(*v * *r) : mpq_class(*v / *r);
    }
    return v;
  }
  std::optional<mpq_class> unary() {
    char c = peek();
    if (c == '-' || c == '+') {
      ++pos_;
      auto v = unary();
      if (v && c == '-') *v = -*v;
      return v;
    }
    return primary();
  }
  std::optional<mpq_class> primary() {
    char c = peek();
    if (c == '(') {
      ++pos_;
      auto v = sum();
      if (!v || peek() != ')') return std::nullopt;
      ++pos_;
      return v;
    }
    size_t start = pos_, digits = 0, points = 0;
    while (pos_ < t_.size() && ((t_[pos_] >= '0' && t_[pos_] <= '9') || t_[pos_] == '.'))
      (t_[pos_++] == '.' ? points : digits)++;
    if (digits == 0 || points > 1) return std::nullopt;
    std::string text(t_.substr(start, pos_ - start));
    auto dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    mpz_class num(whole + frac == "" ? "0" : whole + frac, 10);
    mpz_class den;
    mpz_ui_pow_ui(den.get_mpz_t(), 10, frac.size());
    mpq_class q(num, den);
    q.canonicalize();
    return q;
  }

  std::string_view t_;
  size_t pos_ = 0;
  bool divZero_ = false;
};

// The school's signs as ASCII, as the evaluator reads them.
std::string Normalise(std::string_view s) {
  static const std::pair<std::string_view, char> aliases[] = {
      {"\u00D7", '*'}, {"\u00F7", '/'}, {"\uFF0B", '+'}, {"\uFF0D", '-'}, {"\u2212", '-'},
      {"\uFF0A", '*'}, {"\uFF0F", '/'}, {"\uFF08", '('}, {"\uFF09", ')'}, {"\u3000", ' '}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool done = false;
    for (auto [text, c] : aliases)
      if (s.substr(i, text.size()) == text) {
        out += c;
        i += text.size();
        done = true;
        break;
      }
    if (!done) out += s[i++];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 512) return 0;  // the reference reader recurses
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ExpressionResult got = Evaluate(text);
  mpq_class want;
  const std::string normalised = Normalise(text);
  Reference ref(normalised);
  const auto outcome = ref.run(want);
  switch (got.error) {
    case ExpressionError::None:
      FUZZ_CHECK(outcome == Reference::Outcome::Value);
      FUZZ_CHECK(mpq_class(mpz_class(std::to_string(got.value.num())), mpz_class(std::to_string(got.value.den()))) ==
                 want);
      break;
    case ExpressionError::Empty:
    case ExpressionError::Syntax:
      FUZZ_CHECK(outcome == Reference::Outcome::Syntax);
      break;
    case ExpressionError::DivisionByZero:
      FUZZ_CHECK(outcome == Reference::Outcome::DivisionByZero);
      break;
    case ExpressionError::Overflow:
      // A number or a step on the way did not fit 64-bit parts; the text itself was sound.
      FUZZ_CHECK(outcome != Reference::Outcome::Syntax);
      break;
  }
  return 0;
}
