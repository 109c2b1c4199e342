/*
 * Turns a laid-out Sheet into painted pages on any paged device. Paint converts millimetres to
 * device pixels with one factor taken from the device's logical DPI. It hands each item to
 * ItemPainter, which picks pen, brush and shape by item kind, with the tone setting the colour of
 * texts, dots and rings. FontMetrics measures the layout with SheetFont, the same font the texts
 * are drawn with, so measured and drawn widths match. WritePdf runs Paint on an A4 PDF writer
 * inside a save file.
 */
#include "WorksheetPainter.h"

#include <QSaveFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include "FigureView.h"

namespace lumadi::practice::worksheet {

namespace {

// Fonts are measured at this pixel size and scaled to the size asked for.
constexpr int kMeasureSize = 200;
// A figure painter draws in screen pixels of 1/96 inch; on paper it shrinks a little.
constexpr double kFigureMmPerPixel = 25.4 / 96.0 * 0.8;

// Plain leaves the switch and takes the near-black default below.
QColor ToneColour(Tone t) {
  switch (t) {
    case Tone::Answer: return QColor(0xC0, 0x39, 0x2B);
    case Tone::Heading: return QColor(0x1E, 0x4E, 0x8C);
    case Tone::Muted: return QColor(0x70, 0x70, 0x70);
    case Tone::Plain: break;
  }
  return QColor(0x1A, 0x1A, 0x1A);
}

class ItemPainter {
 public:
  ItemPainter(QPainter& p, const Sheet& sheet, double pxPerMm) : p_(p), sheet_(sheet), k_(pxPerMm) {}

  // Converts millimetres to device pixels. At 600 dpi k is about 23.62 px/mm, so an item at x = 12
  // mm starts near 283.5 px.
  QRectF rect(const Item& i) const { return QRectF(i.x * k_, i.y * k_, i.w * k_, i.h * k_); }

  void paint(const Item& i) {
    QColor colour = ToneColour(i.tone);
    switch (i.kind) {
      case ItemKind::Text: {
        QFont f = SheetFont();
        // Rounds size·k to the nearest pixel, with at least 1. A 5 mm text at 600 dpi gives 118.1
        // + 0.5, which becomes 119 px.
        f.setPixelSize(std::max(1, static_cast<int>(i.size * k_ + 0.5)));
        f.setBold(i.bold);
        p_.setFont(f);
        p_.setPen(colour);
        Qt::Alignment a = Qt::AlignVCenter | (i.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        QRectF r = rect(i);
        // Wide enough whatever the font's rounding: the layout measured the same font.
        r.setWidth(r.width() * 1.2);
        // Widening moves only the right edge, so centred text is moved back onto the centre of its
        // laid-out box.
        if (i.centred) r.moveCenter(rect(i).center());
        p_.drawText(r, a | Qt::TextDontClip, QString::fromStdString(i.text));
        break;
      }
      case ItemKind::Blank:
        p_.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.25 * k_));
        p_.setBrush(Qt::NoBrush);
        p_.drawRoundedRect(rect(i), 0.8 * k_, 0.8 * k_);
        break;
      case ItemKind::Line: {
        QRectF r = rect(i);
        // The pen is as thick as the item's height, at least 0.3 mm. Flat caps end the line
        // exactly at the box edges.
        p_.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), std::max(0.3, i.h) * k_, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
      }
      case ItemKind::Bracket: {
        QRectF r = rect(i);
        // The curve part is at most 7.6 mm and never wider than the box. The path runs from the
        // top right, left to x, then bows right and ends a little left of x at the bottom. The 0.3
        // mm inset keeps the round-capped stroke inside the box.
        double curve = std::min(r.width(), 7.6 * k_);
        double x = r.left() + curve * 0.6, top = r.top() + 0.3 * k_, bottom = r.bottom() - 0.3 * k_;
        QPainterPath path(QPointF(r.right(), top));
        path.lineTo(x, top);
        path.quadTo(QPointF(x + curve * 0.35, (top + bottom) / 2), QPointF(x - curve * 0.15, bottom));
        p_.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 0.45 * k_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
        break;
      }
      case ItemKind::Dot:
        p_.setPen(Qt::NoPen);
        p_.setBrush(colour);
        p_.drawEllipse(rect(i));
        break;
      case ItemKind::Ring:
        p_.setPen(QPen(colour, 0.25 * k_));
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(rect(i));
        break;
      case ItemKind::Figure: {
        const FigureSpec* spec = FindFigure(i.text);
        // Draws nothing for an unknown figure, a figure without a paint function, or an exercise
        // index outside the sheet.
        if (!spec || !spec->paint || i.exercise < 0 || i.exercise >= static_cast<int>(sheet_.exercises.size())) break;
        QRectF r = rect(i);
        p_.save();
        p_.translate(r.topLeft());
        // The figure paints in its own space of spec->size. This scale maps that space onto the
        // item's box, which the layout sized through figureSize.
        p_.scale(r.width() / spec->size.width(), r.height() / spec->size.height());
        spec->paint(p_, QSizeF(spec->size), sheet_.exercises[static_cast<size_t>(i.exercise)].inst);
        p_.restore();
        break;
      }
    }
  }

