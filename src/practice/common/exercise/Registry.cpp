/*
 * Keeps every exercise kind and grade table and finds them by id, grade, module tag or menu name,
 * each lookup a linear scan returning the first match or nullptr. Kinds must be added before any
 * grade whose modules name them.
 */
#include "Registry.h"

#include <stdexcept>

namespace lumadi::practice {

const ModuleDef* GradeDef::module(int tag) const {
  for (const ModuleDef& m : modules)
    if (m.tag == tag) return &m;
  return nullptr;
}

const MenuDef* GradeDef::menu(const std::string& name) const {
  for (const MenuDef& m : menus)
    if (m.name == name) return &m;
  return nullptr;
}

void Registry::add(std::unique_ptr<ExerciseKind> kind) {
  // A repeated id is refused, so a lookup by id has only one kind it can match.
  if (this->kind(kind->id())) throw std::logic_error("exercise kind registered twice: " + kind->id());
  kinds_.push_back(std::move(kind));
}

void Registry::addGrade(GradeDef grade) {
  // Every kind a module generates must already be registered; on a missing one the grade is not
  // stored.
  for (const ModuleDef& m : grade.modules)
    for (const std::string& k : m.kinds)
      if (!kind(k)) throw std::logic_error("module names an unknown exercise kind: " + k);
  grades_.push_back(std::move(grade));
}

const ExerciseKind* Registry::kind(const std::string& id) const {
  for (const auto& k : kinds_)
    if (k->id() == id) return k.get();
  return nullptr;
}

const GradeDef* Registry::grade(int grade) const {
  for (const GradeDef& g : grades_)
    if (g.grade == grade) return &g;
  return nullptr;
}

}  // namespace lumadi::practice
