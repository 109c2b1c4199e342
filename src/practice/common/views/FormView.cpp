#include "FormView.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ColumnFormView.h"
#include "FigureView.h"
#include "SlotWidgets.h"

namespace lumadi::practice {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr std::array<const char*, 3> kCaptions = {"下一题", "确定", "正确答案"};
constexpr std::array<const char*, 3> kButtonRoles = {"next", "ok", "answer"};
constexpr int kPictureSize = 32;

}  // namespace

TFormView::TFormView(const Form& form, QWidget* parent) : QFrame(parent), form_(form) {
  setObjectName(Q(form.panel));
  setProperty("Tag", 0);
  setProperty("role", "panel");
  if (form.kind == Form::Kind::TextPage) {
    buildTextPage();
    return;
  }
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(36, 28, 36, 24);
  outer->setSpacing(18);

  bool grid = form.kind == Form::Kind::Grid;
  QWidget* question = grid ? buildGrid(form.cells, false) : buildRow(form.tokens, false);
  rightBox_ = grid ? buildGrid(form.rightCells, true) : buildRow(form.rightTokens, true);
  rightBox_->setObjectName(Q(form.panel + "_R"));
  QSizePolicy keep = rightBox_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  rightBox_->setSizePolicy(keep);
  rightBox_->hide();

  auto* top = new QHBoxLayout;
  top->addStretch();
  // Balances the result pictures on the right so the question sits centred.
  if (!grid) top->addSpacing(static_cast<int>(form.pictures.size()) * (12 + kPictureSize));
  top->addWidget(question);
  for (const std::string& name : form.pictures) {
    auto* pic = new QLabel(this);
    pic->setObjectName(Q(name));
    pic->setFixedSize(kPictureSize, kPictureSize);
    pic->setScaledContents(true);
    pic->setAccessibleName(QString());
    pictures_.push_back(pic);
    top->addSpacing(12);
    top->addWidget(pic);
  }
  if (grid) {
    // The written copy of a grid lies beside it.
    top->addSpacing(40);
    top->addWidget(rightBox_);
  }
  top->addStretch();
  outer->addLayout(top);
  if (!grid) {
    auto* below = new QHBoxLayout;
    below->addStretch();
    below->addWidget(rightBox_);
    below->addStretch();
    outer->addLayout(below);
  }
  if (!form.unitToggle.empty()) {
    unitToggle_ = new QCheckBox(QStringLiteral("国际标准书写"), this);
    unitToggle_->setObjectName(Q(form.unitToggle));
    unitToggle_->setProperty("role", "unitToggle");
    connect(unitToggle_, &QCheckBox::toggled, this, &TFormView::unitStyleChanged);
    outer->addWidget(unitToggle_, 0, Qt::AlignHCenter);
  }
  outer->addWidget(buttonRow());
  adjustSize();
}

QWidget* TFormView::buttonRow() {
  auto* row = new QWidget(this);
  auto* lay = new QHBoxLayout(row);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(16);
  lay->addStretch();
  for (size_t i = 0; i < 3; ++i) {
    if (form_.buttons[i].empty()) continue;
    auto* b = new QPushButton(QString::fromUtf8(kCaptions[i]), row);
    b->setObjectName(Q(form_.buttons[i]));
    b->setProperty("role", kButtonRoles[i]);
    b->setCursor(Qt::PointingHandCursor);
    buttons_[i] = b;
    lay->addWidget(b);
  }
  lay->addStretch();
  return row;
}

void TFormView::buildTextPage() {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(8, 8, 8, 8);
  for (const Token& t : form_.tokens) {
    if (t.kind != Token::Kind::Text) continue;
    textBox_ = new QTextEdit(this);
    textBox_->setObjectName(Q(t.name));
    textBox_->setReadOnly(true);
    textBox_->setLineWrapMode(QTextEdit::NoWrap);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setProperty("role", "table");
    textBox_->setAccessibleName(QStringLiteral("加减法表"));
    textBox_->viewport()->installEventFilter(this);
    lay->addWidget(textBox_);
    break;
  }
  setFixedSize(860, 500);
}

bool TFormView::eventFilter(QObject* watched, QEvent* e) {
  if (textBox_ && watched == textBox_->viewport() && e->type() == QEvent::MouseButtonPress)
    emit textPageClicked();
  return QFrame::eventFilter(watched, e);
}

QWidget* TFormView::buildRow(const std::vector<Token>& tokens, bool right) {
  auto* box = new QWidget(this);
  auto* lines = new QVBoxLayout(box);
  lines->setContentsMargins(0, 0, 0, 0);
  QHBoxLayout* line = nullptr;
  for (const Token& t : tokens) {
    if (t.kind == Token::Kind::Break) {
      line = nullptr;
      continue;
    }
    if (!line) {
      line = new QHBoxLayout;
      line->setSpacing(10);
      line->addStretch();
      lines->addLayout(line);
    }
    line->addWidget(buildToken(t, right, box), 0, Qt::AlignVCenter);
  }
  for (int i = 0; i < lines->count(); ++i)
    if (auto* l = qobject_cast<QHBoxLayout*>(lines->itemAt(i)->layout())) l->addStretch();
  return box;
}

