/*
 * Qt window TFRM_Date shows the calendar month sheet with fixed pixel geometry. SelectDate and
 * ConfirmBoxes set selected_, refill the year and month boxes, and call DrawMonth, which
 * recomputes data_ and sheet_ and repaints every label. Presses and releases on day labels reach
 * eventFilter, where PressCell and ClickCell move the highlight and the description without
 * rebuilding the sheet. The hidden spin box Edit1 holds the year's up-down value, which counts
 * through year 0, and the year arrows step through it.
 */
#include "UntDate.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "DateBoxes.h"

using namespace lumadi::calendar;

namespace {

constexpr int kLeft = 10;
constexpr int kCellWidth = 38;
constexpr int kRowHeight = 40;
constexpr int kCellsTop = 46;
// The button row sits under six rows of cells: 46 + 6 × 40 + 2 = 288. Six rows are needed because
// 37 cells need a sixth row.
constexpr int kButtonRowTop = kCellsTop + 6 * kRowHeight + 2;
// The term list starts 28 pixels lower, at 316, and its 28 rows of 12 pixels follow from there.
constexpr int kTermTop = kButtonRowTop + 28;
constexpr int kTermRowHeight = 12;
constexpr int kTermWidth = TFRM_Date::kWidth - 2 * kLeft;

const QColor kWeekendText(Qt::red);
const QColor kTermText(0x80, 0x00, 0xFF);
const QColor kMarkedTermBackground(0xC0, 0xC0, 0xC0);

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The background colour only shows because MakeLabel turns on autoFillBackground.
void Paint(QLabel* label, const QColor& text, const QColor& background = Qt::white) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Window, background);
  label->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, int pixelSize, bool bold = false) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  label->setFont(font);
  Paint(label, Qt::black);
  return label;
}

// The number is zero-padded to two digits, so Numbered("lblDay", 7) gives "lblDay07".
QString Numbered(const char* prefix, int n) { return QStringLiteral("%1%2").arg(prefix).arg(n, 2, 10, QChar('0')); }

CivilDate Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

}  // namespace

