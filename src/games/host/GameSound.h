#pragma once
#include <QString>

namespace lumadi {

// Plays a short wave file from "Voice\" beside the executable, without
// waiting, through the program's sound service. A missing file or a machine
// without sound stays silent.
void PlayGameSound(const QString& fileName);

}  // namespace lumadi
