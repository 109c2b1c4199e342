/*
 * Builds the calculator's face and keyboard handling around a PocketCalculator. CalcPad stacks
 * three right-aligned labels over a five-by-four grid of buttons made from kKeys, sends each
 * button's key string to the calculator, and redraws the labels after every press. Keyboard input
 * goes through handleKey, which maps Enter, Backspace, Esc/Delete, copy and paste, then translates
 * remaining characters with CalculatorKey. Keys it cannot use are ignored so Qt passes them to the
 * parent. CalcWindow holds one pad in a resizable, stay-on-top window, routes its own key events
 * to the pad, and bringForward restores, centres and activates it.
 */
#include "CalcWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The key string is what PocketCalculator::press receives; it can differ from the caption, as the
// minus button shows "−" but sends "-".
struct KeyDef {
  const char* key;      // what the calculator receives
  const char* caption;  // what the button shows
  const char* name;     // the button's accessible name
  const char* objectName;
};

// Five rows of four keys.
constexpr KeyDef kKeys[] = {
    {"C", "C", "清除", "btnClear"},     {"Back", "←", "退格", "btnBack"},
    {"(", "(", "左括号", "btnOpen"},    {")", ")", "右括号", "btnClose"},
    {"7", "7", "7", "btnDigit7"},       {"8", "8", "8", "btnDigit8"},
    {"9", "9", "9", "btnDigit9"},       {"÷", "÷", "除", "btnDivide"},
    {"4", "4", "4", "btnDigit4"},       {"5", "5", "5", "btnDigit5"},
    {"6", "6", "6", "btnDigit6"},       {"×", "×", "乘", "btnMultiply"},
    {"1", "1", "1", "btnDigit1"},       {"2", "2", "2", "btnDigit2"},
    {"3", "3", "3", "btnDigit3"},       {"-", "−", "减", "btnMinus"},
    {"0", "0", "0", "btnDigit0"},       {".", ".", "小数点", "btnPoint"},
    {"=", "=", "等于", "btnEquals"},    {"+", "+", "加", "btnPlus"}};

// The display's largest font size; refresh may shrink the text to half of it, 15 px.
constexpr int kDisplayPixels = 30;

