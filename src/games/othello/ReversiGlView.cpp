/*
 * Draws the Othello game in 3D through the fixed-function OpenGL 1.1 pipeline, reading all it
 * shows from the owner's Look() at each paint and handing mouse events to the owner through
 * ForwardMouse. initializeGL resolves the functions, sets lighting state, uploads the pictures as
 * textures and compiles display lists for the disc, squares, grid and glyphs. paintGL then sets a
 * camera whose z = 0 plane is the game's virtual plane and draws background, board, side panel,
 * light spot, discs and result panel in that order. failed() is emitted at most once when no
 * usable context appears.
 */
#include "ReversiGlView.h"

#include <QGuiApplication>
#include <QMatrix4x4>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLTexture>
#include <QOpenGLVersionFunctionsFactory>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ReversiPictures.h"

namespace lumadi::othello {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The camera hangs over the middle of the plane, looking straight down.
constexpr float kEyeX = 275, kEyeY = 200, kEyeZ = 1200, kNear = 100, kFar = 2000;
// The light hangs this high over the mouse.
constexpr float kLightZ = 400;
// Discs are 42 units across on 50-unit squares and 8 thick; drawDisc scales the unit mesh by
// these.
constexpr float kDiscRadius = 21, kDiscThickness = 8;
// One precomputed relief texture per 45° of light direction.
constexpr int kReliefDirections = 8;

QSurfaceFormat FixedFunctionFormat() {
  // A 2.1 compatibility profile keeps display lists, glBegin and fixed lighting available;
  // GlCanDraw probes with this same format.
  QSurfaceFormat f = QSurfaceFormat::defaultFormat();
  f.setRenderableType(QSurfaceFormat::OpenGL);
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setVersion(2, 1);
  f.setDepthBufferSize(24);
  f.setRedBufferSize(8);
  f.setGreenBufferSize(8);
  f.setBlueBufferSize(8);
  f.setAlphaBufferSize(8);
  return f;
}

// Player discs are near-black; any other value, kEmpty included, draws off-white.
void Colour(QOpenGLFunctions_1_1* gl, int colour, float alpha = 1) {
  if (colour == kPlayer) gl->glColor4f(0.10f, 0.10f, 0.11f, alpha);
  else gl->glColor4f(0.96f, 0.96f, 0.93f, alpha);
}

// Where a thing `z` above the plane point `p` must stand to show over `p`:
// on the line from `p` to the eye, so that a falling disc grows in place.
PlanePoint OverPoint(PlanePoint p, double z) {
  // t runs from 0 on the plane to 1 at the eye's height; p = (25, 375) with z = 600 gives t = 0.5
  // and (150, 287.5).
  const double t = z / kEyeZ;
  return {p.x + (kEyeX - p.x) * t, p.y + (kEyeY - p.y) * t};
}

QString ReliefName(int direction) { return QStringLiteral("relief%1").arg(direction); }

// The relief lit from one of eight directions: the map plus its inverse
// shifted towards the light (emboss), 127 where the board is flat.
QImage Emboss(const QImage& bump, const QImage& inverse, int direction) {
  const double a = direction * 2 * kPi / kReliefDirections;
  // Direction 0 shifts by (2, 0) and direction 2 (90°) by (0, −2); image y runs downwards, hence
  // the minus.
  const int dx = static_cast<int>(std::lround(2 * std::cos(a))), dy = static_cast<int>(std::lround(-2 * std::sin(a)));
  const int w = bump.width(), h = bump.height();
  QImage out(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The double modulo wraps negative offsets too, so the relief still tiles seamlessly when
      // repeated.
      const int v = qGray(bump.pixel(x, y)) + qGray(inverse.pixel(((x + dx) % w + w) % w, ((y + dy) % h + h) % h));
      const int c = std::clamp(v, 0, 255);
      out.setPixel(x, y, qRgb(c, c, c));
    }
  return out;
}

}  // namespace

bool GlCanDraw() {
  const QString platform = QGuiApplication::platformName();
  // These platforms show no GL surface, so no context is attempted.
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
  QOpenGLContext context;
  context.setFormat(FixedFunctionFormat());
  if (!context.create()) return false;
  // Context and surface are locals gone on return; only the verdict is kept.
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
  auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(&context);
  // Both the 1.1 functions object and its resolution must succeed; doneCurrent releases the probe
  // context before it is destroyed.
  const bool ok = gl && gl->initializeOpenGLFunctions();
  context.doneCurrent();
  return ok;
}

