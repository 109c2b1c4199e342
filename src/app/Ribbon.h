#pragma once
#include <QFrame>
#include <QHash>
#include <QWidget>

#include "ApplySkin.h"

class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

// A ribbon built from the module catalog: an application button with its
// menu, a quick-access toolbar, a tab bar, and per tab a row of captioned
// groups of large buttons (icon above text). The skins recolour it.
class TRibbon : public QWidget, public TSkinnable {
  Q_OBJECT
 public:
  explicit TRibbon(QWidget* parent = nullptr);

  void setColorScheme(const QString& scheme) override;
  QString colorScheme() const override { return scheme_; }

  int tabCount() const;
  void setTabVisible(int index, bool visible);
  bool isTabVisible(int index) const;
  int currentTab() const;
  void setCurrentTab(int index);
  QTabBar* tabBar() const { return tabs_; }

  // The large button that runs a catalog action (its tab is built if need be), or nullptr.
  QToolButton* buttonFor(const QString& actionName);
  // Tabs are built when first shown; this builds the rest (after the first paint).
  void buildRemainingPages();
  QMenu* applicationMenu() const { return appMenu_; }

 signals:
  void actionTriggered(const QString& actionName);
  void settingsRequested();
  void aboutRequested();
  void exitRequested();

 private:
  void buildTopRow();
  QWidget* buildTabPage(int tabIndex);
  void ensurePage(int tabIndex);
  // Full tab captions where the row has room for them, else the short ones.
  void fitTabCaptions();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QTabBar* tabs_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QMenu* appMenu_ = nullptr;
  QHash<QString, QToolButton*> buttons_;
  QList<bool> built_;
  QString scheme_;
};
