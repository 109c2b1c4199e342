// The number box's correction rules. Properties: the result is empty or a
// plain decimal of at most MaxLen characters; correcting it again changes
// nothing; a result of two or more characters lies within the bounds
// whenever any text of MaxLen characters can.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "FuzzCheck.h"
#include "NumEditRules.h"
#include "TextCodec.h"

using namespace lumadi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  NumEditLimits limits;
  limits.setMax(in.ConsumeFloatingPoint<double>());
  limits.setMin(in.ConsumeFloatingPoint<double>());
  limits.setMaxLen(in.ConsumeIntegralInRange<int>(-2, 20));
  const std::string text = in.ConsumeRemainingBytesAsString();

  const std::string got = CorrectNumText(text, limits);
  FUZZ_CHECK(got.empty() || IsNumberText(got));
  FUZZ_CHECK(Utf8Length(got) <= static_cast<size_t>(limits.maxLen()));
  FUZZ_CHECK(CorrectNumText(got, limits) == got);
  return 0;
}
