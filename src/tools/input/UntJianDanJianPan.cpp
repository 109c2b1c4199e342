/*
 * Builds a fixed-size keypad of push buttons from one table of key definitions, and edits the
 * "text" property of a bound widget. Each button stores its tag and calls KeyClick, which reads
 * the target's current text, passes it through Typed and writes the result back. Until BindTarget
 * has set a target, or after that target is destroyed, clicks change nothing. Typed depends only
 * on its arguments: it treats the empty text as nothing typed, appends within the length limit,
 * and handles Back and C.
 */
#include "UntJianDanJianPan.h"

#include "WindowDrag.h"

#include <QPushButton>
#include <QVariant>

namespace {

// One key: its tag, the caption on the button, the text it appends, its grid cell and its width in
// pixels.
struct KeyDef {
  int tag;
  const char* caption;
  const char* appended;  // null: Back and C
  int row, column, width;
};

// Pixel layout: a key sits at x = kLeft + column * kStep, y = kRowTops[row]; "+" (row 2, column 3)
// lands at (104, 65), and the 58-wide Back in column 3 ends at 162, exactly where a column-4 key
// ends.
constexpr int kRowTops[] = {3, 34, 65, 97, 129, 161};
constexpr int kLeft = 5;
constexpr int kStep = 33;
constexpr int kKey = 25;

// A caption and the text it appends can differ: "*" appends "×", "/" appends "÷", and " －" appends
// an ASCII "-".
constexpr KeyDef kKeys[] = {
    {7, "7", "7", 0, 0, kKey},   {8, "8", "8", 0, 1, kKey},   {9, "9", "9", 0, 2, kKey},
    {11, "Back", nullptr, 0, 3, 58},
    {4, "4", "4", 1, 0, kKey},   {5, "5", "5", 1, 1, kKey},   {6, "6", "6", 1, 2, kKey},
    {12, "C", nullptr, 1, 3, 58},
    {1, "1", "1", 2, 0, kKey},   {2, "2", "2", 2, 1, kKey},   {3, "3", "3", 2, 2, kKey},
    {13, "+", "+", 2, 3, kKey},  {14, " －", "-", 2, 4, kKey},
    {0, "0", "0", 3, 0, kKey},   {10, ".", ".", 3, 1, kKey},  {17, "x", "x", 3, 2, kKey},
    {15, "*", "×", 3, 3, kKey},  {16, "/", "÷", 3, 4, kKey},
    {19, ">", ">", 4, 0, kKey},  {20, "=", "=", 4, 1, kKey},  {21, "<", "<", 4, 2, kKey},
    {18, "%", "%", 4, 3, kKey},
    {22, "(", "(", 5, 0, kKey},  {23, ")", ")", 5, 1, kKey}};

// Linear search over the table; null for a tag no key has, which makes KeyClick and Typed ignore
// it.
const KeyDef* Find(int tag) {
  for (const KeyDef& def : kKeys)
    if (def.tag == tag) return &def;
  return nullptr;
}

// Back, C and the three operators whose captions differ from their text get spoken names; every
// other key is named by the text it appends, which is never null for them.
QString AccessibleName(const KeyDef& def) {
  switch (def.tag) {
    case 11: return QStringLiteral("退格");
    case 12: return QStringLiteral("清除");
    case 14: return QStringLiteral("减号");
    case 15: return QStringLiteral("乘号");
    case 16: return QStringLiteral("除号");
    default: return QString::fromUtf8(def.appended);
  }
}

void RemoveLastCharacter(QString& text) {
  if (text.isEmpty()) return;
  // A trailing low surrogate means the last character is a surrogate pair, so both units go and no
  // half character is left.
  text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
}

}  // namespace

TfrmJianDanJianPan::TfrmJianDanJianPan(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("frmJianDanJianPan"));
  setFixedSize(172, 189);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(192, 220, 192));  // money green
  setPalette(p);
  WindowDragger::install(this);
  for (const KeyDef& def : kKeys) {
    auto* button = new QPushButton(QString::fromUtf8(def.caption), this);
    button->setObjectName(QStringLiteral("btnKey%1").arg(def.tag));
    button->setAccessibleName(AccessibleName(def));
    button->setProperty("Tag", def.tag);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);  // typing goes to the label, not the key
    button->setGeometry(kLeft + def.column * kStep, kRowTops[def.row], def.width, kKey);
    // The tag is copied so the lambda does not refer to the loop's table entry.
    int tag = def.tag;
    connect(button, &QPushButton::clicked, this, [this, tag] { KeyClick(tag); });
  }
}

QPushButton* TfrmJianDanJianPan::key(int tag) const {
  // Finds the button by the object name the constructor gave it; null for an unknown tag.
  return findChild<QPushButton*>(QStringLiteral("btnKey%1").arg(tag), Qt::FindDirectChildrenOnly);
}

// Counts code points, so a surrogate pair counts as one character.
int TfrmJianDanJianPan::CharCount(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

void TfrmJianDanJianPan::BindTarget(QWidget* target, int maxLength, bool doubleBufferKeys, const QString& emptyText) {
  Target_ = target;
  MaxLength_ = maxLength;
  EmptyText_ = emptyText;
  doubleBufferKeys_ = doubleBufferKeys;
  if (Target_) Target_->setProperty("text", emptyText);
}

void TfrmJianDanJianPan::KeyClick(int tag) {
  if (!Target_ || !Find(tag)) return;
  Target_->setProperty("text", Typed(Target_->property("text").toString(), tag, MaxLength_, EmptyText_));
}

QString TfrmJianDanJianPan::Typed(const QString& before, int tag, int maxLength, const QString& emptyText) {
  const KeyDef* def = Find(tag);
  if (!def) return before;
  QString text = before;
  bool edits = tag == kBack || tag == kClear;
  // A full text refuses appends but still lets Back and C run; with maxLength 3, "12×" plus "5"
  // stays "12×".
  if (CharCount(text) >= maxLength && !edits && text != emptyText) return text;
  // Dropping the empty text first makes "?" followed by "7" give "7", not "?7".
  if (text == emptyText) text.clear();
  if (tag == kClear) {
    text = emptyText;
  } else if (tag == kBack) {
    // Back on "?" clears it to "", removes nothing, and the check below restores "?".
    if (CharCount(text) == 1) text = emptyText;
    else RemoveLastCharacter(text);
    // Text left as only blanks counts as nothing typed.
    if (text.trimmed().isEmpty()) text = emptyText;
  } else {
    text += QString::fromUtf8(def->appended);
  }
  return text;
}

int TfrmJianDanJianPan::TagOf(QChar c) {
  // "*" and "/" are mapped here because the keys append "×" and "÷", which no keyboard character
  // equals; the loop below skips Back and C, whose appended text is null.
  if (c == QLatin1Char('*')) return 15;
  if (c == QLatin1Char('/')) return 16;
  for (const KeyDef& def : kKeys)
    if (def.appended && QString::fromUtf8(def.appended) == QString(c)) return def.tag;
  return -1;
}
