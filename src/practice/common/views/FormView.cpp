/*
 * Builds an exercise frame from a Form. The frame is either a read-only text page, or a question
 * (a row of tokens, a grid or a written column form) with result pictures, a hidden right-answer
 * copy, an optional unit toggle and up to three buttons. Slots are collected in reading order as
 * tokens are built, and finishSlots numbers them, wires their leave signal to moveFrom and chains
 * Tab through them and the buttons. Instances come in through showInstance, showTexts and
 * showRight, which send texts to named labels, radio copies, figures and column forms, with a
 * right flag choosing the question side or the copy. setNarrow stacks wrapped lines and the grid's
 * copy, and wideWidth reports the width they would need unstacked.
 */
#include "FormView.h"

#include <QEvent>
#include <QShortcut>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ColumnFormView.h"
#include "FigureView.h"
#include "ShowCalculator.h"
#include "SlotWidgets.h"
#include "ToolWindows.h"
#include "UntJianDanJiSuanQi.h"

namespace lumadi::practice {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Both arrays are indexed by button position: 0 draws a new exercise, 1 checks and 2 reveals,
// matching form_.buttons and buttons_.
constexpr std::array<const char*, 3> kCaptions = {"下一题", "确定", "正确答案"};
constexpr std::array<const char*, 3> kButtonRoles = {"next", "ok", "answer"};
constexpr int kPictureSize = 32;
// The text page starts at this size and reports it as its size hint.
constexpr QSize kTextPageSize(860, 500);

}  // namespace

