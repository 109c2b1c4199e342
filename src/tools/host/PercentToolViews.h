#pragma once
#include <QWidget>

class QLabel;

namespace lumadi::tools {
class TToolDecimalEdit;
class TToolDisplay;

// Percent to decimal: p% = p/100 = the decimal.
class TframeBaiFenShuHuaXiaoShuFuZhuTool : public QWidget {
 public:
  explicit TframeBaiFenShuHuaXiaoShuFuZhuTool(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolDecimalEdit* edtValue01_;
  TToolDisplay *edtValue02_, *edtValue03_;
  QLabel* lblValue04_;
};

// Decimal to percent: x = (x×100)/100 = the percent.
class TframeXiaoShuHuaBaiFenShu : public QWidget {
 public:
  explicit TframeXiaoShuHuaBaiFenShu(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolDecimalEdit* edtValue01_;
  TToolDisplay *edtValue02_, *edtValue03_;
  QLabel* lblValue04_;
};

// Percent to fraction: p% = p/100 = the reduced fraction.
class TframeBaiFenShuHuaFenShu : public QWidget {
 public:
  explicit TframeBaiFenShuHuaFenShu(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolDecimalEdit* edtNum01_;
  TToolDisplay *edtNum02_, *edtNum03_, *edtNum04_, *edtNum05_;
};

}  // namespace lumadi::tools
