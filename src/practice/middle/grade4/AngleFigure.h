#pragma once
// What the angle pages draw: the painters' ids, their paint boxes, and the
// instance's figure parameters.
namespace lumadi::practice::grade4 {

// Page 2: the angle to measure, with the movable protractor over it.
inline constexpr const char* kProtractorFigure = "g4.protractor";
inline constexpr int kProtractorBoxW = 577, kProtractorBoxH = 465;
// Page 3: the angle to class.
inline constexpr const char* kAngleClassFigure = "g4.angle_class";
inline constexpr int kAngleClassBoxW = 478, kAngleClassBoxH = 256;

// Figure parameters (Instance::fig): the angle in degrees, the first ray's
// clockwise turn, the background colour and (page 2) the protractor's colour.
inline constexpr const char* kAngle = "angle";
inline constexpr const char* kTurn = "turn";
inline constexpr const char* kBackRed = "backRed";
inline constexpr const char* kBackGreen = "backGreen";
inline constexpr const char* kBackBlue = "backBlue";
inline constexpr const char* kToolRed = "toolRed";
inline constexpr const char* kToolGreen = "toolGreen";
inline constexpr const char* kToolBlue = "toolBlue";

}  // namespace lumadi::practice::grade4
