/*
 * Implements the answer slots of practice exercises, one TSlot subclass per input kind, each
 * wrapping its own control and showing "?" while empty. MakeSlot builds a slot from a SlotDef
 * through a table of makers keyed by input kind, which RegisterSlotWidget can extend or replace.
 * Every shown value passes through TSlot::wrote, which renames the slot's focus target for screen
 * readers and emits changed. Keys are shared through commonKey, where Enter and Tab close any
 * editor and emit leave, and boxKey, where Escape restores the text a line edit had on focus-in.
 * Symbol slots only emit symbolRequested or symbolTyped; whoever owns the menus writes the symbol
 * back.
 */
#include "SlotWidgets.h"

#include <QAccessible>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "NumText.h"
#include "UntJianDanJiSuanQi.h"
#include "UntJianDanJianPan.h"
#include "UntJianDanJianPanForm.h"

namespace lumadi::practice {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Side in pixels of the painted borrow dot, which is drawn centred in a kMarkTarget square.
constexpr int kDotSize = 7;
// A borrow mark's check box and dot answer clicks on at least this square.
constexpr int kMarkTarget = 24;

// What a screen reader calls a slot of this input, before its number.
QString InputWord(const SlotDef& def) {
  // Kinds with a word of their own return it, and a radio uses its caption. All value-entry kinds
  // fall through to the last line, where def.small picks one word for small slots and another for
  // the rest.
  switch (def.input) {
    case Input::Symbol: return QStringLiteral("符号空格");
    case Input::BorrowMark: return QStringLiteral("退位点");
    case Input::Radio: return Q(def.text);
    case Input::Fraction: return QStringLiteral("分数空格");
    case Input::PointToggle: return QStringLiteral("小数点空格");
    case Input::PointMarker: return QStringLiteral("小数点位置");
    case Input::IntSpin:
    case Input::DecSpin:
    case Input::Keypad:
    case Input::CalcEdit:
    case Input::PocketCalc:
    case Input::Text: break;
  }
  return def.small ? QStringLiteral("进位空格") : QStringLiteral("答案空格");
}

// A function-local static, so the table exists before its first use and RegisterSlotWidget can
// change it. IntSpin and DecSpin share TNumberSlot (MakeEditor picks the spin box), and
// PointToggle and PointMarker share TPointSlot.
std::map<Input, SlotMaker>& Makers() {
  static std::map<Input, SlotMaker> makers = {
      {Input::IntSpin, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TNumberSlot(d, p); }},
      {Input::Symbol, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TSymbolSlot(d, p); }},
      {Input::BorrowMark, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TBorrowMark(d, p); }},
      {Input::Radio, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TRadioSlot(d, p); }},
      {Input::Text, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TTextSlot(d, p); }},
      {Input::DecSpin, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TNumberSlot(d, p); }},
      {Input::Fraction, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TFractionSlot(d, p); }},
      {Input::Keypad, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TKeypadSlot(d, p); }},
      {Input::PointToggle, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TPointSlot(d, p); }},
      {Input::PointMarker, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TPointSlot(d, p); }},
      {Input::CalcEdit, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TCalcEditSlot(d, p); }},
      {Input::PocketCalc, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TPocketCalcSlot(d, p); }},
  };
  return makers;
}

// Return is the main keyboard's key and Enter the numeric keypad's; both count.
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Shift still counts as plain, so shifted characters such as '<', '>' and '+' pass.
bool Plain(const QKeyEvent* k) { return !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)); }

// The spin edit of a number slot: whole numbers, or decimals with the
// slot's places and "." whatever the locale.
QAbstractSpinBox* MakeEditor(const SlotDef& def, QWidget* parent) {
  if (def.input == Input::DecSpin) {
    auto* d = new QDoubleSpinBox(parent);
    d->setLocale(QLocale::c());
    d->setDecimals(def.decimals);
    // With no step set, one step is the last decimal place: decimals 2 gives 10^-2 = 0.01.
    d->setSingleStep(def.step > 0 ? def.step : std::pow(10.0, -def.decimals));
    // The upper bound is def.top when it is positive, otherwise def.hi.
    d->setRange(def.lo, def.top > 0 ? def.top : def.hi);
    return d;
  }
  auto* spin = new QSpinBox(parent);
  spin->setRange(def.lo, def.hi);
  return spin;
}

}  // namespace

