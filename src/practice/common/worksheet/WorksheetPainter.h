#pragma once
// Draws laid-out worksheets on paper: a PDF file or a printer. Texts use the
// program's Chinese font, which a PDF embeds, so the file reads anywhere.
#include <QFont>
#include <QString>

#include "Worksheet.h"

class QPagedPaintDevice;

namespace lumadi::practice::worksheet {

// The font of every text on a sheet.
QFont SheetFont();
// Widths from that font; figure sizes from the registered figure painters.
Metrics FontMetrics();
// Every page of the sheet onto the device (a PDF writer or a printer in
// full-page mode), one device page each; false when the device cannot be
// painted on.
bool Paint(const Sheet& sheet, QPagedPaintDevice& device);
// Writes the sheet as an A4 PDF; false when the file cannot be written.
bool WritePdf(const Sheet& sheet, const QString& path);

}  // namespace lumadi::practice::worksheet