TFormView::TFormView(const Form& form, QWidget* parent) : QFrame(parent), form_(form) {
  setObjectName(Q(form.panel));
  setProperty("Tag", 0);
  setProperty("role", "panel");
  // A text page returns here with no body_, rightBox_ or buttons, and later methods test textBox_,
  // body_ or rightBox_ before using them.
  if (form.kind == Form::Kind::TextPage) {
    buildTextPage();
    return;
  }
  setAccessibleName(form.title.empty() ? QStringLiteral("练习") : Q(form.title));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(36, 28, 36, 24);
  outer->setSpacing(18);

  bool grid = form.kind == Form::Kind::Grid;
  QWidget* question = grid ? buildGrid(form.cells, false) : buildRow(form.tokens, false);
  question_ = question;
  // The copy comes from the same builder with right set, so its named widgets are found inside
  // rightBox_ and kept apart by applyTexts.
  rightBox_ = grid ? buildGrid(form.rightCells, true) : buildRow(form.rightTokens, true);
  rightBox_->setObjectName(Q(form.panel + "_R"));
  rightBox_->setAccessibleName(QStringLiteral("正确答案"));
  QSizePolicy keep = rightBox_->sizePolicy();
  // Keeping the copy's room while it is hidden means revealing it does not move the question.
  keep.setRetainSizeWhenHidden(true);
  rightBox_->setSizePolicy(keep);
  rightBox_->hide();

  auto* top = new QHBoxLayout;
  top->addStretch();
  // Balances the result pictures on the right so the question sits centred.
  if (!grid) {
    // The spacer matches the pictures on the right; two pictures give 2 × (12 + 32) = 88 px on the
    // left.
    balance_ = new QSpacerItem(balanceWidth(), 0, QSizePolicy::Fixed);
    top->addSpacerItem(balance_);
  }
  top->addWidget(question);
  for (const std::string& name : form.pictures) {
    auto* pic = new QLabel(this);
    pic->setObjectName(Q(name));
    pic->setFixedSize(kPictureSize, kPictureSize);
    pic->setScaledContents(true);
    pic->setAccessibleName(QStringLiteral("判断结果"));
    pictures_.push_back(pic);
    top->addSpacing(12);
    top->addWidget(pic);
  }
  top->addStretch();
  // A written form's copy lies beside it while there is room, else below;
  // a row's copy is always below.
  body_ = new QBoxLayout(grid ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  body_->setSpacing(grid ? 40 : 18);
  body_->addLayout(top);
  auto* below = new QHBoxLayout;
  below->addStretch();
  below->addWidget(rightBox_);
  below->addStretch();
  body_->addLayout(below);
  outer->addLayout(body_);
  if (!form.unitToggle.empty()) {
    unitToggle_ = new QCheckBox(QStringLiteral("国际标准书写"), this);
    unitToggle_->setObjectName(Q(form.unitToggle));
    unitToggle_->setProperty("role", "unitToggle");
    connect(unitToggle_, &QCheckBox::toggled, this, &TFormView::unitStyleChanged);
    outer->addWidget(unitToggle_, 0, Qt::AlignHCenter);
  }
  // The button row must exist before finishSlots, because the Tab chain ends with buttons_.
  outer->addWidget(buttonRow());
  finishSlots();
  adjustSize();
}

int TFormView::wideWidth() const {
  // Text pages and frames without a body just report their size hint.
  if (!body_ || textBox_) return sizeHint().width();
  QMargins m = layout()->contentsMargins();
  int inner = 0;
  for (int i = 0; i < layout()->count(); ++i)
    if (QLayoutItem* item = layout()->itemAt(i); item->layout() != body_) inner = std::max(inner, item->sizeHint().width());
  // While narrow, the balance spacer is at 0, so its width is added back as it would be unstacked.
  int top = body_->itemAt(0)->sizeHint().width() + unwrapped(question_) + (narrow_ ? balanceWidth() : 0);
  int below = body_->itemAt(1)->sizeHint().width() + unwrapped(rightBox_);
  // A grid needs the question and copy side by side plus the spacing; a row needs only the wider
  // of the two.
  int row = form_.kind == Form::Kind::Grid ? top + body_->spacing() + below : std::max(top, below);
  return std::max(inner, row) + m.left() + m.right();
}

// This is 0 unless narrow. Otherwise, take the widest wrapped line of box laid out flat: head 200
// + spacing 10 + tail 150 = 360 against a stacked hint of 220 gives 140 extra; a negative result
// clamps to 0.
int TFormView::unwrapped(QWidget* box) const {
  if (!narrow_) return 0;
  int wide = 0;
  for (const Wrap& w : wraps_)
    if (w.box == box && w.tail)
      wide = std::max(wide, w.head->sizeHint().width() + w.line->spacing() + w.tail->sizeHint().width());
  return std::max(0, wide - box->sizeHint().width());
}

void TFormView::setNarrow(bool narrow) {
  // Text pages and repeated calls with the same value change nothing.
  if (!body_ || narrow == narrow_) return;
  narrow_ = narrow;
  if (form_.kind == Form::Kind::Grid) body_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  // Only lines that have a tail are in wraps_, so only those stack.
  for (const Wrap& w : wraps_) w.line->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  // A narrow row gives up the room that centres it against its result
  // pictures.
  if (balance_) balance_->changeSize(narrow ? 0 : balanceWidth(), 0, QSizePolicy::Fixed);
  // The layouts around the changed ones keep their sizes cached: drop them
  // now, so the page places this form at its new size at once.
  for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
  // The rows' own size hints are kept by the layouts holding them until the
  // rows say they changed.
  for (QWidget* box : {question_, rightBox_})
    if (box) box->updateGeometry();
  updateGeometry();
}

QWidget* TFormView::buttonRow() {
  auto* row = new QWidget(this);
  auto* lay = new QHBoxLayout(row);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(16);
  lay->addStretch();
  for (size_t i = 0; i < 3; ++i) {
    // A button with an empty name is skipped, and its buttons_ entry stays null.
    if (form_.buttons[i].empty()) continue;
    auto* b = new QPushButton(QString::fromUtf8(kCaptions[i]), row);
    b->setObjectName(Q(form_.buttons[i]));
    b->setProperty("role", kButtonRoles[i]);
    b->setCursor(Qt::PointingHandCursor);
    b->setAccessibleName(b->text());
    buttons_[i] = b;
    // The shortcuts act on the exercise holding the focus.
    QList<QKeySequence> keys;
    if (i == 0) keys = {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F5)};
    // The check button has no key here; Enter in the last slot reaches it through moveFrom.
    if (i == 2) keys = {QKeySequence(Qt::CTRL | Qt::Key_R)};
    for (const QKeySequence& k : keys) {
      auto* sc = new QShortcut(k, this);
      sc->setContext(Qt::WidgetWithChildrenShortcut);
      // The shortcut clicks the button, so keys and the mouse take the same path.
      connect(sc, &QShortcut::activated, b, &QPushButton::click);
    }
    if (i == 0) b->setToolTip(QStringLiteral("下一题（Ctrl+N 或 F5）"));
    if (i == 1) b->setToolTip(QStringLiteral("确定（在最后一个空格按 Enter）"));
    if (i == 2) b->setToolTip(QStringLiteral("正确答案（Ctrl+R）"));
    lay->addWidget(b);
  }
  lay->addStretch();
  return row;
}

