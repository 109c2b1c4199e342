/*
 * Draws every shell icon at run time as a rounded tile, graded from top to bottom, with a white
 * glyph on it. An action icon takes its tile colour from the grade digit of its category and its
 * glyph from the first keyword rule its caption matches. A command icon takes its colour and shape
 * from fixed tables indexed by the enum value. Each icon owns a TileIconEngine, which paints a
 * tile only when a size is first requested and then caches it by side length.
 */
#include "RibbonIcons.h"

#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace RibbonIcons {
namespace {

// Each glyph paintGlyph can draw: Text draws Glyph::text, and every other shape is a fixed line
// drawing.
enum class Shape {
  Text, Bond, Ruler, Clock, Fraction, Square, Cube, Circle, Triangle, Parallelogram, Trapezoid, Angle,
  NumberLine, Column, Calculator, Gear, Info, Power, Cross, Left, Right, Book, Eye, Pawn
};

// Only Shape::Text reads text; the other shapes ignore it.
struct Glyph {
  Shape shape = Shape::Text;
  QString text;
};

// Keywords of a caption and the glyph they get; the first match wins, so the
// more specific words come first.
struct Rule {
  const char* keyword;
  Shape shape;
  // Empty by default, so rules for drawn shapes carry no text.
  const char* text = "";
};
// Matching is by substring, so order settles overlaps: 加减法表 is listed before 加减 and 加, so it gets
// ±, and 表面积 comes before 面积, so it gets a cube rather than a square.
const Rule kRules[] = {
    {"计算器", Shape::Calculator}, {"计算工具", Shape::Calculator},
    {"乘法表", Shape::Text, "9×9"}, {"口诀", Shape::Text, "9×9"}, {"加减法表", Shape::Text, "±"},
    {"分解", Shape::Bond},
    {"时间", Shape::Clock},
    {"表面积", Shape::Cube}, {"体积", Shape::Cube}, {"容积", Shape::Cube},
    {"平行四边形", Shape::Parallelogram}, {"三角形", Shape::Triangle}, {"梯形", Shape::Trapezoid},
    {"圆柱", Shape::Cube}, {"圆锥", Shape::Triangle}, {"周长", Shape::Circle},
    {"公顷", Shape::Square}, {"面积", Shape::Square},
    {"角", Shape::Angle},
    {"数轴", Shape::NumberLine}, {"负数", Shape::Text, "-1"},
    {"单位", Shape::Ruler}, {"毫米", Shape::Ruler}, {"千米", Shape::Ruler}, {"吨", Shape::Text, "t"},
    {"笔算", Shape::Column}, {"竖式", Shape::Column},
    {"验算", Shape::Text, "✓"}, {"近似值", Shape::Text, "≈"}, {"循环小数", Shape::Text, "0.3…"},
    {"方程", Shape::Text, "x="}, {"倒数", Shape::Text, "1/x"}, {"百分", Shape::Text, "%"}, {"折扣", Shape::Text, "%"},
    {"比例", Shape::Text, "a:b"}, {"比的", Shape::Text, "a:b"},
    {"分数", Shape::Fraction}, {"几分之几", Shape::Fraction}, {"约分", Shape::Fraction}, {"通分", Shape::Fraction},
    {"最大公因数", Shape::Text, "÷"}, {"最小公倍数", Shape::Text, "×"},
    {"因数", Shape::Text, "2·3"}, {"倍数", Shape::Text, "2·3"}, {"质数", Shape::Text, "2·3"},
    {"运算律", Shape::Text, "a+b"}, {"简便", Shape::Text, "( )"}, {"算一算", Shape::Text, "="},
    {"小数", Shape::Text, "0.5"},
    {"比较", Shape::Text, ">"}, {"大小", Shape::Text, ">"},
    {"加减", Shape::Text, "±"}, {"加", Shape::Text, "+"}, {"减", Shape::Text, "−"},
    {"乘", Shape::Text, "×"}, {"除", Shape::Text, "÷"}, {"圆", Shape::Circle},
};

Glyph glyphFor(const QString& caption) {
  // Tests each rule in table order with a substring search of the caption.
  for (const Rule& r : kRules)
    if (caption.contains(QString::fromUtf8(r.keyword))) return {r.shape, QString::fromUtf8(r.text)};
  // Used when no rule matches; an empty caption gives empty text.
  return {Shape::Text, caption.left(1)};  // the topic's first character
}

QColor tileColor(const QString& category) {
  static const QColor grades[] = {QColor(0xF2, 0x8C, 0x28), QColor(0x4C, 0xAF, 0x50), QColor(0x21, 0x96, 0xF3),
                                  QColor(0x9C, 0x5C, 0xC8), QColor(0x00, 0x9C, 0x9C), QColor(0xE5, 0x4B, 0x4B)};
  // Guards back() against an empty category.
  const QChar last = category.isEmpty() ? QChar() : category.back();
  // Only a category that starts with XiaoXue0 and ends in a digit 1 to 6 gets a grade colour, e.g.
  // XiaoXue03 gives grades[2]; every other category falls through to the grey.
  if (category.startsWith("XiaoXue0") && last >= '1' && last <= '6') return grades[last.digitValue() - 1];
  return QColor(0x5B, 0x6E, 0x8C);  // the tools and the commands
}

// Paints the glyph in white inside the unit box r.
void paintGlyph(QPainter& p, const QRectF& r, const Glyph& g) {
  const qreal u = r.width() / 32.0;  // drawn on a 32-unit grid
  auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * u, r.top() + y * u); };
  // at maps grid units to pixels inside r, and box builds a rectangle from a grid corner and a
  // grid size.
  auto box = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(at(x, y), QSizeF(w * u, h * u)); };
  // The stroke is 2.2 grid units wide, about 2.1 px on a 32 px tile, where u = 31 / 32.
  QPen pen(Qt::white, 2.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (g.shape) {
    case Shape::Text: {
      QFont f = p.font();
      f.setBold(true);
      const int chars = std::max<int>(1, static_cast<int>(g.text.size()));
      // Font size shrinks as the text grows: 20 units for one character, 15 for two, 12 for three
      // and 9 for more, with empty text treated as one. On a 32 px tile, 9×9 gets int(0.969 * 12)
      // = 11 px.
      f.setPixelSize(static_cast<int>(u * (chars == 1 ? 20 : chars == 2 ? 15 : chars == 3 ? 12 : 9)));
      p.setFont(f);
      p.drawText(r, Qt::AlignCenter, g.text);
      break;
    }
    case Shape::Bond:
      p.drawLine(at(16, 11), at(9, 21));
      p.drawLine(at(16, 11), at(23, 21));
      p.setBrush(Qt::white);
      // This QPointF overload takes a centre and two radii.
      p.drawEllipse(at(16, 9), 4 * u, 4 * u);
      p.drawEllipse(at(9, 23), 3.5 * u, 3.5 * u);
      p.drawEllipse(at(23, 23), 3.5 * u, 3.5 * u);
      break;
    case Shape::Ruler:
      p.drawRect(box(5, 12, 22, 9));
      // Five ticks 4 units apart starting at x = 9: even ones run down to 17, odd ones only to 15.
      for (int i = 0; i < 5; ++i) p.drawLine(at(9 + i * 4, 12), at(9 + i * 4, i % 2 ? 15 : 17));
      break;
    case Shape::Clock:
      p.drawEllipse(at(16, 16), 10 * u, 10 * u);
      p.drawLine(at(16, 16), at(16, 9));
      p.drawLine(at(16, 16), at(21, 19));
      break;
    case Shape::Fraction: {
      QFont f = p.font();
      f.setBold(true);
      f.setPixelSize(static_cast<int>(10 * u));
      p.setFont(f);
      p.drawText(box(0, 3, 32, 12), Qt::AlignCenter, "1");
      p.drawLine(at(10, 16), at(22, 16));
      p.drawText(box(0, 17, 32, 12), Qt::AlignCenter, "2");
      break;
    }
    case Shape::Square:
      p.drawRect(box(7, 7, 18, 18));
      // Fills the top-left quarter with white at alpha 110.
      p.setBrush(QColor(255, 255, 255, 110));
      p.drawRect(box(7, 7, 9, 9));
      break;
    case Shape::Cube: {
      const QPointF front[] = {at(6, 12), at(20, 12), at(20, 26), at(6, 26)};
      p.drawPolygon(front, 4);
      // After the closed front face, this open line traces the back top and right edges, and the
      // next line adds the one diagonal that joins them.
      p.drawPolyline(QList<QPointF>{at(6, 12), at(12, 6), at(26, 6), at(26, 20), at(20, 26)});
      p.drawLine(at(20, 12), at(26, 6));
      break;
    }
    case Shape::Circle:
      p.drawEllipse(at(16, 16), 10 * u, 10 * u);
      p.drawLine(at(16, 16), at(26, 16));
      p.setBrush(Qt::white);
      p.drawEllipse(at(16, 16), 1.5 * u, 1.5 * u);
      break;
    case Shape::Triangle: {
      const QPointF t[] = {at(16, 6), at(27, 25), at(5, 25)};
      p.drawPolygon(t, 3);
      break;
    }
    case Shape::Parallelogram: {
      const QPointF t[] = {at(10, 9), at(28, 9), at(22, 24), at(4, 24)};
      p.drawPolygon(t, 4);
      break;
    }
    case Shape::Trapezoid: {
      const QPointF t[] = {at(11, 9), at(21, 9), at(28, 24), at(4, 24)};
      p.drawPolygon(t, 4);
      break;
    }
    case Shape::Angle:
      p.drawPolyline(QList<QPointF>{at(26, 8), at(6, 25), at(27, 25)});
      // Qt arc angles are in sixteenths of a degree; this arc runs from 0 to 40 degrees around the
      // vertex at grid point (6, 25).
      p.drawArc(QRectF(at(-2, 17), QSizeF(16 * u, 16 * u)), 0, 40 * 16);
      break;
    case Shape::NumberLine:
      p.drawLine(at(4, 18), at(28, 18));
      p.drawLine(at(28, 18), at(25, 15));
      p.drawLine(at(28, 18), at(25, 21));
      for (int i = 0; i < 4; ++i) p.drawLine(at(7 + i * 6, 15), at(7 + i * 6, 21));
      p.setBrush(Qt::white);
      p.drawEllipse(at(19, 10), 2 * u, 2 * u);
      break;
    case Shape::Column: {
      QFont f = p.font();
      f.setBold(true);
      f.setPixelSize(static_cast<int>(8 * u));
      p.setFont(f);
      p.drawText(box(8, 3, 18, 9), Qt::AlignRight | Qt::AlignVCenter, "35");
      p.drawText(box(6, 11, 20, 9), Qt::AlignRight | Qt::AlignVCenter, "+ 27");
      p.drawLine(at(6, 21), at(26, 21));
      // A worked column sum, 35 + 27 = 62, right-aligned so the digits line up.
      p.drawText(box(8, 21, 18, 9), Qt::AlignRight | Qt::AlignVCenter, "62");
      break;
    }
    case Shape::Calculator:
      p.drawRoundedRect(box(8, 4, 16, 24), 2 * u, 2 * u);
      p.drawRect(box(11, 7, 10, 5));
      p.setBrush(Qt::white);
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.drawEllipse(at(12 + col * 4, 16 + row * 4), 0.9 * u, 0.9 * u);
      break;
    case Shape::Gear:
      for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(i * 45.0);
        // Eight teeth, one every 45 degrees, each a radial stroke from radius 7 to radius 11.
        p.drawLine(at(16 + 7 * qCos(a), 16 + 7 * qSin(a)), at(16 + 11 * qCos(a), 16 + 11 * qSin(a)));
      }
      p.drawEllipse(at(16, 16), 7 * u, 7 * u);
      p.drawEllipse(at(16, 16), 2.5 * u, 2.5 * u);
      break;
    case Shape::Info:
      p.drawEllipse(at(16, 16), 11 * u, 11 * u);
      p.drawLine(at(16, 14), at(16, 23));
      p.setBrush(Qt::white);
      p.drawEllipse(at(16, 9.5), 1 * u, 1 * u);
      break;
    case Shape::Power:
      p.drawArc(QRectF(at(6, 7), QSizeF(20 * u, 20 * u)), 120 * 16, -240 * 16);
      p.drawLine(at(16, 4), at(16, 16));
      break;
    case Shape::Cross:
      p.drawLine(at(9, 9), at(23, 23));
      p.drawLine(at(23, 9), at(9, 23));
      break;
    case Shape::Left:
    case Shape::Right: {
      const qreal s = g.shape == Shape::Left ? 1 : -1;
      // Left keeps the points as given; Right mirrors x about the centre (x becomes 32 - x), so
      // the chevron points the other way.
      auto x = [&](qreal v) { return s > 0 ? v : 32 - v; };
      p.drawPolyline(QList<QPointF>{at(x(19), 7), at(x(10), 16), at(x(19), 25)});
      break;
    }
    case Shape::Book:
      p.drawPolyline(QList<QPointF>{at(16, 9), at(5, 7), at(5, 25), at(16, 27), at(27, 25), at(27, 7), at(16, 9)});
      p.drawLine(at(16, 9), at(16, 27));
      break;
    case Shape::Eye:
      p.drawArc(QRectF(at(4, 9), QSizeF(24 * u, 22 * u)), 30 * 16, 120 * 16);
      // Two 120-degree arcs, the top of the lower ellipse and the bottom of the upper one, meet to
      // form the eye outline.
      p.drawArc(QRectF(at(4, 1), QSizeF(24 * u, 22 * u)), 210 * 16, 120 * 16);
      p.setBrush(Qt::white);
      p.drawEllipse(at(16, 16), 3.5 * u, 3.5 * u);
      break;
    case Shape::Pawn:
      p.setBrush(Qt::white);
      p.drawEllipse(at(16, 10), 4 * u, 4 * u);
      p.drawPolygon(QList<QPointF>{at(12, 14), at(20, 14), at(23, 25), at(9, 25)});
      break;
  }
}

