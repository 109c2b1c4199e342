/*
 * Turns a unit reference of the form section/symbol into the text of a label. In standard style
 * the label is the bare symbol. Otherwise it is the unit's name, read from the language file under
 * that section through a table from symbols to name keys. ApplyUnits rewrites the label text of
 * each of an instance's units this way.
 */
#include "UnitText.h"

#include <array>
#include <utility>

#include "UntIniLanguage.h"

namespace lumadi::practice {

namespace {

// International symbol -> key of the unit's name in the language file.
constexpr std::array<std::pair<const char*, const char*>, 21> kNames = {{
    {"mm", "HaoMi"}, {"cm", "LiMi"}, {"dm", "FenMi"}, {"m", "Mi"}, {"km", "QianMi"},
    {"g", "Ke"}, {"kg", "QianKe"}, {"t", "Dun"},
    {"h", "XiaoShi"}, {"min", "FenZhong"}, {"s", "Miao"},
    {"cm²", "PFLiMi"}, {"dm²", "PFFenMi"}, {"m²", "PFMi"}, {"km²", "PFQianMi"}, {"ha", "GongQing"},
    // Grade 3 writes the square units with the ㎡ sign.
    {"c㎡", "PFLiMi"}, {"d㎡", "PFFenMi"}, {"㎡", "PFMi"}, {"k㎡", "PFQianMi"}, {"h㎡", "GongQing"},
}};

}  // namespace

std::string UnitRef(const std::string& section, const std::string& symbol) { return section + "/" + symbol; }

std::string UnitText(const std::string& unit, bool standard) {
  auto slash = unit.find('/');
  // Text without a slash is not a reference and is shown as it is.
  if (slash == std::string::npos) return unit;
  // Splits at the first slash: "XiaoXue02/cm" gives section XiaoXue02 and symbol cm, which is
  // looked up under key LiMi.
  std::string section = unit.substr(0, slash), symbol = unit.substr(slash + 1);
  if (standard) return symbol;
  for (const auto& [sym, key] : kNames)
    if (symbol == sym) return LangText(section, key);
  // A symbol missing from the table falls back to itself.
  return symbol;
}

void ApplyUnits(Instance& inst, bool standard) {
  for (const auto& [label, unit] : inst.units) inst.text[label] = UnitText(unit, standard);
}

}  // namespace lumadi::practice
