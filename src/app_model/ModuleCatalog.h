#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumadi {

// One catalog action: every practice topic and every maths tool has one, and
// each ribbon button runs one.
struct CatalogAction {
  std::string name;      // e.g. "actX01_BiJiaoDaXiao1_5"
  std::string category;  // "XiaoXue01" … "XiaoXue06", "XiaoXueTool"
  int tag = 0;           // module number within the category; 0 for the calculator actions
  std::string caption;   // the module's display name, copied into the history
};

struct RibbonButton {
  std::string action;   // the action it runs
  std::string caption;  // the text on the button (usually the action's caption)
};

struct RibbonGroup {
  std::string name;     // e.g. "XBar1_5"
  std::string caption;  // e.g. "1-5的认识和加减法"
  std::vector<RibbonButton> buttons;
};

struct RibbonTab {
  std::string name;     // e.g. "XOne01TitleBar"
  std::string caption;  // e.g. "小学一年级上"
  std::vector<RibbonGroup> groups;
};

// What running an action does.
enum class ActionKind {
  OpenPractice,     // open the module on its grade frame and record it in the history
  StartCalculator,  // start or bring forward the calculator program; nothing recorded
  ShowTool,         // show the tool on the tools page; nothing recorded
};

struct ActionCommand {
  ActionKind kind = ActionKind::OpenPractice;
  int grade = 0;  // 1..6 for OpenPractice, else 0
  int tag = 0;
};

// The fixed catalog: 154 actions and the thirteen ribbon tabs that show them.
class ModuleCatalog {
 public:
  static const ModuleCatalog& instance();

  // All actions, by category (grades 1..6, then the tools) in tag order.
  const std::vector<CatalogAction>& actions() const { return actions_; }
  // The ribbon: twelve semester tabs, then "工具".
  const std::vector<RibbonTab>& tabs() const { return tabs_; }

  const CatalogAction* find(std::string_view name) const;
  const CatalogAction* find(std::string_view category, int tag) const;

  // The grade a category belongs to (1..6), or 0 for the tools and unknown names.
  static int GradeOfCategory(std::string_view category);
  static ActionCommand CommandFor(const CatalogAction& action);

 private:
  ModuleCatalog();
  std::vector<CatalogAction> actions_;
  std::vector<RibbonTab> tabs_;
};

// The number of semester tabs whose visibility the settings choose.
inline constexpr int kSemesterTabCount = 12;

}  // namespace lumadi