QPixmap paintTile(int size, const QColor& color, const Glyph& glyph) {
  QPixmap pm(size, size);
  // Transparent first, so the area outside the rounded corners stays see-through.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Inset by half a pixel so the 1 px border lands on whole pixels.
  const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, color.lighter(125));
  fill.setColorAt(1, color.darker(110));
  p.setPen(QPen(color.darker(140), 1));
  p.setBrush(fill);
  // The corner radius is a fifth of the side, e.g. 6.4 px at 32.
  p.drawRoundedRect(r, size / 5.0, size / 5.0);
  paintGlyph(p, r, glyph);
  return pm;
}

// Paints a tile the first time a size is asked for, so building the ribbon
// costs no drawing.
class TileIconEngine : public QIconEngine {
 public:
  TileIconEngine(const QColor& color, Glyph glyph) : color_(color), glyph_(std::move(glyph)) {}
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    // A non-square request uses its shorter side, at least 1, so 32x24 gives a 24 px tile; the
    // cache is keyed by that side.
    const int side = std::max(1, std::min(size.width(), size.height()));
    auto it = cache_.find(side);
    if (it == cache_.end()) it = cache_.insert(side, paintTile(side, color_, glyph_));
    return *it;
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The pixmap is stretched to fill rect when rect is not square.
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  // The sizes reported to QIcon; other sizes are still painted when asked for.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }
  // The copy includes the tiles already cached.
  QIconEngine* clone() const override { return new TileIconEngine(*this); }