void TFormView::buildTextPage() {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(8, 8, 8, 8);
  // Only the first Text token becomes the text box; any later ones are ignored.
  for (const Token& t : form_.tokens) {
    if (t.kind != Token::Kind::Text) continue;
    textBox_ = new QTextEdit(this);
    textBox_->setObjectName(Q(t.name));
    textBox_->setReadOnly(true);
    textBox_->setLineWrapMode(QTextEdit::NoWrap);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setProperty("role", "table");
    textBox_->setAccessibleName(form_.title.empty() ? QStringLiteral("练习") : Q(form_.title));
    // Clicks on the viewport reach eventFilter, because the text box itself does not see them.
    textBox_->viewport()->installEventFilter(this);
    lay->addWidget(textBox_);
    break;
  }
  // The frame fits the text page into the room it has; the text box
  // scrolls inside.
  setMinimumSize(240, 160);
  resize(kTextPageSize);
}

QSize TFormView::sizeHint() const {
  return textBox_ ? kTextPageSize : QFrame::sizeHint();
}

bool TFormView::eventFilter(QObject* watched, QEvent* e) {
  // Every mouse press on the text sends the signal, and the event is still passed on unchanged.
  if (textBox_ && watched == textBox_->viewport() && e->type() == QEvent::MouseButtonPress)
    emit textPageClicked();
  return QFrame::eventFilter(watched, e);
}

int TFormView::balanceWidth() const { return static_cast<int>(form_.pictures.size()) * (12 + kPictureSize); }

bool TFormView::isSign(const Token& t) const {
  // at() throws for a slot index outside answerSlots.
  if (t.kind == Token::Kind::Slot) return form_.answerSlots.at(static_cast<size_t>(t.slot)).input == Input::Symbol;
  for (const SlotDef& s : form_.answerSlots)
    if (s.input == Input::Symbol && t.kind == Token::Kind::Text && t.name == s.name + "R") return true;
  return false;
}

