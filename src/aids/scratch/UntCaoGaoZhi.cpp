/*
 * The scratch-paper frame: a tabbed settings strip above a paint box and four bottom buttons.
 * Strokes and eraser squares draw straight into sheet_ and mark their tiles in changed_. On mouse
 * release, TakeSnapshot compares sheet_ with committed_ (the pixels of the current snapshot) over
 * just those tiles and files the PixelDelta in deltas_ at the slot SnapshotHistory gives. Undo and
 * redo apply one stored delta to committed_ and copy it onto the sheet. InitFrame must run before
 * drawing, because the images are null until then.
 */
#include "UntCaoGaoZhi.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "ColourButton.h"
#include "GifEncoder.h"
#include "IniFile.h"
#include "UntIniLanguage.h"

using lumadi::scratch::BackgroundStyle;
using lumadi::scratch::PixelDelta;
using lumadi::scratch::SnapshotHistory;

// The paint box: shows the sheet and hands the mouse to the frame.
class TScratchPaintBox : public QWidget {
 public:
  // The box can be opaque because paintSheet covers every pixel of the area it is asked to paint,
  // filling anything past the sheet with the background colour.
  explicit TScratchPaintBox(TframeCaoGaoZhi* frame) : frame_(frame) {
    setObjectName("pbCaoGaoZhi");
    setAccessibleName(QStringLiteral("草稿纸画板"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(40, 40);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    frame_->paintSheet(p, event->rect());
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Only the left button starts and ends a stroke. Moves are passed on whatever the button, and
    // the frame acts on them only while a left press is held.
    if (e->button() == Qt::LeftButton) frame_->mouseDown(e->position());
  }
  void mouseMoveEvent(QMouseEvent* e) override { frame_->mouseMove(e->position()); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) frame_->mouseUp();
  }

 private:
  TframeCaoGaoZhi* frame_;
};

namespace {

QRect toQRect(const lumadi::scratch::Rect& r) { return QRect(r.x, r.y, r.w, r.h); }
lumadi::scratch::Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The sheet images are Format_RGB32, four bytes a pixel, so the stride in pixels is bytesPerLine /
// 4.
lumadi::scratch::PixelView pixels(const QImage& image) {
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}
lumadi::scratch::MutablePixelView pixels(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4};
}

// Same-sized images: copy without reallocating, so the sheet keeps its memory.
void copyPixels(const QImage& from, QImage& to) {
  // Any difference in size or format falls back to a deep copy.
  if (from.size() != to.size() || from.format() != to.format()) {
    to = from.copy();
    return;
  }
  // The same size and format give the same bytesPerLine, so one block copy also moves the row
  // padding.
  std::memcpy(to.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
}

// The picture of a background file, or a null image when it cannot be
// decoded or would need more memory than Qt's allocation limit allows.
QImage readPicture(const QString& file) {
  QImageReader reader(file);
  // Applies the file's orientation metadata, so a rotated photo is shown upright.
  reader.setAutoTransform(true);
  if (!reader.canRead()) return {};
  return reader.read();
}

QSize largestScreen() {
  QSize size(1024, 768);
  // Starts at 1024 × 768 and grows to the widest and tallest of all screens, which may be two
  // different screens.
  for (const QScreen* s : QGuiApplication::screens()) size = size.expandedTo(s->size());
  return size;
}

QLabel* caption(const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromUtf8(text));
  label->setBuddy(buddy);
  return label;
}

QPushButton* bottomButton(const char* name, const char* text) {
  auto* b = new QPushButton(QString::fromUtf8(text));
  b->setObjectName(name);
  b->setAccessibleName(b->text());
  b->setMinimumWidth(44);  // four fit the narrow right-hand panel
  return b;
}

QString languageText(const char* key) {
  return QString::fromStdString(lumadi::LangText("frameCaoGaoZhi", key));
}

}  // namespace

