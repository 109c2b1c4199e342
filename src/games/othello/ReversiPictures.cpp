/*
 * Generates the procedural pictures of the Othello scene, maps each picture name to its generator
 * or to a plain fallback colour, and loads the shipped files with that fallback. Noise textures
 * come from a hashed lattice that wraps at a period; Noise smooths the lattice and Turbulence sums
 * it over four octaves. Pixels runs a colour function over every pixel, while Plate and Panel
 * paint rounded, captioned plates with QPainter. LoadReversiPicture always returns RGB32, and
 * InvertedRelief flips the relief map's bytes about 127.
 */
#include "ReversiPictures.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "Paths.h"

namespace lumadi::othello {

namespace {

constexpr double kPi = 3.14159265358979323846;
// What the plates lie on: the side panel, the board.
const QColor kPanelBlue(0xd4, 0xe2, 0xf0), kBoardGreen(0x1f, 0x6c, 0x44);

// Value noise on a lattice that repeats every `period` cells, so a texture
// made of it tiles without a seam.
double Lattice(int x, int y, int period) {
  // Wraps both coordinates into 0..period−1 even when they are negative. With period 4, −1 becomes
  // 3, so the cell past the last edge repeats the first.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  // Unsigned arithmetic wraps on overflow; the hash's low 16 bits give a value from 0 to 1.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double Noise(double x, double y, int period) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  // Smoothstep weights 3f² − 2f³ ease between lattice values so cell edges do not show; f = 0.5
  // gives 0.5, and f = 0.25 gives about 0.156.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double top = Lattice(x0, y0, period) * (1 - sx) + Lattice(x0 + 1, y0, period) * sx;
  const double bottom = Lattice(x0, y0 + 1, period) * (1 - sx) + Lattice(x0 + 1, y0 + 1, period) * sx;
  return top * (1 - sy) + bottom * sy;
}

// Four octaves of noise over a picture `size` wide that tiles.
double Turbulence(double u, double v, int size) {
  double sum = 0, scale = 1;
  // Octaves use 4, 8, 16 and 32 cells across `size` pixels, with weights 1, ½, ¼ and ⅛. Each
  // octave's period equals its cell count, so a picture `size` wide wraps without a seam.
  for (int octave = 0, cells = 4; octave < 4; ++octave, cells *= 2, scale /= 2)
    sum += scale * Noise(u * cells / size, v * cells / size, cells);
  // 1.875 is the sum of the weights, which keeps the result within 0..1.
  return sum / 1.875;
}

QColor Mix(QColor a, QColor b, double t) {
  // t is clamped, so callers may pass values below 0 or above 1.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage Pixels(int w, int h, const std::function<QColor(int, int)>& colour) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixelColor(x, y, colour(x, y));
  return img;
}

QImage Wood() {
  const int n = 256;
  return Pixels(n, n, [n](int x, int y) {
    // Ten bands run across y, bent by turbulence that varies more slowly along x.
    const double grain = y * 10.0 / n + 1.8 * Turbulence(x * 0.5, y * 2.0, n);
    const double ring = 0.5 + 0.5 * std::sin(grain * 2 * kPi);
    // The power 0.6 widens the light part of each band.
    return Mix(QColor(0x8a, 0x52, 0x26), QColor(0xd2, 0x98, 0x5a), std::pow(ring, 0.6));
  });
}

QImage Marble() {
  const int n = 256;
  return Pixels(n, n, [n](int x, int y) {
    // Two diagonal waves cross the picture, bent strongly by turbulence; veins show where t is
    // near 0.
    const double t = std::sin((x + y) * 4 * kPi / n + 7 * Turbulence(x, y, n));
    const QColor stone = Mix(QColor(0x10, 0x52, 0x32), QColor(0x2f, 0x86, 0x56), Turbulence(x * 2, y * 2, n));
    // The 12th power keeps only narrow light veins: |t| = 0.1 gives about 0.28, while |t| = 0.5
    // gives almost nothing.
    return Mix(stone, QColor(0xc8, 0xe8, 0xd4), std::pow(1 - std::abs(t), 12));
  });
}

QImage DiscFace() {
  const int n = 128;
  return Pixels(n, n, [n](int x, int y) {
    // Distance from the centre, 1 at the middle of each edge.
    const double r = std::hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2);
    const double grooves = 0.02 * std::sin(r * 40);
    // Beyond 0.86 the face darkens linearly, reaching 0.18 at the edge; r = 0.93 takes off 0.09.
    const double rim = r > 0.86 ? 0.18 * (r - 0.86) / 0.14 : 0;
    const double v = std::clamp(0.92 + grooves - rim, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(v), static_cast<float>(v), static_cast<float>(v));
  });
}

QImage Background() {
  const int n = 256;
  return Pixels(n, n, [n](int x, int y) {
    // Darker towards the bottom, then lightened by turbulence by up to 35%.
    const QColor sky = Mix(QColor(0x2a, 0x4c, 0x7c), QColor(0x12, 0x22, 0x42), double(y) / n);
    return Mix(sky, QColor(0x4a, 0x6e, 0xa8), 0.35 * Turbulence(x, y, n));
  });
}

QImage SidePanel() {
  const int n = 64;
  return Pixels(n, n, [n](int x, int y) {
    // The product of two folded diagonal sines makes a diamond lattice. The 64 pixels hold whole
    // periods, so the tile repeats without a seam.
    const double d = std::abs(std::sin((x + y) * 2 * kPi / n)) * std::abs(std::sin((x - y) * 2 * kPi / n));
    return Mix(QColor(0xdc, 0xe8, 0xf4), QColor(0xc4, 0xd6, 0xea), d);
  });
}

// A rounded plate with a soft top light and a caption.
// `around` fills the corners: the colour the plate lies on.
QImage Plate(QSize size, QColor around, QColor top, QColor bottom, const QString& text, QColor ink, double textScale,
             QPointF shift = {}) {
  QImage img(size, QImage::Format_RGB32);
  // The corners outside the rounded rectangle keep `around`, so the plate blends into what it lies
  // on.
  img.fill(around);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Inset by 2 pixels so the outline is not clipped.
  const QRectF r = QRectF(img.rect()).adjusted(2, 2, -2, -2);
  const double radius = size.height() * 0.25;
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  // The outline is at least 2 pixels wide, or a 24th of the height on plates taller than 48.
  p.setPen(QPen(bottom.darker(150), std::max(2.0, size.height() / 24.0)));
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
  if (!text.isEmpty()) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Text size is a share of the plate's height: 0.5 on a 76-pixel button gives 38 pixels.
    font.setPixelSize(static_cast<int>(size.height() * textScale));
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    // shift nudges the caption, as on the held "new game" button.
    p.drawText(r.translated(shift), Qt::AlignCenter, text);
  }
  return img;
}

