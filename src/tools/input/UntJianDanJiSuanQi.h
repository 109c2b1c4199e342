#pragma once
#include <QFrame>
#include <QWidget>

class CalcPad;
class QLineEdit;
class QPushButton;
class QToolButton;

// A one-line value edit with a drop-down calculator panel. "=" in the panel
// writes the result into the edit and closes the panel.
class TCalcEdit : public QWidget {
  Q_OBJECT
 public:
  explicit TCalcEdit(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  void openPanel();
  bool panelOpen() const;
  CalcPad* pad() const { return pad_; }
  QLineEdit* lineEdit() const { return edit_; }
  // The edit also takes a number typed from the keyboard (digits, one
  // point, a leading minus).
  void allowTyping();

 signals:
  void valueChanged(const QString& text);
  void entered();      // the edit received the focus
  void panelClosed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit_;
  QToolButton* drop_;
  QFrame* panel_;
  CalcPad* pad_;
};

// The pocket calculator field of a practice page: a button "计算器" over a
// calculator edit. The button opens the drop-down calculator, hides while it
// is open, and then shows the last computed value as its caption.
class TfrmJianDanJiSuan : public QFrame {
  Q_OBJECT
 public:
  explicit TfrmJianDanJiSuan(QWidget* parent = nullptr);

  TCalcEdit* calcEdit() const { return cxJiSuanQi; }
  QPushButton* button() const { return btnJiSuanQi; }

  void btnJiSuanQiClick();

 private:
  TCalcEdit* cxJiSuanQi;
  QPushButton* btnJiSuanQi;
};