ReversiGlView::ReversiGlView(ReversiViewOwner* owner, QWidget* parent) : QOpenGLWidget(parent), owner_(owner) {
  setObjectName("imgTwoColorChess3D");
  setAccessibleName(QStringLiteral("黑白棋棋盘"));
  setMouseTracking(true);
  // The same format GlCanDraw tested, set before the widget is first shown.
  setFormat(FixedFunctionFormat());
}

// A context that never came to life draws nothing: once shown, check that it did.
void ReversiGlView::showEvent(QShowEvent* e) {
  QOpenGLWidget::showEvent(e);
  // Runs once control returns to the event loop after this show; failedOnce_, shared with
  // initializeGL, keeps failed() from being emitted twice.
  QTimer::singleShot(0, this, [this] {
    if (isVisible() && !ready_ && !failedOnce_) {
      failedOnce_ = true;
      emit failed();
    }
  });
}

ReversiGlView::~ReversiGlView() {
  // Nothing to free unless initializeGL finished; the context is made current because textures and
  // lists are objects of it.
  if (ready_ && context()) {
    makeCurrent();
    release();
    doneCurrent();
  }
}

// When ForwardMouse returns true the event stops there; otherwise the widget's own handling runs.
bool ReversiGlView::event(QEvent* e) { return ForwardMouse(this, e, owner_) || QOpenGLWidget::event(e); }

void ReversiGlView::release() {
  textures_.clear();
  // The four lists are consecutive from capList_, so one call frees cap, rim, squares and grid;
  // the 256 glyph lists likewise from glyphBase_.
  if (gl_ && capList_) gl_->glDeleteLists(capList_, 4);
  if (gl_ && glyphBase_) gl_->glDeleteLists(glyphBase_, 256);
  // Zeroed ids make a later call, such as the destructor after the context teardown handler,
  // delete nothing.
  capList_ = rimList_ = squaresList_ = gridList_ = glyphBase_ = 0;
}

void ReversiGlView::initializeGL() {
  // No context or no 1.1 functions leaves gl_ null, and paintGL and resizeGL then return at once.
  gl_ = context() ? QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(context()) : nullptr;
  if (!gl_ || !gl_->initializeOpenGLFunctions()) {
    gl_ = nullptr;
    if (!failedOnce_) {
      failedOnce_ = true;
      emit failed();
    }
    return;
  }
  // Frees textures and lists while their context still exists, since it can be destroyed before
  // this widget.
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
    makeCurrent();
    release();
    doneCurrent();
  });
  gl_->glClearColor(0.07f, 0.13f, 0.24f, 1);
  gl_->glEnable(GL_DEPTH_TEST);
  gl_->glDepthFunc(GL_LEQUAL);
  gl_->glShadeModel(GL_SMOOTH);
  // drawDisc scales by (21, 21, 8); without renormalising, the non-uniform scale would skew the
  // normals and the lighting.
  gl_->glEnable(GL_NORMALIZE);
  gl_->glEnable(GL_LIGHT0);
  // With colour material each glColor call sets ambient and diffuse, so Colour() alone tints lit
  // discs.
  gl_->glEnable(GL_COLOR_MATERIAL);
  gl_->glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  gl_->glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
  // Specular is computed from the eye position, so the highlight shifts across discs as the light
  // moves.
  gl_->glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
  loadTextures();
  buildLists();
  ready_ = true;
}

void ReversiGlView::loadTextures() {
  const ReversiLook& look = owner_->Look();
  // Without pictures no textures exist; bind then turns texturing off and everything draws in
  // plain colour.
  if (!look.pictures) return;
  auto upload = [this](const QString& name, const QImage& img, bool repeat) {
    auto tex = std::make_shared<QOpenGLTexture>(QOpenGLTexture::Target2D);
    tex->setData(img.convertToFormat(QImage::Format_RGBA8888), QOpenGLTexture::GenerateMipMaps);
    tex->setMinMagFilters(QOpenGLTexture::LinearMipMapNearest, QOpenGLTexture::Linear);
    tex->setWrapMode(repeat ? QOpenGLTexture::Repeat : QOpenGLTexture::ClampToEdge);
    textures_[name] = tex;
  };
  for (auto it = look.pictures->begin(); it != look.pictures->end(); ++it)
    upload(it.key(), it.value(), it.key() == "tex1.jpg" || it.key() == "wood.jpg");
  const QImage bump = look.pictures->value("bump.bmp");
  if (!bump.isNull()) {
    const QImage inverse = InvertedRelief(bump);
    // All eight embossed versions are made here, so drawBoard only picks one by the light's
    // direction.
    for (int d = 0; d < kReliefDirections; ++d) upload(ReliefName(d), Emboss(bump, inverse, d), true);
  }
}

