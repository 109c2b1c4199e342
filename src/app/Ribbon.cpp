#include "Ribbon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ModuleCatalog.h"
#include "RibbonIcons.h"
#include "SkinTable.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Long captions take two lines under the icon, split near the middle.
QString wrapCaption(const QString& caption) {
  constexpr int kOneLine = 5;
  if (caption.size() <= kOneLine) return caption;
  // Captions of up to five characters stay on one line; a seven-character caption splits 4 + 3,
  // since half = (7 + 1) / 2 = 4.
  const auto half = (caption.size() + 1) / 2;
  return caption.left(half) + '\n' + caption.mid(half);
}

// A semester tab's caption without its leading "小学", for a row too narrow for the full ones.
QString compactTabCaption(const QString& caption) {
  static const QString school = QStringLiteral("小学");
  // A caption that does not start with 小学 comes back unchanged.
  return caption.startsWith(school) ? caption.mid(school.size()) : caption;
}

// Formats a 0xRRGGBB value as #rrggbb for the style sheet.
QString hex(unsigned rgb) { return QColor::fromRgb(rgb).name(); }
QString mix(unsigned a, unsigned b, int percentB) {
  const QColor ca = QColor::fromRgb(a), cb = QColor::fromRgb(b);
  // Blends per channel with integer division, weighting b by percentB: at 25, a channel of 200
  // mixed with 100 gives (200*75 + 100*25) / 100 = 175.
  auto m = [&](int x, int y) { return (x * (100 - percentB) + y * percentB) / 100; };
  return QColor(m(ca.red(), cb.red()), m(ca.green(), cb.green()), m(ca.blue(), cb.blue())).name();
}

// Fixed height of the page stack, so switching to a tab with smaller groups does not resize the
// ribbon.
constexpr int kBodyHeight = 112;

}  // namespace

TRibbon::TRibbon(QWidget* parent) : QWidget(parent) {
  setObjectName("dxRibbon1");
  setAccessibleName(QStringLiteral("功能区"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // buildTopRow appends its row to this widget's layout, so it must run after the layout is set
  // and before the body is added, which keeps the row on top.
  buildTopRow();

  auto* body = new QFrame;
  body->setObjectName("ribbonBody");
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(2, 2, 2, 2);
  pages_ = new QStackedWidget;
  pages_->setFixedHeight(kBodyHeight);
  bodyLayout->addWidget(pages_);
  layout->addWidget(body);

  const auto& tabs = lumadi::ModuleCatalog::instance().tabs();
  for (const auto& tab : tabs) {
    const int index = tabs_->addTab(qs(tab.caption));
    tabs_->setTabToolTip(index, qs(tab.caption));
    tabs_->setAccessibleTabName(index, qs(tab.caption));
    pages_->addWidget(new QWidget);  // stands in until the tab is first shown
    built_.append(false);
  }
  // Only the first tab is built up front; the others wait until they are shown or until
  // buildRemainingPages runs.
  ensurePage(0);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    ensurePage(index);
    pages_->setCurrentIndex(index);
  });
  // Starts on Silver; if the skin table has no such scheme, setColorScheme leaves the ribbon
  // unstyled and scheme_ empty.
  setColorScheme(QStringLiteral("Silver"));
}

void TRibbon::buildTopRow() {
  auto* top = new QFrame;
  top->setObjectName("ribbonTopRow");
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(4, 3, 4, 0);
  row->setSpacing(2);

  auto* app = new QToolButton;
  app->setObjectName("btnApplication");
  app->setText(QStringLiteral("Lumadi"));
  app->setAccessibleName(QStringLiteral("应用程序菜单"));
  app->setPopupMode(QToolButton::InstantPopup);
  // The menu is parented to the button, so it is destroyed along with the button.
  appMenu_ = new QMenu(app);
  appMenu_->setObjectName("dxRibbon1ApplicationMenu");
  app->setMenu(appMenu_);
  row->addWidget(app);

  // The three commands, in the application menu and again as quick-access buttons.
  const struct {
    const char* menuName;
    const char* quickName;
    const char* text;
    RibbonIcons::Command icon;
    void (TRibbon::*signal)();
  } commands[] = {
      {"mniSystemSet", "qatSystemSet", "系统设置", RibbonIcons::Command::Settings, &TRibbon::settingsRequested},
      {"mniAbout", "qatAbout", "关于", RibbonIcons::Command::About, &TRibbon::aboutRequested},
      {"mniExit", "qatExit", "退出", RibbonIcons::Command::Exit, &TRibbon::exitRequested}};
  // Each command gets a menu item and a quick-access button with the same icon and text, and both
  // emit the same signal of this class.
  for (const auto& c : commands) {
    const QString text = QString::fromUtf8(c.text);
    const QIcon icon = RibbonIcons::forCommand(c.icon);
    QAction* item = appMenu_->addAction(icon, text);
    item->setObjectName(c.menuName);
    // A member signal serves as the slot; triggered's bool argument is dropped because the signal
    // takes none.
    connect(item, &QAction::triggered, this, c.signal);
    auto* b = new QToolButton;
    b->setObjectName(c.quickName);
    b->setToolTip(text);
    b->setAccessibleName(text);
    b->setAutoRaise(true);
    b->setIconSize(QSize(16, 16));
    b->setIcon(icon);
    connect(b, &QToolButton::clicked, this, c.signal);
    row->addWidget(b);
  }
  row->addSpacing(6);

  tabs_ = new QTabBar;
  tabs_->setObjectName("ribbonTabs");
  tabs_->setAccessibleName(QStringLiteral("年级"));
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(true);  // only should even the short captions not fit
  // Resize events of the bar reach eventFilter, which fits the captions again.
  tabs_->installEventFilter(this);
  row->addWidget(tabs_, 1, Qt::AlignBottom);
  // Relies on the constructor's QVBoxLayout; being added first, the row sits above the body.
  static_cast<QBoxLayout*>(layout())->addWidget(top);
}

