/*
 * A tool button whose icon is a swatch of its current colour and whose instant popup menu holds a
 * five-column grid of 25 named swatch buttons. Clicking a swatch closes the menu and goes through
 * choose, which updates the icon and emits colourChanged. Calling setColour alone only changes the
 * icon and emits nothing.
 */
#include "ColourButton.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace {

struct NamedColour {
  QRgb rgb;
  const char* name;
};
const NamedColour kColours[] = {
    {0x000000, "黑色"}, {0x404040, "深灰"}, {0x808080, "灰色"},   {0xC0C0C0, "浅灰"}, {0xFFFFFF, "白色"},
    {0x800000, "深红"}, {0xFF0000, "红色"}, {0xFF8000, "橙色"},   {0xFFFF00, "黄色"}, {0x808000, "橄榄色"},
    {0x008000, "深绿"}, {0x00C000, "绿色"}, {0x00FFFF, "青色"},   {0x008080, "蓝绿"}, {0x000080, "深蓝"},
    {0x0000FF, "蓝色"}, {0x800080, "紫色"}, {0xFF00FF, "品红"},   {0xFFC0CB, "粉红"}, {0x8B4513, "棕色"},
    {0xFFF8DC, "米色"}, {0xE0FFE0, "淡绿"}, {0xE0F0FF, "淡蓝"},   {0xFFF0F0, "淡红"}, {0xFFFFE0, "淡黄"},
};

// Draws a filled rectangle with a grey outline on a transparent pixmap. The rectangle is one pixel
// smaller on the right and bottom, so the outline stays inside the pixmap.
QIcon swatch(QColor colour, QSize size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(0x70, 0x70, 0x70));
  p.setBrush(colour);
  p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
  return QIcon(pm);
}

}  // namespace

TColourButton::TColourButton(QColor colour, QWidget* parent) : QToolButton(parent), colour_(colour) {
  setIconSize(QSize(36, 14));
  setPopupMode(QToolButton::InstantPopup);
  menu_ = new QMenu(this);
  auto* grid = new QWidget;
  auto* layout = new QGridLayout(grid);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  int i = 0;
  for (const auto& c : kColours) {
    auto* b = new QToolButton;
    const QColor value = QColor::fromRgb(c.rgb);
    b->setObjectName(QStringLiteral("swatch%1").arg(i));
    b->setIcon(swatch(value, QSize(18, 18)));
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(true);
    b->setToolTip(QString::fromUtf8(c.name));
    b->setAccessibleName(b->toolTip());
    b->setProperty("colour", value);
    connect(b, &QToolButton::clicked, this, [this, value] {
      menu_->close();
      choose(value);
    });
    // With five per row, i / 5 is the row and i % 5 the column, so the 25 colours make five rows.
    layout->addWidget(b, i / 5, i % 5);
    ++i;
  }
  // The whole grid sits in the menu as a single widget action, so the menu has no ordinary items.
  auto* action = new QWidgetAction(menu_);
  action->setDefaultWidget(grid);
  menu_->addAction(action);
  setMenu(menu_);
  setColour(colour);
}

void TColourButton::setColour(QColor colour) {
  colour_ = colour;
  setIcon(swatch(colour, iconSize()));
}

// The swatches are found as the menu's descendant tool buttons.
QList<QToolButton*> TColourButton::swatches() const { return menu_->findChildren<QToolButton*>(); }

void TColourButton::choose(QColor colour) {
  setColour(colour);
  emit colourChanged(colour);
}
