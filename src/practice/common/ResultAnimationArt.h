#pragma once
#include <QImage>
#include <QSize>

namespace lumadi {

// The two looping result animations, drawn in code on white (white is the
// see-through colour of the animation window): a bouncing tick with twinkling
// stars for a right answer (kind 1, 115 x 115) and a wobbling cross for a
// wrong one (kind 2, 124 x 114).
namespace ResultAnimationArt {

constexpr int kFramesPerLoop = 24;
constexpr int kFrameIntervalMs = 40;

QSize FrameSize(int kind);
// Frame `frame` (taken modulo the loop) of the animation of `kind`.
QImage Frame(int kind, int frame);

}  // namespace ResultAnimationArt
}  // namespace lumadi
