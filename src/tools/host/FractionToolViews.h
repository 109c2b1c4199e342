#pragma once
#include <QWidget>
#include <array>

#include "FractionTools.h"

class QLabel;
class QMenu;
class QPlainTextEdit;

namespace lumadi::tools {
class TToolSpinEdit;
class TToolDecimalEdit;
class TToolDisplay;
class TClickLabel;
class TFractionStack;

// Reduce a fraction.
class TframeFenShuYueFen : public QWidget {
 public:
  explicit TframeFenShuYueFen(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolSpinEdit *edtNum01_, *edtNum02_;
  TToolDisplay *edtNum01R_, *edtNum02R_;
};

// Bring two fractions to a common denominator. The four numbers are labels;
// clicking one opens a spin edit over it, loaded with the label's number.
class TfrmFenShuTongFen : public QWidget {
 public:
  // editsVisible: on the tools page the spin edits start shown, in a tool
  // window hidden.
  explicit TfrmFenShuTongFen(QWidget* parent = nullptr, bool editsVisible = true);
  void btnOKClick();
  void lblNumClick(int tag);        // tag 1..4
  void edtNumChange(int tag);
  void edtNumExit(int tag);

 private:
  void hideEdits();
  std::array<TClickLabel*, 4> labels_{};
  std::array<TToolSpinEdit*, 4> edits_{};
  std::array<QLabel*, 4> results_{};
  std::array<long long, 4> numbers_{};
  QPlainTextEdit* mmoWhy_;
};

// Fraction to decimal.
class TfrmFenShuHuaXiaoShuTool : public QWidget {
 public:
  explicit TfrmFenShuHuaXiaoShuTool(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolSpinEdit *num_, *den_;
  QLabel* result_;
};

// Decimal to fraction.
class TfrmXiaoShuHuaFenShuTool : public QWidget {
 public:
  explicit TfrmXiaoShuHuaFenShuTool(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolDecimalEdit* value_;
  QLabel *num_, *den_;
};

// Add and subtract two fractions, with the worked explanation.
class TfrmFenShuJiaJianFaTool : public QWidget {
 public:
  explicit TfrmFenShuJiaJianFaTool(QWidget* parent = nullptr);
  void btnOKClick();
  void lblYunSuanFuHaoClick();
  void SetOperator(bool subtract);

 private:
  TToolSpinEdit *edtNum01_, *edtNum02_, *edtNum03_, *edtNum04_;
  TClickLabel* lblYunSuanFuHao_;
  QMenu* pmYunSuanFuHao_;
  QLabel *lblNum03R_, *lblNum04R_;
  TFractionStack* result_;
  QPlainTextEdit* mmoFMXiangJia_;
  bool subtract_ = false;
  Fraction last_{5, 7};
};

}  // namespace lumadi::tools
