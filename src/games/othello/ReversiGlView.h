#pragma once
#include <QHash>
#include <QOpenGLWidget>
#include <memory>

#include "ReversiView.h"

class QOpenGLFunctions_1_1;
class QOpenGLTexture;

namespace lumadi::othello {

// Whether a context with the fixed-function pipeline of OpenGL 1.x can be
// made and made current here (never on the offscreen platform, where the
// OpenGL widget cannot live).
bool GlCanDraw();

// The lit 3-D scene, drawn with the fixed-function pipeline of OpenGL 1.x:
// the camera looks straight down, so the board's plane (z = 0) shows exactly
// as the plane of the hit test; discs are a mesh of our own, lit by a light
// that hangs over the mouse.
class ReversiGlView : public QOpenGLWidget {
  Q_OBJECT
 public:
  ReversiGlView(ReversiViewOwner* owner, QWidget* parent);
  ~ReversiGlView() override;

 signals:
  // No context, or one that cannot draw: the owner shows the 2-D view.
  void failed();

 protected:
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void release();
  void loadTextures();
  void buildLists();
  void setCamera();
  void setLight(const ReversiLook& look);
  void bind(const QString& picture);
  void quad(double left, double bottom, double right, double top, double z, double repeat = 1);
  void drawBoard(const ReversiLook& look);
  void drawSide(const ReversiLook& look);
  void drawDisc(int topColour, double x, double y, double z, double angle, bool aboutUpright, float radius);
  void drawDiscs(const ReversiLook& look);
  void drawNumber(int value, double x, double y, double size);
  void drawLightSpot(const ReversiLook& look);

  ReversiViewOwner* owner_;
  QOpenGLFunctions_1_1* gl_ = nullptr;
  QHash<QString, std::shared_ptr<QOpenGLTexture>> textures_;
  unsigned capList_ = 0, rimList_ = 0, squaresList_ = 0, gridList_ = 0, glyphBase_ = 0;
  bool ready_ = false;
  bool failedOnce_ = false;
};

}  // namespace lumadi::othello
