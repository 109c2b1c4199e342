#pragma once
#include <QDialog>

#include "ToolCatalog.h"

namespace lumadi::tools {

// A small stay-on-top window holding one tool, centred on the desktop.
// Closing it frees it and empties its slot.
class TToolWindow : public QDialog {
 public:
  explicit TToolWindow(const ToolWindowDef& def);
  QWidget* tool() const { return tool_; }
  ToolWindow kind() const { return kind_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ToolWindow kind_;
  QWidget* tool_;
};

// Shows the window of this kind, creating it (with the tool's design values)
// when its slot is empty; practice pages call this from their tool buttons.
TToolWindow* ShowToolWindow(ToolWindow window);
// The open window of this kind, or nullptr.
TToolWindow* ToolWindowSlot(ToolWindow window);

}  // namespace lumadi::tools
