#pragma once
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "PixelDelta.h"
#include "ScratchModel.h"

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TColourButton;
class TScratchPaintBox;

// The scratch paper: a drawing pad with pen, eraser, background colour or
// picture, ten steps of undo and redo, and saving as a picture file. The
// sheet is as large as the screen; the paint box shows its top-left part.
class TframeCaoGaoZhi : public QWidget {
  Q_OBJECT
 public:
  // The cursor registered under a number: 1 pen, 2..4 small, middle, big eraser.
  using CursorSource = std::function<QCursor(int)>;

  explicit TframeCaoGaoZhi(QWidget* parent = nullptr);
  ~TframeCaoGaoZhi() override;

  void setCursorSource(CursorSource source);
  // Creates the sheets at `sheetSize` (the largest screen when empty), takes
  // the first snapshot of the blank sheet and paints the background.
  void InitFrame(QSize sheetSize = QSize());
  void DoneFrame();

  // The controls' handlers.
  void rbHuiZhiClick();
  void rbBanCaClick();
  void btnBanCaClick(int tag);  // 1..3 choose the eraser, 4 clears the sheet
  void setPenColour(QColor colour);
  void setPenWidth(int width);
  void setBackgroundColour(QColor colour);
  void setBackgroundStyle(lumadi::scratch::BackgroundStyle style);
  void setBackgroundPicture(const QString& file);
  void imgBeiJingTuClick();
  void btnQingChuClick();
  void btnCheXiaoClick();
  void btnHuiFuClick();
  void btnBaoCunClick();
  // Writes the paint box's part of the sheet as type 1..4 (png, jpg, bmp,
  // gif) through a temporary file; false when nothing could be written.
  bool SaveSheet(const QString& fileName, int filterIndex);

  // What tests look at.
  const QImage& sheet() const { return sheet_; }
  const QImage& backgroundImage() const { return background_; }
  const lumadi::scratch::SnapshotHistory& history() const { return history_; }
  QWidget* paintBox() const;
  bool erasing() const { return erasing_; }
  int eraserSizeCode() const { return eraserSizeCode_; }
  QColor penColour() const { return penColour_; }
  int penWidth() const { return penWidth_; }
  // Bytes held by the sheets and the snapshots.
  std::size_t memoryBytes() const;

 protected:
  // The dialogs, replaceable in tests. An empty name means cancelled.
  virtual QString chooseSaveFile(int& filterIndex);
  virtual QString choosePictureFile();
  virtual bool confirmOverwrite(const QString& fileName);

 private:
  friend class TScratchPaintBox;
  void buildControls();
  QWidget* buildModeTab();
  QWidget* buildPenTab();
  QWidget* buildEraserTab();
  QWidget* buildBackgroundTab();
  QWidget* buildBottomBar();

  void mouseDown(QPointF at);
  void mouseMove(QPointF at);
  void mouseUp();
  void drawTo(QPointF at);
  void EraseAlong(QPointF at);
  void PaintBackground();
  void TakeSnapshot();
  void showSnapshot();
  void markChanged(const QRect& area);
  void updateCursor();
  void updateHistoryButtons();
  QImage savedPicture() const;
  void paintSheet(QPainter& painter, const QRect& area) const;

  CursorSource cursorSource_;
  QTabWidget* pcCaoGaoZhiSet = nullptr;
  QRadioButton* rbHuiZhi = nullptr;
  QRadioButton* rbBanCa = nullptr;
  TColourButton* btnHuaBiYanSe = nullptr;
  QSpinBox* edtBiKuan = nullptr;
  QButtonGroup* eraserButtons_ = nullptr;
  TColourButton* btnBeiJingYanSe = nullptr;
  QToolButton* imgBeiJingTu = nullptr;
  QButtonGroup* styleButtons_ = nullptr;
  TScratchPaintBox* pbCaoGaoZhi = nullptr;
  QPushButton* btnCheXiao = nullptr;
  QPushButton* btnHuiFu = nullptr;
  QPushButton* btnQingChu = nullptr;
  QPushButton* btnBaoCun = nullptr;

  QImage background_;  // background colour and picture
  QImage sheet_;       // background plus drawing: what the paint box shows
  QImage committed_;   // the sheet as the snapshot at the current index holds it
  // deltas_[k] turns snapshot k − 1 into snapshot k (k = 1..10).
  std::array<lumadi::scratch::PixelDelta, lumadi::scratch::SnapshotHistory::kSlots> deltas_;
  lumadi::scratch::SnapshotHistory history_;
  lumadi::scratch::ChangedTiles changed_;  // where the sheet may differ from committed_

  QColor penColour_ = QColor(0xFF000000u);
  int penWidth_ = 2;
  bool erasing_ = false;
  int eraserSizeCode_ = 3;
  QPointF last_;
  bool buttonHeld_ = false;
  QColor backgroundColour_ = Qt::white;
  QString pictureFile_;
  lumadi::scratch::BackgroundStyle style_ = lumadi::scratch::BackgroundStyle::None;
};