TframeCaoGaoZhi::TframeCaoGaoZhi(QWidget* parent) : QWidget(parent) {
  setObjectName("frameCaoGaoZhi1");
  // The default source gives the arrow for every code until the host supplies its own pictures.
  cursorSource_ = [](int) { return QCursor(Qt::ArrowCursor); };
  buildControls();
}

TframeCaoGaoZhi::~TframeCaoGaoZhi() = default;

QWidget* TframeCaoGaoZhi::paintBox() const { return pbCaoGaoZhi; }

void TframeCaoGaoZhi::setCursorSource(CursorSource source) {
  // An empty function is ignored, and the current source is kept.
  if (!source) return;
  cursorSource_ = std::move(source);
  // The eraser buttons show the cursor pictures when there are any.
  for (int tag = 1; tag <= 3; ++tag) {
    QAbstractButton* b = eraserButtons_->button(tag);
    // Button tag t stands for eraser size code t + 1, the same code updateCursor passes, so each
    // button shows the cursor of its own eraser.
    const QPixmap picture = cursorSource_(tag + 1).pixmap();
    if (picture.isNull()) continue;
    b->setIcon(QIcon(picture));
    static_cast<QToolButton*>(b)->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  updateCursor();
}

// ------------------------------------------------------------------ form

void TframeCaoGaoZhi::buildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  pcCaoGaoZhiSet = new QTabWidget;
  pcCaoGaoZhiSet->setObjectName("pcCaoGaoZhiSet");
  pcCaoGaoZhiSet->setAccessibleName(QStringLiteral("草稿纸设置"));
  pcCaoGaoZhiSet->setTabPosition(QTabWidget::South);
  pcCaoGaoZhiSet->setUsesScrollButtons(true);
  pcCaoGaoZhiSet->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  pcCaoGaoZhiSet->addTab(buildModeTab(), QStringLiteral("模式选择"));
  pcCaoGaoZhiSet->addTab(buildPenTab(), QStringLiteral("画笔设置"));
  pcCaoGaoZhiSet->addTab(buildEraserTab(), QStringLiteral("板擦设置"));
  pcCaoGaoZhiSet->addTab(buildBackgroundTab(), QStringLiteral("背景"));
  layout->addWidget(pcCaoGaoZhiSet);

  pbCaoGaoZhi = new TScratchPaintBox(this);
  // The paint box takes all spare height, while the tab strip keeps to its own height through its
  // Maximum size policy.
  layout->addWidget(pbCaoGaoZhi, 1);
  layout->addWidget(buildBottomBar());
}

QWidget* TframeCaoGaoZhi::buildModeTab() {
  auto* tab = new QWidget;
  tab->setObjectName("tabMoShiXuanZe");
  auto* row = new QHBoxLayout(tab);
  rbHuiZhi = new QRadioButton(QStringLiteral("绘制"));
  rbHuiZhi->setObjectName("rbHuiZhi");
  rbHuiZhi->setChecked(true);
  rbBanCa = new QRadioButton(QStringLiteral("板擦"));
  rbBanCa->setObjectName("rbBanCa");
  connect(rbHuiZhi, &QRadioButton::clicked, this, &TframeCaoGaoZhi::rbHuiZhiClick);
  connect(rbBanCa, &QRadioButton::clicked, this, &TframeCaoGaoZhi::rbBanCaClick);
  row->addWidget(rbHuiZhi);
  row->addWidget(rbBanCa);
  row->addStretch(1);
  return tab;
}

