/*
 * Holds the tool pages in a stacked widget, one page per kToolPages entry. Pages with a tool get a
 * button-face background and a floating panel, while the tool itself is created by build() only
 * when ShowTool first selects that page. FrameResize sizes each panel from its design size, the
 * frame and the tool's least size, then positions it through CentredPanel. It runs on every resize
 * and after each page switch.
 */
#include "UntXiaoXueTool.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "ToolFactory.h"

using namespace lumadi::tools;

namespace {
constexpr int kPanelTag = -2;
}

TframeXiaoXueTool::TframeXiaoXueTool(QWidget* parent) : QWidget(parent) {
  setObjectName("frameXiaoXueTool1");
  resize(kToolPageWidth, kToolPageHeight);
  JvPageList1_ = new QStackedWidget(this);
  JvPageList1_->setObjectName("JvPageList1");
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(JvPageList1_);
  for (int i = 0; i < kToolPageCount; ++i) {
    const ToolPage& def = kToolPages[i];
    auto* page = new QWidget(JvPageList1_);
    page->setObjectName(QString::fromUtf8(def.page.data(), static_cast<int>(def.page.size())));
    page->setWindowTitle(QString::fromUtf8(def.caption.data(), static_cast<int>(def.caption.size())));
    JvPageList1_->addWidget(page);
    // A page without a tool keeps null panel and tool entries, which build() and FrameResize skip.
    if (def.tool == ToolKind::None) continue;
    // The background: an ellipse gradient whose two colours are both the
    // button face, i.e. the button face.
    auto* back = new QWidget(page);
    back->setObjectName(QString("Back%1").arg(i, 2, 10, QChar('0')));
    back->setAutoFillBackground(true);
    back->setBackgroundRole(QPalette::Button);
    auto* pageFill = new QVBoxLayout(page);
    pageFill->setContentsMargins(0, 0, 0, 0);
    pageFill->addWidget(back);
    auto* panel = new QWidget(page);
    panel->setObjectName(QString("JvPanel%1").arg(i));
    // The tag is read back in FrameResize and passed to CentredPanel.
    panel->setProperty("Tag", kPanelTag);
    panel->resize(def.panelWidth, def.panelHeight);
    // The panel is not in the page's layout: it floats above the background and is placed by
    // FrameResize.
    panel->raise();
    panels_[i] = panel;
  }
}

void TframeXiaoXueTool::build(int page) {
  // Builds once per page; later calls keep the existing tool and its state.
  if (!panels_[page] || tools_[page]) return;
  QWidget* panel = panels_[page];
  tools_[page] = CreateTool(kToolPages[page].tool, panel, ToolPlace::Page);
  auto* fill = new QVBoxLayout(panel);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(tools_[page]);
}

QSize TframeXiaoXueTool::panelSize(int page) const {
  // The design size, narrowed to a smaller frame as far as the tool allows
  // and grown where this font needs more room.
  const ToolPage& def = kToolPages[page];
  QSize least = tools_[page] ? tools_[page]->minimumSizeHint() : QSize(0, 0);
  // E.g. design 500×300 in a 400×600 frame with a tool needing 420×200 gives 420×300: the width is
  // narrowed to 400, then widened to the tool's 420.
  return {std::max(least.width(), std::min(def.panelWidth, width())),
          std::max(least.height(), std::min(def.panelHeight, height()))};
}

void TframeXiaoXueTool::ShowTool(int tag) {
  auto page = PageForTag(tag);
  // Tags that PageForTag does not map leave the current page as it is.
  if (!page) return;
  build(*page);
  JvPageList1_->setCurrentIndex(*page);
  FrameResize();
  // Tells a surrounding layout or scroll area that minimumSizeHint now follows the new page.
  updateGeometry();
}

QSize TframeXiaoXueTool::minimumSizeHint() const {
  const QWidget* shown = tools_[static_cast<size_t>(currentPage())];
  // A page whose tool is not yet built gives 0×0.
  return shown ? shown->minimumSizeHint() : QSize(0, 0);
}

int TframeXiaoXueTool::currentPage() const { return JvPageList1_->currentIndex(); }

QWidget* TframeXiaoXueTool::tool(int page) const {
  return page >= 0 && page < kToolPageCount ? tools_[page] : nullptr;
}

QWidget* TframeXiaoXueTool::panel(int page) const {
  return page >= 0 && page < kToolPageCount ? panels_[page] : nullptr;
}

void TframeXiaoXueTool::FrameResize() {
  for (int page = 0; page < kToolPageCount; ++page) {
    QWidget* panel = panels_[page];
    if (!panel) continue;
    panel->resize(panelSize(page));
    // Every panel is resized and placed, not just the shown one; when CentredPanel gives no
    // position the panel stays where it is.
    auto pos = CentredPanel(width(), height(), panel->width(), panel->height(), panel->property("Tag").toInt());
    if (pos) panel->move(pos->left, pos->top);
  }
}

void TframeXiaoXueTool::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FrameResize();
}
