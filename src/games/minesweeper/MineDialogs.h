#pragma once
#include <QDialog>
#include <functional>

#include "MineSettings.h"
#include "RecordsDialog.h"

class QLabel;
class QLineEdit;
class QSpinBox;

// "自定义雷区": width, height and mines of a custom field.
class TFrm_Choose : public QDialog {
  Q_OBJECT
 public:
  TFrm_Choose(const lumadi::mines::FieldSize& current, QWidget* parent = nullptr);
  lumadi::mines::FieldSize chosen() const;

 private:
  void followSize();
  QSpinBox* edtWidth_;
  QSpinBox* edtHeight_;
  QSpinBox* edtMines_;
};

// "扫雷英雄榜": the best time, holder and date of each preset level.
class TFrm_Hero : public lumadi::RecordsDialog {
  Q_OBJECT
 public:
  TFrm_Hero(const Entries& heroes, std::function<Entries()> reset, QWidget* parent = nullptr);
};

// Asks the name of a new record holder.
class TFrm_HeroName : public QDialog {
  Q_OBJECT
 public:
  explicit TFrm_HeroName(const QString& levelName, QWidget* parent = nullptr);
  // The name typed, cleaned as every record name; "匿名" when left empty.
  QString name() const;

 private:
  QLineEdit* edtName_;
};
