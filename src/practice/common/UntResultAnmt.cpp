/*
 * Plays a right or wrong result animation in a frameless, always-on-top tool window that does not
 * take focus. Each ResultAnimationView advances its own frames on its own timer and emits
 * frameChanged. The window rebuilds its shape mask from the visible view's current frame on each
 * change. A one-second Timer1 closes the window on its second tick, and WA_DeleteOnClose then
 * frees it. ShowResult keeps the one open window in gCurrent and deletes any earlier one before it
 * builds, places and shows the next; closeEvent and the destructor both clear gCurrent.
 */
#include "UntResultAnmt.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QPainter>

#include "ResultAnimationArt.h"

namespace lumadi {

// Every kind other than 1 gets the second name and the wrong caption. The closing showFrame(0)
// loads a frame before start(), so the first paint and the owner's first mask have an image.
ResultAnimationView::ResultAnimationView(int kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setObjectName(kind == 1 ? QStringLiteral("JvGIFAnimator1") : QStringLiteral("JvGIFAnimator2"));
  setFixedSize(ResultAnimationArt::FrameSize(kind));
  setAccessibleName(kind == 1 ? QStringLiteral("正确") : QStringLiteral("错误"));
  timer_.setInterval(ResultAnimationArt::kFrameIntervalMs);
  // Each tick asks for the next step, and showFrame wraps it back to 0 at the end of a loop.
  connect(&timer_, &QTimer::timeout, this, [this] { showFrame(step_ + 1); });
  showFrame(0);
}

void ResultAnimationView::start() { timer_.start(); }
void ResultAnimationView::stop() { timer_.stop(); }

void ResultAnimationView::showFrame(int frame) {
  // The modulo keeps step_ inside one loop: with a loop of 8 frames, step 7 plus one becomes 0.
  step_ = frame % ResultAnimationArt::kFramesPerLoop;
  frame_ = ResultAnimationArt::Frame(kind_, step_);
  update();
  emit frameChanged();
}

void ResultAnimationView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, frame_);
}

}  // namespace lumadi

namespace {
// Points at the window ShowResult made last, and only while that window is neither closed nor
// destroyed.
TfrmResultAnmt* gCurrent = nullptr;
}

TfrmResultAnmt::TfrmResultAnmt()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      JvGIFAnimator1(new lumadi::ResultAnimationView(1, this)),
      JvGIFAnimator2(new lumadi::ResultAnimationView(2, this)),
      Timer1(new QTimer(this)) {
  setObjectName(QStringLiteral("frmResultAnmt"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The pupil keeps typing on the page while the animation plays.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Closing the main window ends the program even while an animation plays.
  setAttribute(Qt::WA_QuitOnClose, false);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  JvGIFAnimator2->hide();
  resize(JvGIFAnimator1->size());
  for (auto* view : {JvGIFAnimator1, JvGIFAnimator2})
    connect(view, &lumadi::ResultAnimationView::frameChanged, this, [this, view] {
      // Only the view on show drives the mask, so a frame from the other view never reshapes the
      // window.
      if (view->isVisibleTo(this)) updateShape();
    });
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TfrmResultAnmt::Timer1Timer);
  // The lifetime is counted from construction, not from show().
  Timer1->start();
  updateShape();
}

TfrmResultAnmt::~TfrmResultAnmt() {
  if (gCurrent == this) gCurrent = nullptr;
}

void TfrmResultAnmt::SetupAnimation(int kind, lumadi::TScreenPoint click) {
  kind_ = kind;
  if (kind == 1 || kind == 2) {
    auto* shown = kind == 1 ? JvGIFAnimator1 : JvGIFAnimator2;
    auto* hidden = kind == 1 ? JvGIFAnimator2 : JvGIFAnimator1;
    hidden->stop();
    hidden->hide();
    shown->move(0, 0);
    shown->show();
    resize(shown->size());
    setAccessibleName(shown->accessibleName());
    shown->start();
    updateShape();
  }
  // Every kind is placed, including kinds SetupAnimation leaves unchanged, which keep the current
  // view and size.
  auto topLeft = lumadi::ResultAnimationTopLeft(click, width(), height());
  move(topLeft.X, topLeft.Y);
}

void TfrmResultAnmt::updateShape() {
  // When JvGIFAnimator1 is not visible, the mask comes from JvGIFAnimator2, whether or not it
  // shows.
  auto* shown = JvGIFAnimator1->isVisibleTo(this) ? JvGIFAnimator1 : JvGIFAnimator2;
  // White is see-through: a shape mask needs no compositor. The white pixels
  // are the "in" colour of the mask image, whose colour table makes them
  // color0, the bits a widget mask leaves out.
  QImage mask = shown->currentFrame().createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor);
  setMask(QBitmap::fromImage(mask));
}

void TfrmResultAnmt::Timer1Timer() {
  // The first tick sets ticks_ to 1, and the second sets it to 2, which closes the window about
  // two seconds in.
  if (++ticks_ > 1) close();
}

void TfrmResultAnmt::closeEvent(QCloseEvent* event) {
  // Clearing gCurrent here means a later ShowResult does not delete a window that WA_DeleteOnClose
  // is already freeing.
  if (gCurrent == this) gCurrent = nullptr;
  Timer1->stop();
  event->accept();
}

TfrmResultAnmt* TfrmResultAnmt::current() { return gCurrent; }

TfrmResultAnmt* TfrmResultAnmt::ShowResult(int kind, lumadi::TScreenPoint click) {
  delete gCurrent;  // a quick second answer replaces the first animation
  gCurrent = new TfrmResultAnmt;
  // The window is sized and placed before show(), so it never appears at its default spot.
  gCurrent->SetupAnimation(kind, click);
  gCurrent->show();
  return gCurrent;
}
