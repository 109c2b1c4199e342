#pragma once
#include <QCursor>

// The four drawing cursors of the scratch paper, loaded once from
// "Images/Mouse" beside the executable: 1 pen, 2 small, 3 middle, 4 big eraser.
namespace ToolCursors {

// Loads the cursor pictures; a missing or unreadable one leaves its number
// on the default cursor.
void load();
// The cursor registered under `n` (TMyDataModule::CursorForTool), or the
// default arrow for any other number or a picture that did not load.
QCursor cursor(int n);
// Whether cursor `n` came from its picture.
bool isLoaded(int n);

// Draws cursor n's picture (the generator of the shipped files uses this).
QPixmap paint(int n);
// The point of cursor n's picture that touches the paper.
QPoint hotSpot(int n);

}  // namespace ToolCursors