// The disc is a mesh of our own: a cap (a fan of radius 1 facing +z, its
// picture laid across it) and the rim (a band of height 1 around z = 0).
void ReversiGlView::buildLists() {
  constexpr int kSegments = 40;
  // Four consecutive ids shared out among cap, rim, squares and grid; release relies on this.
  capList_ = gl_->glGenLists(4);
  rimList_ = capList_ + 1;
  squaresList_ = capList_ + 2;
  gridList_ = capList_ + 3;
  // The cap in rings, its normals leaning outwards a little as on a domed
  // disc, so that the highlight gathers into a spot.
  constexpr int kRings = 6;
  constexpr float kDome = 0.45f;
  gl_->glNewList(capList_, GL_COMPILE);
  for (int ring = 0; ring < kRings; ++ring) {
    const float inner = static_cast<float>(ring) / kRings, outer = static_cast<float>(ring + 1) / kRings;
    gl_->glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= kSegments; ++i) {
      // Each ring is a strip of 41 vertex pairs, the last repeating the first angle to close the
      // circle.
      const float a = static_cast<float>(i * 2 * kPi / kSegments), c = std::cos(a), s = std::sin(a);
      for (float r : {outer, inner}) {
        // At the outer edge the normal tilts about 24° (atan 0.45) from upright; at the centre it
        // points straight up.
        gl_->glNormal3f(kDome * r * c, kDome * r * s, 1);
        // Maps the unit disc onto the picture's inscribed circle centred at (0.5, 0.5).
        gl_->glTexCoord2f(0.5f + 0.5f * r * c, 0.5f + 0.5f * r * s);
        gl_->glVertex3f(r * c, r * s, 0);
      }
    }
    gl_->glEnd();
  }
  gl_->glEndList();
  gl_->glNewList(rimList_, GL_COMPILE);
  gl_->glBegin(GL_QUAD_STRIP);
  for (int i = 0; i <= kSegments; ++i) {
    const float a = static_cast<float>(i * 2 * kPi / kSegments);
    gl_->glNormal3f(std::cos(a), std::sin(a), 0);
    // Radial normals over z −0.5..0.5, so the caps translated to ±0.5 close the band.
    gl_->glVertex3f(std::cos(a), std::sin(a), 0.5f);
    gl_->glVertex3f(std::cos(a), std::sin(a), -0.5f);
  }
  gl_->glEnd();
  gl_->glEndList();

  // The squares, cut finely so the light (worked out per corner) shows as a
  // spot, and the lines between them.
  constexpr int kCuts = 20;
  // 20 cuts of 20 units: fixed-function light is computed at vertices, so one large quad would
  // show no spot.
  const double step = 400.0 / kCuts;
  gl_->glNewList(squaresList_, GL_COMPILE);
  gl_->glBegin(GL_QUADS);
  gl_->glNormal3f(0, 0, 1);
  for (int i = 0; i < kCuts; ++i)
    for (int j = 0; j < kCuts; ++j) {
      const double x0 = i * step, y0 = j * step, x1 = x0 + step, y1 = y0 + step;
      // 1 − y/400 puts the picture's top row on the far edge y = 400.
      gl_->glTexCoord2d(x0 / 400, 1 - y0 / 400);
      gl_->glVertex3d(x0, y0, 0);
      gl_->glTexCoord2d(x1 / 400, 1 - y0 / 400);
      gl_->glVertex3d(x1, y0, 0);
      gl_->glTexCoord2d(x1 / 400, 1 - y1 / 400);
      gl_->glVertex3d(x1, y1, 0);
      gl_->glTexCoord2d(x0 / 400, 1 - y1 / 400);
      gl_->glVertex3d(x0, y1, 0);
    }
  gl_->glEnd();
  gl_->glEndList();
  gl_->glNewList(gridList_, GL_COMPILE);
  gl_->glColor3f(0.03f, 0.16f, 0.09f);
  gl_->glLineWidth(2);
  gl_->glBegin(GL_LINES);
  for (int i = 0; i <= kSide; ++i) {
    // Nine lines each way at z 0.2, above the squares (0) and the relief overlay (0.1), so depth
    // testing keeps them visible.
    gl_->glVertex3d(i * kSquareSize, 0, 0.2);
    gl_->glVertex3d(i * kSquareSize, 400, 0.2);
    gl_->glVertex3d(0, i * kSquareSize, 0.2);
    gl_->glVertex3d(400, i * kSquareSize, 0.2);
  }
  gl_->glEnd();
  gl_->glEndList();

  // One list per character of the glyph grid: a unit quad, then a step on.
  glyphBase_ = gl_->glGenLists(256);
  for (int code = 0; code < 256; ++code) {
    // Code c takes cell (c mod 16, c div 16) of a 16 × 16 grid: '6' (54) is column 6, row 3.
    const float u = (code % 16) / 16.0f, v = (code / 16) / 16.0f, cell = 1 / 16.0f;
    gl_->glNewList(glyphBase_ + static_cast<unsigned>(code), GL_COMPILE);
    gl_->glBegin(GL_QUADS);
    gl_->glTexCoord2f(u, v + cell);
    gl_->glVertex2f(0, 0);
    gl_->glTexCoord2f(u + cell, v + cell);
    gl_->glVertex2f(1, 0);
    gl_->glTexCoord2f(u + cell, v);
    gl_->glVertex2f(1, 1);
    gl_->glTexCoord2f(u, v);
    gl_->glVertex2f(0, 1);
    gl_->glEnd();
    // The step after each glyph lays glCallLists strings out left to right; it stays in the matrix
    // until the caller pops it.
    gl_->glTranslatef(0.72f, 0, 0);
    gl_->glEndList();
  }
}