QWidget* TframeCaoGaoZhi::buildPenTab() {
  auto* tab = new QWidget;
  tab->setObjectName("tabHuaBiSheZhi");
  auto* row = new QHBoxLayout(tab);
  btnHuaBiYanSe = new TColourButton(penColour_);
  btnHuaBiYanSe->setObjectName("btnHuaBiYanSe");
  btnHuaBiYanSe->setAccessibleName(QStringLiteral("颜色"));
  connect(btnHuaBiYanSe, &TColourButton::colourChanged, this, &TframeCaoGaoZhi::setPenColour);
  edtBiKuan = new QSpinBox;
  edtBiKuan->setObjectName("edtBiKuan");
  edtBiKuan->setAccessibleName(QStringLiteral("笔宽"));
  edtBiKuan->setRange(1, 20);
  edtBiKuan->setValue(penWidth_);
  // The spin box and setPenWidth feed each other. setPenWidth writes back only a value that
  // differs, so the exchange stops.
  connect(edtBiKuan, &QSpinBox::valueChanged, this, &TframeCaoGaoZhi::setPenWidth);
  row->addWidget(caption("颜色：", btnHuaBiYanSe));
  row->addWidget(btnHuaBiYanSe);
  row->addSpacing(8);
  row->addWidget(caption("笔宽：", edtBiKuan));
  row->addWidget(edtBiKuan);
  row->addStretch(1);
  return tab;
}

QWidget* TframeCaoGaoZhi::buildEraserTab() {
  auto* tab = new QWidget;
  tab->setObjectName("tabBanCaSheZhi");
  auto* outer = new QVBoxLayout(tab);
  outer->setContentsMargins(4, 2, 4, 2);
  auto* group = new QGroupBox(QStringLiteral("板擦类型选择"));
  group->setObjectName("grpBanCaLeiXing");
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(4, 2, 4, 2);
  eraserButtons_ = new QButtonGroup(this);
  eraserButtons_->setExclusive(true);
  const struct {
    const char* name;
    const char* text;
    const char* tip;
  } erasers[] = {{"btnBanCa1", "小", "小板擦"}, {"btnBanCa2", "中", "中板擦"}, {"btnBanCa3", "大", "大板擦"}};
  for (int tag = 1; tag <= 3; ++tag) {
    auto* b = new QToolButton;
    b->setObjectName(erasers[tag - 1].name);
    b->setText(QString::fromUtf8(erasers[tag - 1].text));
    b->setToolTip(QString::fromUtf8(erasers[tag - 1].tip));
    b->setAccessibleName(b->toolTip());
    // Tag, group id and Tag property are all 1..3 here. The clear button uses 4 and sits outside
    // the group, so it is never checked.
    b->setProperty("Tag", tag);
    b->setCheckable(true);
    b->setFixedSize(34, 34);
    b->setIconSize(QSize(28, 28));
    eraserButtons_->addButton(b, tag);
    row->addWidget(b);
  }
  // The middle eraser is size code 3, the same code InitFrame sets in eraserSizeCode_.
  eraserButtons_->button(2)->setChecked(true);
  connect(eraserButtons_, &QButtonGroup::idClicked, this, &TframeCaoGaoZhi::btnBanCaClick);

  auto* clear = new QToolButton;
  clear->setObjectName("btnBanCa4");
  clear->setProperty("Tag", 4);
  clear->setText(QStringLiteral("全部擦除"));
  clear->setAccessibleName(clear->text());
  clear->setFixedHeight(34);
  connect(clear, &QToolButton::clicked, this, [this] { btnBanCaClick(4); });
  row->addSpacing(6);
  row->addWidget(clear);
  row->addStretch(1);
  outer->addWidget(group);
  return tab;
}

