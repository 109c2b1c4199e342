/*
 * Keeps at most one tool window per ToolWindow kind in a slot table. ShowToolWindow creates a
 * window when its slot is empty, centres it and brings it forward. The slot is emptied again on
 * close or on destruction.
 */
#include "ToolWindows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <array>

#include "ToolFactory.h"

namespace lumadi::tools {

namespace {
// One pointer per window kind, all null at start.
std::array<TToolWindow*, kToolWindowCount> gSlots{};

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
}  // namespace

TToolWindow::TToolWindow(const ToolWindowDef& def)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      kind_(def.window),
      tool_(CreateTool(def.tool, this, ToolPlace::Window)) {
  setObjectName(Text(def.name));
  setWindowTitle(Text(def.caption));
  // Closing deletes the window; closeEvent and the destroyed handler keep the slot from pointing
  // at it.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(4, 4, 4, 4);
  fill->addWidget(tool_);
  // Fixes the dialog at the size the tool asks for.
  fill->setSizeConstraint(QLayout::SetFixedSize);
}

void TToolWindow::closeEvent(QCloseEvent* event) {
  auto& slot = gSlots[static_cast<size_t>(kind_)];
  // Only clears the entry while it still holds this window, never a newer window of the same kind.
  if (slot == this) slot = nullptr;
  QDialog::closeEvent(event);
}

TToolWindow* ShowToolWindow(ToolWindow window) {
  auto& slot = gSlots[static_cast<size_t>(window)];
  if (!slot) {
    auto* created = new TToolWindow(kToolWindows[static_cast<size_t>(window)]);
    slot = created;
    // A window closed earlier may be destroyed after its successor opened.
    QObject::connect(created, &QObject::destroyed, [window, created] {
      auto& s = gSlots[static_cast<size_t>(window)];
      if (s == created) s = nullptr;
    });
    // Sized first so the centring uses the final rect.
    slot->adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
      slot->move(screen->availableGeometry().center() - slot->rect().center());
  }
  // Runs for an existing window too, bringing it forward.
  slot->show();
  slot->raise();
  slot->activateWindow();
  return slot;
}

TToolWindow* ToolWindowSlot(ToolWindow window) { return gSlots[static_cast<size_t>(window)]; }

}  // namespace lumadi::tools