void ReversiGlView::resizeGL(int w, int h) {
  if (!gl_) return;
  // The viewport is in device pixels while the widget size is in logical ones.
  gl_->glViewport(0, 0, w * devicePixelRatio(), h * devicePixelRatio());
}

// The frustum is cut so that the plane z = 0 fills the view exactly as the
// virtual plane (−50..600 across, −50..450 up): the hit test needs no camera.
void ReversiGlView::setCamera() {
  QMatrix4x4 projection;
  const float k = kNear / kEyeZ;
  // Bounds at the near plane are scaled by kNear/kEyeZ, so on z = 0 they land on x = −50..600 and
  // y = −50..450.
  projection.frustum((-50 - kEyeX) * k, (600 - kEyeX) * k, (-50 - kEyeY) * k, (450 - kEyeY) * k, kNear, kFar);
  gl_->glMatrixMode(GL_PROJECTION);
  gl_->glLoadMatrixf(projection.constData());
  QMatrix4x4 view;
  view.translate(-kEyeX, -kEyeY, -kEyeZ);
  gl_->glMatrixMode(GL_MODELVIEW);
  gl_->glLoadMatrixf(view.constData());
}

void ReversiGlView::setLight(const ReversiLook& look) {
  const GLfloat ambient[] = {0.28f, 0.28f, 0.30f, 1};
  const GLfloat specular[] = {0.7f, 0.7f, 0.65f, 1};
  if (look.lightOn) {
    // w = 1 makes a point light 400 above the mouse; the other branch's w = 0 gives a fixed
    // direction.
    const GLfloat position[] = {static_cast<float>(look.light.x), static_cast<float>(look.light.y), kLightZ, 1};
    const GLfloat diffuse[] = {1.0f, 0.98f, 0.9f, 1};
    gl_->glLightfv(GL_LIGHT0, GL_POSITION, position);
    gl_->glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  } else {
    const GLfloat position[] = {-0.3f, 0.4f, 1, 0};
    const GLfloat diffuse[] = {0.62f, 0.62f, 0.6f, 1};
    gl_->glLightfv(GL_LIGHT0, GL_POSITION, position);
    gl_->glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  }
  gl_->glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  gl_->glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
}

void ReversiGlView::bind(const QString& picture) {
  auto it = textures_.find(picture);
  if (it != textures_.end()) {
    gl_->glEnable(GL_TEXTURE_2D);
    (*it)->bind();
  } else {
    // With the picture missing the quad shows the current colour alone.
    gl_->glDisable(GL_TEXTURE_2D);
  }
}

