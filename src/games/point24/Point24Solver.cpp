/*
 * Solves, deals and checks 24-point hands. SolveHand takes each ordering from orderingHands and
 * tries all 64 left-to-right operator triples and each of the 70 fixed templates, writing every
 * hit as text; left-to-right lines are added ordering by ordering, template lines are collected
 * over all orderings and added at the end. Solvable and DealHand rest on SolveHand, and
 * CheckExpression first looks the player's line up in such a list, then falls back to
 * UsesDealtNumbers and EvaluateExpression.
 */
#include "Point24Solver.h"

#include <algorithm>
#include <charconv>

#include "Expression.h"
#include "Rng.h"

namespace lumadi::point24 {

namespace {

// A template whose guard is set is skipped when C - D (CNotD) or B - C (BNotC) is zero for the
// ordering being tried.
struct Template {
  const char* text;
  double (*value)(double A, double B, double C, double D);
  enum Guard { None, CNotD, BNotC } guard;
  bool withTarget;  // the last eight are listed without "=24"
};

// Each template's text and its computation come from the same source line.
#define T(expr, guard) {#expr, [](double A, double B, double C, double D) { return expr; }, Template::guard, true}
#define U(expr) {#expr, [](double A, double B, double C, double D) { return expr; }, Template::None, false}
const Template kTemplates[70] = {
    T(A+B+C/D, None),     T(A+B+C*D, None),     T(A+B-C/D, None),     T(A+B-C*D, None),
    T(A-B+C/D, None),     T(A-B+C*D, None),     T(A-B-C/D, None),     T(A-B-C*D, None),
    T(A*B+C/D, None),     T(A*B+C*D, None),     T(A*B-C/D, None),     T(A*B-C*D, None),
    T(A/B+C/D, None),     T(A/B+C*D, None),     T(A/B-C/D, None),     T(A/B-C*D, None),
    T(A+B*C*D, None),     T(A-B*C*D, None),     T(A+B*C/D, None),     T(A-B*C/D, None),
    T(A+B/C*D, None),     T(A-B/C*D, None),     T(A+B/C/D, None),     T(A-B/C/D, None),
    T(A+B/(C*D), None),   T(A-B/(C*D), None),   T(A+B*(C/D), None),   T(A-B*(C/D), None),
    T(A*B*(C+D), None),   T(A*B*(C-D), None),   T(A/B*(C+D), None),   T(A/B*(C-D), None),
    T(A*B/(C+D), None),   T(A*B/(C-D), CNotD),  T(A/B/(C+D), None),   T(A/B/(C-D), CNotD),
    T(A*B-(C-D), None),   T(A/B-(C-D), None),   T(A*(B+C)+D, None),   T(A*(B+C)-D, None),
    T(A*(B+C)*D, None),   T(A*(B+C)/D, None),   T(A*(B-C)+D, None),   T(A*(B-C)-D, None),
    T(A*(B-C)*D, None),   T(A*(B-C)/D, None),   T(A/(B+C)+D, None),   T(A/(B+C)-D, None),
    T(A/(B+C)*D, None),   T(A/(B+C)/D, None),   T(A/(B-C)+D, BNotC),  T(A/(B-C)-D, BNotC),
    T(A/(B-C)*D, BNotC),  T(A/(B-C)/D, BNotC),  T((A+B)*(C+D), None), T((A+B)*(C-D), None),
    T((A+B)/(C+D), None), T((A+B)/(C-D), CNotD), T((A-B)*(C+D), None), T((A-B)*(C-D), None),
    T((A-B)/(C+D), None), T((A-B)/(C-D), CNotD), U((A*B)-(C/D)),      U((A/B)-(C*D)),
    U((A+B)-(C+D)),       U(A+B-(C+D)),         U((A+B)-(C-D)),       U(A+B-(C-D)),
    U((A-B)-(C+D)),       U(A-B-(C+D)),
};
#undef T
#undef U

// Three operator slots over four operators give 4 * 4 * 4 = 64 left-to-right shapes per ordering.
constexpr char kOps[4] = {'+', '-', '*', '/'};
// Dealing draws until a hand is solvable; past this many draws a known good hand is dealt.
constexpr int kDealBudget = 100000;

// Any other character divides; a zero divisor gives an infinite or NaN value in double, which
// never equals the finite goal.
double apply(double x, char op, double y) {
  switch (op) {
    case '+': return x + y;
    case '-': return x - y;
    case '*': return x * y;
    default: return x / y;
  }
}

bool additive(char op) { return op == '+' || op == '-'; }

std::string orderingText(const Hand& h) {
  std::string s;
  for (int n : h) s += std::to_string(n) + "_";
  return s;
}

// From each of the first 14 hands in the list, the first number is swapped with each of the other
// three and new hands are appended: {1,2,3,4} adds {2,1,3,4}, {3,2,1,4} and {4,2,3,1}. Equal
// numbers give equal hands, which are not added twice.
std::vector<Hand> orderingHands(const Hand& hand) {
  std::vector<Hand> list{hand};
  for (size_t i = 0; i < list.size() && i < 14; ++i)
    for (int j = 1; j <= 3; ++j) {
      Hand o = list[i];
      std::swap(o[0], o[j]);
      if (std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
    }
  return list;
}

// ((A op1 B) op2 C) op3 D, written with the brackets it needs.
std::string leftToRightText(const Hand& h, char op1, char op2, char op3) {
  const std::string a = std::to_string(h[0]), b = std::to_string(h[1]), c = std::to_string(h[2]),
                    d = std::to_string(h[3]);
  if (additive(op2) && !additive(op3)) return "(" + a + op1 + b + op2 + c + ")" + op3 + d;
  if (additive(op1) && !additive(op2)) return "(" + a + op1 + b + ")" + op2 + c + op3 + d;
  return a + op1 + b + op2 + c + op3 + d;
}

// Each letter A to D becomes that ordering's number and every other character is copied, so
// "(A+B)*(C+D)" over {1,2,3,4} becomes "(1+2)*(3+4)".
std::string fill(const char* text, const Hand& h) {
  std::string s;
  for (const char* p = text; *p; ++p)
    if (*p >= 'A' && *p <= 'D')
      s += std::to_string(h[*p - 'A']);
    else
      s += *p;
  return s;
}

// Strips every byte at or below the space character from both ends, control characters included.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<std::string> Orderings(const Hand& hand) {
  std::vector<std::string> lines;
  for (const Hand& h : orderingHands(hand)) lines.push_back(orderingText(h));
  return lines;
}

std::optional<std::vector<std::string>> SolveHand(const Hand& hand, std::string_view target) {
  if (std::find(hand.begin(), hand.end(), 0) != hand.end()) return std::nullopt;
  double goal = 0;
  // from_chars leaves goal at 0 when the target does not start with a number.
  std::from_chars(target.data(), target.data() + target.size(), goal);
  const std::string equals = "=" + std::string(target);

  std::vector<std::string> answers{kAnswerHeading, kSeparator};
  std::vector<std::string> templateLines;
  for (const Hand& h : orderingHands(hand)) {
    const double A = h[0], B = h[1], C = h[2], D = h[3];
    for (char op1 : kOps)
      for (char op2 : kOps)
        for (char op3 : kOps)
          if (apply(apply(apply(A, op1, B), op2, C), op3, D) == goal) {
            answers.push_back(leftToRightText(h, op1, op2, op3) + equals);
            answers.push_back(kSeparator);
          }
    for (const Template& t : kTemplates) {
      if ((t.guard == Template::CNotD && C - D == 0) || (t.guard == Template::BNotC && B - C == 0)) continue;
      if (t.value(A, B, C, D) == goal) templateLines.push_back(fill(t.text, h) + (t.withTarget ? equals : ""));
    }
  }
  // Template solutions follow all the left-to-right ones, in ordering order.
  for (const std::string& line : templateLines) {
    answers.push_back(line);
    answers.push_back(kSeparator);
  }
  return answers;
}

bool Solvable(const Hand& hand) {
  const auto answers = SolveHand(hand);
  // The heading and its separator make two lines, so a third line means at least one solution.
  return answers && answers->size() >= 3;
}

Hand DealHand(Rng& rng, int second) {
  // The second is brought into 0..12 even when negative, and tops below 5 are raised by 4: second
  // 41 gives 41 mod 13 = 2, raised to 6; second 0 gives 4.
  int top = ((second % 13) + 13) % 13;
  if (top < 5) top += 4;
  for (int draw = 0; draw < kDealBudget; ++draw) {
    Hand h;
    for (int& n : h) n = rng.below(top) + 1;
    if (Solvable(h)) return h;
  }
  // After the budget a fixed hand is dealt, solvable as 1*2*3*4 = 24.
  return {1, 2, 3, 4};
}

// Each digit run is matched to the first unpaired dealt number equal to it: "13-8+1*4" pairs with
// {1,4,8,13}, while "24" against {2,4,...} is one run matching nothing and fails.
bool UsesDealtNumbers(std::string_view expression, const Hand& hand) {
  const std::string_view e = trimmed(expression);
  std::array<bool, 4> paired{};
  int runs = 0;
  auto numberChar = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
  for (size_t i = 0; i < e.size();) {
    if (!numberChar(e[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < e.size() && numberChar(e[j])) ++j;
    // Dealt numbers are whole: a decimal point would glue two of them ("2.4").
    if (e.substr(i, j - i).find('.') != std::string_view::npos) return false;
    // A fifth number fails at once, before any parsing.
    if (++runs > 4) return false;
    long long value = -1;
    const auto [end, ec] = std::from_chars(e.data() + i, e.data() + j, value);
    if (ec != std::errc() || end != e.data() + j) value = -1;  // too long to be any dealt number
    for (int k = 0; k < 4; ++k)
      if (!paired[k] && hand[k] == value) {
        paired[k] = true;
        break;
      }
    i = j;
  }
  return runs == 4 && std::all_of(paired.begin(), paired.end(), [](bool p) { return p; });
}

bool CheckExpression(std::string_view expression, const Hand& hand, const std::vector<std::string>& answerList,
                     std::string_view target) {
  // The lookup uses the expression untrimmed plus "=" and the target, so it can match only lines
  // written with that ending; the eight templates listed without "=24" never match this way.
  const std::string line = std::string(expression) + "=" + std::string(target);
  if (std::find(answerList.begin(), answerList.end(), line) != answerList.end()) return true;
  const std::string_view e = trimmed(expression);
  // The fallback needs a non-empty expression using exactly the dealt numbers, and compares
  // EvaluateExpression's result with the target's text.
  return !e.empty() && UsesDealtNumbers(e, hand) && EvaluateExpression(e) == target;
}

}  // namespace lumadi::point24