QImage Panel(const QString& text, QColor top, QColor bottom) {
  QImage img = Plate({600, 150}, kBoardGreen, top, bottom, text, QColor(0xff, 0xff, 0xff), 0.5);
  // A few stars on both sides.
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xf0, 0x90));
  for (double cx : {60.0, 540.0}) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
      // Ten points 36° apart, starting straight up, alternate between radius 34 and 14. Together
      // they form a five-pointed star centred at height 75, the middle of the 150-pixel panel.
      const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? 14 : 34;
      const QPointF q(cx + rr * std::cos(a), 75 + rr * std::sin(a));
      // The first point starts the path; the others join it.
      i ? star.lineTo(q) : star.moveTo(q);
    }
    star.closeSubpath();
    p.drawPath(star);
  }
  return img;
}

QImage LightMap() {
  const int n = 128;
  return Pixels(n, n, [n](int x, int y) {
    const double r = std::hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2);
    // Falls from 1 at the centre to 0 at r = 1 and stays 0 beyond, so the corners are black. Blue
    // is cut to 85%, warming the light.
    const double v = std::pow(std::clamp(1 - r, 0.0, 1.0), 1.6);
    return QColor::fromRgbF(static_cast<float>(v), static_cast<float>(v), static_cast<float>(v * 0.85));
  });
}

QImage Glyphs() {
  QImage img(256, 256, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(15);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  // Only codes 32..126 are drawn. Each sits in a 16 × 16 cell at column code % 16 and row code /
  // 16, so 'A' (65) lands at (16, 64).
  for (int code = 32; code < 127; ++code)
    p.drawText(QRect(code % 16 * 16, code / 16 * 16, 16, 16), Qt::AlignCenter, QString(QChar(code)));
  return img;
}

// One square of the board's relief: raised in the middle, a groove at the edges.
QImage Relief() {
  const int n = 128;
  return Pixels(n, n, [n](int x, int y) {
    // Distance to the nearest edge, in units of 10 pixels.
    const double edge = std::min({x + 0.5, y + 0.5, n - x - 0.5, n - y - 0.5}) / 10;
    // Grey runs from 20 at the edge up to 100 once 10 pixels in; the edge pixel itself gets 24.
    const int v = static_cast<int>(std::lround(20 + 80 * std::clamp(edge, 0.0, 1.0)));
    return QColor(v, v, v);
  });
}

}  // namespace

QStringList ReversiPictureNames() {
  // Sixteen names, each handled by both DrawReversiPicture and ReversiPlainColour.
  return {"wood.jpg", "greenmar.jpg", "disk.jpg",    "bk.jpg",      "tex1.jpg",    "tex2.jpg",
          "tex3.jpg", "tex4.jpg",     "tex5.jpg",    "tex6.jpg",    "lmap.jpg",    "pannel.jpg",
          "pannel1.jpg", "pannel2.jpg", "font.jpg", "bump.bmp"};
}