// A quad facing up; the picture's top row lies along the quad's top edge.
void ReversiGlView::quad(double left, double bottom, double right, double top, double z, double repeat) {
  const float r = static_cast<float>(repeat);
  gl_->glBegin(GL_QUADS);
  gl_->glNormal3f(0, 0, 1);
  // Bottom edge t = repeat and top t = 0, so repeat 3 tiles the picture three times each way.
  gl_->glTexCoord2f(0, r);
  gl_->glVertex3d(left, bottom, z);
  gl_->glTexCoord2f(r, r);
  gl_->glVertex3d(right, bottom, z);
  gl_->glTexCoord2f(r, 0);
  gl_->glVertex3d(right, top, z);
  gl_->glTexCoord2f(0, 0);
  gl_->glVertex3d(left, top, z);
  gl_->glEnd();
}

void ReversiGlView::drawBoard(const ReversiLook& look) {
  gl_->glEnable(GL_LIGHTING);
  gl_->glColor3f(1, 1, 1);
  bind("wood.jpg");
  // The wood frame reaches 18 units past the squares and lies 1 below them.
  quad(-18, -18, 418, 418, -1);
  bind("greenmar.jpg");
  gl_->glCallList(squaresList_);
  gl_->glDisable(GL_LIGHTING);

  // The relief of the squares, lit from the light's side (the map and its
  // inverse, doubled onto what is drawn: 127 leaves it as it is).
  if (textures_.contains(ReliefName(0))) {
    gl_->glEnable(GL_BLEND);
    // src·dst + dst·src = 2·src·dst: relief 127 multiplies by about 1, darker values darken and
    // lighter ones brighten.
    gl_->glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
    // Depth writes are off so the overlay hides nothing drawn later at the same depth.
    gl_->glDepthMask(GL_FALSE);
    gl_->glColor3f(1, 1, 1);
    // Direction of the light around the board centre (200, 200); with the light off, the same
    // (−0.3, 0.4) as setLight's fixed light.
    const double a = look.lightOn ? std::atan2(look.light.y - 200, look.light.x - 200) : std::atan2(0.4, -0.3);
    // Rounds to the nearest 45° and wraps negatives: a = π picks 4, a = −π/2 picks −2 + 8 = 6.
    bind(ReliefName(static_cast<int>(std::lround(a / (2 * kPi) * kReliefDirections) + kReliefDirections) %
                    kReliefDirections));
    // Repeat kSide tiles the relief once per square.
    quad(0, 0, 400, 400, 0.1, kSide);
    gl_->glDepthMask(GL_TRUE);
    gl_->glDisable(GL_BLEND);
  }

  gl_->glDisable(GL_TEXTURE_2D);
  gl_->glCallList(gridList_);
  if (look.cursor) {
    const PlanePoint c = SquareCentre(*look.cursor);
    gl_->glColor3f(1, 0.88f, 0.25f);
    gl_->glLineWidth(3);
    gl_->glBegin(GL_LINE_LOOP);
    // A 46-unit outline, just inside the square's 50.
    gl_->glVertex3d(c.x - 23, c.y - 23, 0.3);
    gl_->glVertex3d(c.x + 23, c.y - 23, 0.3);
    gl_->glVertex3d(c.x + 23, c.y + 23, 0.3);
    gl_->glVertex3d(c.x - 23, c.y + 23, 0.3);
    gl_->glEnd();
  }
}

void ReversiGlView::drawSide(const ReversiLook& look) {
  gl_->glDisable(GL_LIGHTING);
  gl_->glColor3f(1, 1, 1);
  bind("tex1.jpg");
  quad(kSidePanel.left, kSidePanel.bottom, kSidePanel.right, kSidePanel.top, -0.5, 3);
  bind("tex2.jpg");
  quad(kCountPlate.left, kCountPlate.bottom, kCountPlate.right, kCountPlate.top, 0);
  bind(look.newGameHeld ? "tex3.jpg" : "tex5.jpg");
  // A held button lies flat at z 0; released it stands 2 units up.
  quad(kNewGameButton.left, kNewGameButton.bottom, kNewGameButton.right, kNewGameButton.top, look.newGameHeld ? 0 : 2);
  bind(look.lightOn ? "tex6.jpg" : "tex4.jpg");
  quad(kLightButton.left, kLightButton.bottom, kLightButton.right, kLightButton.top, 2);
  // The counts: a small disc of each side and its count, two digits.
  gl_->glEnable(GL_LIGHTING);
  gl_->glDisable(GL_TEXTURE_2D);
  drawDisc(kPlayer, kCountDiscX, kPlayerRowY, 3, 0, false, 14);
  drawDisc(kComputer, kCountDiscX, kComputerRowY, 3, 0, false, 14);
  gl_->glDisable(GL_LIGHTING);
  gl_->glColor3f(1, 0.95f, 0.8f);
  drawNumber(look.playerDiscs, kCountDiscX + 30, kPlayerRowY - 15, 30);
  drawNumber(look.computerDiscs, kCountDiscX + 30, kComputerRowY - 15, 30);
}

