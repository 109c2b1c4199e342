#pragma once
// The helper object every practice page, maths tool and the answer feedback
// share: random draws, divisibility, small text and geometry helpers, the
// last answer click, and the feedback cues (voices and the result animation).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SoundService.h"

namespace lumadi {

// A point of the drawing code, in single precision.
struct TPointF {
  float X = 0, Y = 0;
};

// A screen position in pixels.
struct TScreenPoint {
  std::int32_t X = 0, Y = 0;
  friend bool operator==(const TScreenPoint&, const TScreenPoint&) = default;
};

// Shows the result animation above a screen point: kind 1 = right, 2 = wrong.
class ResultAnimationSink {
 public:
  virtual ~ResultAnimationSink() = default;
  virtual void show(int kind, TScreenPoint click) = 0;
};

class TCommonAlgorithm {
 public:
  // Random draws on the program's one generator.
  // Uniform in low..high, both included; `high` whenever low > high.
  int RandomBetween(int low, int high) const;
  // Uniform in 0..n, both included (the same rule as RandomBetween(0, n)).
  int RandomUpTo(int n) const;

  // Divisibility. Gcd keeps its historic answer for b <= 0: the smaller of
  // the two arguments (Gcd(7, 0) = 0, Gcd(5, -3) = -3).
  int Gcd(int a, int b) const;
  // From the product a*b formed in 32 bits and read unsigned: exact while
  // a*b < 2^32.
  std::int64_t Lcm(int a, int b) const;
  bool AreCoprime(int a, int b) const;
  bool IsPrime(int n) const;
  // Divisor helpers count and list the positive divisors of |n|.
  int DivisorCount(int n) const;
  std::vector<int> Divisors(int n) const;
  std::vector<int> CommonDivisors(int a, int b) const;
  std::vector<int> PrimesUpTo(int n) const;

  // Text helpers.
  // Both values to four decimals, reduced: "3/4", or "2" for a whole result.
  std::string FractionText(double numerator, double denominator) const;
  // "零" … "十" for 0..10 and "百" for 100; empty for anything else.
  std::string ChineseNumeral(int n) const;
  std::string DecimalSeparatorText() const;
  bool IsWholeNumber(double x) const;

  // Geometry in screen coordinates (Y down: a positive angle turns clockwise).
  double PointDistance(TPointF p, TPointF q) const;
  void RotatePoint(TPointF p, TPointF centre, double angle, TPointF& r) const;

  // Where the pupil last pressed an answer button, in screen pixels; written
  // by every answer check just before it runs.
  TScreenPoint ClickPoint;

  // Feedback, each behind its settings switch.
  void AnnounceNext();
  void AnnounceRightAnswer();
  void MarkRight();
  void MarkWrong();
  // kind 1 = right (switch RightAnmt); any other kind = wrong (WrongAnmt).
  void ShowResultAnimation(int kind);

  // The program installs its sound and animation; without them the cues are
  // silent and invisible. The object does not own them.
  void SetSoundService(SoundService* sound) { sound_ = sound; }
  void SetResultAnimationSink(ResultAnimationSink* sink) { animation_ = sink; }

 private:
  void PlayVoice(bool enabled, const char* file);

  SoundService* sound_ = nullptr;
  ResultAnimationSink* animation_ = nullptr;
};

// The one helper object of the program.
TCommonAlgorithm& CommonAlgorithm();

// Top-left corner of a result animation of the given size: centred on the
// click horizontally, its bottom edge 30 pixels above it. Never clipped to
// the screen, so Top may be negative near the top edge.
TScreenPoint ResultAnimationTopLeft(TScreenPoint click, int width, int height);

}  // namespace lumadi
