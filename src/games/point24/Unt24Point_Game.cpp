/*
 * Builds the 24-point page and ties its buttons to the point24 solver. dealHand fills the four
 * read-only number boxes and clears the expression, answer list and mark; the keypad edits the
 * expression box EdLCD_ only through insertKey, backspace and clearExpression. "确定" and "查看答案"
 * both go through SolveHand, which reads the hand back from the boxes, solves it against the
 * hidden EdNumber_ target and keeps answerList_ and orderings_. checkAnswer then passes the
 * expression and that list to CheckExpression and copies one of two prepared mark pixmaps into
 * imgResult_. Warnings go through the showMessage function member, set here to a message box.
 */
#include "Unt24Point_Game.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "FeedbackServices.h"
#include "Rng.h"

using namespace lumadi;

namespace {
// A 16 x 16 transparent picture with a green tick or a red cross in a 2.6 px round-capped pen.
QPixmap markPixmap(bool right) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(right ? QColor(0x1a, 0xa0, 0x3a) : QColor(0xe0, 0x20, 0x20), 2.6, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  if (right) {
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
  } else {
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
  }
  return pm;
}

// Shown in the help box, joined with line breaks.
const char* kReadMe[] = {
    "1. 根据小方格中的四个数，在长方形输入格中进行 \"+\"  \"-\"  \"*\"  \"/\"  ",
    "     的四则运算.",
    "2. 按\"确定\"按钮就可以了。",
    "3. 如果得出的结果是24的话， 就算答对了。",
    "4. 如果你计算不出来，按\"查看答案\"按钮就可以显示正确答案。",
    "5. 按\"再来一盘\"按钮，将进入下一题。",
};

QString joinLines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& l : lines) list << QString::fromStdString(l);
  return list.join('\n');
}
}  // namespace

