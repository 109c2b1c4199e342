/*
 * Makes the 40 × 50 link tiles as pixmaps and caches each theme-and-kind pair after its first
 * drawing. Themes 1 and 2 take a shipped picture when one loads at exactly that size; otherwise,
 * and for the other themes, a face, letter, written name or number is painted on a shared ivory
 * blank. It also names the shipped picture files and paints emoji tiles and the pause cover.
 */
#include "LinkPictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Paths.h"

namespace lumadi::link {

namespace {

constexpr int kW = 40, kH = 50;

// Stepping the hue by 137 degrees spreads neighbouring kinds apart: kind 1 gets 137, kind 2 gets
// 274, kind 3 gets 51.
QColor KindColour(int kind) { return QColor::fromHsv((kind * 137) % 360, 150, 235); }

// A raised ivory tile with a coloured face area.
QPixmap Blank() {
  QPixmap pm(kW, kH);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient face(0, 0, kW, kH);
  face.setColorAt(0, QColor(0xff, 0xfb, 0xee));
  face.setColorAt(1, QColor(0xe8, 0xdc, 0xc0));
  p.setPen(QPen(QColor(0x80, 0x70, 0x50), 1));
  p.setBrush(face);
  // Inset so the 1-pixel pen stays inside the pixmap; the corners stay transparent.
  p.drawRoundedRect(QRectF(0.5, 0.5, kW - 2.0, kH - 2.0), 4, 4);
  return pm;
}

void Glyph(QPainter& p, const QString& text, QColor colour, int pixelSize) {
  // Leaves this font and pen set on the painter for whatever it draws next.
  QFont f = p.font();
  f.setPixelSize(pixelSize);
  f.setBold(true);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRect(0, 0, kW - 1, kH - 1), Qt::AlignCenter, text);
}

// A round face: its colour by kind, the mouth and eyes by kind too.
void Face(QPainter& p, int kind) {
  const QColor c = KindColour(kind);
  p.setPen(QPen(c.darker(160), 1.5));
  p.setBrush(c);
  p.drawEllipse(QRectF(5, 10, 29, 29));
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  // Eyes drop slightly with kind % 3; every fourth kind winks with a line for its right eye.
  const double eyeY = 20 + (kind % 3) * 0.8;
  if (kind % 4 == 0) {  // winking
    p.drawEllipse(QPointF(14, eyeY), 2, 2);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(23, eyeY), QPointF(28, eyeY));
  } else {
    p.drawEllipse(QPointF(14, eyeY), 2, 2.5);
    p.drawEllipse(QPointF(25, eyeY), 2, 2.5);
  }
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath mouth(QPointF(13, 30));
  // Even kinds smile wider than odd ones, and a kind divisible by 5 turns the curve into a frown:
  // kind 10 bends by −5.
  const double bend = (kind % 2 == 0 ? 5 : 2) * (kind % 5 == 0 ? -1 : 1);
  mouth.quadTo(QPointF(19.5, 30 + bend), QPointF(26, 30));
  p.drawPath(mouth);
}

const char* const kAnimals[] = {"猫", "狗", "鸡", "鸭", "牛", "羊", "马", "猪", "兔", "鼠", "虎", "龙", "蛇",
                                "猴", "鱼", "鸟", "熊", "象", "狼", "鹿", "龟", "蛙", "蜂", "蝶", "鹅", "鹰"};
const char* const kPeople[] = {"爸", "妈", "爷", "奶", "哥", "姐", "弟", "妹", "叔", "姨", "伯", "婶", "舅",
                               "师", "生", "医", "农", "兵", "警", "厨", "工", "王", "侠", "童", "娃", "友"};

// The emoji of the animals and the people, in the order of their names.
const char32_t kAnimalEmoji[] = {0x1F431, 0x1F436, 0x1F414, 0x1F986, 0x1F42E, 0x1F411, 0x1F434, 0x1F437, 0x1F430,
                                 0x1F42D, 0x1F42F, 0x1F432, 0x1F40D, 0x1F435, 0x1F41F, 0x1F426, 0x1F43B, 0x1F418,
                                 0x1F43A, 0x1F98C, 0x1F422, 0x1F438, 0x1F41D, 0x1F98B, 0x1F9A2, 0x1F985};