 private:
  QPainter& p_;
  const Sheet& sheet_;
  double k_;
};

}  // namespace

// Built at the measuring pixel size with hinting off, so advances scale linearly with font size.
// If the family is missing, the sans-serif style hint guides Qt's substitute.
QFont SheetFont() {
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(kMeasureSize);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

Metrics FontMetrics() {
  Metrics m;
  // The shared pointer lets every copy of the std::function keep the metrics object alive after
  // this call returns.
  auto regular = std::make_shared<QFontMetricsF>(SheetFont());
  m.textWidth = [regular](const std::string& text, double size) {
    // Scales a width measured at 200 px to the size asked for. A text 400 px wide at size 5 gives
    // 400·5/200 = 10 mm, then 10.4 mm after the 1.04 factor.
    return regular->horizontalAdvance(QString::fromStdString(text)) * size / kMeasureSize * 1.04;
  };
  m.figureSize = [](const std::string& id) {
    const FigureSpec* spec = FindFigure(id);
    if (!spec) return Size{};
    // Unknown ids get zero size. A 200 × 150 px figure becomes about 42.3 × 31.75 mm.
    return Size{spec->size.width() * kFigureMmPerPixel, spec->size.height() * kFigureMmPerPixel};
  };
  return m;
}

bool Paint(const Sheet& sheet, QPagedPaintDevice& device) {
  QPainter p;
  // If the painter cannot start on the device, nothing is drawn and the call fails.
  if (!p.begin(&device)) return false;
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Pixels per millimetre. The PDF writer's 600 dpi gives about 23.6.
  double k = device.logicalDpiX() / 25.4;
  ItemPainter painter(p, sheet, k);
  for (size_t n = 0; n < sheet.pages.size(); ++n) {
    // The device starts on its first page, so a new page is opened only between pages.
    if (n > 0) device.newPage();
    for (const Item& i : sheet.pages[n].items) painter.paint(i);
  }
  return p.end();
}

bool WritePdf(const Sheet& sheet, const QString& path) {
  // Written beside the target and renamed at the end: a failed run leaves
  // any earlier file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter pdf(&file);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // This resolution sets Paint's factor, at about 23.6 px/mm, and so how finely positions and
    // text sizes are rounded.
    pdf.setResolution(600);
    pdf.setTitle(QStringLiteral("Lumadi"));
    pdf.setCreator(QStringLiteral("Lumadi"));
    if (!Paint(sheet, pdf)) {
      // Drops the temporary file, so the target is never replaced.
      file.cancelWriting();
      return false;
    }
  }
  // The writer's scope has closed, so the output is complete. commit renames the temporary file
  // over the target, and its result is the function's.
  return file.commit();
}

}  // namespace lumadi::practice::worksheet
