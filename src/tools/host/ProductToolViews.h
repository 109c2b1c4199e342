#pragma once
#include <QWidget>

class QPlainTextEdit;

namespace lumadi::tools {
class TToolSpinEdit;
class TToolDisplay;
class TFractionStack;

// A fraction times a whole number, with the worked cancelling.
class TfrmFenShuChengZhengShuTool : public QWidget {
 public:
  explicit TfrmFenShuChengZhengShuTool(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolSpinEdit *edtNum01_, *edtNum02_, *edtNum03_;
  TToolDisplay *edtNum04_, *edtNum05_;
  TFractionStack* result_;
  QPlainTextEdit* mmoResult_;
};

// A fraction times a fraction, cancelled in four steps.
class TframeFenShuChFenShuTool : public QWidget {
 public:
  explicit TframeFenShuChFenShuTool(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolSpinEdit *edtNum01_, *edtNum02_, *edtNum03_, *edtNum04_;
  TToolDisplay *edtNum05_, *edtNum06_;
  TFractionStack* result_;
  QPlainTextEdit* mmoResult_;
};

}  // namespace lumadi::tools