// ------------------------------------------------------------ TSlotLabel

TSlotLabel::TSlotLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // Strong focus lets Tab land on the label, so Space and typed keys reach it.
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignCenter);
  setProperty("role", "slot");
  setAccessibleName(QStringLiteral("答案空格"));
}

void TSlotLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(e);
}

void TSlotLabel::keyPressEvent(QKeyEvent* e) {
  // Space is swallowed here. Other keys pass to QLabel, but the owning slot's event filter on this
  // label sees them first.
  if (e->key() == Qt::Key_Space) {
    emit keyActivated();
    return;
  }
  QLabel::keyPressEvent(e);
}

// ------------------------------------------------------------ TSlot

TSlot::TSlot(const SlotDef& def, QWidget* parent) : QWidget(parent), def_(def) {
  accessibleBase_ = def.accessibleName.empty() ? InputWord(def) : Q(def.accessibleName);
}

// Only generated names get the number; a slot with its own accessible name, a radio (its caption)
// or a borrow mark keeps its base. For example, number 3 gives the input word followed by " 3".
// The current value is then announced again under the new name.
void TSlot::setAccessibleBase(int number) {
  if (def_.accessibleName.empty() && def_.input != Input::Radio && def_.input != Input::BorrowMark)
    accessibleBase_ = QStringLiteral("%1 %2").arg(InputWord(def_)).arg(number);
  wrote(text());
}

void TSlot::wrote(const QString& shown) {
  QWidget* target = focusTarget();
  // "?" counts as empty because slots show it while unfilled.
  bool empty = shown.isEmpty() || shown == QStringLiteral("?");
  target->setAccessibleName(empty ? accessibleBase_ : accessibleBase_ + QStringLiteral(": ") + shown);
  target->setAccessibleDescription(empty ? QStringLiteral("未填") : shown);
  // The name-changed event is built only while an accessibility client is active.
  if (QAccessible::isActive()) {
    QAccessibleEvent ev(target, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  }
  // changed is emitted on every call, even when the value has not changed.
  emit changed(shown);
}

bool TSlot::boxKey(QLineEdit* box, QEvent* e) {
  // The focus-in snapshot is what Escape restores. False is returned so the box still receives the
  // focus event.
  if (e->type() == QEvent::FocusIn) boxBefore_ = box->text();
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->key() == Qt::Key_Escape) {
    box->setText(boxBefore_);
    return true;
  }
  return commonKey(k);
}

bool TSlot::commonKey(QKeyEvent* e) {
  // Ctrl and Alt combinations are left to the control itself.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (IsEnter(e->key())) {
    // The editor is closed first so its value is written before leave is emitted.
    closeEditor();
    emit leave(true, true);
    return true;
  }
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    closeEditor();
    // Tab without Shift moves forward; Backtab or Shift+Tab moves back. The second flag is false
    // for Tab and true for Enter.
    emit leave(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier), false);
    return true;
  }
  return false;
}

TSlot* MakeSlot(const SlotDef& def, QWidget* parent) {
  auto it = Makers().find(def.input);
  // An input kind with no maker falls back to a number slot. The kind is recorded as an int in the
  // "slotInput" property.
  TSlot* slot = it == Makers().end() ? new TNumberSlot(def, parent) : it->second(def, parent);
  slot->setProperty("slotInput", static_cast<int>(def.input));
  return slot;
}

// Adds or replaces the maker for that kind; slots already built are left unchanged.
void RegisterSlotWidget(Input input, SlotMaker maker) { Makers()[input] = std::move(maker); }

TSlot* SlotOf(QWidget* control) {
  // Starts at the control itself and walks up its parents, returning the nearest enclosing TSlot,
  // or nullptr when there is none.
  for (QWidget* w = control; w; w = w->parentWidget())
    if (auto* s = qobject_cast<TSlot*>(w)) return s;
  return nullptr;
}

// ------------------------------------------------------------ TNumberSlot

