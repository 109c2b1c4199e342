#pragma once
// Unit labels of the measurement exercises. A unit is written as its
// language section and symbol ("XiaoXue02/cm"); with "国际标准书写" ticked the
// label shows the symbol, otherwise the unit's name from the language file.
#include <string>

#include "Exercise.h"

namespace lumadi::practice {

// "XiaoXue02/cm" from a section and a symbol.
std::string UnitRef(const std::string& section, const std::string& symbol);
// The text of a unit label in the given style.
std::string UnitText(const std::string& unit, bool standard);
// Writes the text of every unit label of the instance in the given style.
void ApplyUnits(Instance& inst, bool standard);

}  // namespace lumadi::practice