QWidget* TFormView::buildGrid(const std::vector<GridCell>& cells, bool right) {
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
    cols = std::max(cols, c.col + c.colSpan);
  }
  for (int i = 0; i < cols && form_.cellWidth > 0; ++i) {
    grid->setColumnMinimumWidth(i, form_.cellWidth);
    grid->setColumnStretch(i, 1);
  }
  if (form_.cellWidth > 0) box->setFixedWidth(cols * form_.cellWidth);
  return box;
}

QWidget* TFormView::buildToken(const Token& t, bool right, QWidget* parent) {
  switch (t.kind) {
    case Token::Kind::Slot: {
      const SlotDef& def = form_.answerSlots.at(static_cast<size_t>(t.slot));
      if (def.input == Input::Symbol) {
        auto* l = new TSlotLabel(QStringLiteral("?"), parent);
        l->setObjectName(Q(def.name));
        l->setAccessibleName(QStringLiteral("比较符号空格"));
        connect(l, &TSlotLabel::clicked, this, [this, l, menu = Q(def.menu)] { emit symbolRequested(l, menu); });
        symbolSlots_.push_back(l);
        named_[def.name] = l;
        hideable_[def.name] = l;
        return l;
      }
      auto* s = new TNumberSlot(def, parent);
      numberSlots_.push_back(s);
      named_[def.name] = s->label();
      hideable_[def.name] = s;
      return s;
    }
    case Token::Kind::Fraction: {
      auto* w = new QWidget(parent);
      auto* v = new QVBoxLayout(w);
      v->setContentsMargins(0, 0, 0, 0);
      v->setSpacing(2);
      auto* bar = new QFrame(w);
      bar->setFrameShape(QFrame::HLine);
      bar->setProperty("role", "bar");
      if (t.sub.size() == 2) {
        v->addWidget(buildToken(t.sub[0], right, w), 0, Qt::AlignHCenter);
        v->addWidget(bar);
        v->addWidget(buildToken(t.sub[1], right, w), 0, Qt::AlignHCenter);
      }
      return w;
    }
    case Token::Kind::Figure: {
      auto* f = new TFigureView(t.text, parent);
      figures_.push_back(f);
      return f;
    }
    case Token::Kind::Text:
    case Token::Kind::Break: break;
  }
  auto* l = new QLabel(Q(t.text), parent);
  l->setAlignment(Qt::AlignCenter);
  bool sign = !t.text.empty();
  l->setProperty("role", right ? "right" : sign ? "sign" : "number");
  if (!t.name.empty()) {
    l->setObjectName(Q(t.name));
    labels_[t.name] = l;
    hideable_[t.name] = l;
  }
  return l;
}

void TFormView::applyTexts(const Instance& inst, bool right) {
  for (const auto& [name, text] : inst.text)
    if (auto it = labels_.find(name); it != labels_.end()) it->second->setText(Q(text));
  for (const auto& [name, w] : hideable_) {
    bool isRight = rightBox_ && rightBox_->isAncestorOf(w);
    if (isRight == right) w->setHidden(inst.hidden.count(name) > 0);
  }
  for (TFigureView* f : figures_)
    if (!rightBox_ || rightBox_->isAncestorOf(f) == right) f->setInstance(inst);
  for (TColumnFormView* c : columns_)
    if (c->isRightCopy() == right) c->apply(inst);
}

void TFormView::showTexts(const Instance& inst) { applyTexts(inst, false); }

void TFormView::showInstance(const Instance& inst) {
  closeEditors();
  if (textBox_) {
    for (const Token& t : form_.tokens)
      if (auto it = inst.text.find(t.name); it != inst.text.end()) textBox_->setPlainText(Q(it->second));
    return;
  }
  applyTexts(inst, false);
  for (TNumberSlot* s : numberSlots_) s->label()->setText(QStringLiteral("?"));
  for (TSlotLabel* s : symbolSlots_) s->setText(QStringLiteral("?"));
  for (TColumnFormView* c : columns_)
    if (!c->isRightCopy()) c->reset();
  for (QLabel* p : pictures_) {
    p->clear();
    p->setAccessibleName(QString());
  }
  rightBox_->hide();
}

Entry TFormView::entry() const {
  Entry e;
  for (const SlotDef& s : form_.answerSlots)
    if (auto it = named_.find(s.name); it != named_.end())
      if (auto* l = qobject_cast<QLabel*>(it->second)) e.text[s.name] = l->text().toStdString();
  for (TColumnFormView* c : columns_)
    if (!c->isRightCopy()) c->readEntry(e);
  return e;
}

void TFormView::setEntry(const Entry& entry) {
  for (const auto& [name, text] : entry.text)
    if (auto it = named_.find(name); it != named_.end())
      if (auto* l = qobject_cast<QLabel*>(it->second)) l->setText(Q(text));
  for (TColumnFormView* c : columns_)
    if (!c->isRightCopy()) c->writeEntry(entry);
}

void TFormView::closeEditors() {
  for (TNumberSlot* s : numberSlots_) s->closeEditor();
  for (TColumnFormView* c : columns_) c->closeEditors();
}

void TFormView::showVerdict(const Verdict& v, const QPixmap& right, const QPixmap& wrong) {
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

bool TFormView::rightShown() const { return rightBox_ && rightBox_->isVisibleTo(this); }

}  // namespace lumadi::practice
