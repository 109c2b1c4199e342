#include "ShowCalculator.h"

#include "CalcLink.h"
#include "Paths.h"

#include <QFileInfo>
#include <QProcess>

namespace lumadi {
namespace {
constexpr int kPollMs = 10;
constexpr int kPolls = 100;  // about a second in all
}  // namespace

void ShowCalculator() {
  static auto* launcher = new CalculatorLauncher(QString::fromStdString(Paths::program("calc").string()));
  launcher->show();
}

CalculatorLauncher::CalculatorLauncher(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, &CalculatorLauncher::poll);
}

void CalculatorLauncher::show() {
  if (busy()) return;
  if (calc::AskToShow(200)) {
    emit finished(true);
    return;
  }
  // Started detached, so the calculator stays open when this program ends;
  // its console output goes nowhere, as befits a window program.
  QProcess process;
  process.setProgram(program_);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  if (!QFileInfo(program_).isExecutable() || !process.startDetached(&pid_)) {
    emit finished(false);
    return;
  }
  polls_ = 0;
  poll_.start();
}

void CalculatorLauncher::poll() {
  bool shown = calc::AskToShow(kPollMs);
  if (!shown && ++polls_ < kPolls) return;
  poll_.stop();
  emit finished(shown);
}

}  // namespace lumadi
