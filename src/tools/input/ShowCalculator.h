#pragma once
#include <QObject>
#include <QString>
#include <QTimer>

namespace lumadi {

// Starts the calculator program beside the main program, or asks the running
// copy to restore itself, come to the front and centre itself. Never blocks:
// a missing or failing program ends the attempt quietly after about a second.
void ShowCalculator();

// The work behind ShowCalculator, for one program file.
class CalculatorLauncher : public QObject {
  Q_OBJECT
 public:
  explicit CalculatorLauncher(QString program, QObject* parent = nullptr);

  // Begins an attempt; a call while one is under way is ignored.
  void show();
  bool busy() const { return poll_.isActive(); }
  // The process this launcher started last, 0 when none.
  qint64 startedPid() const { return pid_; }

 signals:
  // The attempt is over: true when the calculator answered.
  void finished(bool shown);

 private:
  void poll();

  QString program_;
  QTimer poll_;
  int polls_ = 0;
  qint64 pid_ = 0;
};

}  // namespace lumadi