QWidget* TFormView::buildRow(const std::vector<Token>& tokens, bool right) {
  auto* box = new QWidget(this);
  auto* lines = new QVBoxLayout(box);
  lines->setContentsMargins(0, 0, 0, 0);
  // Break tokens start a new line, and empty lines are skipped below.
  std::vector<std::vector<const Token*>> split(1);
  for (const Token& t : tokens) {
    if (t.kind == Token::Kind::Break) split.emplace_back();
    else split.back().push_back(&t);
  }
  for (const std::vector<const Token*>& tokensOfLine : split) {
    if (tokensOfLine.empty()) continue;
    // The line may break before its last "=" (not before its first token);
    // a line without one, a comparison, before its sign.
    size_t at = 0;
    // For "3 + 4 = ?" the last "=" is at index 3, so the head is "3 + 4" and the tail is "= ?".
    for (size_t i = 1; i < tokensOfLine.size(); ++i)
      if (tokensOfLine[i]->kind == Token::Kind::Text && tokensOfLine[i]->text == "=") at = i;
    // For "5 ? 3" with a symbol slot, the split is at 1, so the tail is "? 3"; with neither an "="
    // nor a sign, at stays 0 and the line never wraps.
    for (size_t i = 1; i < tokensOfLine.size() && !at; ++i)
      if (isSign(*tokensOfLine[i])) at = i;
    // The fields are the owning box, the direction-switching line, the head and the tail, which is
    // null when there is no split.
    Wrap w{box, new QBoxLayout(QBoxLayout::LeftToRight), new QHBoxLayout, at ? new QHBoxLayout : nullptr};
    for (QBoxLayout* part : {static_cast<QBoxLayout*>(w.head), static_cast<QBoxLayout*>(w.tail), w.line})
      if (part) part->setSpacing(10);
    for (size_t i = 0; i < tokensOfLine.size(); ++i)
      (at && i >= at ? w.tail : w.head)->addWidget(buildToken(*tokensOfLine[i], right, box), 0, Qt::AlignVCenter);
    w.line->addLayout(w.head);
    w.line->setAlignment(w.head, Qt::AlignHCenter);
    if (w.tail) {
      w.line->addLayout(w.tail);
      w.line->setAlignment(w.tail, Qt::AlignHCenter);
      // Only a line with a tail is remembered for setNarrow and unwrapped.
      wraps_.push_back(w);
    }
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(w.line);
    centred->addStretch();
    lines->addLayout(centred);
  }
  return box;
}

QWidget* TFormView::buildGrid(const std::vector<GridCell>& cells, bool right) {
  // A column form builds itself; it is collected in columns_ for reset, reading, writing and
  // applying.
  if (form_.column) {
    auto* column = new TColumnFormView(form_, cells, right, this);
    columns_.push_back(column);
    return column;
  }
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(6);
  int cols = 0;
  for (const GridCell& c : cells) {
    grid->addWidget(buildToken(c.tok, right, box), c.row, c.col, c.rowSpan, c.colSpan, Qt::AlignCenter);
    // cols ends as the furthest column reached, the column plus the span.
    cols = std::max(cols, c.col + c.colSpan);
  }
  for (int i = 0; i < cols && form_.cellWidth > 0; ++i) {
    grid->setColumnMinimumWidth(i, form_.cellWidth);
    grid->setColumnStretch(i, 1);
  }
  // With a cell width of 40 and 4 columns, the box is fixed at 160 px.
  if (form_.cellWidth > 0) box->setFixedWidth(cols * form_.cellWidth);
  return box;
}