void ReversiGlView::drawNumber(int value, double x, double y, double size) {
  if (!textures_.contains("font.jpg")) return;
  // Only the last two digits show: 64 gives "64", 5 gives "05", 123 gives "23".
  const char digits[2] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
  bind("font.jpg");
  gl_->glEnable(GL_BLEND);
  gl_->glBlendFunc(GL_ONE, GL_ONE);  // white glyphs on black: only the glyph adds
  gl_->glPushMatrix();
  gl_->glTranslated(x, y, 1);
  gl_->glScaled(size, size, 1);
  // Each byte then calls list glyphBase_ plus its character code.
  gl_->glListBase(glyphBase_);
  gl_->glCallLists(2, GL_UNSIGNED_BYTE, digits);
  gl_->glPopMatrix();
  gl_->glDisable(GL_BLEND);
}

// A disc centred at (x, y, z), `topColour` up, turned by `angle` degrees
// about the upright axis (the player's way) or the level one.
void ReversiGlView::drawDisc(int topColour, double x, double y, double z, double angle, bool aboutUpright,
                            float radius) {
  gl_->glPushMatrix();
  gl_->glTranslated(x, y, z);
  // Turns about the y axis when aboutUpright, otherwise about the x axis.
  if (angle != 0) gl_->glRotated(angle, aboutUpright ? 0 : 1, aboutUpright ? 1 : 0, 0);
  // The unit mesh becomes a disc of the given radius, 8 units thick.
  gl_->glScalef(radius, radius, kDiscThickness);
  const bool textured = textures_.contains("disk.jpg");
  if (textured) bind("disk.jpg");
  gl_->glPushMatrix();
  // The top cap sits at +0.5 in topColour and the flipped bottom cap at −0.5 in the opponent's, so
  // a 180° turn shows the other side.
  gl_->glTranslatef(0, 0, 0.5f);
  Colour(gl_, topColour);
  gl_->glCallList(capList_);
  gl_->glPopMatrix();
  gl_->glPushMatrix();
  gl_->glTranslatef(0, 0, -0.5f);
  gl_->glRotatef(180, 1, 0, 0);
  Colour(gl_, Opponent(topColour));
  gl_->glCallList(capList_);
  gl_->glPopMatrix();
  gl_->glDisable(GL_TEXTURE_2D);
  gl_->glColor3f(0.45f, 0.45f, 0.44f);
  gl_->glCallList(rimList_);
  gl_->glPopMatrix();
}