// The creation order matters: SelectDate writes to the boxes and day labels, and SetExtended hides
// termLabels_ and btnShrink, so all of them must exist first.
TFRM_Date::TFRM_Date(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FRM_Date"));
  setWindowTitle(QStringLiteral("万年历"));
  setAccessibleName(QStringLiteral("万年历"));
  setWindowFlag(Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  resize(kWidth, kShrunkHeight);

  CreateControls();
  CreateDayCells();
  CreateTermList();
  SelectDate(Today());
  SetExtended(false);
  // The window is shown 50 ms later. The first showEvent then refills and redraws once more.
  QTimer::singleShot(50, this, [this] { show(); });
}

// Closing the window takes the focus from a box, which would confirm it
// while the window is half destroyed.
TFRM_Date::~TFRM_Date() {
  // Disconnecting removes the editingFinished → ConfirmBoxes connections, so losing focus during
  // destruction triggers nothing.
  Edit_Year->disconnect(this);
  Edit_Month->disconnect(this);
}

// Builds an up button above a down button in a 16 × 22 box. Each click calls stepper with ±step,
// and the up button is returned.
QToolButton* TFRM_Date::AddUpDown(const QString& name, int x, const QString& upName, const QString& downName,
                                  int step, void (TFRM_Date::*stepper)(int)) {
  auto* box = new QWidget(this);
  box->setObjectName(name);
  box->setGeometry(x, 4, 16, 22);
  QToolButton* first = nullptr;
  for (int direction : {1, -1}) {
    auto* button = new QToolButton(box);
    button->setObjectName(name + (direction > 0 ? QStringLiteral("_Up") : QStringLiteral("_Down")));
    button->setAccessibleName(direction > 0 ? upName : downName);
    button->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
    button->setGeometry(0, direction > 0 ? 0 : 11, 16, 11);
    // With auto-repeat on, holding a button keeps emitting clicked, so the year or month keeps
    // stepping.
    button->setAutoRepeat(true);
    connect(button, &QToolButton::clicked, this, [this, stepper, direction, step] { (this->*stepper)(direction * step); });
    if (!first) first = button;
  }
  return first;
}

void TFRM_Date::CreateControls() {
  Edit_Year = new QLineEdit(this);
  Edit_Year->setObjectName(QStringLiteral("Edit_Year"));
  Edit_Year->setAccessibleName(QStringLiteral("年份"));
  Edit_Year->setGeometry(kLeft, 4, 48, 22);
  Edit_Year->installEventFilter(this);
  // textEdited fires only for user edits, not for setText, so FillBoxes does not re-enter this
  // handler. editingFinished confirms the box on Enter or when focus leaves it.
  connect(Edit_Year, &QLineEdit::textEdited, this, &TFRM_Date::YearTextEdited);
  connect(Edit_Year, &QLineEdit::editingFinished, this, &TFRM_Date::ConfirmBoxes);

  Edit1 = new QSpinBox(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // The lower bound is the up-down value of kFirstYear, which is one above the visible year
  // because it lies before year 1. kLastYear maps to itself.
  Edit1->setRange(UpDownOfYear(kFirstYear), kLastYear);
  // Edit1 is never shown; it only stores the value that StepYear and YearTextEdited keep in step
  // with the visible year box.
  Edit1->hide();
  AddUpDown(QStringLiteral("UpDown_Year"), kLeft + 48, QStringLiteral("下一年"), QStringLiteral("上一年"), 1,
            &TFRM_Date::StepYear);
  MakeLabel(this, QStringLiteral("lblNian"), QRect(kLeft + 64, 4, 18, 22), 13)->setText(QStringLiteral("年"));

  Edit_Month = new QLineEdit(this);
  Edit_Month->setObjectName(QStringLiteral("Edit_Month"));
  Edit_Month->setAccessibleName(QStringLiteral("月份"));
  Edit_Month->setGeometry(kLeft + 84, 4, 28, 22);
  Edit_Month->installEventFilter(this);
  connect(Edit_Month, &QLineEdit::textEdited, this, &TFRM_Date::MonthTextEdited);
  connect(Edit_Month, &QLineEdit::editingFinished, this, &TFRM_Date::ConfirmBoxes);
  AddUpDown(QStringLiteral("UpDown_Month"), kLeft + 112, QStringLiteral("下一月"), QStringLiteral("上一月"), 1,
            &TFRM_Date::StepMonth);
  MakeLabel(this, QStringLiteral("lblYue"), QRect(kLeft + 128, 4, 18, 22), 13)->setText(QStringLiteral("月"));

  lblYearName = MakeLabel(this, QStringLiteral("lblYearName"), QRect(kLeft + 150, 4, kWidth - 2 * kLeft - 150, 22), 14,
                          true);

  btnToday = new QPushButton(QStringLiteral("今天"), this);
  btnToday->setObjectName(QStringLiteral("btnToday"));
  btnToday->setAccessibleName(QStringLiteral("今天"));
  btnToday->setGeometry(kLeft, kButtonRowTop, 60, 22);
  connect(btnToday, &QPushButton::clicked, this, [this] { SelectDate(Today()); });

  // Sunday comes first, matching firstWeekday 0 = Sunday in the sheet.
  static const char* const kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
  for (int c = 0; c < 7; ++c) {
    QLabel* label = MakeLabel(this, Numbered("lblWeek", c), QRect(kLeft + kCellWidth * c, 28, kCellWidth, 16), 12);
    label->setText(QString::fromUtf8(kWeekdays[c]));
    Paint(label, c == 0 || c == 6 ? kWeekendText : QColor(Qt::black), QColor(0xF0, 0xF0, 0xF0));
  }

  // The sixth row only ever holds cells 35 and 36, in columns 0 and 1, so the description fills
  // the rest of that row from the third column.
  const int lastRowTop = kCellsTop + 5 * kRowHeight;
  lblDescription = MakeLabel(this, QStringLiteral("lblDescription"),
                             QRect(kLeft + 2 * kCellWidth + 4, lastRowTop + 4, kWidth - kLeft - 2 * kCellWidth - 8, 18),
                             12);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  btnExtend = new QToolButton(this);
  btnExtend->setObjectName(QStringLiteral("btnExtend"));
  btnExtend->setAccessibleName(QStringLiteral("显示节气表"));
  btnExtend->setArrowType(Qt::DownArrow);
  btnExtend->setGeometry(kWidth - 34, kButtonRowTop + 1, 24, 20);
  connect(btnExtend, &QToolButton::clicked, this, [this] { SetExtended(true); });
}

void TFRM_Date::CreateDayCells() {
  for (int i = 0; i < MonthSheet::kCells; ++i) {
    const int x = kLeft + kCellWidth * (i % 7);
    const int y = kCellsTop + kRowHeight * (i / 7);
    dayLabels_[i] = MakeLabel(this, Numbered("lblDay", i + 1), QRect(x, y + 2, kCellWidth, 20), 16, true);
    lunarLabels_[i] = MakeLabel(this, Numbered("lblLunar", i + 1), QRect(x, y + 22, kCellWidth, 15), 11);
    // The filter on both labels of a cell routes its mouse presses and releases to eventFilter,
    // where CellAt maps the label back to the cell.
    dayLabels_[i]->installEventFilter(this);
    lunarLabels_[i]->installEventFilter(this);
  }
  shpSelect = new QFrame(this);
  shpSelect->setObjectName(QStringLiteral("shpSelect"));
  shpSelect->setStyleSheet(QStringLiteral("QFrame#shpSelect { border: 2px solid #00A000; background: transparent; }"));
  // The highlight frame lies over the labels once raised, so it must let clicks through to them.
  shpSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
  shpSelect->resize(kCellWidth, kRowHeight - 2);
}

void TFRM_Date::CreateTermList() {
  for (int i = 0; i < 2 * MonthSheet::kTermRows; ++i) {
    termLabels_[i] = MakeLabel(this, Numbered("lblTerm", i + 1),
                               QRect(kLeft, kTermTop + kTermRowHeight * i, kTermWidth, kTermRowHeight), 10);
    termLabels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  btnShrink = new QToolButton(this);
  btnShrink->setObjectName(QStringLiteral("btnShrink"));
  btnShrink->setAccessibleName(QStringLiteral("隐藏节气表"));
  btnShrink->setArrowType(Qt::UpArrow);
  btnShrink->setGeometry(kWidth - 34, kExtendedHeight - 24, 24, 20);
  connect(btnShrink, &QToolButton::clicked, this, [this] { SetExtended(false); });
}

void TFRM_Date::SelectDate(const CivilDate& date) {
  // wantedDay_ keeps the day asked for before clamping. Going from January 31 through February
  // (shown as the 29th) to March lands on the 31st again.
  wantedDay_ = date.day;
  selected_ = ClampToMonth(date);
  FillBoxes();
  DrawMonth();
}

void TFRM_Date::FillBoxes() {
  Edit_Year->setText(QString::number(selected_.year));
  Edit1->setValue(UpDownOfYear(selected_.year));
  Edit_Month->setText(QString::number(selected_.month));
}

void TFRM_Date::ConfirmBoxes() {
  // Example: year "2024" with month "13" reads as January 2025, and empty boxes read as year 1,
  // month 1.
  const YearMonth ym = NormalizeBoxes(Edit_Year->text().toStdString(), Edit_Month->text().toStdString());
  selected_ = ClampToMonth({ym.year, ym.month, wantedDay_});
  FillBoxes();
  DrawMonth();
}

void TFRM_Date::StepYear(int delta) {
  // Stepping goes through the up-down value so that year 0 is skipped. From year 1 the value 1
  // becomes 0, which reads back as year -1. setValue holds the value within the spin box range.
  Edit1->setValue(Edit1->value() + delta);
  Edit_Year->setText(QString::number(YearOfUpDown(Edit1->value())));
  ConfirmBoxes();
}

void TFRM_Date::StepMonth(int delta) {
  const std::string digits = FilterMonthText(Edit_Month->text().toStdString());
  // An empty box or more than two digits reads as 1. The result is clamped to 0..13, so from
  // December, +1 gives 13, which NormalizeBoxes turns into January of the next year.
  const int month = digits.empty() || digits.size() > 2 ? 1 : std::stoi(digits);
  Edit_Month->setText(QString::number(std::clamp(month + delta, 0, 13)));
  ConfirmBoxes();
}

void TFRM_Date::YearTextEdited(const QString& text) {
  const QString filtered = Text(FilterYearText(text.toStdString()));
  // The box is rewritten only when the filter dropped characters.
  if (filtered != text) Edit_Year->setText(filtered);
  bool ok = false;
  // The text is parsed as a long long and clamped before narrowing, so a long run of digits cannot
  // overflow int. Text such as "-" alone or an empty box fails to parse and leaves Edit1 as it is.
  const long long typed = filtered.toLongLong(&ok);
  if (ok) Edit1->setValue(UpDownOfYear(static_cast<int>(std::clamp<long long>(typed, kFirstYear, kLastYear))));
}

void TFRM_Date::MonthTextEdited(const QString& text) {
  const QString filtered = Text(FilterMonthText(text.toStdString()));
  if (filtered != text) Edit_Month->setText(filtered);
}

void TFRM_Date::DrawMonth() {
  // The whole LunarYear is recomputed on every draw, even when only the month changed.
  data_ = ComputeLunarYear(selected_.year);
  sheet_ = BuildMonthSheet(data_, selected_);
  // The sheet may have clamped the date, so selected_ takes the sheet's value back.
  selected_ = sheet_.selected;
  lblYearName->setText(Text(sheet_.yearLabel));
  lblDescription->setText(Text(sheet_.description));
  for (int i = 0; i < MonthSheet::kCells; ++i) {
    const DayCell& cell = sheet_.cells[i];
    const QColor text = cell.weekend ? kWeekendText : QColor(Qt::black);
    dayLabels_[i]->setText(cell.day ? QString::number(cell.day) : QString());
    lunarLabels_[i]->setText(Text(cell.lunar));
    Paint(dayLabels_[i], text);
    // A solar-term text is painted purple; other lunar text uses the weekend-or-black colour of
    // its cell.
    Paint(lunarLabels_[i], cell.solarTerm ? kTermText : text);
    // The accessible name reads like "15日 初五". Empty cells get none.
    dayLabels_[i]->setAccessibleName(cell.day ? QStringLiteral("%1日 %2").arg(cell.day).arg(Text(cell.lunar))
                                              : QString());
  }
  for (std::size_t i = 0; i < termLabels_.size(); ++i) {
    termLabels_[i]->setText(Text(sheet_.terms[i].text));
    if (sheet_.terms[i].marked)
      Paint(termLabels_[i], Qt::red, kMarkedTermBackground);
    else
      Paint(termLabels_[i], Qt::black);
  }
  MoveHighlight();
}

void TFRM_Date::MoveHighlight() {
  const int cell = sheet_.selectedCell;
  shpSelect->setVisible(cell >= 0 && cell < MonthSheet::kCells);
  // isVisibleTo checks the flag just set, so this works even before the window itself is shown.
  if (!shpSelect->isVisibleTo(this)) return;
  shpSelect->move(kLeft + kCellWidth * (cell % 7), kCellsTop + kRowHeight * (cell / 7));
  // Raising keeps the frame above the day labels, which were created before it.
  shpSelect->raise();
}

void TFRM_Date::SetExtended(bool extended) {
  resize(kWidth, extended ? kExtendedHeight : kShrunkHeight);
  btnExtend->setVisible(!extended);
  btnShrink->setVisible(extended);
  // Out of sight, out of the accessibility tree too.
  for (QLabel* term : termLabels_) term->setVisible(extended);
}

void TFRM_Date::PressCell(int cell) {
  // Indices outside 0..36 and empty cells (day 0) are ignored.
  if (cell < 0 || cell >= MonthSheet::kCells || sheet_.cells[cell].day == 0) return;
  // A press only moves the selection and the highlight. The month is not rebuilt, and the
  // description waits for the release.
  selected_ = DateOfDayNumber(sheet_.cells[cell].dayNumber);
  wantedDay_ = selected_.day;
  sheet_.selected = selected_;
  sheet_.selectedCell = cell;
  MoveHighlight();
}

void TFRM_Date::ClickCell(int cell) {
  if (cell < 0 || cell >= MonthSheet::kCells || sheet_.cells[cell].day == 0) return;
  PressCell(cell);
  // The description is rebuilt from the cached data_, since the clicked day is in the month
  // already drawn.
  sheet_.description = LunarText(data_, sheet_.cells[cell].dayNumber);
  lblDescription->setText(Text(sheet_.description));
}

// Both labels of a cell map to the same index. Any other widget, such as an edit box, gives -1.
int TFRM_Date::CellAt(QObject* label) const {
  for (int i = 0; i < MonthSheet::kCells; ++i)
    if (dayLabels_[i] == label || lunarLabels_[i] == label) return i;
  return -1;
}

bool TFRM_Date::eventFilter(QObject* watched, QEvent* event) {
  // Backspace clears the whole box instead of deleting one character, and returning true keeps the
  // key from the line edit.
  if ((watched == Edit_Year || watched == Edit_Month) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
    static_cast<QLineEdit*>(watched)->clear();  // Backspace empties the box
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    const int cell = CellAt(watched);
    if (cell >= 0) {
      if (event->type() == QEvent::MouseButtonPress)
        PressCell(cell);
      else if (static_cast<QWidget*>(watched)->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        ClickCell(cell);
      // Consuming cell presses means they never reach mousePressEvent, so clicked() is not emitted
      // for day cells.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFRM_Date::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show refills the boxes, redraws, and collapses the term list. Later shows keep
  // the current state.
  if (shown_) return;
  shown_ = true;
  FillBoxes();
  DrawMonth();
  SetExtended(false);
}

void TFRM_Date::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  // clicked() is emitted for presses that reach the window itself.
  emit clicked();
}

// The arrow keys move the selected day within the month, Page Up and Page
// Down change the month.
void TFRM_Date::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -7; break;
    case Qt::Key_Down: step = 7; break;
    // Page Up and Page Down step the month through the month box, wrapping into the adjacent year.
    case Qt::Key_PageUp: StepMonth(-1); return;
    case Qt::Key_PageDown: StepMonth(1); return;
    default: QWidget::keyPressEvent(event); return;
  }
  // Moving past the month is ignored. From cell 3, Up gives -4, and a step into an empty cell is
  // dropped by ClickCell.
  ClickCell(sheet_.selectedCell + step);
}
