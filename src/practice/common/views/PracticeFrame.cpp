#include "PracticeFrame.h"

#include <algorithm>

#include <QCursor>
#include <QGridLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "ExerciseController.h"
#include "FormView.h"
#include "MarkPictures.h"
#include "PracticeStyle.h"

namespace lumadi::practice {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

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
  for (const PageDef& p : grade.pages) {
    auto* page = new QWidget(pages_);
    page->setObjectName(Q(p.name));
    pages_->addWidget(page);
  }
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
    for (const MenuItem& item : def.items) {
      QAction* a = menu->addAction(Q(item.caption));
      a->setData(item.tag);
    }
    connect(menu, &QMenu::triggered, this, [this, name, &def](QAction* a) {
      QLabel* target = symbolTarget(name);
      if (!target) return;
      for (const MenuItem& item : def.items)
        if (item.tag == a->data().toInt()) target->setText(Q(item.writes));
    });
    menus_[name] = menu;
  }
}

QLabel* TPracticeFrame::symbolTarget(const QString& menu) const {
  auto it = targets_.find(grade_.symbolTargetPerFrame ? QString() : menu);
  return it == targets_.end() ? nullptr : it->second;
}

QMenu* TPracticeFrame::symbolMenu(const QString& menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : it->second;
}

void TPracticeFrame::popUpSymbols(QLabel* slot, const QString& menu) {
  QMenu* m = symbolMenu(menu);
  if (!m) return;
  targets_[grade_.symbolTargetPerFrame ? QString() : menu] = slot;
  m->popup(QCursor::pos());
}

QPixmap TPracticeFrame::mark(bool right) const { return (right ? imgRight_ : imgWrong_)->pixmap(); }

void TPracticeFrame::paintBackground(QWidget* back) {
  QPalette pal = back->palette();
  bool white = back->property("Tag").toInt() != 0;
  pal.setColor(QPalette::Window, white ? QColor(Qt::white) : palette().color(QPalette::Button));
  back->setPalette(pal);
  back->setAutoFillBackground(true);
}

QWidget* TPracticeFrame::ensurePage(int index) {
  QWidget* page = pages_->widget(index);
  if (!page || built_.count(index)) return page;
  built_.insert(index);
  const PageDef& def = grade_.pages[static_cast<size_t>(index)];
  if (def.whiteBack) {
    auto* back = new QWidget(page);
    back->setObjectName(QStringLiteral("Back%1").arg(index, 2, 10, QLatin1Char('0')));
    back->setProperty("Tag", 1);
    paintBackground(back);
    backs_.push_back(back);
    auto* fill = new QGridLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(back);
    back->show();
  }
  // Several exercises on one page lie together in the page's panel, which is
  // centred as a whole: one column for two, two columns for more.
  QWidget* holder = page;
  QGridLayout* together = nullptr;
  int placed = 0;
  if (def.kinds.size() > 1) {
    holder = new QWidget(page);
    holder->setObjectName(QStringLiteral("JvPanel%1").arg(index));
    holder->setProperty("Tag", 0);
    together = new QGridLayout(holder);
    together->setContentsMargins(0, 0, 0, 0);
    together->setSpacing(16);
    panels_.push_back(holder);
    holder->installEventFilter(this);
    holder->show();
  }
  for (const std::string& id : def.kinds) {
    const ExerciseKind* kind = registry_.kind(id);
    if (!kind) continue;
    auto* view = new TFormView(kind->form(0), holder);
    connect(view, &TFormView::symbolRequested, this, &TPracticeFrame::popUpSymbols);
    controllers_[id] = new TExerciseController(*kind, view, [this](bool right) { return mark(right); });
    if (together) {
      int columns = def.kinds.size() > 2 ? 2 : 1;
      view->setProperty("Tag", 1);
      together->addWidget(view, placed / columns, placed % columns);
      ++placed;
    } else {
      panels_.push_back(view);
    }
    view->show();
    view->raise();
  }
  return page;
}

TExerciseController* TPracticeFrame::controller(const std::string& kindId) {
  for (size_t i = 0; i < grade_.pages.size(); ++i)
    for (const std::string& id : grade_.pages[i].kinds)
      if (id == kindId) ensurePage(static_cast<int>(i));
  auto it = controllers_.find(kindId);
  return it == controllers_.end() ? nullptr : it->second;
}

void TPracticeFrame::InitFrame() {
  for (QWidget* back : backs_) paintBackground(back);
  FrameResize();
}

void TPracticeFrame::ShowModule(int tag, bool fresh) {
  const ModuleDef* module = grade_.module(tag);
  if (!module) return;
  ensurePage(module->page);
  if (fresh || module->alwaysRebuild)
    for (const std::string& id : module->kinds)
      if (TExerciseController* c = controller(id)) c->NewExercise();
  // A page never shows without an exercise, even when first reached from history.
  for (const std::string& id : grade_.pages[static_cast<size_t>(module->page)].kinds)
    if (TExerciseController* c = controller(id); c && !c->hasExercise()) c->NewExercise();
  // A module may show only some of its page's exercises.
  for (const std::string& id : grade_.pages[static_cast<size_t>(module->page)].kinds)
    if (TExerciseController* c = controller(id))
      c->view()->setVisible(module->shown.empty() ||
                            std::find(module->shown.begin(), module->shown.end(), id) != module->shown.end());
  pages_->setCurrentIndex(module->page);
  FrameResize();
}

bool TPracticeFrame::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::LayoutRequest && std::find(panels_.begin(), panels_.end(), watched) != panels_.end())
    QMetaObject::invokeMethod(this, &TPracticeFrame::FrameResize, Qt::QueuedConnection);
  return QWidget::eventFilter(watched, e);
}

void TPracticeFrame::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  FrameResize();
}

void TPracticeFrame::FrameResize() {
  int w = width(), h = height();
  for (QWidget* panel : panels_) {
    bool centre = grade_.resize == ResizeRule::CentreAllClamped || panel->property("Tag").toInt() == 0;
    if (!centre) continue;
    panel->ensurePolished();
    panel->adjustSize();
    int x = w / 2 - panel->width() / 2, y = h / 2 - panel->height() / 2;
    if (grade_.resize == ResizeRule::CentreAllClamped) {
      x = std::max(0, x);
      y = std::max(0, y);
    }
    panel->move(x, y);
  }
}

}  // namespace lumadi::practice
