/*
 * Builds the display names of grades and modules, and the large page titles, from the language
 * file and the module catalog.
 */
#include "RecordText.h"

#include <QLabel>

#include "ModuleCatalog.h"

namespace lumadi::practice {

QString GradeName(int grade) { return RecordText(("Grade" + std::to_string(grade)).c_str()); }

QString ModuleCaption(int grade, int tag) {
  // The catalog is searched under XiaoXue0 followed by the grade, and an unknown tag shows as its
  // number.
  const CatalogAction* action = ModuleCatalog::instance().find("XiaoXue0" + std::to_string(grade), tag);
  return action ? QString::fromStdString(action->caption) : QString::number(tag);
}

QString ModuleName(int grade, int tag) { return GradeName(grade) + QStringLiteral(" · ") + ModuleCaption(grade, tag); }

QLabel* PageTitle(const char* name, const char* key) {
  auto* title = new QLabel(RecordText(key));
  title->setObjectName(name);
  QFont big = title->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  title->setFont(big);
  return title;
}

}  // namespace lumadi::practice
