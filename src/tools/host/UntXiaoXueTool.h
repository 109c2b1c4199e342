#pragma once
#include <QWidget>
#include <array>

#include "ToolCatalog.h"

class QStackedWidget;

// The tools page: eleven tools on a page list, one shown at a time, each
// centred in the frame. A tool is built the first time its page is shown and
// keeps its numbers and results from then on.
class TframeXiaoXueTool : public QWidget {
 public:
  explicit TframeXiaoXueTool(QWidget* parent = nullptr);

  // Tag 1..12 shows page tag − 1 (1 is the empty page); other tags do nothing.
  void ShowTool(int tag);
  int currentPage() const;
  // The tool component on page index (1..11) once built, else nullptr.
  QWidget* tool(int page) const;
  QWidget* panel(int page) const;

  void FrameResize();
  // The shown tool's least size, so a scroll area around the page can reach all of it.
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build(int page);
  QSize panelSize(int page) const;
  QStackedWidget* JvPageList1_;
  std::array<QWidget*, lumadi::tools::kToolPageCount> panels_{};
  std::array<QWidget*, lumadi::tools::kToolPageCount> tools_{};
};