QWidget* TFormView::buildToken(const Token& t, bool right, QWidget* parent) {
  switch (t.kind) {
    case Token::Kind::Slot: return addSlot(form_.answerSlots.at(static_cast<size_t>(t.slot)), parent);
    case Token::Kind::Fraction: {
      auto* w = new QWidget(parent);
      auto* v = new QVBoxLayout(w);
      v->setContentsMargins(0, 0, 0, 0);
      // Answer boxes keep clear of the bar between them.
      bool boxes = std::any_of(t.sub.begin(), t.sub.end(), [](const Token& s) { return s.kind == Token::Kind::Slot; });
      v->setSpacing(boxes ? 6 : 2);
      auto* bar = new QFrame(w);
      bar->setFrameShape(QFrame::HLine);
      bar->setFrameShadow(QFrame::Plain);
      bar->setLineWidth(2);
      bar->setProperty("role", "bar");
      bar->setObjectName(Q(t.name));
      // Only a two-part fraction puts its parts and the bar into the layout.
      if (t.sub.size() == 2) {
        v->addWidget(buildToken(t.sub[0], right, w), 0, Qt::AlignHCenter);
        v->addWidget(bar);
        v->addWidget(buildToken(t.sub[1], right, w), 0, Qt::AlignHCenter);
        const Token& den = t.sub[1];
        bool slot = den.kind == Token::Kind::Slot && den.slot >= 0;
        // The bar is keyed by its denominator's name, the slot name or the token name, so
        // applyTexts hides the bar along with a hidden denominator.
        bars_.emplace_back(bar, slot ? form_.answerSlots.at(static_cast<size_t>(den.slot)).name : den.name);
      }
      return w;
    }
    case Token::Kind::Group: {
      auto* w = new QWidget(parent);
      auto* h = new QHBoxLayout(w);
      h->setContentsMargins(0, 0, 0, 0);
      h->setSpacing(6);
      for (const Token& s : t.sub) h->addWidget(buildToken(s, right, w), 0, Qt::AlignVCenter);
      return w;
    }
    case Token::Kind::Tool: {
      // The token text selects the tool: "pocket" embeds a calculator, "window:<name>" opens a
      // tool window, and any other text opens the calculator.
      if (t.text == "pocket") {
        auto* pocket = new TfrmJianDanJiSuan(parent);
        pocket->setObjectName(Q(t.name));
        pocket->button()->setAccessibleName(QStringLiteral("计算器"));
        pocketButtons_[t.name] = pocket->button();
        return pocket;
      }
      if (t.text.rfind("window:", 0) == 0) {
        // 辅助工具: shows the tool window of that object name.
        std::string window = t.text.substr(7);
        auto* tool = new QPushButton(QStringLiteral("辅助工具"), parent);
        tool->setObjectName(Q(t.name));
        tool->setCursor(Qt::PointingHandCursor);
        tool->setAccessibleName(tool->text());
        connect(tool, &QPushButton::clicked, this, [window] {
          for (const auto& def : lumadi::tools::kToolWindows)
            if (def.name == window) lumadi::tools::ShowToolWindow(def.window);
        });
        return tool;
      }
      auto* calc = new QPushButton(QStringLiteral("计算器"), parent);
      calc->setObjectName(Q(t.name));
      calc->setCursor(Qt::PointingHandCursor);
      calc->setAccessibleName(calc->text());
      connect(calc, &QPushButton::clicked, this, [] { lumadi::ShowCalculator(); });
      return calc;
    }
    case Token::Kind::Figure: {
      TFigureView* f = MakeFigureView(t.text, parent);
      if (!t.name.empty()) f->setObjectName(Q(t.name));
      figures_.push_back(f);
      return f;
    }
    case Token::Kind::Text:
    case Token::Kind::Break: break;
  }
  // The right copy of a radio slot: a radio button showing the right choice.
  if (right && !t.name.empty() && t.name.back() == 'R') {
    // Dropping the trailing R gives the slot's name; slotIndex gives a negative index when no slot
    // has that name, and then a label is built instead.
    int slot = form_.slotIndex(t.name.substr(0, t.name.size() - 1));
    if (slot >= 0 && form_.answerSlots[static_cast<size_t>(slot)].input == Input::Radio) {
      auto* r = new QRadioButton(Q(form_.answerSlots[static_cast<size_t>(slot)].text), parent);
      r->setObjectName(Q(t.name));
      // The copies are neither exclusive nor enabled, so several can show as checked and the pupil
      // cannot change them.
      r->setAutoExclusive(false);
      r->setEnabled(false);
      radiosR_[t.name] = r;
      hideable_[t.name] = r;
      return r;
    }
  }
  auto* l = new QLabel(Q(t.text), parent);
  l->setAlignment(Qt::AlignCenter);
  bool sign = !t.text.empty();
  // Labels in the copy get the role "right"; in the question, a label with text gets "sign" and an
  // empty one gets "number".
  l->setProperty("role", right ? "right" : sign ? "sign" : "number");
  // An unnamed label is never reached again by applyTexts.
  if (!t.name.empty()) {
    l->setObjectName(Q(t.name));
    labels_[t.name] = l;
    hideable_[t.name] = l;
  }
  return l;
}

