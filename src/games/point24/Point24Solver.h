#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumadi {
class Rng;
}

namespace lumadi::point24 {

// The four dealt numbers, in the order of the number boxes.
using Hand = std::array<int, 4>;

inline constexpr const char* kTarget = "24";
inline constexpr const char* kMissingNumber = "你是否忘记输入某个数据了,或是某个数据为 0 了!";
inline constexpr const char* kAnswerHeading = "答案如下:";
inline constexpr const char* kSeparator = "============";

// Every distinct ordering of the hand, each written "3_8_1_4_", the hand's own
// order first, found by exchanging the first number with each other one.
std::vector<std::string> Orderings(const Hand& hand);

// The answer list: a heading, then every solution by left-to-right shapes
// over every ordering, then every one by the fixed templates, each line
// followed by a separator. Nothing is de-duplicated. Arithmetic is in double
// precision with exact comparison, so a hand counts as solvable exactly when
// these shapes hit the target. nullopt when a number is 0.
std::optional<std::vector<std::string>> SolveHand(const Hand& hand, std::string_view target = kTarget);

// True when the hand can be dealt: the answer list holds a solution.
bool Solvable(const Hand& hand);

// Deals a solvable hand of numbers 1..top, where top = second mod 13, raised
// by 4 when below 5 (so the clock second decides how large numbers may be).
Hand DealHand(Rng& rng, int second);

// True when the digit runs of the expression are exactly the four dealt
// numbers, in any order.
bool UsesDealtNumbers(std::string_view expression, const Hand& hand);

// The check of "确定": right when "expression=24" is a line of the answer
// list, or when the expression uses the dealt numbers and evaluates to 24.
bool CheckExpression(std::string_view expression, const Hand& hand, const std::vector<std::string>& answerList,
                     std::string_view target = kTarget);

}  // namespace lumadi::point24
