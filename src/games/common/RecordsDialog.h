#pragma once
#include <QDialog>
#include <functional>
#include <vector>

#include "GameRecords.h"

class QLabel;

namespace lumadi {

// A game's best-results board ("英雄榜"): one row per level with its caption,
// the score, the holder and the date; "重置" clears the board, "确定" closes.
class RecordsDialog : public QDialog {
  Q_OBJECT
 public:
  using Entries = std::vector<RecordEntry>;
  // `reset` is called by "重置" and returns the board to show afterwards;
  // `unit` follows every score (" 秒", " 分").
  RecordsDialog(const RecordBoard& board, const Entries& entries, const QString& unit, std::function<Entries()> reset,
                QWidget* parent = nullptr);

 private:
  void show(const Entries& entries);
  QString unit_;
  int emptyScore_ = 0;
  std::vector<QLabel*> scores_, names_, dates_;
};

}  // namespace lumadi