QImage DrawReversiPicture(const QString& name) {
  const QColor ink(0x3a, 0x22, 0x08);
  if (name == "wood.jpg") return Wood();
  if (name == "greenmar.jpg") return Marble();
  if (name == "disk.jpg") return DiscFace();
  if (name == "bk.jpg") return Background();
  if (name == "tex1.jpg") return SidePanel();
  if (name == "tex2.jpg") return Plate({256, 128}, kPanelBlue, QColor(0x6a, 0x44, 0x22), QColor(0x3e, 0x24, 0x0e), {}, ink, 0);
  if (name == "tex3.jpg")
    return Plate({206, 76}, kPanelBlue, QColor(0xe0, 0x8a, 0x1e), QColor(0xf6, 0xb0, 0x4a), "新游戏", ink, 0.5, {2, 2});
  if (name == "tex5.jpg") return Plate({206, 76}, kPanelBlue, QColor(0xff, 0xd8, 0x7a), QColor(0xe8, 0x94, 0x28), "新游戏", ink, 0.5);
  if (name == "tex4.jpg") return Plate({184, 42}, kPanelBlue, QColor(0xb8, 0xbc, 0xc4), QColor(0x80, 0x86, 0x90), "灯光 关", ink, 0.62);
  if (name == "tex6.jpg") return Plate({184, 42}, kPanelBlue, QColor(0xff, 0xf6, 0xb0), QColor(0xf0, 0xc8, 0x40), "灯光 开", ink, 0.62);
  if (name == "lmap.jpg") return LightMap();
  if (name == "pannel.jpg") return Panel("平局", QColor(0x4c, 0xb0, 0x6c), QColor(0x1e, 0x6e, 0x3a));
  if (name == "pannel1.jpg") return Panel("你赢了！", QColor(0xf4, 0x9a, 0x2a), QColor(0xc0, 0x4a, 0x10));
  if (name == "pannel2.jpg") return Panel("电脑赢了", QColor(0x5a, 0x84, 0xd8), QColor(0x24, 0x3e, 0x8c));
  if (name == "font.jpg") return Glyphs();
  // The relief is drawn in RGB but returned as 8-bit grey.
  if (name == "bump.bmp") return Relief().convertToFormat(QImage::Format_Grayscale8);
  // An unknown name gives a null image.
  return {};
}

QColor ReversiPlainColour(const QString& name) {
  static const QHash<QString, QColor> colours = {
      {"wood.jpg", QColor(0xa8, 0x70, 0x3c)},    {"greenmar.jpg", QColor(0x1f, 0x6c, 0x44)},
      {"disk.jpg", QColor(0xea, 0xea, 0xea)},    {"bk.jpg", QColor(0x1e, 0x36, 0x5e)},
      {"tex1.jpg", QColor(0xd4, 0xe2, 0xf0)},    {"tex2.jpg", QColor(0x54, 0x34, 0x18)},
      {"tex3.jpg", QColor(0xe0, 0x8a, 0x1e)},    {"tex4.jpg", QColor(0x9c, 0xa0, 0xa8)},
      {"tex5.jpg", QColor(0xf4, 0xb8, 0x50)},    {"tex6.jpg", QColor(0xf8, 0xe0, 0x78)},
      {"lmap.jpg", QColor(0x60, 0x60, 0x58)},    {"pannel.jpg", QColor(0x34, 0x90, 0x54)},
      {"pannel1.jpg", QColor(0xda, 0x72, 0x1e)}, {"pannel2.jpg", QColor(0x3e, 0x60, 0xb2)},
      {"font.jpg", QColor(0, 0, 0)},             {"bump.bmp", QColor(100, 100, 100)},
  };
  // Unknown names get middle grey.
  return colours.value(name, QColor(0x80, 0x80, 0x80));
}

QImage LoadReversiPicture(const QString& name) {
  QImage img(QString::fromStdString(Paths::asset("Images/TwoColorChessData/" + name.toStdString()).string()));
  // A missing or unreadable file becomes a 1 × 1 picture of its plain colour, so the result is
  // never null.
  if (img.isNull()) {
    img = QImage(1, 1, QImage::Format_RGB32);
    img.fill(ReversiPlainColour(name));
  }
  // Every result is RGB32, the grey relief included.
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage InvertedRelief(const QImage& bump) {
  QImage img = bump.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    // Each line is read as QRgb values because the image is RGB32 after the conversion above.
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // 127 − v, clamped to 0..255: 20 becomes 107, 100 becomes 27, and anything above 127 becomes
      // 0.
      auto flip = [](int v) { return std::clamp(127 - v, 0, 255); };
      line[x] = qRgb(flip(qRed(line[x])), flip(qGreen(line[x])), flip(qBlue(line[x])));
    }
  }
  return img;
}

}  // namespace lumadi::othello