QWidget* TFormView::addSlot(const SlotDef& def, QWidget* parent) {
  TSlot* slot = MakeSlot(def, parent);
  connect(slot, &TSlot::symbolRequested, this, &TFormView::symbolRequested);
  connect(slot, &TSlot::symbolTyped, this, &TFormView::symbolTyped);
  // A repeated slot name replaces the earlier entry in named_, but both slots stay in order_.
  named_[def.name] = slot;
  hideable_[def.name] = slot;
  order_.push_back(slot);
  if (auto* radio = qobject_cast<TRadioSlot*>(slot)) {
    // Radio slots share one exclusive group per def.group, created on first use.
    QButtonGroup*& group = groups_[def.group];
    if (!group) group = new QButtonGroup(this);
    group->addButton(radio->button());
  }
  return slot;
}

void TFormView::finishSlots() {
  for (TColumnFormView* c : columns_)
    if (!c->isRightCopy()) order_.insert(order_.end(), c->slotsInOrder().begin(), c->slotsInOrder().end());
  int number = 0;
  for (TSlot* s : order_) {
    // Slots are numbered from 1 in reading order.
    s->setAccessibleBase(++number);
    connect(s, &TSlot::leave, this, [this, s](bool forward, bool enter) { moveFrom(s, forward, enter); });
  }
  // Tab follows the reading order, then the buttons.
  QWidget* last = nullptr;
  auto chain = [&](QWidget* w) {
    if (last) QWidget::setTabOrder(last, w);
    last = w;
  };
  for (TSlot* s : order_) chain(s->focusTarget());
  for (QPushButton* b : buttons_)
    if (b) chain(b);
}

void TFormView::moveFrom(TSlot* from, bool forward, bool enter) {
  auto at = std::find(order_.begin(), order_.end(), from);
  if (at == order_.end()) return;
  // A slot counts as usable only if it is shown within this frame and enabled.
  auto usable = [this](TSlot* s) { return s->isVisibleTo(this) && !s->isHidden() && s->isEnabled(); };
  if (forward) {
    for (auto it = at + 1; it != order_.end(); ++it)
      if (usable(*it)) {
        (*it)->focusTarget()->setFocus(Qt::TabFocusReason);
        return;
      }
    // Leaving the last usable slot with enter set moves the focus to the check button and clicks
    // it.
    if (enter && buttons_[1]) {
      buttons_[1]->setFocus(Qt::TabFocusReason);
      buttons_[1]->click();
      return;
    }
    // Otherwise the focus goes to the first button that exists.
    for (QPushButton* b : buttons_)
      if (b) {
        b->setFocus(Qt::TabFocusReason);
        return;
      }
    return;
  }
  // The reverse iterator starts at the slot before from; with no usable slot before it, the focus
  // stays where it is.
  for (auto it = std::make_reverse_iterator(at); it != order_.rend(); ++it)
    if (usable(*it)) {
      (*it)->focusTarget()->setFocus(Qt::BacktabFocusReason);
      return;
    }
}

bool TFormView::focusFirstSlot() {
  TSlot* first = nullptr;
  for (TSlot* s : order_) {
    if (s->isHidden() || !s->isEnabled()) continue;
    if (!first) first = s;
    // The first "?" wins; failing that, the first slot that is shown and enabled; with neither,
    // the result is false.
    if (s->text() == QStringLiteral("?")) {
      first = s;
      break;
    }
  }
  if (!first) return false;
  first->focusTarget()->setFocus(Qt::OtherFocusReason);
  return true;
}

void TFormView::withGroupsOpen(const std::function<void()>& change) {
  // An exclusive group refuses to uncheck its checked button, so the groups are opened while slots
  // are cleared or set.
  for (auto& [name, g] : groups_) g->setExclusive(false);
  change();
  for (auto& [name, g] : groups_) g->setExclusive(true);
}

