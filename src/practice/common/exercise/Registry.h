#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Exercise.h"

namespace lumadi::practice {

// A page of a grade frame: its control name and the exercises it holds, in
// order (each one panel).
struct PageDef {
  std::string name;
  std::vector<std::string> kinds;
  bool whiteBack = true;  // background gradient with a non-zero Tag: plain white
  // A page with tabs: one caption per exercise, kinds[i] on tab i. Empty: the
  // exercises lie together on the page.
  std::vector<std::string> tabs = {};
  // The tab each exercise lies on (kinds[i] on tab tabOf[i]); several may
  // share a tab. Empty: kinds[i] on tab i.
  std::vector<int> tabOf = {};
  // The tab control's and the tabs' control names ("" / empty: named after
  // the page).
  std::string tabControl = {};
  std::vector<std::string> tabNames = {};

  int tabOfKind(size_t i) const { return i < tabOf.size() ? tabOf[i] : static_cast<int>(i); }
};

// A module of the catalog: which page it shows and which exercises a fresh
// open generates, in order (they may lie on other pages).
struct ModuleDef {
  int grade = 0;
  int tag = 0;
  int page = 0;
  std::string caption;
  std::vector<std::string> kinds;
  bool alwaysRebuild = false;  // regenerates even when re-opened from the history
  // The exercises of the page this module shows; the others are hidden
  // (empty: all of them).
  std::vector<std::string> shown = {};
  // The tab of a tabbed page this module opens on (-1: the one the pupil
  // left it on).
  int tab = -1;
};

// A symbol popup menu. Choosing an item writes `writes` into the slot last
// clicked (the menu's SymbolTarget).
struct MenuItem {
  std::string caption;
  int tag = 0;
  std::string writes;
};
struct MenuDef {
  std::string name;
  std::vector<MenuItem> items;
};

// How a grade frame places its exercise panels when it is resized.
enum class ResizeRule {
  CentreTagZero,      // panels with Tag 0 centred; the result may be negative
  CentreAllClamped,   // every panel centred, positions clamped at 0
};

struct GradeDef {
  int grade = 0;
  std::vector<PageDef> pages;
  std::vector<ModuleDef> modules;
  std::vector<MenuDef> menus;
  ResizeRule resize = ResizeRule::CentreTagZero;
  bool symbolTargetPerFrame = false;  // one SymbolTarget for all menus (grades 5, 6)
  std::string rightMark = "imgR", wrongMark = "imgL";

  const ModuleDef* module(int tag) const;
  const MenuDef* menu(const std::string& name) const;
};

// Every exercise kind and grade table of the program.
class Registry {
 public:
  void add(std::unique_ptr<ExerciseKind> kind);
  void addGrade(GradeDef grade);

  const ExerciseKind* kind(const std::string& id) const;
  const GradeDef* grade(int grade) const;
  const std::vector<std::unique_ptr<ExerciseKind>>& kinds() const { return kinds_; }
  const std::vector<GradeDef>& grades() const { return grades_; }

 private:
  std::vector<std::unique_ptr<ExerciseKind>> kinds_;
  std::vector<GradeDef> grades_;
};

}  // namespace lumadi::practice