TFrame24Point_Game::TFrame24Point_Game(QWidget* parent) : QWidget(parent) {
  setObjectName("Frame24Point_Game1");
  // Warnings go through showMessage, so every message of the page goes to this one function
  // member.
  showMessage = [this](const QString& text) { QMessageBox::information(this, "24点游戏", text); };

  // Top band: the hand, the expression and the result mark.
  auto* band = new QFrame(this);
  band->setObjectName("pnlTop");
  band->setStyleSheet("#pnlTop { background: #3c9a4a; border-radius: 6px; } #pnlTop QLabel { color: white; }");
  auto* bandLayout = new QGridLayout(band);
  // Makes a label inside the band with an object name, so the band's style sheet colours it white.
  auto label = [&](const char* name, const QString& text) {
    auto* l = new QLabel(text, band);
    l->setObjectName(name);
    return l;
  };
  auto* title = label("lblExpression", "计算等于24：");
  QFont big = title->font();
  big.setPixelSize(20);
  big.setBold(true);
  title->setFont(big);
  bandLayout->addWidget(title, 0, 0, 1, 6);
  bandLayout->addWidget(label("Label1", "题目："), 1, 0);
  for (int i = 0; i < 4; ++i) {
    edits_[i] = new QLineEdit(band);
    edits_[i]->setObjectName(QString("Edit%1").arg(i + 1));
    edits_[i]->setReadOnly(true);
    edits_[i]->setAlignment(Qt::AlignCenter);
    edits_[i]->setFixedSize(52, 34);
    QFont f = edits_[i]->font();
    f.setPixelSize(20);
    f.setBold(true);
    edits_[i]->setFont(f);
    edits_[i]->setAccessibleName(QString("第%1个数").arg(i + 1));
    bandLayout->addWidget(edits_[i], 1, i + 1);
  }
  bandLayout->addWidget(label("lblResult", "结果："), 2, 0);
  EdLCD_ = new QLineEdit(band);
  EdLCD_->setObjectName("EdLCD");
  EdLCD_->setReadOnly(true);
  EdLCD_->setAccessibleName("算式");
  QFont lcd = EdLCD_->font();
  lcd.setPixelSize(18);
  EdLCD_->setFont(lcd);
  bandLayout->addWidget(EdLCD_, 2, 1, 1, 4);
  imgResult_ = new QLabel(band);
  imgResult_->setObjectName("imgResult");
  imgResult_->setFixedSize(20, 20);
  imgResult_->setAlignment(Qt::AlignCenter);
  imgResult_->setStyleSheet("background: white; border-radius: 3px;");
  bandLayout->addWidget(imgResult_, 2, 5);
  bandLayout->setColumnStretch(6, 1);
  // The two marks are drawn once into hidden labels; checkAnswer copies their pixmaps into
  // imgResult_.
  imgRight_ = new QLabel(this);
  imgRight_->setObjectName("imgRight");
  imgRight_->setPixmap(markPixmap(true));
  imgRight_->hide();
  imgWrong_ = new QLabel(this);
  imgWrong_->setObjectName("imgWrong");
  imgWrong_->setPixmap(markPixmap(false));
  imgWrong_->hide();
  // The hidden box holds the target; its text is what SolveHand and CheckExpression compare with.
  EdNumber_ = new QLineEdit(point24::kTarget, this);
  EdNumber_->setObjectName("EdNumber");
  EdNumber_->hide();

  // Keypad.
  auto* keypad = new QGridLayout;
  // Adds a button to the keypad grid and connects its click; the minus key's caption is "_", so
  // its accessible name is given separately.
  auto key = [&](const QString& caption, const QString& name, int row, int col, int span,
                 std::function<void()> action) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setMinimumHeight(32);
    b->setAccessibleName(caption == "_" ? QString("减号") : caption);
    keypad->addWidget(b, row, col, 1, span);
    connect(b, &QPushButton::clicked, this, action);
    return b;
  };
  // Fourteen number keys in rows of five: i / 5 and i % 5 put "13" (i = 12) in row 2 column 2 and
  // "0" (i = 13) in row 2 column 3, leaving column 4 for the minus key.
  const char* digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "0"};
  for (int i = 0; i < 14; ++i) {
    const QString d = digits[i];
    key(d, "btnKey" + d, i / 5, i % 5, 1, [this, d] { insertKey(d); });
  }
  const std::pair<const char*, const char*> ops[] = {{"+", "Plus"}, {"*", "Times"}, {"/", "Divide"},
                                                     {"(", "Open"}, {")", "Close"}};
  // The other operators and both brackets fill row 3.
  for (int i = 0; i < 5; ++i) {
    const QString op = ops[i].first;
    key(op, QString("btnKey") + ops[i].second, 3, i, 1, [this, op] { insertKey(op); });
  }
  key("_", "JvXPButton12", 2, 4, 1, [this] { insertKey("-"); });
  key("Backspace", "JvXPButton17", 4, 0, 2, [this] { backspace(); });
  key("C", "JvXPButton18", 4, 2, 1, [this] { clearExpression(); });
  key("确定", "JvXPButton16", 4, 3, 2, [this] { checkAnswer(); });
  key("查看答案", "JvXPButton15", 5, 0, 2, [this] { showAnswers(); });
  // Opening the page puts the keyboard on "再来一盘".
  setFocusProxy(key("再来一盘", "JvXPButton14", 5, 2, 3, [this] { dealHand(); }));

  MmList1_ = new QPlainTextEdit(this);
  MmList1_->setObjectName("MmList1");
  MmList1_->setReadOnly(true);
  MmList1_->setAccessibleName("答案");
  MmList1_->setFixedWidth(200);
  QSizePolicy keep = MmList1_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);   // the keypad does not jump when the list appears
  MmList1_->setSizePolicy(keep);
  MmList1_->hide();

  mmoReadMe_ = new QPlainTextEdit(this);
  mmoReadMe_->setObjectName("mmoReadMe");
  mmoReadMe_->setReadOnly(true);
  mmoReadMe_->setAccessibleName("游戏说明");
  QStringList readMe;
  for (const char* line : kReadMe) readMe << QString::fromUtf8(line);
  mmoReadMe_->setPlainText(readMe.join('\n'));
  mmoReadMe_->setFixedHeight(124);

  auto* left = new QVBoxLayout;
  left->addWidget(band);
  left->addLayout(keypad);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left);
  middle->addWidget(MmList1_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle);
  layout->addWidget(mmoReadMe_);
  // clearResult runs once all widgets exist, giving the empty mark its accessible name.
  setFixedSize(640, 470);
  clearResult();
}