TNumberSlot::TNumberSlot(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent),
      label_(new TSlotLabel(QStringLiteral("?"), this)),
      spin_(MakeEditor(def, this)),
      writeOnLeave_(def.writeOnLeave) {
  label_->setObjectName(Q(def.name));
  spin_->setObjectName(Q(def.editor));
  spin_->setAccessibleName(QStringLiteral("填写答案"));
  spin_->setAlignment(Qt::AlignCenter);
  // The slot keeps the editor's room while it is closed, so opening it
  // moves nothing.
  QSizePolicy keep = spin_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  spin_->setSizePolicy(keep);
  spin_->hide();
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(label_, 0, 0);
  // The label and the editor share cell 0,0, so the opened editor covers the label exactly.
  grid->addWidget(spin_, 0, 0);
  connect(label_, &TSlotLabel::clicked, this, &TNumberSlot::openEditor);
  connect(label_, &TSlotLabel::keyActivated, this, &TNumberSlot::openEditor);
  auto changed = [this] {
    // With writeOnLeave_, the label changes only when the editor closes. Otherwise each value
    // change while the editor is open writes through. The visibility check stops range clamping
    // from setLimit, while closed, from replacing the "?".
    if (!writeOnLeave_ && spin_->isVisible()) write();
  };
  if (auto* d = qobject_cast<QDoubleSpinBox*>(spin_)) connect(d, &QDoubleSpinBox::valueChanged, this, changed);
  else connect(static_cast<QSpinBox*>(spin_), &QSpinBox::valueChanged, this, changed);
  spin_->installEventFilter(this);
  label_->installEventFilter(this);
  wrote(label_->text());
}

void TNumberSlot::write() { setText(valueText()); }

QString TNumberSlot::valueText() const {
  // Decimal values are formatted by NumText, whole ones by QString::number.
  if (auto* d = qobject_cast<QDoubleSpinBox*>(spin_)) return Q(NumText(d->value()));
  return QString::number(static_cast<QSpinBox*>(spin_)->value());
}

void TNumberSlot::toLowest() {
  // Signals are blocked so resetting the value writes nothing to the label.
  QSignalBlocker quiet(spin_);
  if (auto* d = qobject_cast<QDoubleSpinBox*>(spin_)) d->setValue(d->minimum());
  else static_cast<QSpinBox*>(spin_)->setValue(static_cast<QSpinBox*>(spin_)->minimum());
}

void TNumberSlot::setText(const QString& text) {
  label_->setText(text);
  wrote(text);
}

void TNumberSlot::clear(bool keepEditor) {
  // Closing writes the current value first, then the label is reset to "?". With keepEditor the
  // spin keeps its value for the next opening; otherwise it goes back to its minimum.
  closeEditor();
  if (!keepEditor) toLowest();
  setText(QStringLiteral("?"));
}

void TNumberSlot::setLimit(int digits) {
  int hi = def_.hi;
  // For example, digits 2 gives most 100 and caps hi at min(def.hi, 99). The bound below 10 keeps
  // 10^digits within int; 0 or 10 and more digits leave def.hi.
  if (digits > 0 && digits < 10) {
    int most = 1;
    for (int i = 0; i < digits; ++i) most *= 10;
    hi = std::min(hi, most - 1);
  }
  // The maximum never drops below the editor's minimum.
  if (auto* d = qobject_cast<QDoubleSpinBox*>(spin_)) d->setMaximum(std::max<double>(d->minimum(), hi));
  else static_cast<QSpinBox*>(spin_)->setMaximum(std::max(static_cast<QSpinBox*>(spin_)->minimum(), hi));
}

void TNumberSlot::openEditor() {
  if (spin_->isVisible()) return;
  // Saved so Escape (cancel) can restore the label.
  before_ = label_->text();
  spin_->show();
  spin_->raise();
  spin_->setFocus(Qt::MouseFocusReason);
  // Selecting all lets the first typed key replace the old value.
  spin_->selectAll();
}

void TNumberSlot::closeEditor() {
  if (spin_->isHidden()) return;
  write();
  spin_->hide();
}

void TNumberSlot::cancel() {
  spin_->hide();  // hidden first: losing the focus then writes nothing
  label_->setFocus(Qt::OtherFocusReason);
  setText(before_);
}

