/*
 * Gives the side tab widget a tab bar that draws each caption as a column of upright characters
 * and sizes each tab to fit that column.
 */
#include "SideTabWidget.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace {
constexpr int kPadding = 8;
}

QSize TVerticalTabBar::tabSizeHint(int index) const {
  const QFontMetrics fm(font());
  const auto chars = static_cast<int>(tabText(index).size());
  // Width is one line height plus padding, height is one line per character plus padding: four
  // characters at a 17 px line height give 33 by 84.
  return {fm.height() + 2 * kPadding, chars * fm.height() + 2 * kPadding};
}

void TVerticalTabBar::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  const QFontMetrics fm(font());
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i)) continue;
    QStyleOptionTab option;
    initStyleOption(&option, i);
    const QString text = option.text;
    // The text is cleared so the style draws only the tab shape; the characters are drawn one by
    // one below.
    option.text.clear();
    p.drawControl(QStyle::CE_TabBarTabShape, option);
    QFont f = font();
    f.setBold(i == currentIndex());
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect r = tabRect(i);
    // Centres the column vertically within the tab.
    const int top = r.top() + (r.height() - static_cast<int>(text.size()) * fm.height()) / 2;
    for (int c = 0; c < text.size(); ++c)
      p.drawText(QRect(r.left(), top + c * fm.height(), r.width(), fm.height()), Qt::AlignCenter, text.at(c));
  }
}

TSideTabWidget::TSideTabWidget(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new TVerticalTabBar);
  // West puts the bar on the left edge.
  setTabPosition(QTabWidget::West);
}
