#pragma once

#include <QWidget>
#include <array>

#include "MonthSheet.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

// The perpetual calendar ("万年历"): one Gregorian month with the lunar date
// of every day, the solar terms, the stem-branch year and its animal, and a
// description of the selected day. A borderless child window that the main
// window places into the scroll box of its calendar tab.
class TFRM_Date : public QWidget {
  Q_OBJECT

 public:
  // Narrow enough for the right-hand region of a 1024-pixel screen: seven
  // 38-pixel day columns, 今天 below the month, the term list in one column.
  static constexpr int kWidth = 286;
  static constexpr int kShrunkHeight = 314;
  static constexpr int kExtendedHeight = 682;

  explicit TFRM_Date(QWidget* parent = nullptr);
  ~TFRM_Date() override;

  // Selects the date (kept within its month) and draws its month.
  void SelectDate(const lumadi::calendar::CivilDate& date);
  const lumadi::calendar::CivilDate& SelectedDate() const { return selected_; }
  const lumadi::calendar::MonthSheet& Sheet() const { return sheet_; }
  void DrawMonth();
  // Shows or hides the list of 28 solar terms below the month.
  void SetExtended(bool extended);
  bool IsExtended() const { return height() > kShrunkHeight; }
  // Presses and clicks the day cell (0..36), as a pointer would.
  void PressCell(int cell);
  void ClickCell(int cell);

 signals:
  // A press on the window's background (the host gives its scroll box focus).
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void CreateDayCells();
  void CreateTermList();
  QToolButton* AddUpDown(const QString& name, int x, const QString& upName, const QString& downName,
                         int step, void (TFRM_Date::*stepper)(int));
  void FillBoxes();
  void ConfirmBoxes();
  void StepYear(int delta);
  void StepMonth(int delta);
  void YearTextEdited(const QString& text);
  void MonthTextEdited(const QString& text);
  void MoveHighlight();
  int CellAt(QObject* label) const;

  lumadi::calendar::CivilDate selected_;
  int wantedDay_ = 1;  // kept through month changes: the 31st again after a February
  lumadi::calendar::LunarYear data_;
  lumadi::calendar::MonthSheet sheet_;
  bool shown_ = false;

  QLineEdit* Edit_Year = nullptr;
  QSpinBox* Edit1 = nullptr;  // the value behind the year's up-down, hidden
  QLineEdit* Edit_Month = nullptr;
  QLabel* lblYearName = nullptr;
  QLabel* lblDescription = nullptr;
  QPushButton* btnToday = nullptr;
  QToolButton* btnExtend = nullptr;
  QToolButton* btnShrink = nullptr;
  QFrame* shpSelect = nullptr;
  std::array<QLabel*, lumadi::calendar::MonthSheet::kCells> dayLabels_{};
  std::array<QLabel*, lumadi::calendar::MonthSheet::kCells> lunarLabels_{};
  std::array<QLabel*, 2 * lumadi::calendar::MonthSheet::kTermRows> termLabels_{};
};
