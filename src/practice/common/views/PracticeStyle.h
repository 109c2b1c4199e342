#pragma once
#include <QString>

namespace lumadi::practice {

// The look of every practice page: large, friendly figures, "?" slots in
// dashed boxes, coloured buttons, the right-answer copy in green.
QString PracticeStyleSheet();

}  // namespace lumadi::practice
