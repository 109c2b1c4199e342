#pragma once
#include <QMainWindow>

// The main window.
class TfrmKOBMath : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmKOBMath(QWidget* parent = nullptr);
  // First show: the window appears, then maximises about 10 ms later.
  void start();

 protected:
  void closeEvent(QCloseEvent* event) override;
};