void TFormView::applyTexts(const Instance& inst, bool right) {
  for (const auto& [name, text] : inst.text)
    if (auto it = labels_.find(name); it != labels_.end()) it->second->setText(Q(text));
    else if (auto r = radiosR_.find(name); r != radiosR_.end()) r->second->setChecked(text == "1");
  for (const auto& [name, w] : hideable_) {
    bool isRight = rightBox_ && rightBox_->isAncestorOf(w);
    // Only the side asked for is shown or hidden; with right false, widgets inside rightBox_ are
    // left alone.
    if (isRight == right) w->setHidden(inst.hidden.count(name) > 0);
  }
  for (TFigureView* f : figures_)
    if (!rightBox_ || rightBox_->isAncestorOf(f) == right) f->setInstance(inst);
  // Calculator captions exist only on the question side.
  if (!right) {
    for (const auto& [name, button] : pocketButtons_)
      if (auto it = inst.text.find(name); it != inst.text.end()) button->setText(Q(it->second));
    for (const auto& [name, slot] : named_)
      if (auto* pocket = qobject_cast<TPocketCalcSlot*>(slot))
        if (auto it = inst.text.find(name); it != inst.text.end()) pocket->setCaption(Q(it->second));
  }
  for (const auto& [bar, den] : bars_)
    if (!rightBox_ || rightBox_->isAncestorOf(bar) == right) bar->setHidden(!den.empty() && inst.hidden.count(den) > 0);
  for (TColumnFormView* c : columns_)
    if (c->isRightCopy() == right) c->apply(inst);
}

void TFormView::showTexts(const Instance& inst) { applyTexts(inst, false); }

void TFormView::showInstance(const Instance& inst) {
  closeEditors();
  if (textBox_) {
    // The text of the last token named in the instance wins.
    for (const Token& t : form_.tokens)
      if (auto it = inst.text.find(t.name); it != inst.text.end()) textBox_->setPlainText(Q(it->second));
    return;
  }
  applyTexts(inst, false);
  withGroupsOpen([&] {
    // Each slot is cleared while the groups are open, so radio slots end up with none checked.
    for (const auto& [name, s] : named_) s->clear(form_.keepSpinValues);
  });
  for (TColumnFormView* c : columns_)
    if (!c->isRightCopy()) c->reset();
  for (TSlot* s : order_) {
    auto limit = inst.maxLen.find(s->def().name);
    // A slot without a length in maxLen gets the limit 0.
    s->setLimit(limit == inst.maxLen.end() ? 0 : limit->second);
  }
  for (QLabel* p : pictures_) {
    p->clear();
    p->setAccessibleName(QStringLiteral("判断结果"));
  }
  rightBox_->hide();
}

Entry TFormView::entry() const {
  Entry e;
  // Only answer slots that were actually built are read, under their names.
  for (const SlotDef& s : form_.answerSlots)
    if (auto it = named_.find(s.name); it != named_.end()) e.text[s.name] = it->second->text().toStdString();
  for (TColumnFormView* c : columns_)
    if (!c->isRightCopy()) c->readEntry(e);
  return e;
}

void TFormView::setEntry(const Entry& entry) {
  withGroupsOpen([&] {
    for (const auto& [name, text] : entry.text)
      if (auto it = named_.find(name); it != named_.end()) it->second->setText(Q(text));
  });
  for (TColumnFormView* c : columns_)
    if (!c->isRightCopy()) c->writeEntry(entry);
}

void TFormView::closeEditors() {
  for (const auto& [name, s] : named_) s->closeEditor();
  for (TColumnFormView* c : columns_) c->closeEditors();
}

void TFormView::showVerdict(const Verdict& v, const QPixmap& right, const QPixmap& wrong) {
  // Marks pair with pictures by index; extra marks are ignored, and pictures without a mark keep
  // what they showed.
  for (size_t i = 0; i < pictures_.size() && i < v.marks.size(); ++i) {
    pictures_[i]->setPixmap(v.marks[i] ? right : wrong);
    pictures_[i]->setAccessibleName(v.marks[i] ? QStringLiteral("正确") : QStringLiteral("错误"));
  }
}

void TFormView::showRight(const Instance& revealed) {
  if (!rightBox_) return;
  applyTexts(revealed, true);
  rightBox_->show();
}

// isVisibleTo(this) reports the copy as shown even while the frame itself is off screen.
bool TFormView::rightShown() const { return rightBox_ && rightBox_->isVisibleTo(this); }

}  // namespace lumadi::practice
