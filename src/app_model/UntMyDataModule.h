#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ModuleCatalog.h"

namespace lumadi {

// One opened module in the history.
struct TGongNengMoKuaiAttri {
  int Grade = 0;      // 1..6
  int ModuleTag = 0;  // the action's tag
  std::string Caption;
};

// Between an entry's number and its caption in the history list.
inline constexpr std::string_view kHistorySeparator = ".          ";
// The text of history item `index` (0-based): "<index+1>.          <caption>".
std::string HistoryItemText(int index, std::string_view caption);

// The history of opened modules: ordered, each (grade, tag) at most once.
class ModuleHistory {
 public:
  // The index of the entry for (grade, tag), or -1.
  int IndexOf(int grade, int tag) const;
  // Appends an entry; returns its index.
  int Append(TGongNengMoKuaiAttri entry);
  // Removes entry `index`; false when there is none.
  bool Remove(int index);
  void Clear() { entries_.clear(); }

  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsValid(int index) const { return index >= 0 && index < Count(); }
  const TGongNengMoKuaiAttri& At(int index) const { return entries_.at(static_cast<size_t>(index)); }

 private:
  std::vector<TGongNengMoKuaiAttri> entries_;
};

// What the catalog asks of the main window.
class IShellHost {
 public:
  virtual ~IShellHost() = default;
  virtual void SuspendPages(int mode) = 0;
  virtual void ShowCenterPage(std::string_view name) = 0;
  // ShowModule(tag, fresh) on the frame of `grade`.
  virtual void ShowGradeModule(int grade, int tag, bool fresh) = 0;
  virtual void StartCalculator() = 0;
  // Show tool `tag` on the tools page of the right-hand panel.
  virtual void ShowTool(int tag) = 0;
  // False while the module's exercises are not built yet: it opens (showing
  // that its exercises are to come) but stays out of the history.
  virtual bool GradeModuleReady(int, int) const { return true; }
};

// The history list box as the catalog sees it.
class IHistoryList {
 public:
  virtual ~IHistoryList() = default;
  virtual int Count() const = 0;
  virtual int Selected() const = 0;  // -1 when nothing is selected
  virtual void Select(int index) = 0;
  virtual void Append(const std::string& text) = 0;
  virtual void SetText(int index, const std::string& text) = 0;
  virtual void Remove(int index) = 0;
  virtual void Clear() = 0;
};

// The centre page of a grade frame: "Page_XiaoXue01" … "Page_XiaoXue06".
std::string GradePageName(int grade);

// The catalog's behaviour: running actions, opening modules, and the history.
class TMyDataModule {
 public:
  TMyDataModule() = default;
  TMyDataModule(const TMyDataModule&) = delete;
  TMyDataModule& operator=(const TMyDataModule&) = delete;

  // The main window connects itself and its history list box.
  void Attach(IShellHost* host, IHistoryList* list) {
    host_ = host;
    list_ = list;
  }

  // The execute handler of an action. False for an unknown name.
  bool Execute(std::string_view actionName);
  void Execute(const CatalogAction& action);

  void OpenModule(int grade, int tag, bool fresh);
  void RecordModule(int grade, const CatalogAction& action);
  void ReopenFromHistory(int index);
  void ClearModuleHistory() { history_.Clear(); }

  // The history list's handlers: click, "删除当前选择模块", "清除所有模块".
  void HistoryClicked() { ReopenFromHistory(list_ ? list_->Selected() : -1); }
  void DeleteSelected();
  void ClearAll();

  const ModuleHistory& History() const { return history_; }

  // The cursor number for a scratch-paper tool: 1 pen, 2..4 small, middle,
  // big eraser; 0 (the default cursor) for anything else.
  static int CursorForTool(int n) { return n >= 1 && n <= 4 ? n : 0; }

 private:
  void RenumberList();

  IShellHost* host_ = nullptr;
  IHistoryList* list_ = nullptr;
  ModuleHistory history_;
};

// The picture of cursor n (1..4) under "Images\Mouse", or empty.
std::string_view CursorFileName(int n);

}  // namespace lumadi