QWidget* TRibbon::buildTabPage(int tabIndex) {
  const auto& catalog = lumadi::ModuleCatalog::instance();
  // tabIndex is not checked here; ensurePage, the only caller, checks the range first.
  const auto& tab = catalog.tabs()[static_cast<size_t>(tabIndex)];
  auto* page = new QWidget;
  page->setObjectName(qs(tab.name));
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (const auto& g : tab.groups) {
    auto* group = new QFrame;
    group->setObjectName(qs(g.name));
    group->setProperty("ribbonGroup", true);
    auto* v = new QVBoxLayout(group);
    v->setContentsMargins(3, 2, 3, 0);
    v->setSpacing(1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    for (const auto& b : g.buttons) {
      // The action is dereferenced below for its icon without a check, so each button's action
      // name must exist in the catalog.
      const auto* action = catalog.find(b.action);
      const QString name = qs(b.action);
      auto* button = new QToolButton;
      // The object name replaces the first three characters of the action name with dxbtn, e.g.
      // abcXyz gives dxbtnXyz.
      button->setObjectName("dxbtn" + name.mid(3));
      button->setProperty("actionName", name);
      // The style sheet's QToolButton[large="true"] rules match on this dynamic property.
      button->setProperty("large", true);
      button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      button->setIconSize(QSize(32, 32));
      button->setIcon(RibbonIcons::forAction(qs(action->category), qs(action->caption)));
      // Only the visible text may wrap; the accessible name and tooltip keep the one-line caption.
      button->setText(wrapCaption(qs(b.caption)));
      button->setAccessibleName(qs(b.caption));
      button->setToolTip(qs(b.caption));
      button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
      // The name is captured by value, so each button emits its own action.
      connect(button, &QToolButton::clicked, this, [this, name] { emit actionTriggered(name); });
      // Registers the button for buttonFor; a repeated action name overwrites the earlier entry.
      buttons_.insert(name, button);
      buttons->addWidget(button);
    }
    v->addLayout(buttons, 1);
    auto* caption = new QLabel(qs(g.caption));
    caption->setObjectName(qs(g.name) + "Caption");
    // Matched by the QLabel[groupCaption="true"] style rule.
    caption->setProperty("groupCaption", true);
    caption->setAlignment(Qt::AlignCenter);
    v->addWidget(caption);
    row->addWidget(group);
  }
  // The stretch keeps the groups packed at the left when the page is wider than they need.
  row->addStretch(1);

  // A narrow window scrolls the groups sideways instead of squeezing them.
  auto* scroll = new QScrollArea;
  scroll->setObjectName(qs(tab.name) + "Scroll");
  scroll->setAccessibleName(qs(tab.caption));
  scroll->setFrameShape(QFrame::NoFrame);
  // Resizable so the page takes the viewport's size; the horizontal bar appears only when the
  // groups are wider than the viewport.
  scroll->setWidgetResizable(true);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setWidget(page);
  return scroll;
}

void TRibbon::ensurePage(int tabIndex) {
  // Out-of-range indices and pages already built return at once, so repeated calls cost nothing.
  if (tabIndex < 0 || tabIndex >= built_.size() || built_[tabIndex]) return;
  built_[tabIndex] = true;
  QWidget* standIn = pages_->widget(tabIndex);
  const bool current = pages_->currentIndex() == tabIndex;
  pages_->insertWidget(tabIndex, buildTabPage(tabIndex));
  pages_->removeWidget(standIn);
  // removeWidget only detaches the widget, so it is deleted here.
  delete standIn;
  if (current) pages_->setCurrentIndex(tabIndex);
}

void TRibbon::buildRemainingPages() {
  // ensurePage skips the pages already built.
  for (int i = 0; i < built_.size(); ++i) ensurePage(i);
}

QToolButton* TRibbon::buttonFor(const QString& actionName) {
  // A name not yet registered starts a search through every tab's groups, and each tab that holds
  // the action gets built, which fills buttons_.
  if (!buttons_.contains(actionName)) {
    const auto& tabs = lumadi::ModuleCatalog::instance().tabs();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
      for (const auto& g : tabs[static_cast<size_t>(i)].groups)
        for (const auto& b : g.buttons)
          if (qs(b.action) == actionName) ensurePage(i);
  }
  // nullptr when no tab holds the action.
  return buttons_.value(actionName);
}

int TRibbon::tabCount() const { return tabs_->count(); }
void TRibbon::setTabVisible(int index, bool visible) {
  // Returns when nothing changes, which avoids a relayout and a caption refit.
  if (tabs_->isTabVisible(index) == visible) return;
  tabs_->setTabVisible(index, visible);
  // QTabBar lays its tabs out again only when a tab's text or size changes:
  // without this the row keeps a gap where the hidden tab was.
  tabs_->setTabText(index, tabs_->tabText(index));
  // Showing or hiding a tab changes the width the row needs, so the captions are fitted again.
  fitTabCaptions();
}

bool TRibbon::eventFilter(QObject* watched, QEvent* event) {
  // Refits on each resize of the tab bar; the event is still passed on.
  if (watched == tabs_ && event->type() == QEvent::Resize) fitTabCaptions();
  return QWidget::eventFilter(watched, event);
}

void TRibbon::fitTabCaptions() {
  const auto& tabs = lumadi::ModuleCatalog::instance().tabs();
  // Reads catalog tabs by the bar's tab index, so the bar must hold exactly the catalog's tabs, in
  // order, as the constructor adds them.
  auto useCaptions = [&](bool compact) {
    for (int i = 0; i < tabs_->count(); ++i) {
      const QString full = qs(tabs[static_cast<size_t>(i)].caption);
      const QString text = compact ? compactTabCaption(full) : full;
      // Text is set only where it differs, because each setTabText makes the bar lay out again.
      if (tabs_->tabText(i) != text) tabs_->setTabText(i, text);
    }
  };
  // Full captions are put back first so the width test measures them; the short ones replace them
  // only when the full ones' size hint exceeds the bar's width.
  useCaptions(false);
  if (tabs_->sizeHint().width() > tabs_->width()) useCaptions(true);
}
bool TRibbon::isTabVisible(int index) const { return tabs_->isTabVisible(index); }
int TRibbon::currentTab() const { return tabs_->currentIndex(); }
void TRibbon::setCurrentTab(int index) { tabs_->setCurrentIndex(index); }

void TRibbon::setColorScheme(const QString& scheme) {
  const auto colors = lumadi::SkinSchemeColors(scheme.toStdString());
  // An unknown scheme name leaves both the style and scheme_ as they were.
  if (!colors) return;
  scheme_ = scheme;
  const auto& c = *colors;
  // Placeholders: %1 top row, %2 panel, %3 accent, %4 text, %5 tab text, %6 dividers and body
  // border (panel with 35% accent), %7 hover (panel with 25% accent), %8 group caption background
  // (panel with 60% tab bar).
  const QString sheet = QStringLiteral(R"(
    #ribbonTopRow { background: %1; }
    #ribbonBody, #ribbonBody QScrollArea, #ribbonBody QScrollArea > QWidget > QWidget { background: %2; }
    #ribbonBody { border-top: 1px solid %3; border-bottom: 1px solid %6; }
    QTabBar::tab { background: transparent; color: %5; padding: 4px 7px; border: 1px solid transparent;
                   border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px; }
    QTabBar::tab:selected { background: %2; color: %4; border-color: %3; font-weight: bold; }
    QTabBar::tab:hover:!selected { background: %7; color: %4; }
    QFrame[ribbonGroup="true"] { border-right: 1px solid %6; }
    QLabel[groupCaption="true"] { color: %4; background: %8; border-radius: 2px; padding: 1px 4px; }
    QToolButton[large="true"] { color: %4; background: transparent; border: 1px solid transparent;
                                border-radius: 3px; padding: 2px; }
    QToolButton[large="true"]:hover { background: %7; border-color: %3; }
    QToolButton[large="true"]:pressed { background: %3; color: white; }
    #btnApplication { background: %3; color: white; font-weight: bold; border-radius: 10px; padding: 3px 10px; }
    #ribbonTopRow QToolButton:hover { background: %7; }
  )")
                            .arg(hex(c.tabBar), hex(c.panel), hex(c.accent), hex(c.text), hex(c.tabText),
                                 mix(c.panel, c.accent, 35), mix(c.panel, c.accent, 25), mix(c.panel, c.tabBar, 60));
  // Set on the ribbon itself, so the rules reach every child, including pages built later.
  setStyleSheet(sheet);
}
