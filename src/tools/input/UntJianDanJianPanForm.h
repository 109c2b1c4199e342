#pragma once
#include <QWidget>

class QPushButton;
class TfrmJianDanJianPan;

// "简单键盘": the borderless, stay-on-top window around the keypad. At most one
// exists; it closes when its close key is pressed, when another window is
// clicked, or when the next answer label opens a new one.
class TfrmUntJianDanJianPan : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmUntJianDanJianPan(QWidget* parent = nullptr);
  ~TfrmUntJianDanJianPan() override;

  // Replaces any open keypad window by a new one under `label` (its top-left
  // corner at the label's bottom-left), bound to the label with `maxLength`
  // and the empty text "?". Returns the new window.
  static TfrmUntJianDanJianPan* OpenFor(QWidget* label, int maxLength);
  // The same with the label's "Tag" property as the length limit.
  static TfrmUntJianDanJianPan* OpenFor(QWidget* label);
  // The open keypad window, or null.
  static TfrmUntJianDanJianPan* Current();

  TfrmJianDanJianPan* keypad() const { return frmJianDanJianPan1; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TfrmJianDanJianPan* frmJianDanJianPan1;
  QPushButton* btnClose;
};
