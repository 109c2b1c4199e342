#include "SlotWidgets.h"

#include <QAccessible>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <map>

namespace lumadi::practice {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kDotSize = 7;
// A borrow mark's check box and dot answer clicks on at least this square.
constexpr int kMarkTarget = 24;

// What a screen reader calls a slot of this input, before its number.
QString InputWord(const SlotDef& def) {
  switch (def.input) {
    case Input::Symbol: return QStringLiteral("符号空格");
    case Input::BorrowMark: return QStringLiteral("退位点");
    case Input::Radio: return Q(def.text);
    case Input::IntSpin:
    case Input::Text: break;
  }
  return def.small ? QStringLiteral("进位空格") : QStringLiteral("答案空格");
}

std::map<Input, SlotMaker>& Makers() {
  static std::map<Input, SlotMaker> makers = {
      {Input::IntSpin, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TNumberSlot(d, p); }},
      {Input::Symbol, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TSymbolSlot(d, p); }},
      {Input::BorrowMark, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TBorrowMark(d, p); }},
      {Input::Radio, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TRadioSlot(d, p); }},
      {Input::Text, [](const SlotDef& d, QWidget* p) -> TSlot* { return new TTextSlot(d, p); }},
  };
  return makers;
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// ------------------------------------------------------------ TSlotLabel

TSlotLabel::TSlotLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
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

void TSlot::setAccessibleBase(int number) {
  if (def_.accessibleName.empty() && def_.input != Input::Radio && def_.input != Input::BorrowMark)
    accessibleBase_ = QStringLiteral("%1 %2").arg(InputWord(def_)).arg(number);
  wrote(text());
}

void TSlot::wrote(const QString& shown) {
  QWidget* target = focusTarget();
  bool empty = shown.isEmpty() || shown == QStringLiteral("?");
  target->setAccessibleName(empty ? accessibleBase_ : accessibleBase_ + QStringLiteral(": ") + shown);
  target->setAccessibleDescription(empty ? QStringLiteral("未填") : shown);
  if (QAccessible::isActive()) {
    QAccessibleEvent ev(target, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  }
  emit changed(shown);
}

bool TSlot::commonKey(QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (IsEnter(e->key())) {
    closeEditor();
    emit leave(true, true);
    return true;
  }
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    closeEditor();
    emit leave(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier), false);
    return true;
  }
  return false;
}

TSlot* MakeSlot(const SlotDef& def, QWidget* parent) {
  auto it = Makers().find(def.input);
  TSlot* slot = it == Makers().end() ? new TNumberSlot(def, parent) : it->second(def, parent);
  slot->setProperty("slotInput", static_cast<int>(def.input));
  return slot;
}

void RegisterSlotWidget(Input input, SlotMaker maker) { Makers()[input] = std::move(maker); }

TSlot* SlotOf(QWidget* control) {
  for (QWidget* w = control; w; w = w->parentWidget())
    if (auto* s = qobject_cast<TSlot*>(w)) return s;
  return nullptr;
}

// ------------------------------------------------------------ TNumberSlot

TNumberSlot::TNumberSlot(const SlotDef& def, QWidget* parent)
    : TSlot(def, parent),
      label_(new TSlotLabel(QStringLiteral("?"), this)),
      spin_(new QSpinBox(this)),
      writeOnLeave_(def.writeOnLeave) {
  label_->setObjectName(Q(def.name));
  spin_->setObjectName(Q(def.editor));
  spin_->setRange(def.lo, def.hi);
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
  grid->addWidget(spin_, 0, 0);
  connect(label_, &TSlotLabel::clicked, this, &TNumberSlot::openEditor);
  connect(label_, &TSlotLabel::keyActivated, this, &TNumberSlot::openEditor);
  connect(spin_, &QSpinBox::valueChanged, this, [this] {
    if (!writeOnLeave_ && spin_->isVisible()) write();
  });
  spin_->installEventFilter(this);
  label_->installEventFilter(this);
  wrote(label_->text());
}

void TNumberSlot::write() { setText(QString::number(spin_->value())); }

void TNumberSlot::setText(const QString& text) {
  label_->setText(text);
  wrote(text);
}

void TNumberSlot::clear(bool keepEditor) {
  closeEditor();
  if (!keepEditor) {
    QSignalBlocker quiet(spin_);
    spin_->setValue(spin_->minimum());
  }
  setText(QStringLiteral("?"));
}

void TNumberSlot::setLimit(int digits) {
  int hi = def_.hi;
  if (digits > 0 && digits < 10) {
    int most = 1;
    for (int i = 0; i < digits; ++i) most *= 10;
    hi = std::min(hi, most - 1);
  }
  spin_->setMaximum(std::max(spin_->minimum(), hi));
}

void TNumberSlot::openEditor() {
  if (spin_->isVisible()) return;
  before_ = label_->text();
  spin_->show();
  spin_->raise();
  spin_->setFocus(Qt::MouseFocusReason);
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
    if (t.size() == 1 && t[0].isDigit() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // Typing a digit opens the editor with that digit.
      openEditor();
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
    static const std::map<QChar, QString> typed = {
        {'<', "<"}, {'>', ">"}, {'=', "="}, {'+', "+"},          {'-', "-"},
        {'*', "×"}, {'x', "×"}, {'X', "×"}, {'/', "÷"}, {QChar(0xD7), "×"}, {QChar(0xF7), "÷"},
    };
    QString t = k->text();
    if (t.size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      if (auto it = typed.find(t[0]); it != typed.end()) {
        emit symbolTyped(label_, Q(def_.menu), it->second);
        return true;
      }
  }
  return TSlot::eventFilter(watched, e);
}

// ------------------------------------------------------------ borrow mark

TBorrowDot::TBorrowDot(QWidget* parent) : TSlotLabel(QString(), parent) {
  setProperty("role", "borrowDot");
  setFixedSize(kMarkTarget, kMarkTarget);
}

void TBorrowDot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(hasFocus() ? QColor(0xF3, 0x9C, 0x34) : QColor(0x1E, 0x6F, 0xD9));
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
  dot_->hide();
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(box_, 0, Qt::AlignCenter);
  lay->addWidget(dot_, 0, Qt::AlignCenter);
  // Mouse, Space and the screen reader's toggle action all tick the box.
  connect(box_, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    setSet(true);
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
    box_->setChecked(false);
  }
  box_->setVisible(!set);
  dot_->setVisible(set);
  box_->setAccessibleName(QStringLiteral("退位点"));
  emit changed(text());
}

bool TBorrowMark::eventFilter(QObject* watched, QEvent* e) {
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
  connect(button_, &QRadioButton::toggled, this, [this] { wrote(text()); });
  button_->installEventFilter(this);
  wrote(text());
}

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

QString TTextSlot::text() const { return edit_->text().isEmpty() ? QStringLiteral("?") : edit_->text(); }

void TTextSlot::setText(const QString& text) {
  edit_->setText(text == QStringLiteral("?") ? QString() : text);
  wrote(this->text());
}

void TTextSlot::setLimit(int chars) {
  int n = chars > 0 ? chars : def_.maxLen > 0 ? def_.maxLen : 32767;
  edit_->setMaxLength(n);
  // Room for the longest answer, at least for one wide character.
  int shown = std::clamp(n, 1, 16);
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QString(shown, QChar(0x56DB))) / 2 + 24);
}

bool TTextSlot::eventFilter(QObject* watched, QEvent* e) {
  if (watched == edit_ && e->type() == QEvent::KeyPress && commonKey(static_cast<QKeyEvent*>(e))) return true;
  return TSlot::eventFilter(watched, e);
}

}  // namespace lumadi::practice
