/*
 * Builds the preferences dialog. A table of colour buttons, each tied to a TGamePrefs member
 * pointer, edits the dialog's working copy through the replaceable colour chooser and repaints a
 * preview that draws straight from that copy. The preview paints a fixed sample of twelve digits,
 * each in one colour kind, with a smaller look on the shared board painter. The auto-start check
 * box writes into the same copy, and "确定" or "取消" ends the dialog, leaving the caller to read
 * prefs() after acceptance.
 */
#include "UntShuDuPrefs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ShuDuBoardPainter.h"

using namespace lumadi::sudoku;

namespace {

struct ColourButton {
  const char* name;
  const char* text;
  StoredColour TGamePrefs::*field;
  // A hidden button still has its colour drawn in the preview; only the hint colour's button is
  // hidden.
  bool shown = true;
};
const ColourButton kColourButtons[] = {
    {"btnWaiBeiJingSe", "外框背景色", &TGamePrefs::outside},
    {"btnGridBeiJingSe", "网格背景色", &TGamePrefs::gridBackground},
    {"btnZhuYaoWangGeYanSe", "主网格线颜色", &TGamePrefs::mainLines},
    {"btnNeiBuXianTiaoYanSe", "内部网格线颜色", &TGamePrefs::innerLines},
    {"btnSystemXieNumYanSe", "系统数字颜色", &TGamePrefs::givenDigits},
    {"btnYongHuXieNumYanSe", "填写颜色数据", &TGamePrefs::pupilDigits},
    {"btnYongHuXieNumCuoWuYanSe", "错误颜色", &TGamePrefs::wrongDigits},
    {"btnTiShiNumYanSe", "提示", &TGamePrefs::hintDigits, false},
};

// The sample of the preview: which cells hold a digit, and whose it is.
enum class Sample { Given, Pupil, Wrong, Hint };
struct SampleDigit {
  int col, row, digit;
  Sample kind;
};
// Digits here are 1..9 and are stored as 0..8 when drawn; no cell appears twice.
constexpr SampleDigit kSample[] = {
    {0, 0, 5, Sample::Given}, {4, 0, 7, Sample::Given}, {1, 1, 9, Sample::Pupil}, {3, 2, 1, Sample::Pupil},
    {6, 1, 3, Sample::Wrong}, {8, 3, 2, Sample::Given}, {2, 4, 8, Sample::Hint},  {5, 5, 4, Sample::Pupil},
    {7, 6, 6, Sample::Given}, {0, 7, 2, Sample::Wrong}, {4, 8, 1, Sample::Hint},  {8, 8, 9, Sample::Given},
};

// The surrounding colour as a 216 × 216 square with a 200 × 200 board in front.
class Preview : public QWidget {
 public:
  explicit Preview(const TGamePrefs& prefs, QWidget* parent) : QWidget(parent), prefs_(prefs) {
    setObjectName("imgPreview");
    setFixedSize(216, 216);
    setAccessibleName("预览");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), FromStored(prefs_.outside));
    // An 8-pixel margin on each side frames the 200-pixel board inside the 216-pixel square.
    p.translate(8, 8);
    BoardLook look;
    look.cell = 200.0 / kSize;
    look.innerWidth = 1;
    look.mainWidth = 3;
    look.mainOffset = 0;
    look.inset = 1;
    look.pointSize = 9;
    look.background = FromStored(prefs_.gridBackground);
    look.mainLines = FromStored(prefs_.mainLines);
    look.innerLines = FromStored(prefs_.innerLines);
    Grid digits = EmptyGrid();
    // Cells outside the sample keep the first kind, Given, but hold no digit, so nothing is drawn
    // for them.
    std::array<Sample, kCells> kinds{};
    for (const SampleDigit& s : kSample) {
      digits[CellAt(s.col, s.row)] = static_cast<std::uint8_t>(s.digit - 1);
      kinds[CellAt(s.col, s.row)] = s.kind;
    }
    PaintBoard(p, look, digits, [&](int cell) {
      switch (kinds[cell]) {
        case Sample::Given: return FromStored(prefs_.givenDigits);
        case Sample::Pupil: return FromStored(prefs_.pupilDigits);
        case Sample::Wrong: return FromStored(prefs_.wrongDigits);
        case Sample::Hint: break;
      }
      // Reached only by Hint, since every other case returns inside the switch.
      return FromStored(prefs_.hintDigits);
    });
  }

 private:
  // Refers to the dialog's working copy, so each repaint shows the latest choice.
  const TGamePrefs& prefs_;
};

}  // namespace

TfrmPrefs::TfrmPrefs(const TGamePrefs& prefs, QWidget* parent) : QDialog(parent), prefs_(prefs) {
  setObjectName("frmPrefs");
  setWindowTitle("游戏设置");
  chooseColour = [this](const QColor& initial, const QString& title) {
    return QColorDialog::getColor(initial, this, title);
  };

  // Passes the member prefs_, not the argument, so the preview follows the edits.
  auto* preview = new Preview(prefs_, this);
  auto* buttons = new QVBoxLayout;
  for (const ColourButton& c : kColourButtons) {
    auto* b = new QPushButton(c.text, this);
    b->setObjectName(c.name);
    b->setVisible(c.shown);
    buttons->addWidget(b);
    // c is copied into the lambda, so each button keeps its own member pointer and title.
    connect(b, &QPushButton::clicked, this, [this, c, preview] {
      const QColor chosen = chooseColour(FromStored(prefs_.*c.field), QString::fromUtf8(c.text));
      // An invalid colour means the chooser was cancelled; the working copy stays as it was.
      if (!chosen.isValid()) return;
      prefs_.*c.field = ToStored(chosen);
      preview->update();
    });
  }
  buttons->addStretch();

  chkAutoStart_ = new QCheckBox("每次启动时，自动生成产生一题", this);
  chkAutoStart_->setObjectName("chkAutoStart");
  chkAutoStart_->setChecked(prefs_.autoStart);
  // Writes into the working copy at once, just like the colour buttons.
  connect(chkAutoStart_, &QCheckBox::toggled, this, [this](bool on) { prefs_.autoStart = on; });

  auto* ok = new QPushButton("确定", this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("取消", this);
  cancel->setObjectName("btnCancel");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(preview, 0, Qt::AlignTop);
  top->addLayout(buttons);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(chkAutoStart_);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
