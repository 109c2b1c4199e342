/*
 * Lays out one column-form exercise on a QGridLayout from its GridCells. Given digits and signs
 * become labels, answer slots become TSlot widgets, and figures become a bar or the division
 * bracket. In the right_ copy, a label whose name ends in R stands for the slot of the base name
 * and shows its answer. Decimal points stay out of the grid in between_, and placeBetween() moves
 * them onto column borders on every show and resize. apply() writes an Instance into the cells,
 * while reset(), readEntry() and writeEntry() move answers in and out of the slots.
 */
#include "ColumnFormView.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QSpinBox>

#include "SlotWidgets.h"

#include <algorithm>

namespace lumadi::practice {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kDefaultCellWidth = 40;
constexpr int kDigitHeight = 46;
constexpr int kSmallHeight = 26;
constexpr int kDotSize = 7;
constexpr int kPointWidth = 16;

QString ColumnStyleSheet() {
  return QStringLiteral(R"(
QLabel[role="digit"], QLabel[role="rightDigit"] {
  font-size: 30px; font-weight: bold; color: #1E4E8C; background: transparent; border: none;
}
QLabel[role="rightDigit"] { color: #2E9E44; }
QLabel[role="colSign"] { font-size: 30px; font-weight: bold; color: #E8663D; background: transparent; border: none; }
QLabel[role="expression"] { font-size: 20px; font-weight: bold; color: #1E4E8C; background: transparent; border: none; }
QLabel[role="answerText"] { font-size: 22px; font-weight: bold; color: #E8663D; background: transparent; border: none; }
QLabel[role="digitSlot"] {
  font-size: 26px; font-weight: bold; color: #E8663D; background: white;
  border: 2px dashed #4BA3E3; border-radius: 6px;
}
QLabel[role="digitSlot"]:focus, QLabel[role="carrySlot"]:focus { border: 2px solid #F39C34; }
QLabel[role="carrySlot"] {
  font-size: 14px; font-weight: bold; color: #E8663D; background: white;
  border: 1px dashed #4BA3E3; border-radius: 4px;
}
QLabel[role="rightCarry"] { font-size: 14px; font-weight: bold; color: #2E9E44; background: transparent; border: none; }
QSpinBox, QDoubleSpinBox { font-size: 20px; font-weight: bold; min-width: 0px; min-height: 0px; padding: 0px; }
QLabel[role="columnPoint"] { font-size: 30px; font-weight: bold; color: #1E4E8C; background: transparent; border: none; }
QLabel[role="columnPointR"] { font-size: 30px; font-weight: bold; color: #2E9E44; background: transparent; border: none; }
QLabel[role="pointMarker"] {
  font-size: 30px; color: #E8663D; background: transparent; border: none; min-width: 0px; min-height: 0px;
  padding: 0px;
}
QLabel[role="pointMarker"][set="false"] { font-size: 11px; color: #4BA3E3; }
QLabel[role="pointMarker"]:focus { border: 1px solid #F39C34; }
QLabel[role="borrowDotR"] { background: #1E6FD9; border: none; border-radius: 3px; }
QFrame[role="columnBar"] { background: #1E4E8C; border: none; }
)");
}

// The question control an "R" copy stands for.
std::string BaseName(const std::string& name) {
  // Only one trailing R is stripped, and a name that is just R stays as it is.
  return name.size() > 1 && name.back() == 'R' ? name.substr(0, name.size() - 1) : name;
}

// Hidden cells keep their space, so apply() can hide a cell without shifting the columns around
// it.
void KeepSpaceWhenHidden(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

QLabel* Dot(QWidget* parent) {
  auto* dot = new QLabel(parent);
  dot->setProperty("role", "borrowDotR");
  dot->setFixedSize(kDotSize, kDotSize);
  return dot;
}

// The bracket of a long division over the dividend's row: its curve in the
// first column, its bar over the remaining ones.
QLabel* Bracket(int width, int curveWidth, QWidget* parent) {
  // The pixmap is drawn at the screen's pixel ratio so the stroke stays sharp on high-density
  // screens.
  qreal ratio = parent->devicePixelRatioF();
  QPixmap pic(QSize(width, kDigitHeight) * ratio);
  pic.setDevicePixelRatio(ratio);
  pic.fill(Qt::transparent);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x1E, 0x4E, 0x8C), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // With a 40-pixel cell, the bar runs at y 2 from width - 2 to x 24, then curves down to x 18 at
  // y 43.
  qreal x = curveWidth * 0.6, top = 2, bottom = kDigitHeight - 3;
  QPainterPath path(QPointF(width - 2, top));
  path.lineTo(x, top);
  path.quadTo(QPointF(x + curveWidth * 0.35, (top + bottom) / 2), QPointF(x - curveWidth * 0.15, bottom));
  p.drawPath(path);
  p.end();
  auto* l = new QLabel(parent);
  l->setPixmap(pic);
  l->setFixedSize(width, kDigitHeight);
  l->setProperty("role", "bracket");
  l->setAccessibleName(QStringLiteral("除号"));
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

}  // namespace

TColumnFormView::TColumnFormView(const Form& form, const std::vector<GridCell>& cells, bool right, QWidget* parent)
    : QWidget(parent), form_(form), right_(right), cellWidth_(form.cellWidth > 0 ? form.cellWidth : kDefaultCellWidth) {
  setStyleSheet(ColumnStyleSheet());
  setProperty("role", right ? "columnFormR" : "columnForm");
  // Digit boxes leave room between them for the decimal points.
  hasPoints_ = std::any_of(cells.begin(), cells.end(), [](const GridCell& c) {
    return c.role == CellRole::Point || c.role == CellRole::PointToggle;
  });
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(2);
  int cols = 0;
  for (const GridCell& c : cells) {
    QWidget* w = buildCell(c);
    // Points stay out of the grid; placeBetween() moves them onto the line between two columns.
    if (c.role == CellRole::Point || c.role == CellRole::PointToggle) {
      between_.push_back({w, c.row, c.col});
      continue;
    }
    Qt::Alignment align = c.colSpan > 1 && c.tok.kind == Token::Kind::Text ? Qt::AlignLeft | Qt::AlignVCenter
                                                                            : Qt::Alignment(Qt::AlignCenter);
    // Figures are aligned only vertically, since their width is already fixed to their span.
    if (c.tok.kind == Token::Kind::Figure) align = Qt::AlignVCenter;
    grid->addWidget(w, c.row, c.col, c.rowSpan, c.colSpan, align);
    // cols ends as the furthest column any grid cell reaches: a cell at column 3 spanning 2 makes
    // it at least 5.
    cols = std::max(cols, c.col + c.colSpan);
  }
  // Reading order: row by row; a point between two columns comes before
  // the column on its right.
  std::stable_sort(order_.begin(), order_.end(), [](TSlot* a, TSlot* b) {
    auto key = [](TSlot* s) {
      // A point at column 3 gets key 5, which falls between the digits at columns 2 (key 4) and 3
      // (key 6). Ties keep the build order.
      return std::pair(s->property("cellRow").toInt(),
                       2 * s->property("cellCol").toInt() - (s->property("between").toBool() ? 1 : 0));
    };
    return key(a) < key(b);
  });
  for (int i = 0; i < cols; ++i) grid->setColumnMinimumWidth(i, cellWidth_);
  setFixedWidth(cols * cellWidth_);
}

QWidget* TColumnFormView::buildCell(const GridCell& cell) {
  const Token& t = cell.tok;
  if (t.kind == Token::Kind::Figure) {
    // Only a Bracket figure is drawn as the bracket; every other figure is a 3-pixel bar as wide
    // as its span.
    QWidget* figure = cell.role == CellRole::Bracket ? Bracket(cell.colSpan * cellWidth_, cellWidth_, this) : nullptr;
    if (!figure) {
      figure = new QFrame(this);
      figure->setProperty("role", "columnBar");
      figure->setFixedHeight(3);
      figure->setFixedWidth(cell.colSpan * cellWidth_);
    }
    if (!t.name.empty()) {
      figure->setObjectName(Q(t.name));
      cells_[t.name] = figure;
    }
    return figure;
  }
  if (t.kind == Token::Kind::Slot) {
    const SlotDef& def = form_.answerSlots.at(static_cast<size_t>(t.slot));
    TSlot* made = MakeSlot(def, this);
    cells_[def.name] = made;
    answers_[def.name] = made;
    KeepSpaceWhenHidden(made);
    // Borrow marks fill one cell at the small height. Point toggles take a point's size and are
    // flagged as lying between columns, for the reading order.
    if (auto* mark = qobject_cast<TBorrowMark*>(made)) {
      mark->setFixedSize(cellWidth_, kSmallHeight);
    } else if (cell.role == CellRole::PointToggle) {
      made->setFixedSize(kPointWidth, kDigitHeight - 4);
      made->setProperty("between", true);
    } else if (auto* slot = qobject_cast<TNumberSlot*>(made)) {
      slot->label()->setProperty("role", def.small ? "carrySlot" : "digitSlot");
      if (def.small) slot->setFixedSize(cellWidth_ - 10, kSmallHeight - 2);
      else slot->setFixedSize(cellWidth_ - (hasPoints_ ? kPointWidth : 4), kDigitHeight - 4);
      // Only number slots go into slots_, the set whose editors are closed together.
      slots_[def.name] = slot;
      // Clicking a slot, or activating it by key, closes the editor of every other number slot.
      connect(slot->label(), &TSlotLabel::clicked, this, [this, slot] { openOnly(slot); });
      connect(slot->label(), &TSlotLabel::keyActivated, this, [this, slot] { openOnly(slot); });
    }
    // A mirror shows its slot's text after every write, the same value and
    // leaving the editor included.
    connect(made, &TSlot::changed, this, [this, def](const QString& text) { copyMirrors(def, text); });
    made->setProperty("cellRow", cell.row);
    made->setProperty("cellCol", cell.col);
    // order_ collects every slot in build order; the constructor then sorts it into reading order.
    order_.push_back(made);
    return made;
  }
  // A label: a given digit or sign, a mirror, the horizontal expression, or
  // in the right copy a slot's or a mark's answer.
  std::string base = BaseName(t.name);
  // Only the right copy maps a label to a slot: a label named xR looks up slot x.
  int slotIndex = right_ ? form_.slotIndex(base) : -1;
  const SlotDef* def = slotIndex >= 0 ? &form_.answerSlots[static_cast<size_t>(slotIndex)] : nullptr;
  // A borrow mark's answer shows as a dot, which stays hidden until apply() gives it the text 1.
  if (def && def->input == Input::BorrowMark) {
    auto* holder = new QWidget(this);
    holder->setFixedSize(cellWidth_, kSmallHeight);
    auto* lay = new QHBoxLayout(holder);
    lay->setContentsMargins(0, 0, 0, 0);
    QLabel* dot = Dot(holder);
    dot->setObjectName(Q(t.name));
    dot->setAccessibleName(QStringLiteral("退位点"));
    KeepSpaceWhenHidden(dot);
    dot->hide();
    lay->addWidget(dot, 0, Qt::AlignCenter);
    dotsR_[t.name] = dot;
    cells_[t.name] = holder;
    return holder;
  }
  auto* l = new QLabel(Q(t.text), this);
  if (cell.role == CellRole::Point || cell.role == CellRole::PointToggle) {
    // A point, or in the right copy the place a pupil marks: "." or blank.
    l->setProperty("role", right_ || cell.role == CellRole::PointToggle ? "columnPointR" : "columnPoint");
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setFixedSize(kPointWidth, kDigitHeight - 4);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!t.name.empty()) {
      l->setObjectName(Q(t.name));
      labels_[t.name] = l;
      cells_[t.name] = l;
    }
    return l;
  }
  l->setAlignment(cell.colSpan > 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  QString role = QStringLiteral("digit");
  // A wide label is the horizontal expression when it is unnamed or empty, and an answer text
  // otherwise.
  if (cell.colSpan > 1) role = t.name.empty() || t.text.empty() ? "expression" : "answerText";
  else if (cell.role == CellRole::Sign) role = "colSign";
  else if (cell.role == CellRole::Plain) role = "expression";  // a short line above the columns
  else if (def) role = def->small ? "rightCarry" : "rightDigit";
  else if (right_ && !t.name.empty()) role = "rightDigit";
  l->setProperty("role", role);
  if (cell.colSpan > 1) l->setFixedHeight(kDigitHeight);
  else l->setFixedSize(cellWidth_, def && def->small ? kSmallHeight : kDigitHeight);
  if (!t.name.empty()) {
    l->setObjectName(Q(t.name));
    labels_[t.name] = l;
    cells_[t.name] = l;
    KeepSpaceWhenHidden(l);
  }
  return l;
}

// Grid cell positions change with every resize, so the points are placed again.
void TColumnFormView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  placeBetween();
}

void TColumnFormView::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  placeBetween();
}

void TColumnFormView::placeBetween() {
  auto* grid = static_cast<QGridLayout*>(layout());
  // activate() brings the grid's geometry up to date so that cellRect() reads the current
  // positions.
  grid->activate();
  for (const Between& b : between_) {
    QRect row = grid->cellRect(b.row, 0);
    // An invalid rectangle, as when the row has no geometry yet, leaves the point where it is.
    if (!row.isValid()) continue;
    // The point is centred on the border to the left of its column: column 3, width 16 and cell 40
    // give x 112, centred on 120.
    int x = b.col * cellWidth_ - b.widget->width() / 2;
    b.widget->move(x, row.bottom() - b.widget->height() + 1);
    b.widget->raise();
  }
}

void TColumnFormView::apply(const Instance& inst) {
  for (const auto& [name, text] : inst.text) {
    if (auto it = labels_.find(name); it != labels_.end()) it->second->setText(Q(text));
    // A dot shows only for the exact text 1.
    if (auto it = dotsR_.find(name); it != dotsR_.end()) it->second->setVisible(text == "1");
  }
  // Every named cell is shown unless the instance hides it, so one apply() also undoes the hiding
  // left by the previous one.
  for (const auto& [name, w] : cells_) w->setHidden(inst.hidden.count(name) > 0);
}

void TColumnFormView::reset() {
  closeEditors();
  for (const auto& [name, slot] : answers_) slot->clear(form_.keepSpinValues);
  for (const SlotDef& s : form_.answerSlots)
    for (const std::string& m : s.mirrors)
      if (auto it = labels_.find(m); it != labels_.end()) it->second->clear();
}

void TColumnFormView::readEntry(Entry& e) const {
  // One key is added or overwritten per answer slot; other keys in e stay as they are.
  for (const auto& [name, slot] : answers_) e.text[name] = slot->text().toStdString();
}

void TColumnFormView::writeEntry(const Entry& e) {
  for (const auto& [name, text] : e.text) {
    // A name is written to its slot first, otherwise to a label of that name, and otherwise it is
    // ignored.
    if (auto s = answers_.find(name); s != answers_.end()) s->second->setText(Q(text));
    else if (auto l = labels_.find(name); l != labels_.end()) l->second->setText(Q(text));
  }
}

void TColumnFormView::closeEditors() {
  for (const auto& [name, slot] : slots_) slot->closeEditor();
}

void TColumnFormView::openOnly(TNumberSlot* open) {
  for (const auto& [name, slot] : slots_)
    if (slot != open) slot->closeEditor();
}

void TColumnFormView::copyMirrors(const SlotDef& def, const QString& text) {
  for (const std::string& m : def.mirrors)
    if (auto it = labels_.find(m); it != labels_.end()) it->second->setText(text == "?" ? QString() : text);
}

}  // namespace lumadi::practice