QWidget* TframeCaoGaoZhi::buildBackgroundTab() {
  auto* tab = new QWidget;
  tab->setObjectName("tabBeiJing");
  auto* outer = new QVBoxLayout(tab);
  outer->setContentsMargins(4, 2, 4, 2);
  outer->setSpacing(2);
  auto* row = new QHBoxLayout;
  btnBeiJingYanSe = new TColourButton(backgroundColour_);
  btnBeiJingYanSe->setObjectName("btnBeiJingYanSe");
  btnBeiJingYanSe->setAccessibleName(QStringLiteral("背景颜色"));
  connect(btnBeiJingYanSe, &TColourButton::colourChanged, this, &TframeCaoGaoZhi::setBackgroundColour);
  imgBeiJingTu = new QToolButton;
  imgBeiJingTu->setObjectName("imgBeiJingTu");
  imgBeiJingTu->setAccessibleName(QStringLiteral("背景图"));
  imgBeiJingTu->setToolTip(QStringLiteral("选择背景图片"));
  imgBeiJingTu->setFixedSize(28, 28);
  imgBeiJingTu->setIconSize(QSize(26, 26));
  connect(imgBeiJingTu, &QToolButton::clicked, this, &TframeCaoGaoZhi::imgBeiJingTuClick);
  row->addWidget(caption("背景颜色：", btnBeiJingYanSe));
  row->addWidget(btnBeiJingYanSe);
  row->addSpacing(8);
  row->addWidget(caption("背景图：", imgBeiJingTu));
  row->addWidget(imgBeiJingTu);
  row->addStretch(1);
  outer->addLayout(row);

  auto* group = new QGroupBox(QStringLiteral("样式"));
  group->setObjectName("grpYangShi");
  auto* styles = new QHBoxLayout(group);
  styles->setContentsMargins(4, 0, 4, 0);
  styleButtons_ = new QButtonGroup(this);
  const struct {
    const char* name;
    const char* text;
    BackgroundStyle style;
  } choices[] = {{"rbJuZhong", "居中", BackgroundStyle::Centre},
                 {"rbPingPu", "平铺", BackgroundStyle::Tile},
                 {"rbLaShen", "拉伸", BackgroundStyle::Stretch}};
  for (const auto& c : choices) {
    auto* rb = new QRadioButton(QString::fromUtf8(c.text));
    rb->setObjectName(c.name);
    // Button ids are the BackgroundStyle values. None has no button, so setBackgroundStyle(None)
    // finds nothing to check.
    styleButtons_->addButton(rb, static_cast<int>(c.style));
    styles->addWidget(rb);
  }
  styles->addStretch(1);
  connect(styleButtons_, &QButtonGroup::idClicked, this,
          [this](int id) { setBackgroundStyle(static_cast<BackgroundStyle>(id)); });
  outer->addWidget(group);
  return tab;
}

QWidget* TframeCaoGaoZhi::buildBottomBar() {
  auto* bar = new QWidget;
  bar->setObjectName("pnlCaoGaoZhiBottom");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 0, 2, 2);
  row->setSpacing(4);
  btnCheXiao = bottomButton("btnCheXiao", "撤销");
  btnHuiFu = bottomButton("btnHuiFu", "恢复");
  btnQingChu = bottomButton("btnQingChu", "清除");
  btnBaoCun = bottomButton("btnBaoCun", "保存");
  // Undo and redo start disabled, and updateHistoryButtons keeps them in step with the history
  // afterwards.
  btnCheXiao->setEnabled(false);
  btnHuiFu->setEnabled(false);
  connect(btnCheXiao, &QPushButton::clicked, this, &TframeCaoGaoZhi::btnCheXiaoClick);
  connect(btnHuiFu, &QPushButton::clicked, this, &TframeCaoGaoZhi::btnHuiFuClick);
  connect(btnQingChu, &QPushButton::clicked, this, &TframeCaoGaoZhi::btnQingChuClick);
  connect(btnBaoCun, &QPushButton::clicked, this, &TframeCaoGaoZhi::btnBaoCunClick);
  for (auto* b : {btnCheXiao, btnHuiFu, btnQingChu, btnBaoCun}) row->addWidget(b);
  return bar;
}

// ------------------------------------------------------------ life cycle

