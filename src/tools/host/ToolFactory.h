#pragma once
#include <QWidget>

#include "ToolCatalog.h"

namespace lumadi::tools {

// Where a tool component is shown; the common-denominator tool opens its
// spin edits on the tools page and keeps them closed in its window.
enum class ToolPlace { Page, Window };

// A new tool component of this kind, or nullptr for ToolKind::None.
QWidget* CreateTool(ToolKind kind, QWidget* parent, ToolPlace place);

}  // namespace lumadi::tools
