#pragma once

namespace lumadi::practice {

// Registers the painters of every grade's figures, so a sheet can draw them
// without the grade's frame (the worksheet tool has no frames).
void RegisterPrintedFigures();

}  // namespace lumadi::practice