void ReversiGlView::drawDiscs(const ReversiLook& look) {
  if (!look.scene) return;
  const Scene& scene = *look.scene;
  const GLfloat shine[] = {0.5f, 0.5f, 0.5f, 1};
  gl_->glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, shine);
  gl_->glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 60);
  gl_->glEnable(GL_LIGHTING);
  const double rest = kDiscThickness / 2;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Square s = SquareOf(i);
    const int colour = scene.board.At(s);
    if (colour == kEmpty) continue;
    const PlanePoint c = SquareCentre(s);
    const bool turning = std::find(scene.turning.begin(), scene.turning.end(), s) != scene.turning.end();
    if (!turning) {
      drawDisc(colour, c.x, c.y, rest, 0, false, kDiscRadius);
      continue;
    }
    // Lifted as it turns so that its edge clears the board.
    const double a = scene.angle, z = rest + kDiscRadius * std::sin(a * kPi / 180);
    const bool player = scene.turnColour == kPlayer;
    // OverPoint keeps the lifted disc over its square in the perspective view.
    const PlanePoint over = OverPoint(c, z);
    drawDisc(colour, over.x, over.y, z, player ? a : -a, player, kDiscRadius);
  }
  if (scene.drop) {
    const PlanePoint c = SquareCentre(*scene.drop);
    // dropHeight 1 starts the disc 324 units up; 0 lands it at rest, 4 up.
    const double z = rest + 320 * scene.dropHeight;
    // The shadow on the board, cast from the light: it closes in under the
    // disc and darkens as the disc comes down.
    const double lx = look.lightOn ? look.light.x : c.x + 0.3 * kLightZ, ly = look.lightOn ? look.light.y : c.y - 0.4 * kLightZ;
    // Height as a fraction of the light's less 20, capped at 0.9 so 1 − t never nears zero.
    const double t = std::min(z / (kLightZ - 20), 0.9);
    gl_->glDisable(GL_LIGHTING);
    gl_->glDisable(GL_TEXTURE_2D);
    gl_->glEnable(GL_BLEND);
    gl_->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_->glDepthMask(GL_FALSE);
    // Alpha runs from 0.165 at the top to 0.55 at rest.
    gl_->glColor4f(0, 0, 0, static_cast<float>(0.55 * (1 - 0.7 * scene.dropHeight)));
    gl_->glPushMatrix();
    // The shadow moves off along (c − l)·t/(1 − t): at t = 0.5 it lies as far from c as c is from
    // the light; at rest it is almost under the disc.
    gl_->glTranslated(c.x + (c.x - lx) * t / (1 - t), c.y + (c.y - ly) * t / (1 - t), 0.25);
    gl_->glScalef(kDiscRadius, kDiscRadius, 1);
    // The cap mesh drawn flat in translucent black forms the shadow.
    gl_->glCallList(capList_);
    gl_->glPopMatrix();
    gl_->glDepthMask(GL_TRUE);
    gl_->glDisable(GL_BLEND);
    gl_->glEnable(GL_LIGHTING);
    const PlanePoint over = OverPoint(c, z);
    drawDisc(scene.dropColour, over.x, over.y, z, 0, false, kDiscRadius);
  }
  const GLfloat matt[] = {0, 0, 0, 1};  // only the discs shine
  gl_->glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, matt);
  gl_->glDisable(GL_LIGHTING);
}

void ReversiGlView::drawLightSpot(const ReversiLook& look) {
  // No spot with the light off or the lmap picture missing.
  if (!look.lightOn || !textures_.contains("lmap.jpg")) return;
  bind("lmap.jpg");
  gl_->glEnable(GL_BLEND);
  gl_->glBlendFunc(GL_ONE, GL_ONE);
  gl_->glDepthMask(GL_FALSE);
  gl_->glColor3f(0.42f, 0.42f, 0.38f);
  // A 200-unit square centred on the light, added onto the board at z 0.4.
  quad(look.light.x - 100, look.light.y - 100, look.light.x + 100, look.light.y + 100, 0.4);
  gl_->glDepthMask(GL_TRUE);
  gl_->glDisable(GL_BLEND);
}

void ReversiGlView::paintGL() {
  if (!gl_) return;
  const ReversiLook& look = owner_->Look();
  gl_->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  setCamera();
  setLight(look);
  gl_->glDisable(GL_LIGHTING);
  gl_->glColor3f(1, 1, 1);
  bind("bk.jpg");
  // Background reaches 10 units past the visible −50..600 × −50..450 and lies at z −3, behind
  // everything.
  quad(-60, -60, 610, 460, -3);
  drawBoard(look);
  drawSide(look);
  drawLightSpot(look);
  drawDiscs(look);
  if (look.result != Result::None) {
    gl_->glDisable(GL_LIGHTING);
    gl_->glColor3f(1, 1, 1);
    bind(QString::fromStdString(PanelPicture(look.result)));
    // Above the discs, where it shows exactly over its rectangle.
    constexpr double kPanelZ = 60;
    // A corner raised to kPanelZ by OverPoint projects back onto the same plane corner, so the
    // panel covers kResultPanel exactly despite perspective.
    const PlanePoint low = OverPoint({kResultPanel.left, kResultPanel.bottom}, kPanelZ);
    const PlanePoint high = OverPoint({kResultPanel.right, kResultPanel.top}, kPanelZ);
    quad(low.x, low.y, high.x, high.y, kPanelZ);
  }
  gl_->glDisable(GL_TEXTURE_2D);
}

}  // namespace lumadi::othello