void TFrame24Point_Game::clearResult() {
  imgResult_->clear();
  imgResult_->setAccessibleName("结果");
}

// The answer list and orderings are emptied with the hand; they are filled again only by
// SolveHand.
void TFrame24Point_Game::showHand(const point24::Hand& hand) {
  for (int i = 0; i < 4; ++i) edits_[i]->setText(QString::number(hand[i]));
  EdLCD_->clear();
  MmList1_->clear();
  MmList1_->hide();
  answerList_.clear();
  orderings_.clear();
  clearResult();
}

void TFrame24Point_Game::dealHand() {
  // The current second of the clock decides how large the dealt numbers may be.
  showHand(point24::DealHand(Rng::global(), QTime::currentTime().second()));
}

bool TFrame24Point_Game::StartNewGame() {
  dealHand();
  return true;
}

// A box that is empty, not a whole number or 0 stops the solving with the missing-number message;
// an empty box gives toInt 0 with ok false.
bool TFrame24Point_Game::SolveHand() {
  point24::Hand hand{};
  bool ok = true;
  for (int i = 0; i < 4; ++i) {
    hand[i] = edits_[i]->text().trimmed().toInt(&ok);
    if (!ok || hand[i] == 0) {
      showMessage(QString::fromUtf8(point24::kMissingNumber));
      return false;
    }
  }
  const auto answers = point24::SolveHand(hand, EdNumber_->text().toStdString());
  if (!answers) return false;
  orderings_ = point24::Orderings(hand);
  answerList_ = *answers;
  MmList1_->setPlainText(joinLines(answerList_));
  return true;
}

// The list is shown even when SolveHand refused the hand; it then keeps the text it had, which is
// empty after a new deal.
void TFrame24Point_Game::showAnswers() {
  SolveHand();
  MmList1_->show();
}

// With no hand dealt there is nothing to compare with: the message says so
// and the answer is marked wrong.
void TFrame24Point_Game::checkAnswer() {
  TakeClickPoint();
  bool right = false;
  if (SolveHand()) {
    point24::Hand hand{};
    // The boxes were already checked as non-zero numbers by SolveHand.
    for (int i = 0; i < 4; ++i) hand[i] = edits_[i]->text().toInt();
    right = point24::CheckExpression(EdLCD_->text().toStdString(), hand, answerList_, EdNumber_->text().toStdString());
  }
  imgResult_->setPixmap(right ? imgRight_->pixmap() : imgWrong_->pixmap());
  imgResult_->setAccessibleName(right ? "正确" : "错误");
}

// Typed text replaces any selection; the cursor then goes to the end, not after the inserted text:
// "1+2" with the cursor at 1 and "*" pressed becomes "1*+2" with the cursor at 4.
void TFrame24Point_Game::insertKey(const QString& text) {
  QString s = EdLCD_->text();
  int p = EdLCD_->cursorPosition();
  if (EdLCD_->hasSelectedText()) {
    p = EdLCD_->selectionStart();
    s.remove(p, EdLCD_->selectedText().size());
  }
  s.insert(p, text);
  EdLCD_->setText(s);
  EdLCD_->setCursorPosition(s.size());
}

// Removes the one character before the cursor, so "13" takes two presses; at the start nothing
// happens.
void TFrame24Point_Game::backspace() {
  const int p = EdLCD_->cursorPosition();
  if (p <= 0) return;
  QString s = EdLCD_->text();
  s.remove(p - 1, 1);
  EdLCD_->setText(s);
  EdLCD_->setCursorPosition(p - 1);
}

void TFrame24Point_Game::clearExpression() { EdLCD_->clear(); }
