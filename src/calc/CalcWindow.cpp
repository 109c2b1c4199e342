#include "CalcWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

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

const char* kStyle = R"(
  CalcPad, CalcWindow { background: #e8f4ea; }
  QLabel#lblDisplay { background: white; border: 2px solid #7bb58a; border-radius: 8px;
                      padding: 4px 10px; font-size: 30px; color: #203020; }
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

}  // namespace

CalcPad::CalcPad(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlCalcPad"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromUtf8(kStyle));

  auto* layout = new QVBoxLayout(this);
  lblHistory = new QLabel(this);
  lblHistory->setObjectName(QStringLiteral("lblHistory"));
  lblDisplay = new QLabel(this);
  lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
  lblDisplay->setAccessibleName(QStringLiteral("显示"));
  lblDisplay->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblNote = new QLabel(this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  for (QLabel* label : {lblHistory, lblDisplay, lblNote}) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(260);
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
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    keys->addWidget(button, index / 4, index % 4);
    ++index;
  }
  layout->addLayout(keys);
  setFocusPolicy(Qt::StrongFocus);
  refresh();
}

void CalcPad::press(const QString& key) {
  bool wasResult = calculator_.showingResult();
  calculator_.press(key.toStdString());
  refresh();
  if (!wasResult && calculator_.showingResult()) emit evaluated(QString::fromStdString(calculator_.display()));
}

void CalcPad::refresh() {
  // A long expression loses its beginning, so the end being typed stays in view.
  auto show = [](QLabel* label, const std::string& text) {
    QString full = QString::fromStdString(text);
    int room = label->contentsRect().width() - 2 * label->margin() - 20;
    label->setText(room > 40 ? label->fontMetrics().elidedText(full, Qt::ElideLeft, room) : full);
    label->setToolTip(full);
  };
  show(lblHistory, calculator_.history());
  show(lblDisplay, calculator_.display());
  lblNote->setText(QString::fromStdString(calculator_.note()));
}

void CalcPad::keyPressEvent(QKeyEvent* event) {
  QString text = event->text();
  switch (event->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: text = QStringLiteral("="); break;
    case Qt::Key_Backspace: text = QStringLiteral("Back"); break;
    case Qt::Key_Escape: case Qt::Key_Delete: text = QStringLiteral("C"); break;
    case Qt::Key_Asterisk: text = QStringLiteral("×"); break;
    case Qt::Key_Slash: text = QStringLiteral("÷"); break;
    default: break;
  }
  if (text.isEmpty()) return QWidget::keyPressEvent(event);
  press(text);
}

CalcWindow::CalcWindow(QWidget* parent) : QWidget(parent), pad_(new CalcPad(this)) {
  setObjectName(QStringLiteral("frmCalc"));
  setWindowTitle(QStringLiteral("计算器"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pad_);
  setFocusProxy(pad_);
  setFixedSize(sizeHint());
}

// Keys sent to the window itself go to the pad.
void CalcWindow::keyPressEvent(QKeyEvent* event) { QCoreApplication::sendEvent(pad_, event); }

void CalcWindow::bringForward() {
  if (isMinimized()) showNormal();
  else show();
  if (QScreen* s = screen()) {
    QRect area = s->availableGeometry();
    move(area.center() - rect().center());
  }
  raise();
  activateWindow();
}
