#pragma once
#include <QObject>
#include <QString>

#include "ProcessLock.h"

class QLocalServer;

namespace lumadi::calc {

// The calculator runs as one copy per user. The first copy holds a lock file
// and listens on a local socket, both in the user's runtime folder; a later
// copy, or the main program, connects and asks it to come forward.

// The socket the running calculator listens on.
QString ServerName();

// Asks a running calculator to restore itself and come to the front, centred.
// False when no calculator answers within timeoutMs.
bool AskToShow(int timeoutMs);

// The running calculator's side: claims the single copy and reports requests.
class CalcServer : public QObject {
  Q_OBJECT
 public:
  explicit CalcServer(QObject* parent = nullptr);
  ~CalcServer() override;

  // True when this process is the one calculator and now listens.
  bool claim();

 signals:
  void showRequested();

 private:
  void acceptConnections();

  ProcessLock lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace lumadi::calc
