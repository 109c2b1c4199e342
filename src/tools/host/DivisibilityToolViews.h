#pragma once
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace lumadi::tools {
class TToolSpinEdit;

// Factors and multiples: four blocks, each with its own "确定".
class TframeFenShuBeiShu : public QWidget {
 public:
  explicit TframeFenShuBeiShu(QWidget* parent = nullptr);
  void XieYinShuClick();
  void XieBeiShuClick();
  void PanDunYinShuClick();
  void PanDunBeiShuClick();

 private:
  TToolSpinEdit *edtXieYinShu_, *edtXieBeiShuX_, *edtXieBeiShuY_;
  TToolSpinEdit *edtPanDunYinShuX_, *edtPanDunYinShuY_, *edtPanDunBeiShuX_, *edtPanDunBeiShuY_;
  QPlainTextEdit *mmoXieYinShu_, *mmoXieBeiShu_, *mmoPanDunYinShuWhy_, *mmoPanDunBeiShuWhy_;
  QLabel *lblPanDunYinShuResult_, *lblPanDunBeiShuResult_;
};

// Prime or composite.
class TframeZhiShuHeHeShu : public QWidget {
 public:
  explicit TframeZhiShuHeHeShu(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolSpinEdit* edtNum_;
  QLabel* lblResult_;
};

// Greatest common divisor of two numbers.
class TframeZuiDaGongYinShuTool : public QWidget {
 public:
  explicit TframeZuiDaGongYinShuTool(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolSpinEdit *edtNum01_, *edtNum02_;
  QLabel* lblResult_;
};

// Least common multiple of two numbers, with its explanation.
class TfrmQiuZuiXiaoGongBeiShu : public QWidget {
 public:
  explicit TfrmQiuZuiXiaoGongBeiShu(QWidget* parent = nullptr);
  void btnOKClick();

 private:
  TToolSpinEdit *edtNum01_, *edtNum02_;
  QLabel *lblHint_, *lblResult_;
  QPlainTextEdit* mmoWhy_;
};

}  // namespace lumadi::tools