void TframeCaoGaoZhi::InitFrame(QSize sheetSize) {
  erasing_ = false;
  rbHuiZhi->setChecked(true);
  pictureFile_.clear();
  // A null or empty size falls back to the largest screen size.
  const QSize size = sheetSize.isValid() && !sheetSize.isEmpty() ? sheetSize : largestScreen();
  // Both images are RGB32, which pixels() and copyPixels rely on.
  background_ = QImage(size, QImage::Format_RGB32);
  sheet_ = QImage(size, QImage::Format_RGB32);
  // committed_ is left null, so the first TakeSnapshot copies the sheet into it.
  committed_ = QImage();
  for (auto& d : deltas_) d = PixelDelta();
  history_.reset();
  // changed_ gets the sheet's size, which PixelDelta::between requires before it compares
  // anything.
  changed_ = lumadi::scratch::ChangedTiles(size.width(), size.height());
  setPenWidth(2);
  // 0xFF000000 is opaque black in QRgb's ARGB order.
  setPenColour(QColor(0xFF000000u));
  eraserSizeCode_ = 3;
  eraserButtons_->button(2)->setChecked(true);
  updateCursor();
  // The blank sheet is the background, so painting it before the first
  // snapshot gives that snapshot the same pixels and spares the first stroke
  // a comparison of the whole sheet.
  PaintBackground();
  TakeSnapshot();
}

void TframeCaoGaoZhi::DoneFrame() {
  // Releases the images' memory. Until the next InitFrame the mouse, background and snapshot code
  // do nothing, because the images are null.
  background_ = sheet_ = committed_ = QImage();
  changed_ = {};
  for (auto& d : deltas_) d = PixelDelta();
  history_.reset();
  updateHistoryButtons();
}

// ------------------------------------------------------------ the controls

void TframeCaoGaoZhi::rbHuiZhiClick() {
  erasing_ = false;
  rbHuiZhi->setChecked(true);
  updateCursor();
}

void TframeCaoGaoZhi::rbBanCaClick() {
  erasing_ = true;
  rbBanCa->setChecked(true);
  updateCursor();
}

void TframeCaoGaoZhi::btnBanCaClick(int tag) {
  // Tag 4, the clear button, clears the sheet just like 清除 and leaves the eraser size and mode
  // alone.
  if (tag == 4) {
    btnQingChuClick();
    return;
  }
  if (tag < 1 || tag > 3) return;
  // Tags 1..3 become size codes 2..4, the codes EraserSide and the cursor source take. Choosing a
  // size also switches to erasing mode.
  eraserSizeCode_ = tag + 1;
  eraserButtons_->button(tag)->setChecked(true);
  rbBanCaClick();
}

void TframeCaoGaoZhi::setPenColour(QColor colour) {
  // The alpha is forced to 255, so a stroke's colour is always opaque.
  colour.setAlpha(255);
  penColour_ = colour;
  btnHuaBiYanSe->setColour(colour);
}

void TframeCaoGaoZhi::setPenWidth(int width) {
  penWidth_ = std::clamp(width, 1, 20);
  if (edtBiKuan->value() != penWidth_) edtBiKuan->setValue(penWidth_);
}

void TframeCaoGaoZhi::setBackgroundColour(QColor colour) {
  backgroundColour_ = colour;
  btnBeiJingYanSe->setColour(colour);
  // Repainting resets the whole sheet to the background. The result becomes a snapshot only at the
  // next TakeSnapshot, and an undo or redo before then replaces the sheet with a stored snapshot.
  PaintBackground();
}

void TframeCaoGaoZhi::setBackgroundStyle(BackgroundStyle style) {
  style_ = style;
  if (QAbstractButton* b = styleButtons_->button(static_cast<int>(style))) b->setChecked(true);
  PaintBackground();
}

void TframeCaoGaoZhi::setBackgroundPicture(const QString& file) {
  pictureFile_ = file;
  // An unreadable file is still stored in pictureFile_, with a blank thumbnail, and
  // PaintBackground then fills only the colour.
  const QImage picture = readPicture(file);
  QPixmap thumb(imgBeiJingTu->iconSize());
  thumb.fill(Qt::transparent);
  if (!picture.isNull()) {
    QPainter p(&thumb);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(thumb.rect(), picture);
  }
  imgBeiJingTu->setIcon(QIcon(thumb));
  PaintBackground();
}

void TframeCaoGaoZhi::imgBeiJingTuClick() {
  const QString file = choosePictureFile();
  if (!file.isEmpty()) setBackgroundPicture(file);
}