// The selectors match the objectName values set on labels and buttons, so renaming an objectName
// loses its colours.
const char* kStyle = R"(
  CalcPad, CalcWindow { background: #e8f4ea; }
  QLabel#lblDisplay { background: white; border: 2px solid #7bb58a; border-radius: 8px;
                      padding: 4px 10px; color: #203020; }
  QLabel#lblHistory { color: #607060; font-size: 14px; }
  QLabel#lblNote { color: #b04a20; font-size: 15px; }
  QPushButton { font-size: 22px; min-height: 46px; min-width: 56px; border-radius: 10px;
                background: white; border: 1px solid #9cc9a6; color: #203020; }
  QPushButton:pressed { background: #cfe8d4; }
  QPushButton#btnEquals { background: #ffb74d; border-color: #e09020; }
  QPushButton#btnClear { background: #ef9a9a; border-color: #d06060; }
  QPushButton#btnDivide, QPushButton#btnMultiply, QPushButton#btnMinus, QPushButton#btnPlus
              { background: #bbdefb; border-color: #80b0e0; }
)";

// The calculator key a typed character stands for, or "" for none.
QString CalculatorKey(QChar c) {
  switch (c.unicode()) {
    // Star and both cases of x all become the multiply key.
    case '*': case 'x': case 'X': case u'×': return QStringLiteral("×");
    case '/': case u'÷': return QStringLiteral("÷");
    case '=': return QStringLiteral("=");
    // Only uppercase E is listed here; lowercase e passes through the check below.
    case 'E': return QStringLiteral("e");
    // The typographic minus becomes "-", the string the minus button sends.
    case u'−': return QStringLiteral("-");
    default: break;
  }
  // Only ASCII digits are accepted; other digits that isDigit accepts are dropped.
  if (c.isDigit() && c.unicode() < 128) return QString(c);
  if (QStringLiteral(".+-()%e").contains(c)) return QString(c);
  return {};
}

}  // namespace

CalcPad::CalcPad(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlCalcPad"));
  // Needed for the stylesheet background to paint on a plain QWidget subclass.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromUtf8(kStyle));

  auto* layout = new QVBoxLayout(this);
  lblHistory = new QLabel(this);
  lblHistory->setObjectName(QStringLiteral("lblHistory"));
  lblDisplay = new QLabel(this);
  lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
  lblDisplay->setAccessibleDescription(QStringLiteral("显示"));
  QFont big = lblDisplay->font();
  big.setPixelSize(kDisplayPixels);
  lblDisplay->setFont(big);
  // The display's height follows its 30 px font plus 16 px for padding and border.
  lblDisplay->setMinimumHeight(QFontMetrics(big).height() + 16);
  lblDisplay->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblNote = new QLabel(this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  for (QLabel* label : {lblHistory, lblDisplay, lblNote}) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setMinimumWidth(260);
    // An ignored horizontal policy keeps long text from widening the window; refresh fits or
    // elides the text instead.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(label);
  }

  auto* keys = new QGridLayout;
  int index = 0;
  for (const KeyDef& def : kKeys) {
    auto* button = new QPushButton(QString::fromUtf8(def.caption), this);
    button->setObjectName(QString::fromLatin1(def.objectName));
    button->setAccessibleName(QString::fromUtf8(def.name));
    button->setFocusPolicy(Qt::NoFocus);  // the window takes the typing
    QString key = QString::fromUtf8(def.key);
    // The key is captured by value, so each button keeps its own string.
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    // Entry index gives row index/4 and column index%4; entry 6 ("9") lands in row 1, column 2.
    keys->addWidget(button, index / 4, index % 4);
    ++index;
  }
  layout->addLayout(keys);
  // Strong focus lets typing reach keyPressEvent, as the buttons take no focus.
  setFocusPolicy(Qt::StrongFocus);
  refresh();
}

void CalcPad::press(const QString& key) {
  // evaluated fires only on the change into a result; equals ignores a repeated "=", so it never
  // fires twice for one result.
  bool wasResult = calculator_.showingResult();
  calculator_.press(key.toStdString());
  refresh();
  if (!wasResult && calculator_.showingResult()) emit evaluated(QString::fromStdString(calculator_.display()));
}

void CalcPad::refresh() {
  // The text fits the label's width at the largest size that allows; a long
  // expression loses its beginning, so the end being typed stays in view.
  auto show = [](QLabel* label, const std::string& text, int largest, int smallest) {
    const QString full = QString::fromStdString(text);
    // Room is the content width less margins and 4 px of slack.
    const int room = label->contentsRect().width() - 2 * label->margin() - 4;
    QFont font = label->font();
    // Tries each size from largest down and stops at the first that fits; if none fits, the font
    // stays at smallest.
    for (int px = largest; px >= smallest; --px) {
      font.setPixelSize(px);
      if (QFontMetrics(font).horizontalAdvance(full) <= room) break;
    }
    label->setFont(font);
    // Eliding only when room exceeds 40 px keeps a not-yet-laid-out label, whose width may be
    // tiny, from showing just an ellipsis.
    label->setText(room > 40 ? QFontMetrics(font).elidedText(full, Qt::ElideLeft, room) : full);
    // The tooltip always holds the full text, even when the label is elided.
    label->setToolTip(full);
  };
  show(lblHistory, calculator_.history(), 14, 11);
  show(lblDisplay, calculator_.display(), kDisplayPixels, kDisplayPixels / 2);
  lblNote->setText(QString::fromStdString(calculator_.note()));
  // A screen reader reads the number itself.
  lblDisplay->setAccessibleName(QString::fromStdString(calculator_.display()));
}

void CalcPad::resizeEvent(QResizeEvent* event) {
  // The fit depends on the label width, so the text is refit after the base class handles the
  // resize.
  QWidget::resizeEvent(event);
  refresh();
}

bool CalcPad::handleKey(QKeyEvent* event) {
  // Copy and paste are checked before the key switch and the modifier test, so Ctrl+C and Ctrl+V
  // are not dropped as shortcuts.
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(calculator_.display()));
    return true;
  }
  if (event->matches(QKeySequence::Paste)) {
    typeText(QGuiApplication::clipboard()->text());
    return true;
  }
  switch (event->key()) {
    // Both Enter keys act as "=".
    case Qt::Key_Return: case Qt::Key_Enter: press(QStringLiteral("=")); return true;
    case Qt::Key_Backspace: press(QStringLiteral("Back")); return true;
    // Escape and Delete both clear everything.
    case Qt::Key_Escape: case Qt::Key_Delete: press(QStringLiteral("C")); return true;
    default: break;
  }
  // Shortcuts with Ctrl, Alt or Meta are not typing.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // False when no character was translated, so a letter such as "a" propagates.
  return typeText(event->text());
}

bool CalcPad::typeText(const QString& text) {
  bool typed = false;
  // Each character is a separate press; pasting "12+3" presses four keys and skips any unknown
  // characters.
  for (QChar c : text) {
    const QString key = CalculatorKey(c);
    if (key.isEmpty()) continue;
    press(key);
    typed = true;
  }
  return typed;
}

void CalcPad::keyPressEvent(QKeyEvent* event) {
  // A key the calculator has no use for goes on to the window, which never
  // sends it back.
  if (!handleKey(event)) event->ignore();
}

// The pad is created in the initialiser list so the constructor body can lay it out and make it
// the focus proxy.
CalcWindow::CalcWindow(QWidget* parent) : QWidget(parent), pad_(new CalcPad(this)) {
  setObjectName(QStringLiteral("frmCalc"));
  setWindowTitle(QStringLiteral("计算器"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pad_);
  // Activating the window hands keyboard focus to the pad.
  setFocusProxy(pad_);
  // Resizable: the display and the keys grow with the window.
  setMinimumSize(minimumSizeHint());
  // Starts at the preferred size; the minimum set above only limits shrinking.
  resize(sizeHint());
}

// Keys sent to the window itself are worked by the pad; keys the pad passed
// up are not sent back to it.
void CalcWindow::keyPressEvent(QKeyEvent* event) {
  if (!pad_->handleKey(event)) event->ignore();
}

void CalcWindow::bringForward() {
  // A minimised window needs showNormal to restore; otherwise show is enough.
  if (isMinimized()) showNormal();
  else show();
  if (QScreen* s = screen()) {
    QRect area = s->availableGeometry();
    // Places the window's centre on the screen's available-area centre, which excludes taskbars.
    move(area.center() - rect().center());
  }
  raise();
  // Raise stacks the window on top, and activateWindow asks for keyboard focus.
  activateWindow();
}
