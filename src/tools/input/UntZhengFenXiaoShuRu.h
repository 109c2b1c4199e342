#pragma once
#include <QDialog>
#include <optional>
#include <utility>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TMyNumEdit;

// "数的输入...": asks for a fraction (numerator over denominator) or another
// number. OK is refused, with a short hint, until the numbers shown are
// valid, so a caller never reads a missing or zero denominator.
class TfrmZhengFenXiaoShuRu : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmZhengFenXiaoShuRu(QWidget* parent = nullptr);

  // Shows the page of the chosen kind and reads its numbers into
  // NumeratorValue and DenominatorValue; false when one is not valid.
  bool ReadEntry();

  double NumeratorValue = 0;
  double DenominatorValue = 1;

  // Creates the dialog at the mouse position and runs it; the numerator and
  // denominator on OK.
  static std::optional<std::pair<double, double>> Ask(QWidget* parent);

  void btnOKClick();

 private:
  QGroupBox* rgZhengFenXiaoShuRu;
  QButtonGroup* kinds_;
  QStackedWidget* nbNum;
  TMyNumEdit* edtNumFenZi;
  TMyNumEdit* edtNumFenMu;
  TMyNumEdit* edtNum;
  QWidget* pnlZhengFenXiaoShuRu;
  QLabel* lblHint;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};