void TframeCaoGaoZhi::btnQingChuClick() {
  // Clearing repaints the background and records it as a snapshot, so it can be undone.
  PaintBackground();
  TakeSnapshot();
}

void TframeCaoGaoZhi::btnCheXiaoClick() {
  if (!history_.canUndo()) return;
  // deltas_[k] turns snapshot k−1 into k and back again. Undoing from index k applies deltas_[k]
  // to committed_, which then holds snapshot k−1.
  const int from = history_.index();
  history_.undo();
  deltas_[static_cast<size_t>(from)].applyTo(pixels(committed_));
  showSnapshot();
}

void TframeCaoGaoZhi::btnHuiFuClick() {
  if (!history_.canRedo()) return;
  // Redoing to index k applies deltas_[k] again, taking committed_ from snapshot k−1 to k.
  const int to = history_.redo();
  deltas_[static_cast<size_t>(to)].applyTo(pixels(committed_));
  showSnapshot();
}

void TframeCaoGaoZhi::btnBaoCunClick() {
  int filterIndex = 1;
  const QString typed = chooseSaveFile(filterIndex);
  if (typed.isEmpty()) return;
  // The type's extension is added before the existence check, so the overwrite question is about
  // the file that will really be written.
  const QString fileName =
      QString::fromStdString(lumadi::scratch::SaveFileName(typed.toStdString(), filterIndex));
  if (QFileInfo::exists(fileName) && !confirmOverwrite(fileName)) return;
  // Only a failed save reaches the warning; cancelling either dialog returns silently.
  if (SaveSheet(fileName, filterIndex)) return;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("系统提示"), languageText("BaoCunShiBai"), QMessageBox::NoButton,
                  this);
  box.setObjectName("msgBaoCunShiBai");
  box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
  box.exec();
}

// ------------------------------------------------------------------ dialogs

