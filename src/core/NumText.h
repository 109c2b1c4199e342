#pragma once
#include <string>

namespace lumadi {

// The shortest general decimal text of x: at most 15 significant digits,
// "." as the decimal point whatever the locale, no trailing zeros, never an
// exponent for numbers a pupil may have to type (|x| < 1e15). "-0" reads "0".
std::string NumText(double x);

// x with exactly `decimals` digits after the point, halves rounded away from zero.
std::string FixedText(double x, int decimals);

}  // namespace lumadi