bool TNumberSlot::eventFilter(QObject* watched, QEvent* e) {
  if (watched == spin_) {
    // Focus leaving the open editor, for example through a click elsewhere, commits the value and
    // closes it.
    if (e->type() == QEvent::FocusOut && spin_->isVisible()) {
      write();
      spin_->hide();
    } else if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Escape) {
        cancel();
        return true;
      }
      if (commonKey(k)) return true;
    }
  } else if (watched == label_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    QString t = k->text();
    // A decimal point opens the editor only for DecSpin slots.
    bool point = def_.input == Input::DecSpin && t == QStringLiteral(".");
    if (t.size() == 1 && (t[0].isDigit() || point) && Plain(k)) {
      // Typing a digit opens the editor with that digit.
      openEditor();
      // The key is re-sent to the just-opened editor. Because its text is selected, typing 7 on a
      // "?" label replaces the value with 7.
      QKeyEvent copy(QEvent::KeyPress, k->key(), k->modifiers(), t);
      QCoreApplication::sendEvent(spin_, &copy);
      return true;
    }
    if (commonKey(k)) return true;
  }
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ TSymbolSlot

TSymbolSlot::TSymbolSlot(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent), label_(new TSlotLabel(QStringLiteral("?"), this)) {
  label_->setObjectName(Q(def.name));
  auto* lay = new QGridLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(label_, 0, 0);
  QString menu = Q(def.menu);
  connect(label_, &TSlotLabel::clicked, this,
          [this, menu] { emit symbolRequested(label_, menu, QCursor::pos()); });
  // From the keyboard the menu opens under the slot, not at the mouse.
  connect(label_, &TSlotLabel::keyActivated, this,
          [this, menu] { emit symbolRequested(label_, menu, label_->mapToGlobal(QPoint(0, label_->height()))); });
  label_->installEventFilter(this);
  wrote(label_->text());
}

void TSymbolSlot::setText(const QString& text) {
  label_->setText(text);
  wrote(text);
}

bool TSymbolSlot::eventFilter(QObject* watched, QEvent* e) {
  if (watched == label_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (commonKey(k)) return true;
    // Both the ASCII forms and the signs themselves map to the menu's symbols; '*', 'x' and 'X'
    // all give the multiplication sign.
    static const std::map<QChar, QString> typed = {
        {'<', "<"}, {'>', ">"}, {'=', "="}, {'+', "+"},          {'-', "-"},
        {'*', "×"}, {'x', "×"}, {'X', "×"}, {'/', "÷"}, {QChar(0xD7), "×"}, {QChar(0xF7), "÷"},
    };
    QString t = k->text();
    if (t.size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      if (auto it = typed.find(t[0]); it != typed.end()) {
        // The slot does not write the symbol itself. The owner of the menus decides whether it
        // belongs to this menu and writes it back.
        emit symbolTyped(label_, Q(def_.menu), it->second);
        return true;
      }
      // A non-ASCII letter, as typed through an input method, is passed on unchanged.
      if (t[0].isLetter() && t[0].unicode() > 0x7F) {
        // A word's first character picks the menu's word ("锐" for 锐角).
        emit symbolTyped(label_, Q(def_.menu), t);
        return true;
      }
    }
  }
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ borrow mark

TBorrowDot::TBorrowDot(QWidget* parent) : TSlotLabel(QString(), parent) {
  setProperty("role", "borrowDot");
  // The fixed square is the whole click target, while only a small dot is painted in its middle.
  setFixedSize(kMarkTarget, kMarkTarget);
}

void TBorrowDot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(hasFocus() ? QColor(0xF3, 0x9C, 0x34) : QColor(0x1E, 0x6F, 0xD9));
  // Centred in the square: width 24 and dot 7 give an offset of (24 - 7) / 2 = 8.5.
  QRectF dot((width() - kDotSize) / 2.0, (height() - kDotSize) / 2.0, kDotSize, kDotSize);
  p.drawRoundedRect(dot, 3, 3);
}

