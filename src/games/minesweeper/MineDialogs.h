#pragma once
#include <QDialog>
#include <array>
#include <functional>

#include "MineSettings.h"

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

// "扫雷英雄榜": the best time and holder of each preset level.
class TFrm_Hero : public QDialog {
  Q_OBJECT
 public:
  using Heroes = std::array<lumadi::mines::HeroEntry, 4>;
  // `reset` is called by "重置" and returns the board to show afterwards.
  TFrm_Hero(const Heroes& heroes, std::function<Heroes()> reset, QWidget* parent = nullptr);

 private:
  void show(const Heroes& heroes);
  std::array<QLabel*, 4> times_{};
  std::array<QLabel*, 4> names_{};
};

// Asks the name of a new record holder.
class TFrm_HeroName : public QDialog {
  Q_OBJECT
 public:
  explicit TFrm_HeroName(const QString& levelName, QWidget* parent = nullptr);
  // The name typed, trimmed; "匿名" when left empty.
  QString name() const;

 private:
  QLineEdit* edtName_;
};
