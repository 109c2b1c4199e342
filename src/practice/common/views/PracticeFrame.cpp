/*
 * Builds the practice pages of one grade and lays them out: a stack with one placeholder page per
 * page definition, each filled on first request with scroll areas, exercise form views and their
 * controllers, plus the grade's symbol menus and the right and wrong mark pictures. ensurePage
 * fills a page only once, and controller() and ShowModule call it before they use anything on a
 * page. Symbol slots ask the frame to pop up a menu or to take a typed symbol; the frame records
 * the target slot in targets_, and the menu's triggered handler writes into that slot. Resize and
 * layout events from viewports and panels lead to placeArea, which picks the column count, narrows
 * forms, sizes the content and centres panels.
 */
#include "PracticeFrame.h"

#include <algorithm>
#include <array>

#include <QCursor>
#include <QGridLayout>
#include <QResizeEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include "ExerciseController.h"
#include "FormView.h"
#include "MarkPictures.h"
#include "PracticeStyle.h"
#include "SlotWidgets.h"

namespace lumadi::practice {

namespace {

// fromStdString reads the bytes as UTF-8, which the Chinese captions and names depend on.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The width an exercise takes with a written form's copy beside it (the
// widest of its layouts).
int WideWidth(QWidget* item) {
  // A single view answers at once; a stack of layouts answers with the widest of its direct child
  // views, hidden layouts included, so the column choice does not change with the drawn layout. An
  // item with no views gives 0.
  if (auto* view = qobject_cast<TFormView*>(item)) return view->wideWidth();
  int widest = 0;
  for (TFormView* view : item->findChildren<TFormView*>(Qt::FindDirectChildrenOnly))
    widest = std::max(widest, view->wideWidth());
  return widest;
}

}  // namespace

TPracticeFrame::TPracticeFrame(const GradeDef& grade, const Registry& registry, QWidget* parent)
    : QWidget(parent),
      grade_(grade),
      registry_(registry),
      pages_(new QStackedWidget(this)),
      imgRight_(new QLabel(this)),
      imgWrong_(new QLabel(this)) {
  setStyleSheet(PracticeStyleSheet());
  pages_->setObjectName(QStringLiteral("JvPageList1"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(pages_);
  // The pages stay empty here; ensurePage builds their contents the first time each is needed.
  // Page i of pages_ matches grade.pages[i].
  for (const PageDef& p : grade.pages) {
    auto* page = new QWidget(pages_);
    page->setObjectName(Q(p.name));
    pages_->addWidget(page);
  }
  // The mark labels carry the grade's mark names, stay hidden and only serve as the source of the
  // pixmaps that mark() hands to the controllers.
  imgRight_->setObjectName(Q(grade.rightMark));
  imgWrong_->setObjectName(Q(grade.wrongMark));
  imgRight_->setPixmap(RightMarkPicture());
  imgWrong_->setPixmap(WrongMarkPicture());
  for (QLabel* l : {imgRight_, imgWrong_}) {
    l->setFixedSize(16, 16);
    l->hide();
  }
  buildMenus();
}

void TPracticeFrame::buildMenus() {
  for (const MenuDef& def : grade_.menus) {
    auto* menu = new QMenu(this);
    QString name = Q(def.name);
    menu->setObjectName(name);
    menu->setProperty("role", "symbols");
    menu->setTitle(QStringLiteral("选择符号"));
    menu->setAccessibleName(QStringLiteral("选择符号"));
    for (const MenuItem& item : def.items) {
      QAction* a = menu->addAction(Q(item.caption));
      a->setData(item.tag);
    }
    // The lambda holds a reference to `def` inside grade_.menus, so those menu definitions must
    // stay in place for as long as the menus live.
    connect(menu, &QMenu::triggered, this, [this, name, &def](QAction* a) {
      // The target is read when an item is picked, not when the menu was built: it is the slot
      // last recorded by popUpSymbols or typeSymbol. With no recorded slot the pick does nothing.
      QLabel* target = symbolTarget(name);
      if (!target) return;
      // Every item with the picked tag writes, so with duplicate tags the slot ends up showing the
      // last one.
      for (const MenuItem& item : def.items)
        if (item.tag == a->data().toInt()) writeSymbol(target, item.writes);
    });
    menus_[name] = menu;
  }
}

void TPracticeFrame::writeSymbol(QLabel* slot, const std::string& text) {
  // A label that belongs to a TSlot is written through the slot; any other label gets the text
  // directly.
  if (TSlot* s = SlotOf(slot)) s->setText(Q(text));
  else slot->setText(Q(text));
}

QLabel* TPracticeFrame::symbolTarget(const QString& menu) const {
  // With symbolTargetPerFrame every menu shares the empty key, so one remembered slot serves all
  // menus. Otherwise each menu keeps its own.
  auto it = targets_.find(grade_.symbolTargetPerFrame ? QString() : menu);
  return it == targets_.end() ? nullptr : it->second;
}

QMenu* TPracticeFrame::symbolMenu(const QString& menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : it->second;
}

void TPracticeFrame::popUpSymbols(QLabel* slot, const QString& menu, QPoint at) {
  QMenu* m = symbolMenu(menu);
  if (!m) return;
  // The target has to be stored before the popup, because the triggered handler looks it up. An
  // unknown menu name records nothing.
  targets_[grade_.symbolTargetPerFrame ? QString() : menu] = slot;
  m->popup(at);
}

namespace {

// A menu caption as typed: blanks trimmed, full-width and look-alike signs
// folded ("－" and "−" read "-", "x" and "*" read "×").
QString TypedForm(QString caption) {
  // For example, " － " is trimmed to "－" and folded to "-". A caption that is not in the table
  // comes back trimmed but otherwise unchanged.
  caption = caption.trimmed();
  static const std::map<QString, QString> fold = {
      {"－", "-"}, {"−", "-"}, {"＋", "+"}, {"＝", "="}, {"＜", "<"}, {"＞", ">"},
      {"x", "×"},  {"X", "×"}, {"*", "×"},  {"/", "÷"},
  };
  auto it = fold.find(caption);
  return it == fold.end() ? caption : it->second;
}

}  // namespace

void TPracticeFrame::typeSymbol(QLabel* slot, const QString& menu, const QString& symbol) {
  const MenuDef* def = grade_.menu(menu.toStdString());
  if (!def) return;
  // A sign as typed, else the one word that begins with the typed character.
  const MenuItem* chosen = nullptr;
  // This is an exact match after folding. When several captions fold to the typed symbol, the last
  // one wins.
  for (const MenuItem& item : def->items)
    if (TypedForm(Q(item.caption)) == symbol) chosen = &item;
  // Only a single typed letter falls back to a prefix match. Typing "a" with two captions that
  // begin with "a" finds two, so nothing is written.
  if (!chosen && symbol.size() == 1 && symbol[0].isLetter()) {
    int found = 0;
    for (const MenuItem& item : def->items)
      if (Q(item.caption).trimmed().startsWith(symbol)) {
        chosen = &item;
        ++found;
      }
    if (found != 1) return;
  }
  if (!chosen) return;
  // Typing also makes this slot the target, so a later pick from the menu goes to the same slot.
  targets_[grade_.symbolTargetPerFrame ? QString() : menu] = slot;
  writeSymbol(slot, chosen->writes);
}

QPixmap TPracticeFrame::mark(bool right) const { return (right ? imgRight_ : imgWrong_)->pixmap(); }

void TPracticeFrame::paintBackground(QWidget* back) {
  QPalette pal = back->palette();
  // A back with a non-zero Tag is white; any other takes the frame's button colour. InitFrame
  // repaints backs_, so this is evaluated again after the palette changes.
  bool white = back->property("Tag").toInt() != 0;
  pal.setColor(QPalette::Window, white ? QColor(Qt::white) : palette().color(QPalette::Button));
  back->setPalette(pal);
  back->setAutoFillBackground(true);
}

TPracticeFrame::Area& TPracticeFrame::addArea(int index, QWidget* into, bool whiteBack, const std::string& backName) {
  auto area = std::make_unique<Area>();
  area->page = index;
  area->scroll = new QScrollArea(into);
  // The name is zero-padded to two digits, so page 3 gives "scr03". All the tabs of one page share
  // that name.
  area->scroll->setObjectName(QStringLiteral("scr%1").arg(index, 2, 10, QLatin1Char('0')));
  area->scroll->setAccessibleName(QStringLiteral("练习页"));  // it takes the focus to scroll by keys
  area->scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area does not resize its content; placeArea sizes it to the larger of what is
  // needed and the visible room.
  area->scroll->setWidgetResizable(false);
  area->scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  area->scroll->viewport()->setAutoFillBackground(false);
  area->content = new QWidget;
  if (whiteBack) {
    area->content->setObjectName(Q(backName));
    area->content->setProperty("Tag", 1);
    paintBackground(area->content);
    backs_.push_back(area->content);
  } else {
    area->content->setAutoFillBackground(false);
  }
  area->scroll->setWidget(area->content);
  // The panels are placed again whenever the visible room changes.
  area->scroll->viewport()->installEventFilter(this);
  auto* fill = new QGridLayout(into);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(area->scroll);
  // A page already showing (the first page) shows what is added to it.
  area->scroll->show();
  // Areas are held through unique_ptr, so the reference returned below stays valid when areas_
  // grows.
  areas_.push_back(std::move(area));
  return *areas_.back();
}

void TPracticeFrame::addExercises(Area& area, const std::vector<std::string>& kinds) {
  // Several exercises on one page lie together in the page's panel, which is
  // centred as a whole: one column for two, two columns for more while there
  // is room, else one.
  QWidget* holder = area.content;
  // A single exercise sits directly in the content. Two or more go into a holder grid that is
  // centred as one panel.
  if (kinds.size() > 1) {
    holder = new QWidget(area.content);
    holder->setObjectName(QStringLiteral("JvPanel%1").arg(area.page));
    holder->setProperty("Tag", 0);
    holder->setAccessibleName(QStringLiteral("练习"));
    auto* together = new QGridLayout(holder);
    together->setContentsMargins(0, 0, 0, 0);
    together->setSpacing(16);
    area.holder = holder;
    // This is only the starting layout; placeArea drops to one column when two do not fit.
    area.columns = kinds.size() > 2 ? 2 : 1;
    area.panels.push_back(holder);
    holder->installEventFilter(this);
    holder->show();
  }
  for (const std::string& id : kinds) {
    const ExerciseKind* kind = registry_.kind(id);
    // Unknown kind ids are skipped, so area.items can be shorter than `kinds`.
    if (!kind) continue;
    // An exercise of several layouts shows the drawn one: its views lie on a
    // stack whose page the exercise turns, like tabs the pupil cannot pick.
    QStackedWidget* stack = nullptr;
    if (kind->variants() > 1) {
      stack = new QStackedWidget(holder);
      stack->setObjectName(Q(kind->form(0).panel + "_Layouts"));
      stack->setAccessibleName(kind->form(0).title.empty() ? QStringLiteral("练习") : Q(kind->form(0).title));
    }
    std::vector<TFormView*> views;
    for (int v = 0; v < kind->variants(); ++v) {
      auto* view = new TFormView(kind->form(v), stack ? static_cast<QWidget*>(stack) : holder);
      connect(view, &TFormView::symbolRequested, this, &TPracticeFrame::popUpSymbols);
      connect(view, &TFormView::symbolTyped, this, &TPracticeFrame::typeSymbol);
      if (stack) stack->addWidget(view);
      views.push_back(view);
      area.views.push_back(view);
    }
    auto* ctl = new TExerciseController(*kind, views, [this](bool right) { return mark(right); });
    controllers_[id] = ctl;
    QWidget* item = stack ? static_cast<QWidget*>(stack) : views[0];
    // The stack shows the variant the controller chose and places the page again, because the
    // layouts differ in size.
    if (stack)
      connect(ctl, &TExerciseController::variantShown, this, [this, stack](int v) {
        stack->setCurrentIndex(v);
        FrameResize();
      });
    items_[id] = item;
    area.items.push_back(item);
    // Inside a holder an item gets Tag 1 and is positioned by the grid. Without a holder the item
    // is a centred panel of its own and is watched for layout changes.
    if (area.holder) {
      item->setProperty("Tag", 1);
    } else {
      area.panels.push_back(item);
      item->installEventFilter(this);
    }
    item->show();
    item->raise();
  }
  if (area.holder) arrangeHolder(area, area.columns);
}

void TPracticeFrame::arrangeHolder(Area& area, int columns) {
  // All items are removed and added back in row-major order. With 2 columns, items 0, 1 and 2 land
  // at (0,0), (0,1) and (1,0).
  auto* grid = static_cast<QGridLayout*>(area.holder->layout());
  for (QWidget* item : area.items) grid->removeWidget(item);
  int placed = 0;
  for (QWidget* item : area.items) {
    grid->addWidget(item, placed / columns, placed % columns);
    ++placed;
  }
  // The recorded count lets placeArea rearrange the grid only when the column count changes.
  area.holder->setProperty("columns", columns);
}

QWidget* TPracticeFrame::ensurePage(int index) {
  QWidget* page = pages_->widget(index);
  // An out-of-range index gives a null page, and an already built page is returned as it is;
  // built_ makes the build happen only once.
  if (!page || built_.count(index)) return page;
  built_.insert(index);
  const PageDef& def = grade_.pages[static_cast<size_t>(index)];
  QString back = QStringLiteral("Back%1").arg(index, 2, 10, QLatin1Char('0'));
  if (!def.tabs.empty()) {
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(Q(def.tabControl.empty() ? def.name + "_Tabs" : def.tabControl));
    auto* fill = new QGridLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tabs);
    tabs->show();
    tabs_[index] = tabs;
    for (size_t i = 0; i < def.tabs.size(); ++i) {
      auto* tab = new QWidget;
      tab->setObjectName(i < def.tabNames.size() ? Q(def.tabNames[i]) : Q(def.name) + QStringLiteral("_Tab%1").arg(i + 1));
      tabs->addTab(tab, Q(def.tabs[i]));
      // Each tab gets its own scroll area, with its back named after the page and tab, for example
      // "Back03_2".
      Area& area = addArea(index, tab, def.whiteBack, (back + QStringLiteral("_%1").arg(i + 1)).toStdString());
      std::vector<std::string> onTab;
      // tabOfKind assigns each kind to a tab; a kind whose tab index matches no tab is never built
      // on this page.
      for (size_t k = 0; k < def.kinds.size(); ++k)
        if (def.tabOfKind(k) == static_cast<int>(i)) onTab.push_back(def.kinds[k]);
      addExercises(area, onTab);
    }
    connect(tabs, &QTabWidget::currentChanged, this, [this] { FrameResize(); });
    return page;
  }
  Area& area = addArea(index, page, def.whiteBack, back.toStdString());
  if (def.kinds.empty()) {
    // A lesson whose exercises are still to come says so.
    auto* card = new QLabel(QStringLiteral("这一课的练习即将推出"), area.content);
    card->setObjectName(QStringLiteral("lblComingSoon"));
    card->setProperty("role", "comingSoon");
    card->setAlignment(Qt::AlignCenter);
    card->setAccessibleName(card->text());
    card->show();
    area.panels.push_back(card);
    return page;
  }
  addExercises(area, def.kinds);
  return page;
}

std::vector<QScrollArea*> TPracticeFrame::scrollAreas(int index) const {
  std::vector<QScrollArea*> out;
  for (const auto& a : areas_)
    if (a->page == index) out.push_back(a->scroll);
  return out;
}

QTabWidget* TPracticeFrame::tabs(int index) const {
  auto it = tabs_.find(index);
  return it == tabs_.end() ? nullptr : it->second;
}

// Every page that lists the kind is built first, so that its controller exists; the cost is that
// those pages get built.
TExerciseController* TPracticeFrame::controller(const std::string& kindId) {
  for (size_t i = 0; i < grade_.pages.size(); ++i)
    for (const std::string& id : grade_.pages[i].kinds)
      if (id == kindId) ensurePage(static_cast<int>(i));
  auto it = controllers_.find(kindId);
  return it == controllers_.end() ? nullptr : it->second;
}

bool TPracticeFrame::HasModule(int tag) const {
  const ModuleDef* module = grade_.module(tag);
  // A module counts only when its page holds at least one exercise.
  return module && !grade_.pages[static_cast<size_t>(module->page)].kinds.empty();
}

void TPracticeFrame::InitFrame() {
  for (QWidget* back : backs_) paintBackground(back);
  FrameResize();
}

void TPracticeFrame::ShowModule(int tag, bool fresh) {
  const ModuleDef* module = grade_.module(tag);
  if (!module) return;
  ensurePage(module->page);
  const std::vector<std::string>& onPage = grade_.pages[static_cast<size_t>(module->page)].kinds;
  // Verdicts given from here on count for this module.
  for (const auto* kinds : {&module->kinds, &onPage})
    for (const std::string& id : *kinds)
      if (TExerciseController* c = controller(id)) c->setModule(grade_.grade, tag);
  // Only the module's own kinds get a new exercise here; the other kinds on the page keep theirs
  // unless they have none.
  if (fresh || module->alwaysRebuild)
    for (const std::string& id : module->kinds)
      if (TExerciseController* c = controller(id)) c->NewExercise();
  // A page never shows without an exercise, even when first reached from history.
  for (const std::string& id : onPage)
    if (TExerciseController* c = controller(id); c && !c->hasExercise()) c->NewExercise();
  // A module may show only some of its page's exercises.
  for (const std::string& id : onPage)
    if (auto it = items_.find(id); it != items_.end())
      it->second->setVisible(module->shown.empty() ||
                             std::find(module->shown.begin(), module->shown.end(), id) != module->shown.end());
  if (QTabWidget* t = tabs(module->page); t && module->tab >= 0 && module->tab < t->count())
    t->setCurrentIndex(module->tab);
  pages_->setCurrentIndex(module->page);
  // Placement runs after the page and tab are current, so placeArea measures the visible viewport
  // rather than the page list's estimate.
  FrameResize();
  // The pupil can start typing at once: the first "?" of the first exercise
  // shown has the focus.
  QTabWidget* t = tabs(module->page);
  const PageDef& page = grade_.pages[static_cast<size_t>(module->page)];
  for (size_t i = 0; i < onPage.size(); ++i) {
    // Kinds on tabs other than the current one are skipped, as are hidden items.
    if (t && page.tabOfKind(i) != t->currentIndex()) continue;
    if (TExerciseController* c = controller(onPage[i]); c && !items_[onPage[i]]->isHidden() && c->view()->focusFirstSlot())
      break;
  }
}

bool TPracticeFrame::eventFilter(QObject* watched, QEvent* e) {
  // A viewport resize places its own area at once. Layout requests and panel resizes instead queue
  // a FrameResize, so the resizes placeArea makes to panels are not handled from inside its own
  // run.
  if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize) {
    for (const auto& a : areas_) {
      bool mine = watched == a->scroll->viewport() ||
                  std::find(a->panels.begin(), a->panels.end(), watched) != a->panels.end();
      if (!mine) continue;
      if (e->type() == QEvent::Resize && watched == a->scroll->viewport()) placeArea(*a);
      else QMetaObject::invokeMethod(this, &TPracticeFrame::FrameResize, Qt::QueuedConnection);
      break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

QSize TPracticeFrame::sizeHint() const { return {1024, 720}; }

void TPracticeFrame::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  FrameResize();
}

void TPracticeFrame::FrameResize() {
  for (const auto& a : areas_) placeArea(*a);
}

void TPracticeFrame::placeArea(Area& a) {
  static constexpr int kMargin = 8;
  // The room the page has: the whole area, the part a scroll bar takes
  // excepted when the content needs one.
  QSize room = a.scroll->viewport()->size();
  // A page that has not been shown yet has no real viewport size, so it takes the page list's room
  // minus the tab bar height.
  if (!a.scroll->isVisibleTo(this)) {
    // A page not shown yet gets the page list's room when it shows.
    room = pages_->contentsRect().size();
    if (QTabWidget* t = tabs(a.page)) room.rheight() -= t->tabBar()->sizeHint().height();
  }
  int avail = room.width() - 2 * kMargin;
  if (a.holder && a.items.size() > 2) {
    // Two columns while they fit side by side.
    std::array<int, 2> widths{};
    for (size_t i = 0; i < a.items.size(); ++i)
      if (!a.items[i]->isHidden()) widths[i % 2] = std::max(widths[i % 2], WideWidth(a.items[i]));
    // For example, with column widths 300 and 280, an avail of 600 fits two columns (300 + 16 +
    // 280 = 596), while an avail of 590 gives one. Hidden items do not count.
    int columns = widths[0] + 16 + widths[1] <= avail ? 2 : 1;
    if (a.holder->property("columns").toInt() != columns) arrangeHolder(a, columns);
  }
  for (TFormView* v : a.views) {
    if (v->textBox()) {
      // A text page fills the room it has, up to its own size; its text
      // scrolls inside.
      QSize hint = v->sizeHint();
      v->resize(std::max(v->minimumWidth(), std::min(hint.width(), room.width() - 2 * kMargin)),
                std::max(v->minimumHeight(), std::min(hint.height(), room.height() - 2 * kMargin)));
      continue;
    }
    // A form goes narrow only when its wide layout is wider than the room left after the margins.
    v->setNarrow(v->wideWidth() > avail);
  }
  QSize need(0, 0);
  for (QWidget* panel : a.panels) {
    // A centred panel needs its own size plus the margins. Any other panel keeps its position and
    // needs the content to reach its bottom-right corner.
    bool centre = grade_.resize == ResizeRule::CentreAllClamped || panel->property("Tag").toInt() == 0;
    panel->ensurePolished();
    // A text page keeps the size it was given above; adjustSize would reset it.
    if (!(qobject_cast<TFormView*>(panel) && static_cast<TFormView*>(panel)->textBox())) panel->adjustSize();
    if (centre) need = need.expandedTo(panel->size() + QSize(2 * kMargin, 2 * kMargin));
    else need = need.expandedTo(QSize(panel->x() + panel->width(), panel->y() + panel->height()));
  }
  // The content is never smaller than the room, so panels centre in the visible area, and anything
  // larger scrolls.
  QSize content = need.expandedTo(room);
  if (a.content->size() != content) a.content->resize(content);
  for (QWidget* panel : a.panels) {
    bool centre = grade_.resize == ResizeRule::CentreAllClamped || panel->property("Tag").toInt() == 0;
    if (!centre) continue;
    // With content 1000 wide and a panel 600 wide, x is 200. Both offsets are clamped at 0 so a
    // panel never starts off the left or top edge.
    panel->move(std::max(0, content.width() / 2 - panel->width() / 2),
                std::max(0, content.height() / 2 - panel->height() / 2));
  }
}

}  // namespace lumadi::practice
