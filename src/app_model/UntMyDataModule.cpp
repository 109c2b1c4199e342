/*
 * Runs catalog actions against a host window and keeps an ordered history of opened practice
 * modules, mirrored row for row in a list box. Execute looks an action up in ModuleCatalog, turns
 * it into a command, and then opens a grade module, starts the calculator or shows a tool. An
 * opened module is recorded only when the host reports it ready. History entries and list rows
 * share indexes, so selecting, deleting and renumbering use one index for both. Host and list are
 * optional: without them, methods return early or skip the list updates.
 */
#include "UntMyDataModule.h"

#include <array>

namespace lumadi {

std::string HistoryItemText(int index, std::string_view caption) {
  std::string text = std::to_string(index + 1);
  text += kHistorySeparator;
  text += caption;
  return text;
}

int ModuleHistory::IndexOf(int grade, int tag) const {
  // Linear scan that returns the first match.
  for (int i = 0; i < Count(); ++i)
    if (entries_[static_cast<size_t>(i)].Grade == grade && entries_[static_cast<size_t>(i)].ModuleTag == tag) return i;
  return -1;
}

int ModuleHistory::Append(TGongNengMoKuaiAttri entry) {
  entries_.push_back(std::move(entry));
  // The new entry is always last, so its index is Count() - 1.
  return Count() - 1;
}

bool ModuleHistory::Remove(int index) {
  if (!IsValid(index)) return false;
  entries_.erase(entries_.begin() + index);
  return true;
}

// Grade 3 gives "Page_XiaoXue03"; OpenModule only passes 1..6.
std::string GradePageName(int grade) { return "Page_XiaoXue0" + std::to_string(grade); }

bool TMyDataModule::Execute(std::string_view actionName) {
  const CatalogAction* action = ModuleCatalog::instance().find(actionName);
  if (!action) return false;
  Execute(*action);
  return true;
}

void TMyDataModule::Execute(const CatalogAction& action) {
  if (!host_) return;
  const ActionCommand cmd = ModuleCatalog::CommandFor(action);
  switch (cmd.kind) {
    case ActionKind::OpenPractice:
      OpenModule(cmd.grade, cmd.tag, true);
      // The module is opened before readiness is asked, so a module that is not ready still shows.
      if (host_->GradeModuleReady(cmd.grade, cmd.tag)) RecordModule(cmd.grade, action);
      break;
    case ActionKind::StartCalculator:
      host_->StartCalculator();
      break;
    case ActionKind::ShowTool:
      host_->ShowTool(cmd.tag);
      break;
  }
}

void TMyDataModule::OpenModule(int grade, int tag, bool fresh) {
  // Grades outside 1..6 are ignored, matching the six grade pages.
  if (!host_ || grade < 1 || grade > 6) return;
  host_->SuspendPages(0);
  host_->ShowCenterPage(GradePageName(grade));
  host_->ShowGradeModule(grade, tag, fresh);
}

void TMyDataModule::RecordModule(int grade, const CatalogAction& action) {
  const int found = history_.IndexOf(grade, action.tag);
  // Reopening a recorded module selects its existing row instead of appending, so each (grade,
  // tag) stays once.
  if (found >= 0) {
    if (list_) list_->Select(found);
    return;
  }
  // The history grows even with no list attached; the row text uses the returned index.
  const int index = history_.Append({grade, action.tag, action.caption});
  if (!list_) return;
  list_->Append(HistoryItemText(index, action.caption));
  list_->Select(list_->Count() - 1);
}

void TMyDataModule::ReopenFromHistory(int index) {
  if (!history_.IsValid(index)) return;
  const auto& entry = history_.At(index);
  // Passes fresh=false, whereas a catalog action opens with true.
  OpenModule(entry.Grade, entry.ModuleTag, false);
}

void TMyDataModule::DeleteSelected() {
  if (!list_) return;
  const int i = list_->Selected();
  if (i < 0) return;
  // Removes list row and history entry at the same index, relying on the two staying aligned.
  list_->Remove(i);
  history_.Remove(i);
  if (history_.Count() == 0) {
    if (host_) host_->ShowCenterPage("Page_None");
    return;
  }
  // Later rows shifted down by one, so they are renumbered: deleting item 2 of 3 turns the old
  // "3." into "2.". Then the last module is reopened.
  list_->Select(list_->Count() - 1);
  RenumberList();
  ReopenFromHistory(list_->Selected());
}

void TMyDataModule::ClearAll() {
  if (list_) list_->Clear();
  ClearModuleHistory();
  if (!host_) return;
  host_->ShowCenterPage("Page_None");
  host_->SuspendPages(2);
}

void TMyDataModule::RenumberList() {
  // Stops at the shorter of the two counts; callers ensure list_ is set.
  for (int j = 0; j < history_.Count() && j < list_->Count(); ++j)
    list_->SetText(j, HistoryItemText(j, history_.At(j).Caption));
}

std::string_view CursorFileName(int n) {
  static constexpr std::array<std::string_view, 4> names = {"Pen.png", "Eraser_Small.png", "Eraser_Middle.png",
                                                             "Eraser_Big.png"};
  // n from 1 to 4 maps to names[n-1]; any other n gives an empty view.
  return n >= 1 && n <= 4 ? names[static_cast<size_t>(n - 1)] : std::string_view{};
}

}  // namespace lumadi