 private:
  QColor color_;
  Glyph glyph_;
  QHash<int, QPixmap> cache_;
};

// QIcon takes ownership of the engine.
QIcon makeIcon(const QColor& color, const Glyph& glyph) { return QIcon(new TileIconEngine(color, glyph)); }

}  // namespace

QIcon forAction(const QString& category, const QString& caption) {
  return makeIcon(tileColor(category), glyphFor(caption));
}

QIcon forCommand(Command command) {
  // Both tables follow the Command enum's order, Settings first and Game last, nine entries each,
  // so the enum value indexes them directly.
  static const Shape shapes[] = {Shape::Gear, Shape::Info,       Shape::Power, Shape::Cross, Shape::Left,
                                 Shape::Right, Shape::Book, Shape::Eye,  Shape::Pawn};
  const QColor colors[] = {QColor(0x5B, 0x6E, 0x8C), QColor(0x21, 0x96, 0xF3), QColor(0xD9, 0x3F, 0x3F),
                           QColor(0xD9, 0x3F, 0x3F), QColor(0x2E, 0x9E, 0x6B), QColor(0x2E, 0x9E, 0x6B),
                           QColor(0xF2, 0x8C, 0x28), QColor(0xF2, 0x8C, 0x28), QColor(0x9C, 0x5C, 0xC8)};
  const auto i = static_cast<size_t>(command);
  // The text is empty because none of these shapes draws text.
  return makeIcon(colors[i], {shapes[i], {}});
}

}  // namespace RibbonIcons
