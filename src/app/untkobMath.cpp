#include "untkobMath.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

TfrmKOBMath::TfrmKOBMath(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmKOBMath");
  setWindowTitle(QStringLiteral("Lumadi"));
  resize(1280, 800);
}

void TfrmKOBMath::start() {
  show();
  QTimer::singleShot(10, this, [this] { showMaximized(); });
}

void TfrmKOBMath::closeEvent(QCloseEvent* event) {
  auto answer = QMessageBox::question(this, QStringLiteral("系统提示"), QStringLiteral("确认要退出本系统吗?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer == QMessageBox::Yes) event->accept();
  else event->ignore();
}