namespace {

// A check box that answers clicks anywhere on its (enlarged) square, not
// only on the small box drawn in its middle.
class TBigCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  // Any point inside the widget counts as a hit, so the kMarkTarget-sized box is clickable
  // everywhere.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

TBorrowMark::TBorrowMark(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent), box_(new TBigCheckBox(this)), dot_(new TBorrowDot(this)) {
  box_->setObjectName(Q(def.name));
  box_->setToolTip(QStringLiteral("退位点"));
  box_->setMinimumSize(kMarkTarget, kMarkTarget);
  box_->setStyleSheet(QStringLiteral("QCheckBox { padding-left: 5px; }"));
  dot_->setObjectName(Q(def.name + "_Dot"));
  dot_->setAccessibleName(QStringLiteral("退位点（已点）"));
  // The dot is hidden until the box is ticked; only one of the two is visible at a time.
  dot_->hide();
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(box_, 0, Qt::AlignCenter);
  lay->addWidget(dot_, 0, Qt::AlignCenter);
  // Mouse, Space and the screen reader's toggle action all tick the box.
  connect(box_, &QCheckBox::toggled, this, [this](bool on) {
    // Only ticking matters here. setSet unchecks the box with its signals blocked, so that never
    // calls back into this handler.
    if (!on) return;
    setSet(true);
    // Focus moves to the dot, so Space or a click on it can take the mark back.
    dot_->setFocus();
  });
  connect(dot_, &TSlotLabel::clicked, this, [this] {
    setSet(false);
    box_->setFocus();
  });
  connect(dot_, &TSlotLabel::keyActivated, this, [this] {
    setSet(false);
    box_->setFocus();
  });
  box_->installEventFilter(this);
  dot_->installEventFilter(this);
  wrote(text());
}

void TBorrowMark::setSet(bool set) {
  set_ = set;
  {
    QSignalBlocker quiet(box_);
    // The box is always left unchecked, so the next tick emits toggled again.
    box_->setChecked(false);
  }
  box_->setVisible(!set);
  dot_->setVisible(set);
  box_->setAccessibleName(QStringLiteral("退位点"));
  // changed is emitted directly here, without going through wrote.
  emit changed(text());
}

bool TBorrowMark::eventFilter(QObject* watched, QEvent* e) {
  // Only Enter and Tab are taken here; Space still reaches the box or the dot.
  if ((watched == box_ || watched == dot_) && e->type() == QEvent::KeyPress && commonKey(static_cast<QKeyEvent*>(e)))
    return true;
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ TRadioSlot

TRadioSlot::TRadioSlot(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent), button_(new QRadioButton(Q(def.text), this)) {
  button_->setObjectName(Q(def.name));
  button_->setAutoExclusive(false);  // the form keeps its group exclusive
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(button_);
  // Fires on checking and unchecking alike, so the screen reader hears either state.
  connect(button_, &QRadioButton::toggled, this, [this] { wrote(text()); });
  button_->installEventFilter(this);
  wrote(text());
}

// "1" checks the button; any other text unchecks it.
void TRadioSlot::setText(const QString& text) { button_->setChecked(text == QStringLiteral("1")); }

bool TRadioSlot::eventFilter(QObject* watched, QEvent* e) {
  if (watched == button_ && e->type() == QEvent::KeyPress && commonKey(static_cast<QKeyEvent*>(e))) return true;
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ TTextSlot

TTextSlot::TTextSlot(const SlotDef& def, QWidget* parent) : TSlot(def, parent), edit_(new QLineEdit(this)) {
  edit_->setObjectName(Q(def.name));
  edit_->setAlignment(Qt::AlignCenter);
  edit_->setPlaceholderText(QStringLiteral("?"));
  edit_->setProperty("role", "textSlot");
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(edit_);
  setLimit(0);
  connect(edit_, &QLineEdit::textChanged, this, [this] { wrote(text()); });
  edit_->installEventFilter(this);
  wrote(text());
}

// An empty box reads as "?", the same empty marker the other slots use.
QString TTextSlot::text() const { return edit_->text().isEmpty() ? QStringLiteral("?") : edit_->text(); }

void TTextSlot::setText(const QString& text) {
  // "?" becomes empty text, so the placeholder shows instead.
  edit_->setText(text == QStringLiteral("?") ? QString() : text);
  wrote(this->text());
}

void TTextSlot::setLimit(int chars) {
  // A limit of 0 or less falls back to def_.maxLen, and then to 32767, QLineEdit's default maximum
  // length.
  int n = chars > 0 ? chars : def_.maxLen > 0 ? def_.maxLen : 32767;
  edit_->setMaxLength(n);
  // Room for the longest answer, at least for one wide character.
  int shown = std::clamp(n, 1, 16);
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QString(shown, QChar(0x56DB))) / 2 + 24);
}

bool TTextSlot::eventFilter(QObject* watched, QEvent* e) {
  if (watched == edit_ && boxKey(edit_, e)) return true;
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ TFractionSlot

namespace {

QLineEdit* FractionBox(const QString& name, const QString& part, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignCenter);
  box->setPlaceholderText(QStringLiteral("?"));
  box->setProperty("role", "textSlot");
  box->setProperty("part", part);
  // The validator lets only digits in, so each box holds a whole number or nothing.
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  return box;
}

}  // namespace

TFractionSlot::TFractionSlot(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent),
      num_(FractionBox(Q(def.name), QStringLiteral("numerator"), this)),
      den_(FractionBox(Q(def.name + "_Den"), QStringLiteral("denominator"), this)) {
  auto* bar = new QFrame(this);
  bar->setFrameShape(QFrame::HLine);
  bar->setProperty("role", "bar");
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(2);
  lay->addWidget(num_);
  lay->addWidget(bar);
  lay->addWidget(den_);
  setLimit(0);
  for (QLineEdit* box : {num_, den_}) {
    connect(box, &QLineEdit::textChanged, this, &TFractionSlot::announce);
    box->installEventFilter(this);
  }
  announce();
}

QString TFractionSlot::text() const {
  // Both boxes empty read as "?". One empty box reads as "?" in its place: numerator 3 with no
  // denominator gives "3/?".
  if (num_->text().isEmpty() && den_->text().isEmpty()) return QStringLiteral("?");
  auto part = [](QLineEdit* box) { return box->text().isEmpty() ? QStringLiteral("?") : box->text(); };
  return part(num_) + QLatin1Char('/') + part(den_);
}

void TFractionSlot::setText(const QString& text) {
  // Text without exactly one "/" (such as "?") clears both boxes. Signals are blocked so announce
  // runs once rather than once per box.
  QStringList parts = text.split(QLatin1Char('/'));
  auto shown = [](const QString& part) { return part == QStringLiteral("?") ? QString() : part; };
  {
    QSignalBlocker a(num_), b(den_);
    num_->setText(parts.size() == 2 ? shown(parts[0]) : QString());
    den_->setText(parts.size() == 2 ? shown(parts[1]) : QString());
  }
  announce();
}

void TFractionSlot::announce() {
  wrote(text());
  // wrote names only focusTarget(); here the denominator box gets the base name plus its own
  // suffix and value.
  den_->setAccessibleName(accessibleBase_ + QStringLiteral(" 分母"));
  den_->setAccessibleDescription(den_->text().isEmpty() ? QStringLiteral("未填") : den_->text());
}

void TFractionSlot::setLimit(int digits) {
  int n = digits > 0 ? digits : def_.maxLen > 0 ? def_.maxLen : 32767;
  for (QLineEdit* box : {num_, den_}) {
    box->setMaxLength(n);
    // Sized for clamp(n, 2, 6) digits; the 32767 fallback is sized as 6.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(std::clamp(n, 2, 6), QLatin1Char('8'))) + 24);
  }
}

bool TFractionSlot::eventFilter(QObject* watched, QEvent* e) {
  if ((watched == num_ || watched == den_) && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    bool shift = k->modifiers() & Qt::ShiftModifier;
    // Within the fraction: numerator -> denominator and back.
    if (watched == num_ && Plain(k) &&
        (IsEnter(k->key()) || k->text() == QStringLiteral("/") || (k->key() == Qt::Key_Tab && !shift))) {
      den_->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (watched == den_ && Plain(k) && (k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && shift))) {
      num_->setFocus(Qt::BacktabFocusReason);
      return true;
    }
  }
  // Any other key goes to boxKey: Escape restores the box, Enter and Tab leave the slot.
  if ((watched == num_ || watched == den_) && boxKey(static_cast<QLineEdit*>(watched), e)) return true;
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ TKeypadSlot

void TKeypadLabel::write(const QString& text) {
  // Keypad input and typed keys both end here, and written makes the slot announce the new text.
  setText(text);
  emit written(text);
}

TKeypadSlot::TKeypadSlot(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent), label_(new TKeypadLabel(QStringLiteral("?"), this)), limit_(def.maxLen) {
  label_->setObjectName(Q(def.name));
  label_->setProperty("Tag", def.maxLen);
  auto* lay = new QGridLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(label_, 0, 0);
  connect(label_, &TKeypadLabel::written, this, [this](const QString& t) { wrote(t); });
  connect(label_, &TSlotLabel::clicked, this, &TKeypadSlot::openKeypad);
  connect(label_, &TSlotLabel::keyActivated, this, &TKeypadSlot::openKeypad);
  label_->installEventFilter(this);
  wrote(label_->text());
}

// A limit of 0 or less opens the keypad with 32767 characters allowed.
void TKeypadSlot::openKeypad() { TfrmUntJianDanJianPan::OpenFor(label_, limit_ > 0 ? limit_ : 32767); }

void TKeypadSlot::closeEditor() {
  // The keypad is closed only when the open one is writing into this label.
  if (auto* pad = TfrmUntJianDanJianPan::Current(); pad && pad->keypad()->Target() == label_) pad->close();
}

void TKeypadSlot::clear(bool) {
  closeEditor();
  setText(QStringLiteral("?"));
}

bool TKeypadSlot::eventFilter(QObject* watched, QEvent* e) {
  // Saved on focus-in so Escape can restore it.
  if (watched == label_ && e->type() == QEvent::FocusIn) before_ = label_->text();
  if (watched == label_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (commonKey(k)) return true;
    if (!Plain(k)) return TSlot::eventFilter(watched, e);
    int tag = -1;
    // Backspace and Delete map to the keypad's back and clear keys, other characters through
    // TagOf. A negative tag means the key is not a keypad key.
    if (k->key() == Qt::Key_Backspace) tag = TfrmJianDanJianPan::kBack;
    else if (k->key() == Qt::Key_Delete) tag = TfrmJianDanJianPan::kClear;
    else if (k->text().size() == 1) tag = TfrmJianDanJianPan::TagOf(k->text()[0]);
    if (k->key() == Qt::Key_Escape) {
      closeEditor();
      setText(before_);
      return true;
    }
    if (tag >= 0) {
      // Typing applies the same edit as pressing that keypad key: the current text, the tag, the
      // limit, and "?" as the empty text.
      setText(TfrmJianDanJianPan::Typed(text(), tag, limit_ > 0 ? limit_ : 32767, QStringLiteral("?")));
      return true;
    }
  }
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ TPointSlot

TPointSlot::TPointSlot(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent), label_(new TSlotLabel(QString(), this)) {
  label_->setObjectName(Q(def.name));
  label_->setProperty("role", def.input == Input::PointMarker ? "pointMarker" : "pointToggle");
  auto* lay = new QGridLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(label_, 0, 0);
  // A click or Space toggles the point.
  connect(label_, &TSlotLabel::clicked, this, [this] { choose(!set_); });
  connect(label_, &TSlotLabel::keyActivated, this, [this] { choose(!set_); });
  label_->installEventFilter(this);
  setSet(false);
}

void TPointSlot::setSet(bool set) {
  set_ = set;
  bool marker = def_.input == Input::PointMarker;
  // A set slot shows "." An unset marker shows "?" and an unset toggle a space.
  label_->setText(set ? QStringLiteral(".") : marker ? QStringLiteral("?") : QStringLiteral(" "));
  label_->setProperty("set", set);
  // Repolishing makes the style sheet's [set="false"] rule follow the new property value.
  label_->style()->unpolish(label_);
  label_->style()->polish(label_);
  wrote(text());
}

void TPointSlot::choose(bool set) {
  // Setting a marker clears every other marker of the same group inside the enclosing panel, so
  // only one is set at a time. Unsetting a marker, or any toggle, leaves the others alone. With no
  // role "panel" ancestor, the search uses the direct parent.
  if (set && def_.input == Input::PointMarker) {
    // The exercise panel holds the group; other exercises may use its name too.
    QWidget* panel = parentWidget();
    while (panel && panel->property("role").toString() != QStringLiteral("panel")) panel = panel->parentWidget();
    if (!panel) panel = parentWidget();
    if (panel)
      for (TPointSlot* other : panel->findChildren<TPointSlot*>())
        if (other != this && other->def().input == Input::PointMarker && other->def().group == def_.group)
          other->setSet(false);
  }
  setSet(set);
}

bool TPointSlot::eventFilter(QObject* watched, QEvent* e) {
  if (watched == label_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (commonKey(k)) return true;
    // "." sets the point; Backspace or Delete clears it, both through choose, which also applies
    // the group rule.
    if (Plain(k) && k->text() == QStringLiteral(".")) {
      choose(true);
      return true;
    }
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
      choose(false);
      return true;
    }
  }
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ TCalcEditSlot

TCalcEditSlot::TCalcEditSlot(const SlotDef& def, QWidget* parent) : TSlot(def, parent), calc_(new TCalcEdit(this)) {
  calc_->setObjectName(Q(def.name));
  calc_->allowTyping();
  calc_->lineEdit()->setObjectName(Q(def.name + "_Edit"));
  calc_->lineEdit()->setProperty("role", "calcEdit");
  calc_->setFixedWidth(170);  // room for "133.15505"
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(calc_);
  // Every value change, typed or from the panel, is announced.
  connect(calc_, &TCalcEdit::valueChanged, this, [this] { wrote(text()); });
  calc_->lineEdit()->installEventFilter(this);
  // A new slot starts at "0"; see the first-digit rule in eventFilter.
  setText(QStringLiteral("0"));
}

QString TCalcEditSlot::text() const {
  QString t = calc_->text();
  return t.isEmpty() ? QStringLiteral("?") : t;
}

void TCalcEditSlot::setText(const QString& text) {
  calc_->setText(text == QStringLiteral("?") ? QString() : text);
  wrote(this->text());
}

// Accessible names go on the line edit, the part that takes focus.
QWidget* TCalcEditSlot::focusTarget() const { return calc_->lineEdit(); }

QWidget* TCalcEditSlot::control() const { return calc_; }

bool TCalcEditSlot::eventFilter(QObject* watched, QEvent* e) {
  QLineEdit* edit = calc_->lineEdit();
  if (watched == edit && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // F4 or Alt+Down opens the calculator panel and is consumed.
    if (k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier))) {
      calc_->openPanel();
      return true;
    }
    // The "0" a new exercise shows gives way to the first digit typed.
    QString t = k->text();
    // With "0" showing and nothing selected, typing 5 gives "5", not "05". The digit itself still
    // reaches the edit, because boxKey does not consume it.
    if (edit->text() == QStringLiteral("0") && !edit->hasSelectedText() && t.size() == 1 && t[0].isDigit() && Plain(k))
      edit->clear();
  }
  if (watched == edit && boxKey(edit, e)) return true;
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ TPocketCalcSlot

TPocketCalcSlot::TPocketCalcSlot(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent), pocket_(new TfrmJianDanJiSuan(this)) {
  pocket_->setObjectName(Q(def.name));
  pocket_->button()->setObjectName(Q(def.name + "_Button"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(pocket_);
  connect(pocket_->calcEdit(), &TCalcEdit::valueChanged, this, [this] {
    // worked_ records that the calculator produced a value; until then text() is "?" whatever the
    // button shows.
    worked_ = true;
    wrote(text());
  });
  pocket_->button()->installEventFilter(this);
  wrote(text());
}

QString TPocketCalcSlot::text() const { return worked_ ? pocket_->button()->text() : QStringLiteral("?"); }

void TPocketCalcSlot::setText(const QString& text) {
  // "?" resets the slot through clear instead of showing "?" on the button.
  if (text == QStringLiteral("?")) {
    clear(false);
    return;
  }
  worked_ = true;
  pocket_->button()->setText(text);
  wrote(text);
}

void TPocketCalcSlot::clear(bool) {
  // The button keeps its caption; the slot only reads as empty again.
  worked_ = false;
  wrote(text());
}

void TPocketCalcSlot::setCaption(const QString& caption) {
  // The caption is shown on the button, but the slot still reads as "?" until the calculator sets
  // a value.
  pocket_->button()->setText(caption);
  worked_ = false;
  wrote(text());
}

QWidget* TPocketCalcSlot::focusTarget() const { return pocket_->button(); }

QWidget* TPocketCalcSlot::control() const { return pocket_; }

bool TPocketCalcSlot::eventFilter(QObject* watched, QEvent* e) {
  if (watched == pocket_->button() && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Space opens the calculator as a click does; Enter and Tab move on.
    if (commonKey(k)) return true;
  }
  return TSlot::eventFilter(watched, e);
}

}  // namespace lumadi::practice
