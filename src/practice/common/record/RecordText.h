#pragma once
// Texts of the learning-record pages, from the language file's section
// "LearningRecord".
#include <QString>

class QLabel;

#include "UntIniLanguage.h"

namespace lumadi::practice {

inline QString RecordText(const char* key) { return QString::fromStdString(LangText("LearningRecord", key)); }

// "二年级" (from the language file) and the module's caption from the
// catalog (its number when the catalog has no such module).
QString GradeName(int grade);
QString ModuleCaption(int grade, int tag);
// "二年级 · 连加、连减和加减混合".
QString ModuleName(int grade, int tag);

// A page's large bold title, text `key`, control name `name`.
QLabel* PageTitle(const char* name, const char* key);

}  // namespace lumadi::practice