QString TframeCaoGaoZhi::chooseSaveFile(int& filterIndex) {
  QFileDialog dialog(this, QStringLiteral("保存草稿"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // asked after the type's extension is added
  dialog.setViewMode(QFileDialog::List);
  QStringList filters;
  for (const auto& type : lumadi::scratch::SaveTypes()) filters << QString::fromUtf8(type.filter);
  dialog.setNameFilters(filters);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("保存在："));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("保存类型："));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("保存"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // If the chosen filter is not in the list, indexOf gives −1, filterIndex becomes 0, and
  // SaveTypeAt falls back to PNG.
  filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return dialog.selectedFiles().first();
}

QString TframeCaoGaoZhi::choosePictureFile() {
  QFileDialog dialog(this, QStringLiteral("选择背景图"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setViewMode(QFileDialog::List);
  dialog.setNameFilter(QStringLiteral("图像文件 (*.png *.jpg *.bmp *.gif)"));
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围："));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型："));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("打开"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

bool TframeCaoGaoZhi::confirmOverwrite(const QString& fileName) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("系统提示"),
                  QStringLiteral("“%1”已存在，要替换它吗？").arg(QFileInfo(fileName).fileName()), QMessageBox::NoButton,
                  this);
  box.setObjectName("msgFuGai");
  QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
  // 否 is the default button, and only a click on 是 returns true.
  box.setDefaultButton(box.addButton(QStringLiteral("否"), QMessageBox::NoRole));
  box.exec();
  return box.clickedButton() == yes;
}

// -------------------------------------------------------------- the mouse

void TframeCaoGaoZhi::mouseDown(QPointF at) {
  // Coordinates are cut to float precision here and in mouseMove, so last_ matches the float Point
  // that EraseAlong later receives.
  last_ = QPointF(static_cast<float>(at.x()), static_cast<float>(at.y()));
  buttonHeld_ = true;
}

void TframeCaoGaoZhi::mouseMove(QPointF at) {
  // Moves without a held left button, or before InitFrame, do nothing.
  if (!buttonHeld_ || sheet_.isNull()) return;
  at = QPointF(static_cast<float>(at.x()), static_cast<float>(at.y()));
  if (erasing_) EraseAlong(at);
  else drawTo(at);
  // last_ moves on after each segment, so the next move draws or erases from this point.
  last_ = at;
}

void TframeCaoGaoZhi::mouseUp() {
  if (!buttonHeld_) return;
  buttonHeld_ = false;
  // Each completed stroke becomes one snapshot, however many moves it took.
  TakeSnapshot();
}

void TframeCaoGaoZhi::drawTo(QPointF at) {
  QPainter p(&sheet_);
  p.setRenderHints(QPainter::Antialiasing);
  p.setPen(QPen(penColour_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(last_, at);
  p.end();
  // The margin covers half the pen width for the round caps, plus antialiased edge pixels. A pen
  // of 2 gives 3 pixels on each side.
  const int margin = penWidth_ / 2 + 2;
  markChanged(QRectF(last_, at).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin));
}

void TframeCaoGaoZhi::EraseAlong(QPointF at) {
  const int side = lumadi::scratch::EraserSide(eraserSizeCode_);
  const auto squares = lumadi::scratch::EraseAlong({float(last_.x()), float(last_.y())}, {float(at.x()), float(at.y())},
                                                   side);
  QPainter p(&sheet_);
  // Source mode copies the background's pixels without blending, so erasing restores exactly what
  // PaintBackground drew.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  QRect area;
  for (const auto& s : squares) {
    const QRect square = toQRect(s);
    p.drawImage(square.topLeft(), background_, square);
    area |= square;
  }
  p.end();
  markChanged(area);
}

void TframeCaoGaoZhi::markChanged(const QRect& area) {
  // Clipping here keeps the repaint request on the sheet; changed_.add clips as well.
  const QRect inside = area & sheet_.rect();
  changed_.add(toRect(inside));
  pbCaoGaoZhi->update(inside);
}

// ---------------------------------------------------- background, history

void TframeCaoGaoZhi::PaintBackground() {
  if (background_.isNull()) return;
  background_.fill(backgroundColour_);
  // The picture is read from disk on every repaint, so a file that has since vanished or become
  // unreadable leaves only the colour.
  if (!pictureFile_.isEmpty() && QFileInfo::exists(pictureFile_)) {
    const QImage picture = readPicture(pictureFile_);
    if (!picture.isNull()) {
      // Centre and stretch are measured on the paint box's current size, and tiling on the whole
      // sheet.
      const auto place = lumadi::scratch::PlaceBackground(style_, pbCaoGaoZhi->width(), pbCaoGaoZhi->height(),
                                                          background_.width(), background_.height());
      QPainter p(&background_);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      if (place.tiled) p.fillRect(toQRect(place.rect), QBrush(picture));
      else p.drawImage(toQRect(place.rect), picture);
    }
  }
  copyPixels(background_, sheet_);
  // The whole sheet is marked, so the next snapshot compares every tile.
  changed_.add(toRect(sheet_.rect()));
  pbCaoGaoZhi->update();
}

void TframeCaoGaoZhi::TakeSnapshot() {
  if (sheet_.isNull()) return;
  // The first snapshot after InitFrame copies the sheet, so its delta comes out empty.
  if (committed_.isNull()) committed_ = sheet_.copy();
  // Comparing only the marked tiles is enough, because sheet_ differs from committed_ only in
  // tiles changed_ marks. Every drawing path marks its area, and showSnapshot copies committed_
  // back and clears the marks.
  PixelDelta change = PixelDelta::between(pixels(std::as_const(committed_)), pixels(std::as_const(sheet_)), changed_);
  const SnapshotHistory::Step step = history_.take();
  const auto slot = static_cast<size_t>(step.slot);
  switch (step.store) {
    case SnapshotHistory::Store::Advance:
      // Slot 0 has no earlier snapshot, so deltas_[0] is never filled and never applied.
      if (slot > 0) deltas_[slot] = change;
      break;
    case SnapshotHistory::Store::Replace:
      // Snapshot `slot` changes, so both deltas that touch it change with it.
      if (slot > 0) deltas_[slot].merge(change);
      if (static_cast<int>(slot) < history_.highest()) deltas_[slot + 1].merge(change);
      break;
    case SnapshotHistory::Store::ShiftOut:
      // The oldest snapshot drops out. Each delta k takes the one above it, so deltas_[1] becomes
      // the step from the new slot 0, and the last slot gets the new change.
      for (size_t k = 1; k < slot; ++k) deltas_[k] = std::move(deltas_[k + 1]);
      deltas_[slot] = change;
      break;
  }
  // Applying the change brings committed_ up to the sheet, so it again holds the snapshot at the
  // index, and the marks can be cleared.
  change.applyTo(pixels(committed_));
  changed_.clear();
  updateHistoryButtons();
}

void TframeCaoGaoZhi::showSnapshot() {
  // Restores the state TakeSnapshot relies on: sheet and committed_ equal, with no tiles marked.
  copyPixels(committed_, sheet_);
  changed_.clear();
  pbCaoGaoZhi->update();
  updateHistoryButtons();
}

void TframeCaoGaoZhi::updateHistoryButtons() {
  btnCheXiao->setEnabled(history_.canUndo());
  btnHuiFu->setEnabled(history_.canRedo());
}

void TframeCaoGaoZhi::updateCursor() {
  // Code 1 is the pen; erasing passes the size code 2..4.
  pbCaoGaoZhi->setCursor(cursorSource_(erasing_ ? eraserSizeCode_ : 1));
}

std::size_t TframeCaoGaoZhi::memoryBytes() const {
  std::size_t total = 0;
  // Counts the three images and every stored delta, including the unused slot 0.
  for (const QImage* image : {&background_, &sheet_, &committed_}) total += static_cast<size_t>(image->sizeInBytes());
  for (const auto& d : deltas_) total += d.bytes();
  return total;
}

// ------------------------------------------------------------------ saving

void TframeCaoGaoZhi::paintSheet(QPainter& painter, const QRect& area) const {
  const QRect onSheet = area & sheet_.rect();
  // When the area reaches past the sheet, the whole area is first filled with the background
  // colour and the sheet's part is drawn over it.
  if (onSheet != area) painter.fillRect(area, backgroundColour_);
  if (!onSheet.isEmpty()) painter.drawImage(onSheet.topLeft(), sheet_, onSheet);
}

QImage TframeCaoGaoZhi::savedPicture() const {
  // The saved picture has the paint box's size, not the sheet's. Parts of the sheet beyond the box
  // are left out, and box area beyond the sheet shows the background colour.
  QImage picture(pbCaoGaoZhi->size(), QImage::Format_RGB32);
  if (picture.isNull()) return picture;
  QPainter p(&picture);
  paintSheet(p, picture.rect());
  return picture;
}

bool TframeCaoGaoZhi::SaveSheet(const QString& fileName, int filterIndex) {
  if (fileName.isEmpty()) return false;
  const QImage picture = savedPicture();
  if (picture.isNull()) return false;
  const auto& type = lumadi::scratch::SaveTypeAt(filterIndex);
  std::string bytes;
  // GIF goes through EncodeGif. The other types go through Qt's writer for the first format
  // registered for the MIME type, encoded into memory so the file is written in one piece.
  if (type.mime == "image/gif") {
    auto gif = lumadi::scratch::EncodeGif(pixels(std::as_const(picture)));
    if (!gif) return false;
    bytes = std::move(*gif);
  } else {
    const auto formats = QImageWriter::imageFormatsForMimeType(QByteArray(type.mime.data(), qsizetype(type.mime.size())));
    if (formats.isEmpty()) return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formats.first());
    if (!writer.write(picture)) return false;
    bytes = buffer.data().toStdString();
  }
  // Written beside the target and renamed over it: a failed save leaves no
  // half-written picture and the old file, if any, whole.
  return lumadi::WriteFileAtomically(std::filesystem::path(QFile::encodeName(fileName).toStdString()), bytes);
}
