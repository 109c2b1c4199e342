#pragma once
#include <QTabBar>
#include <QTabWidget>

// Tabs on the left edge whose captions run from top to bottom, one upright
// character under the other, as Chinese is written in a column.
class TVerticalTabBar : public QTabBar {
  Q_OBJECT
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;
};

class TSideTabWidget : public QTabWidget {
  Q_OBJECT
 public:
  explicit TSideTabWidget(QWidget* parent = nullptr);
};
