#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Saves a picture for a person to look at when LUMADI_SCREENSHOTS names a folder.
inline void SaveScreenshot(const QImage& img, const char* name) {
  const QByteArray dir = qgetenv("LUMADI_SCREENSHOTS");
  if (!dir.isEmpty()) img.save(QString::fromUtf8(dir) + "/" + name);
}
