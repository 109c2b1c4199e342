#pragma once
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

// Whether a pupil can see and reach each visible control of a window: it lies
// inside every widget around it, up to the window, except where a scroll
// area holds it; there its content must be reachable by scrolling.
namespace reach {

// The scroll area whose viewport `w` is, or nullptr.
inline QAbstractScrollArea* AreaOfViewport(QWidget* w) {
  auto* area = w ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
  return area && area->viewport() == w ? area : nullptr;
}

// Empty when `control` can be reached inside `top`, else why not.
inline QString WhyUnreachable(QWidget* control, QWidget* top) {
  constexpr int kSlack = 2;  // frames and focus rings may overhang a little
  QRect r = control->rect();
  QWidget* cur = control;
  while (cur != top) {
    QWidget* parent = cur->parentWidget();
    if (!parent) return QStringLiteral("not inside the window");
    r.translate(cur->pos());
    if (QAbstractScrollArea* area = AreaOfViewport(parent)) {
      // cur is the scrolled content: all of it must be reachable by scrolling.
      const int wide = cur->width() - parent->width() - area->horizontalScrollBar()->maximum();
      const int tall = cur->height() - parent->height() - area->verticalScrollBar()->maximum();
      if (wide > kSlack || tall > kSlack)
        return QStringLiteral("%1 cannot scroll to all of %2").arg(area->objectName(), cur->objectName());
      r = area->rect();
      cur = area;
      continue;
    }
    if (!parent->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(r))
      return QStringLiteral("cut off by %1 %2 (%3,%4 %5x%6 in %7x%8)")
          .arg(QString::fromLatin1(parent->metaObject()->className()), parent->objectName())
          .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(parent->width()).arg(parent->height());
    cur = parent;
  }
  return {};
}

inline bool IsControl(QWidget* w) {
  if (qobject_cast<QScrollBar*>(w)) return false;
  if (qobject_cast<QTabBar*>(w->parentWidget())) return false;  // a tab bar's own scroll arrows
  if (auto* label = qobject_cast<QLabel*>(w)) return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
         (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
          !qobject_cast<QComboBox*>(w->parentWidget())) ||
         qobject_cast<QAbstractSlider*>(w) || qobject_cast<QTabBar*>(w);
}

// Every visible control of `top` (under `root`, default all of it) that cannot
// be reached, with the reason.
inline QStringList Unreachable(QWidget* top, QWidget* root = nullptr) {
  QStringList out;
  root = root ? root : top;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(top) || !w->isVisible() || !IsControl(w)) continue;
    const QString why = WhyUnreachable(w, top);
    if (!why.isEmpty())
      out << QStringLiteral("%1 \"%2\": %3")
                 .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
                      w->property("text").toString().left(12), why);
  }
  return out;
}

// A tab bar whose tabs do not all fit must offer its scroll arrows.
inline QString WhyTabsUnreachable(QTabBar* bar) {
  for (int i = 0; i < bar->count(); ++i) {
    if (!bar->isTabVisible(i)) continue;
    if (bar->rect().contains(bar->tabRect(i))) continue;
    bool arrows = false;
    for (auto* b : bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) arrows = arrows || b->isVisible();
    if (!arrows) return QStringLiteral("tab \"%1\" out of sight and no scroll arrows").arg(bar->tabText(i));
  }
  return {};
}

// Every tab of `bar` in sight at once, with no scroll arrows.
inline QString WhyTabsCutOff(QTabBar* bar) {
  for (auto* b : bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (b->isVisible()) return QStringLiteral("scroll arrows shown (%1 px for %2 px of tabs)")
                                   .arg(bar->width()).arg(bar->sizeHint().width());
  for (int i = 0; i < bar->count(); ++i)
    if (bar->isTabVisible(i) && !bar->rect().contains(bar->tabRect(i)))
      return QStringLiteral("tab \"%1\" out of sight").arg(bar->tabText(i));
  return {};
}

}  // namespace reach