const char32_t kPeopleEmoji[] = {0x1F468, 0x1F469, 0x1F474, 0x1F475, 0x1F935, 0x1F467, 0x1F476, 0x1F920, 0x1F46E,
                                 0x1F477, 0x1F482, 0x1F47C, 0x1F471, 0x1F9D4, 0x1F472, 0x1F473, 0x1F478, 0x1F934,
                                 0x1F385, 0x1F9D9, 0x1F9DA, 0x1F9DB, 0x1F9DC, 0x1F9DD, 0x1F936, 0x1F9B8};

QPixmap Draw(int theme, int kind) {
  if ((theme == 1 || theme == 2) && kind > 0) {
    const QPixmap shipped(LinkTileFile(theme, kind));
    // A missing or wrongly sized file falls through to the painted tile.
    if (shipped.size() == QSize(kW, kH)) return shipped;
  }
  // Kind 0 or below is the empty tile, a solid dark blue.
  if (kind <= 0) {
    QPixmap pm(kW, kH);
    pm.fill(QColor(0, 0, 128));
    return pm;
  }
  QPixmap pm = Blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Kinds past 26 reuse the pictures: kind 27 draws like kind 1, though its colour differs.
  const int k = (kind - 1) % 26;
  switch (theme) {
    case 0: Face(p, kind); break;
    case 1: Glyph(p, QString::fromUtf8(kAnimals[k]), KindColour(kind).darker(170), 26); break;
    case 2: Glyph(p, QString::fromUtf8(kPeople[k]), KindColour(kind).darker(170), 26); break;
    case 3: Glyph(p, QString(QChar('A' + k)), KindColour(kind).darker(170), 28); break;
    // Theme -1 and any unknown theme get a coloured disc with the kind's own number.
    default:
      p.setPen(Qt::NoPen);
      p.setBrush(KindColour(kind));
      p.drawEllipse(QRectF(4, 9, 31, 31));
      Glyph(p, QString::number(kind), Qt::white, 18);
      break;
  }
  return pm;
}

}  // namespace

const QPixmap& LinkTilePicture(int theme, int kind) {
  static QHash<int, QPixmap> drawn;
  // Key example: theme 2 kind 5 gives 305, theme -1 kind 5 gives 5; every kind below 0 shares the
  // empty tile's key.
  const int key = (theme + 1) * 100 + std::max(0, kind);
  auto it = drawn.find(key);
  if (it == drawn.end()) it = drawn.insert(key, Draw(theme, kind));
  return *it;
}

QString LinkTileFile(int theme, int kind) {
  // Theme and kind go in as two digits, the kind wrapped to 1..26 as in the drawing: theme 1 kind
  // 27 names LUI_01_01.png, and kinds 0 and below name kind 01.
  const std::string name = "Images/LinkChess/" + QStringLiteral("LUI_%1_%2.png")
                                                     .arg(theme, 2, 10, QChar('0'))
                                                     .arg((kind > 1 ? kind - 1 : 0) % 26 + 1, 2, 10, QChar('0'))
                                                     .toStdString();
  return QString::fromStdString(Paths::asset(name).string());
}

QPixmap LinkEmojiTile(int theme, int kind) {
  QPixmap pm = Blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont f("Noto Color Emoji");
  f.setPixelSize(28);
  p.setFont(f);
  const int k = (kind > 1 ? kind - 1 : 0) % 26;
  // Any theme other than 1 takes the people's emoji.
  const char32_t code = theme == 1 ? kAnimalEmoji[k] : kPeopleEmoji[k];
  p.drawText(QRect(0, 0, kW - 1, kH - 1), Qt::AlignCenter, QString::fromUcs4(&code, 1));
  return pm;
}

QPixmap LinkPausePicture(QSize size) {
  // The gradient covers the whole pixmap, so its unset pixels never show.
  QPixmap pm(size);
  QPainter p(&pm);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(0x10, 0x20, 0x70));
  sky.setColorAt(1, QColor(0x30, 0x50, 0xa0));
  p.fillRect(pm.rect(), sky);
  QFont f = p.font();
  f.setPixelSize(48);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(pm.rect(), Qt::AlignCenter, "暂停中");
  return pm;
}

}  // namespace lumadi::link
