/*
 * Exercises the scratch-paper frame through its widgets and public slots. The tests cover drawing
 * with synthetic mouse events, erasing, undo and redo, clearing, background colours, pictures and
 * styles, cursors, and saving to four file types, including failures. TestFrame overrides the
 * three dialog hooks, so file names, the save type and overwrite answers come from fields the test
 * sets. Each test builds a fresh frame over a 640 × 480 sheet, and initTestCase installs the
 * language settings once because the expected labels depend on them. Helpers produce strokes,
 * digit shapes, two-colour pictures and a PNG that holds only a header.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <map>
#include <unistd.h>

#include "ColourButton.h"
#include "IniFile.h"
#include "UntCaoGaoZhi.h"
#include "UntIniLanguage.h"

using lumadi::scratch::BackgroundStyle;

namespace {

// Opaque white as a QRgb, the colour of a fresh sheet.
constexpr QRgb kWhite = 0xFFFFFFFFu;

// The frame with its dialogs answered by the test.
class TestFrame : public TframeCaoGaoZhi {
 public:
  // Returned by chooseSaveFile in place of a dialog. The filter index written back is saveType,
  // where 1 to 4 select PNG, JPEG, BMP and GIF in the save test.
  QString saveAs;
  int saveType = 1;
  QString picture;
  // Counts the calls to confirmOverwrite. The override always answers yes, so the save goes on.
  int overwriteQuestions = 0;

 protected:
  QString chooseSaveFile(int& filterIndex) override {
    filterIndex = saveType;
    return saveAs;
  }
  QString choosePictureFile() override { return picture; }
  bool confirmOverwrite(const QString&) override {
    ++overwriteQuestions;
    return true;
  }
};

void send(QWidget* w, QEvent::Type type, QPointF at) {
  // Press and move events report the left button as held and a release reports none. The button
  // that changed is the left one for press and release and none for moves.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A press, moves through `points`, a release: one stroke (or one eraser pass).
void stroke(TframeCaoGaoZhi& f, std::initializer_list<QPointF> points) {
  // points must not be empty. The first point is the press, the rest are moves, and the last is
  // reused for the release, so a single point gives a press and release in one place.
  auto it = points.begin();
  send(f.paintBox(), QEvent::MouseButtonPress, *it);
  for (++it; it != points.end(); ++it) send(f.paintBox(), QEvent::MouseMove, *it);
  send(f.paintBox(), QEvent::MouseButtonRelease, *(points.end() - 1));
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  // t projects p onto ab and is clamped to 0 to 1. The result is the distance to the nearest point
  // of the segment, not of the infinite line.
  const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

// A picture whose left half is red and right half blue, with a green corner pixel.
QString writePicture(const QTemporaryDir& dir, const char* name, QSize size) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::red);
  // The blue part starts at width / 2 and takes the rest, so an odd width leaves no column
  // uncovered.
  QPainter(&img).fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
  // The green pixel marks the corner where each copy of the picture begins, which the tiling
  // checks rely on.
  img.setPixel(0, 0, qRgb(0, 255, 0));
  const QString file = dir.filePath(name);
  img.save(file);
  return file;
}

quint32 crc32(const QByteArray& bytes) {
  quint32 c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    // Bitwise CRC-32 with the reflected polynomial that PNG chunk checksums use. 0u − (c & 1) is
    // all ones when the low bit is set, which selects the XOR without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// A PNG whose header claims a picture of width × height and holds nothing else.
QByteArray pngHeaderOnly(quint32 width, quint32 height) {
  QByteArray ihdr("IHDR");
  // Width and height go into IHDR big-endian, the byte order PNG uses for integers.
  for (quint32 v : {width, height})
    for (int shift : {24, 16, 8, 0}) ihdr.append(char(v >> shift & 0xFF));
  ihdr.append("\x08\x06\x00\x00\x00", 5);
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  // The length 13 counts only the chunk data: 4 + 4 bytes of size plus the 5 bytes appended after
  // them. The CRC covers the type and the data, so it is computed over ihdr including its name.
  png.append("\x00\x00\x00\x0d", 4).append(ihdr);
  const quint32 crc = crc32(ihdr);
  for (int shift : {24, 16, 8, 0}) png.append(char(crc >> shift & 0xFF));
  // No image data or end chunk follows, so a reader finds only the claimed size.
  return png;
}


// Digits as pen strokes on a unit square, for writing sums with the mouse.
const std::map<QChar, std::vector<std::vector<QPointF>>>& strokeFont() {
  // Each character is a list of polylines in unit coordinates, and '+' needs two of them. write()
  // skips any character missing from the map.
  static const std::map<QChar, std::vector<std::vector<QPointF>>> font = {
      {'1', {{{0.3, 0.2}, {0.55, 0}, {0.55, 1}}}},
      {'2', {{{0, 0.25}, {0.3, 0}, {0.75, 0}, {1, 0.25}, {0.9, 0.5}, {0, 1}, {1, 1}}}},
      {'3', {{{0, 0.05}, {0.95, 0}, {0.4, 0.42}, {0.95, 0.6}, {0.85, 0.95}, {0.4, 1}, {0, 0.88}}}},
      {'4', {{{0.75, 1}, {0.75, 0}, {0, 0.7}, {1, 0.7}}}},
      {'5', {{{0.95, 0}, {0.15, 0}, {0.05, 0.45}, {0.6, 0.38}, {1, 0.65}, {0.7, 1}, {0, 0.92}}}},
      {'7', {{{0, 0}, {1, 0}, {0.35, 1}}}},
      {'8', {{{0.5, 0.48}, {0.1, 0.25}, {0.5, 0}, {0.9, 0.25}, {0.5, 0.48}, {0, 0.75}, {0.5, 1}, {1, 0.75}, {0.5, 0.48}}}},
      {'+', {{{0.5, 0.2}, {0.5, 0.8}}, {{0.2, 0.5}, {0.8, 0.5}}}},
  };
  return font;
}

// Writes `text` with the mouse, each character in a cell of `size` from `origin`.
void write(TframeCaoGaoZhi& f, const QString& text, QPointF origin, QSizeF size) {
  for (int i = 0; i < text.size(); ++i) {
    auto it = strokeFont().find(text[i]);
    if (it == strokeFont().end()) continue;
    for (const auto& line : it->second) {
      // Characters advance by 1.4 cell widths, which leaves a gap between digits.
      const QPointF cell = origin + QPointF(i * size.width() * 1.4, 0);
      send(f.paintBox(), QEvent::MouseButtonPress, cell + QPointF(line[0].x() * size.width(), line[0].y() * size.height()));
      for (size_t k = 1; k < line.size(); ++k)
        for (int step = 1; step <= 4; ++step) {
          // Each segment is sent as four moves at quarter steps, so the frame sees intermediate
          // points rather than one jump.
          const QPointF p = line[k - 1] + (line[k] - line[k - 1]) * (step / 4.0);
          send(f.paintBox(), QEvent::MouseMove, cell + QPointF(p.x() * size.width(), p.y() * size.height()));
        }
      send(f.paintBox(), QEvent::MouseButtonRelease, cell + QPointF(line.back().x() * size.width(), line.back().y() * size.height()));
    }
  }
}

bool sameColour(QRgb a, QRgb b, int tolerance) {
  // Each channel is compared separately within the tolerance, and alpha is ignored.
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

class ScratchViewTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // SetLanguage receives a raw pointer, so the object is kept here until cleanupTestCase clears
  // it.
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

  // A shown frame of a known size over a 640 × 480 sheet.
  std::unique_ptr<TestFrame> frame() {
    auto f = std::make_unique<TestFrame>();
    f->resize(292, 560);
    f->show();
    // The 292 × 560 frame leaves the paint box smaller than the 640 × 480 sheet, which the
    // background and save tests rely on. The wait lets pending layout and paint events run.
    f->InitFrame(QSize(640, 480));
    QTest::qWait(20);
    return f;
  }

 private slots:
  void initTestCase() {
    const auto settings = std::filesystem::path(dir_.path().toStdString()) / "ParamConfig.ini";
    // The settings file must exist before TMyIniLanguage reads it.
    QVERIFY(lumadi::WriteFileAtomically(settings, "[Language]\nLangID=2052\n"));
    language_ = std::make_unique<lumadi::TMyIniLanguage>(settings, LUMADI_SOURCE_DIR "/assets");
    lumadi::SetLanguage(language_.get());
  }
  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  void startsWithEveryControlInPlace() {
    auto f = frame();
    auto* tabs = f->findChild<QTabWidget*>("pcCaoGaoZhiSet");
    QVERIFY(tabs);
    QCOMPARE(tabs->tabPosition(), QTabWidget::South);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    // The four settings pages are expected in this order, with the tabs at the bottom.
    QCOMPARE(titles, QStringList({"模式选择", "画笔设置", "板擦设置", "背景"}));
    QVERIFY(f->findChild<QRadioButton*>("rbHuiZhi")->isChecked());
    QVERIFY(!f->findChild<QRadioButton*>("rbBanCa")->isChecked());
    auto* width = f->findChild<QSpinBox*>("edtBiKuan");
    QCOMPARE(width->value(), 2);
    QCOMPARE(width->minimum(), 1);
    QCOMPARE(width->maximum(), 20);
    QVERIFY(!f->findChild<QToolButton*>("btnBanCa1")->isChecked());
    QVERIFY(f->findChild<QToolButton*>("btnBanCa2")->isChecked());
    QVERIFY(!f->findChild<QToolButton*>("btnBanCa3")->isChecked());
    QVERIFY(f->findChild<QToolButton*>("btnBanCa4"));
    QCOMPARE(f->findChild<QToolButton*>("imgBeiJingTu")->size(), QSize(28, 28));
    for (const char* name : {"rbJuZhong", "rbPingPu", "rbLaShen"}) QVERIFY(!f->findChild<QRadioButton*>(name)->isChecked());
    QVERIFY(!f->findChild<QPushButton*>("btnCheXiao")->isEnabled());
    QVERIFY(!f->findChild<QPushButton*>("btnHuiFu")->isEnabled());
    QVERIFY(f->findChild<QPushButton*>("btnQingChu")->isEnabled());
    QVERIFY(f->findChild<QPushButton*>("btnBaoCun")->isEnabled());
    QCOMPARE(f->penColour(), QColor(0xFF000000u));
    QCOMPARE(f->eraserSizeCode(), 3);
    QCOMPARE(f->sheet().size(), QSize(640, 480));
    QCOMPARE(f->sheet().pixel(10, 10), kWhite);
    // Every button needs a visible text or an accessible name. The object name is printed for any
    // that has neither.
    for (auto* w : f->findChildren<QAbstractButton*>()) QVERIFY2(!w->accessibleName().isEmpty() || !w->text().isEmpty(), qPrintable(w->objectName()));
  }

  // The colour buttons' swatches set the pen colour and repaint the background.
  void colourSwatchesChooseTheColours() {
    auto f = frame();
    auto pick = [&](const char* button, const char* colour) {
      for (QToolButton* swatch : f->findChild<TColourButton*>(button)->swatches())
        if (swatch->accessibleName() == QString::fromUtf8(colour)) return swatch->click(), true;
      return false;
    };
    QCOMPARE(f->findChild<TColourButton*>("btnBeiJingYanSe")->colour(), QColor(Qt::white));
    QVERIFY(pick("btnHuaBiYanSe", "红色"));
    QCOMPARE(f->penColour(), QColor(255, 0, 0));
    f->setPenWidth(5);
    stroke(*f, {{10, 30}, {100, 30}});
    QCOMPARE(f->sheet().pixel(50, 30), qRgb(255, 0, 0));
    QVERIFY(pick("btnBeiJingYanSe", "淡蓝"));
    // A new background colour repaints the whole sheet, so the red stroke is gone.
    QCOMPARE(f->sheet().pixel(50, 30), qRgb(0xE0, 0xF0, 0xFF));  // the drawing is wiped
    QCOMPARE(f->findChild<TColourButton*>("btnBeiJingYanSe")->colour(), QColor(0xE0, 0xF0, 0xFF));
  }

  // The cursor follows the mode and the eraser size; switching modes keeps the sheet.
  void cursorsByModeAndEraserSize() {
    auto f = frame();
    const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::PointingHandCursor, Qt::SizeAllCursor,
                                      Qt::WaitCursor};
    // The numbers 1 to 4 map to distinct shapes and anything else to the arrow, so each shape
    // shows which number the frame asked for. Pen mode asks for 1 and erasing asks for the
    // eraser's size code.
    f->setCursorSource([&](int n) { return QCursor(shapes[n >= 1 && n <= 4 ? n : 0]); });
    QCOMPARE(f->paintBox()->cursor().shape(), Qt::CrossCursor);
    stroke(*f, {{10, 10}, {60, 10}});
    const QImage drawn = f->sheet().copy();
    f->rbBanCaClick();
    QCOMPARE(f->paintBox()->cursor().shape(), Qt::SizeAllCursor);  // the middle eraser
    const struct {
      int tag;
      int code;
      Qt::CursorShape shape;
    } erasers[] = {{1, 2, Qt::PointingHandCursor}, {3, 4, Qt::WaitCursor}, {2, 3, Qt::SizeAllCursor}};
    f->rbHuiZhiClick();
    for (const auto& e : erasers) {
      f->btnBanCaClick(e.tag);
      QCOMPARE(f->eraserSizeCode(), e.code);
      QVERIFY(f->erasing());
      QVERIFY(f->findChild<QRadioButton*>("rbBanCa")->isChecked());
      QCOMPARE(f->paintBox()->cursor().shape(), e.shape);
    }
    f->findChild<QRadioButton*>("rbHuiZhi")->click();
    QVERIFY(!f->erasing());
    QCOMPARE(f->paintBox()->cursor().shape(), Qt::CrossCursor);
    // Switching modes back and forth leaves the drawing untouched.
    QCOMPARE(f->sheet(), drawn);
  }

  // Antialiased pixels appear along the line and nowhere else.
  void aStrokeChangesPixelsAlongItsLineOnly() {
    auto f = frame();
    f->setPenColour(QColor(200, 0, 0));
    f->setPenWidth(6);
    const QPointF a(30, 50), b(180, 140);
    stroke(*f, {a, (a + b) / 2, b});
    int changed = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (f->sheet().pixel(x, y) != kWhite) {
          ++changed;
          // Pixel centres must lie within half the pen width, 3, plus 1.5 pixels of antialiasing
          // margin.
          QVERIFY2(distanceToSegment(QPointF(x + 0.5, y + 0.5), a, b) <= 3 + 1.5, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    // The line is about 175 pixels long (dx 150, dy 90), so more than 150 × 5 changed pixels shows
    // a solid band rather than scattered dots.
    QVERIFY(changed > 150 * 5);
    // (105, 95) is the midpoint of a and b.
    QCOMPARE(f->sheet().pixel(105, 95), qRgb(200, 0, 0));  // the middle of the line
    // The paint box shows the sheet.
    const QImage shown = f->paintBox()->grab().toImage();
    QCOMPARE(shown.pixel(105, 95), qRgb(200, 0, 0));
    QCOMPARE(shown.pixel(105, 20), kWhite);
    // A move without a press draws nothing.
    const QImage before = f->sheet().copy();
    send(f->paintBox(), QEvent::MouseMove, {200, 200});
    send(f->paintBox(), QEvent::MouseMove, {250, 250});
    QCOMPARE(f->sheet(), before);
  }

  // The 20-pixel eraser moved 100 pixels at once clears three squares of the
  // background and leaves the gaps between them.
  void theEraserRestoresTheBackgroundInItsSquares() {
    auto f = frame();
    f->setBackgroundColour(QColor(255, 250, 200));
    const QRgb paper = qRgb(255, 250, 200);
    f->setPenWidth(8);
    // The default pen is black, so the stroke from 0 to 300 covers the whole erased stretch.
    stroke(*f, {{0, 100}, {300, 100}});
    QCOMPARE(f->sheet().pixel(150, 100), qRgb(0, 0, 0));
    f->btnBanCaClick(2);
    // btnBanCaClick(2) picks the 20-pixel eraser. A single move from 60 to 160 gives centres at
    // 60, 93 and 127.
    stroke(*f, {{60, 100}, {160, 100}});
    // Squares from x = 50, 83, 117, each 20 wide, around y = 100.
    for (int x : {50, 69, 83, 102, 117, 136}) QCOMPARE(f->sheet().pixel(x, 100), paper);
    // 75 and 110 fall in the gaps (70 to 82 and 103 to 116). 45, 140 and 165 lie outside the three
    // squares.
    for (int x : {45, 75, 110, 140, 165}) QCOMPARE(f->sheet().pixel(x, 100), qRgb(0, 0, 0));
    QVERIFY(f->history().canUndo());
    f->btnCheXiaoClick();
    // Undo brings back the pixels that the eraser cleared.
    QCOMPARE(f->sheet().pixel(60, 100), qRgb(0, 0, 0));
  }

  void undoAndRedoRestoreExactPixels() {
    auto f = frame();
    auto* undo = f->findChild<QPushButton*>("btnCheXiao");
    auto* redo = f->findChild<QPushButton*>("btnHuiFu");
    const QImage blank = f->sheet().copy();
    stroke(*f, {{10, 10}, {200, 150}});
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    const QImage one = f->sheet().copy();
    f->setPenColour(Qt::blue);
    stroke(*f, {{10, 150}, {200, 10}});
    const QImage two = f->sheet().copy();
    undo->click();
    QCOMPARE(f->sheet(), one);
    QVERIFY(undo->isEnabled() && redo->isEnabled());
    undo->click();
    QCOMPARE(f->sheet(), blank);
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    redo->click();
    redo->click();
    QCOMPARE(f->sheet(), two);
    QVERIFY(!redo->isEnabled());

    // A stroke after an undo replaces that snapshot; redo then shows the
    // abandoned later state, and undo from there the replacement.
    undo->click();
    f->setPenColour(Qt::green);
    stroke(*f, {{300, 300}, {400, 320}});
    // Slot 1 now holds this green stroke, while slot 2 still holds the two-stroke state.
    const QImage replaced = f->sheet().copy();
    QVERIFY(redo->isEnabled());
    redo->click();
    QCOMPARE(f->sheet(), two);
    undo->click();
    QCOMPARE(f->sheet(), replaced);
    undo->click();
    QCOMPARE(f->sheet(), blank);

    // The paint box shows the restored sheet.
    QCOMPARE(f->paintBox()->grab().toImage().pixel(105, 80), kWhite);
  }

  void twelveStrokesLeaveTheLastTenUndoable() {
    auto f = frame();
    // states[0] is the blank sheet and states[i] is the sheet after stroke i.
    std::vector<QImage> states{f->sheet().copy()};
    for (int i = 0; i < 12; ++i) {
      stroke(*f, {{10.0 + 20 * i, 10}, {10.0 + 20 * i, 200}});
      states.push_back(f->sheet().copy());
    }
    int undos = 0;
    while (f->findChild<QPushButton*>("btnCheXiao")->isEnabled()) {
      f->btnCheXiaoClick();
      ++undos;
      // After n undos the sheet must equal the state after stroke 12 − n.
      QCOMPARE(f->sheet(), states[size_t(12 - undos)]);
    }
    QCOMPARE(undos, 10);  // the two oldest states are gone
    for (int i = 0; i < 10; ++i) f->btnHuiFuClick();
    // Ten redos climb back to the newest state.
    QCOMPARE(f->sheet(), states[12]);
  }

  // "清除" is a step of its own; a background change wipes without one.
  void clearingIsAStepAndABackgroundChangeIsNot() {
    auto f = frame();
    stroke(*f, {{10, 10}, {100, 100}});
    const QImage drawn = f->sheet().copy();
    f->findChild<QPushButton*>("btnQingChu")->click();
    QCOMPARE(f->sheet().pixel(50, 50), kWhite);
    // The stroke took slot 1 and the clear took slot 2.
    QCOMPARE(f->history().index(), 2);
    f->btnCheXiaoClick();
    QCOMPARE(f->sheet(), drawn);
    f->btnHuiFuClick();
    f->btnBanCaClick(4);  // the fourth eraser button clears too
    // Redo returned to slot 2, so the clear from the fourth eraser button lands in slot 3.
    QCOMPARE(f->history().index(), 3);

    stroke(*f, {{10, 100}, {100, 10}});
    const int before = f->history().index();
    f->setBackgroundColour(QColor(230, 240, 255));
    // Changing the background colour takes no snapshot, so the index is unchanged.
    QCOMPARE(f->history().index(), before);
    QCOMPARE(f->sheet().pixel(55, 55), qRgb(230, 240, 255));
    f->btnCheXiaoClick();  // back to the snapshot before the last one: the cleared sheet
    QCOMPARE(f->sheet().pixel(55, 55), kWhite);
  }

  void backgroundStylesPlaceThePicture() {
    auto f = frame();
    const QString file = writePicture(dir_, "paper.png", QSize(40, 30));
    f->saveType = 1;
    f->picture = file;
    // The picture path comes from choosePictureFile, which TestFrame answers with the picture
    // field.
    f->imgBeiJingTuClick();
    const QSize box = f->paintBox()->size();
    const int w = box.width(), h = box.height();
    // The paint box must be smaller than the sheet so that areas outside it can be probed.
    QVERIFY(w > 100 && h > 100 && w < 640 && h < 480);
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);

    // No style checked: stretched over the paint box; the rest of the sheet keeps the colour.
    QCOMPARE(f->sheet().pixel(w / 4, h / 2), red);
    QCOMPARE(f->sheet().pixel(3 * w / 4, h / 2), blue);
    // Outside the paint box, the sheet keeps the plain background colour.
    QCOMPARE(f->sheet().pixel(w + 5, 10), kWhite);
    QCOMPARE(f->sheet().pixel(10, h + 5), kWhite);
    const QImage stretched = f->sheet().copy();
    f->setBackgroundStyle(BackgroundStyle::Stretch);
    QCOMPARE(f->sheet(), stretched);

    // Centred: a quarter in, half the size.
    f->findChild<QRadioButton*>("rbJuZhong")->click();
    // Each probe sits two or three pixels inside or outside one edge of the rectangle at (w/4,
    // h/4) of size w/2 × h/2.
    QCOMPARE(f->sheet().pixel(w / 4 + 2, h / 4 + h / 4), red);
    QCOMPARE(f->sheet().pixel(w / 4 + w / 2 - 3, h / 2), blue);
    QCOMPARE(f->sheet().pixel(w / 4 - 2, h / 2), kWhite);
    QCOMPARE(f->sheet().pixel(w / 4 + w / 2 + 2, h / 2), kWhite);
    QCOMPARE(f->sheet().pixel(w / 2, h / 4 - 2), kWhite);
    QCOMPARE(f->sheet().pixel(w / 2, h / 4 + h / 2 + 2), kWhite);

    // Tiled from (0, 0) over the whole sheet, beyond the paint box too.
    f->findChild<QRadioButton*>("rbPingPu")->click();
    // A 40 × 30 picture tiled from (0, 0) repeats its green corner every 40 across and 30 down.
    // 600 = 15 × 40, 450 = 15 × 30, 400 = 10 × 40 and 60 = 2 × 30.
    for (QPoint p : {QPoint(0, 0), QPoint(40, 30), QPoint(600, 450), QPoint(400, 60)}) QCOMPARE(f->sheet().pixel(p), green);
    // (45, 35) falls at (5, 5) within a tile, in the red half. 625 mod 40 = 25 falls in the blue
    // half, which starts at 20.
    QCOMPARE(f->sheet().pixel(45, 35), red);
    QCOMPARE(f->sheet().pixel(625, 5), blue);
    // The stored background image matches the sheet where nothing has been drawn.
    QCOMPARE(f->backgroundImage().pixel(625, 5), blue);

    // The thumbnail shows the picture.
    const QImage thumb = f->findChild<QToolButton*>("imgBeiJingTu")->icon().pixmap(26, 26).toImage();
    // In the 26-pixel thumbnail, x = 5 is in the red half and x = 20 in the blue half.
    QCOMPARE(thumb.pixel(5, 13), red);
    QCOMPARE(thumb.pixel(20, 13), blue);
  }

  // Files that are no picture, or absurdly large ones, leave the plain colour.
  void badOrHugePicturesLeaveThePlainColour() {
    auto f = frame();
    f->setBackgroundColour(QColor(220, 255, 220));
    const QRgb paper = qRgb(220, 255, 220);
    QFile junk(dir_.filePath("junk.png"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a picture at all");
    junk.close();
    QFile huge(dir_.filePath("huge.png"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // The header claims 100000 × 100000 pixels, yet the sheet must keep the plain colour.
    huge.write(pngHeaderOnly(100000, 100000));
    huge.close();
    const QString gone = writePicture(dir_, "gone.png", QSize(8, 8));
    // none.png is never written, so it stands for a missing file.
    for (const QString& file : {dir_.filePath("junk.png"), dir_.filePath("huge.png"), dir_.filePath("none.png")}) {
      f->setBackgroundPicture(file);
      for (auto style : {BackgroundStyle::Tile, BackgroundStyle::Centre, BackgroundStyle::None}) {
        f->setBackgroundStyle(style);
        QCOMPARE(f->sheet().pixel(0, 0), paper);
        QCOMPARE(f->sheet().pixel(150, 200), paper);
      }
    }
    // A picture removed after it was chosen is skipped too.
    f->setBackgroundPicture(gone);
    const QPoint middleLeft(f->paintBox()->width() / 4, f->paintBox()->height() / 2);
    QCOMPARE(f->sheet().pixel(middleLeft), qRgb(255, 0, 0));
    QVERIFY(QFile::remove(gone));
    // The sheet shows the picture until this clear, which must cope with the file being gone.
    f->btnQingChuClick();
    QCOMPARE(f->sheet().pixel(middleLeft), paper);
  }


  // A pupil's worked sum on squared paper: the numbers in black, carry and
  // answer in red, a wrong first answer rubbed out with the big eraser.
  void workedSumOnTiledPaperPicture() {
    auto f = frame();
    QImage tile(24, 24, QImage::Format_RGB32);
    tile.fill(QColor(0xFD, 0xFD, 0xF5));
    QPainter(&tile).fillRect(0, 23, 24, 1, QColor(0xB8, 0xD4, 0xEE));
    // Lines along the right and bottom edge of a 24-pixel tile make a grid once the tile is tiled.
    QPainter(&tile).fillRect(23, 0, 1, 24, QColor(0xB8, 0xD4, 0xEE));
    const QString paper = dir_.filePath("squared.png");
    QVERIFY(tile.save(paper));
    f->picture = paper;
    f->imgBeiJingTuClick();
    f->findChild<QRadioButton*>("rbPingPu")->click();
    // Shows the fourth settings page, which appears in the saved grab.
    f->findChild<QTabWidget*>("pcCaoGaoZhiSet")->setCurrentIndex(3);

    const QSizeF digit(22, 32);
    f->setPenWidth(3);
    // 22 × 32 digits written from x = 84 leave the '+' its own column at x = 30.
    write(*f, "47", {84, 30}, digit);
    write(*f, "+", {30, 80}, digit);
    write(*f, "38", {84, 80}, digit);
    stroke(*f, {{30, 128}, {175, 128}});
    f->setPenColour(QColor(0xD0, 0x10, 0x20));
    f->setPenWidth(2);
    write(*f, "1", {76, 120}, QSizeF(9, 13));  // the carry
    f->setPenWidth(3);
    write(*f, "75", {84, 140}, digit);  // wrong...
    f->btnBanCaClick(3);
    // Size code 4 gives 30-pixel squares. The passes at y = 156 and y = 150 cover the wrong
    // answer, drawn from y = 140 to 172.
    stroke(*f, {{80, 156}, {100, 156}, {120, 156}, {140, 156}, {160, 156}});  // ...rubbed out...
    stroke(*f, {{80, 150}, {122, 150}, {164, 150}, {186, 150}});
    f->rbHuiZhiClick();
    write(*f, "85", {84, 190}, digit);  // ...and written again below
    QTest::qWait(20);

    // The rubbed-out patch shows the squared paper again, lines in place.
    QCOMPARE(f->sheet().pixel(95, 143), tile.pixel(95 % 24, 143 % 24));
    QCOMPARE(f->sheet().pixel(95, 167), tile.pixel(95 % 24, 167 % 24));
    QVERIFY(f->grab().save(QDir::current().filePath("scratch-paper-sum.png")));
  }

  // Each type is written through the chosen encoder and reads back whole.
  void saveRoundTripForTheFourTypes() {
    auto f = frame();
    f->setPenWidth(14);
    f->setPenColour(QColor(220, 30, 40));
    stroke(*f, {{20, 40}, {200, 40}});
    f->setPenColour(QColor(20, 60, 200));
    stroke(*f, {{20, 120}, {200, 120}});
    // JPEG is lossy and gets a tolerance of 40. GIF goes through a reduced palette and gets 4. PNG
    // and BMP must match exactly.
    const struct {
      int type;
      const char* format;
      QByteArray magic;
      int tolerance;
    } types[] = {{1, "png", QByteArray("\x89PNG\r\n\x1a\n", 8), 0},
                 {2, "jpeg", QByteArray("\xff\xd8\xff", 3), 40},
                 {3, "bmp", QByteArray("BM"), 0},
                 {4, "gif", QByteArray("GIF89a"), 4}};
    for (const auto& t : types) {
      const QString typed = dir_.filePath(QStringLiteral("sum%1").arg(t.type));
      f->saveAs = typed;
      f->saveType = t.type;
      f->btnBaoCunClick();
      // The written name is the typed one plus the chosen type's extension, following the
      // SaveFileName rule.
      const QString written = typed + QString::fromUtf8(lumadi::scratch::SaveTypeAt(t.type).extension.data());
      QFile file(written);
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
      QCOMPARE(file.read(t.magic.size()), t.magic);
      file.close();
      QImageReader reader(written);
      QCOMPARE(reader.format(), QByteArray(t.format));
      const QImage back = reader.read();
      // Saved pictures have the size of the paint box, not of the whole sheet.
      QCOMPARE(back.size(), f->paintBox()->size());
      QVERIFY2(sameColour(back.pixel(100, 40), qRgb(220, 30, 40), t.tolerance), t.format);
      QVERIFY2(sameColour(back.pixel(100, 120), qRgb(20, 60, 200), t.tolerance), t.format);
      QVERIFY2(sameColour(back.pixel(100, 200), kWhite, t.tolerance), t.format);
    }
    // Saving over an existing file asks first.
    f->saveType = 1;
    f->saveAs = dir_.filePath("sum1.png");
    f->btnBaoCunClick();
    // sum1.png exists from the loop, so saving to it asks exactly one overwrite question.
    QCOMPARE(f->overwriteQuestions, 1);
    // No stray temporary files are left beside the pictures.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter(".sum").size(), 0);
  }

  // A target that cannot be written says "保存失败" and leaves no file.
  void aFailedSaveSaysSoAndLeavesNoFile() {
    auto f = frame();
    stroke(*f, {{20, 40}, {200, 40}});
    QFile plain(dir_.filePath("not-a-folder"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QStringList targets{dir_.filePath("not-a-folder/sum.png")};
    QTemporaryDir locked;
    if (geteuid() != 0) {  // the superuser writes into read-only folders regardless
      QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
      targets << locked.filePath("sum.png");
    }
    for (const QString& target : targets) {
      // SaveSheet itself reports the failure, without any dialog.
      QVERIFY(!f->SaveSheet(target, 1));
      f->saveAs = target;
      f->saveType = 4;
      QString shown;
      // The message box is modal and blocks inside btnBaoCunClick. A zero timer runs within its
      // event loop to read the text and close the box.
      QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          shown = box->text();
          box->accept();
        }
      });
      f->btnBaoCunClick();
      QCOMPARE(shown, QStringLiteral("保存失败"));
      QVERIFY(!QFileInfo::exists(target));
      // Neither the typed name nor the GIF name that type 4 would produce may exist afterwards.
      QVERIFY(!QFileInfo::exists(target.chopped(4) + ".gif"));
    }
    QCOMPARE(QDir(locked.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    // Write permission is restored so that the temporary folder can be removed.
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
};

QTEST_MAIN(ScratchViewTest)
#include "ScratchViewTest.moc"
