#include "CalcLink.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace lumadi::calc {
namespace {

constexpr char kShowRequest[] = "show\n";

QString RuntimeFile(const QString& name) {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // Without a runtime folder the shared temporary folder is used, so the
  // name carries the user's id to keep users apart.
  if (dir.isEmpty()) return QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2").arg(name).arg(::getuid()));
  return QDir(dir).filePath(name);
}

}  // namespace

QString ServerName() { return RuntimeFile(QStringLiteral("LumadiCalc")); }

bool AskToShow(int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(ServerName());
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(kShowRequest);
  bool sent = socket.waitForBytesWritten(timeoutMs);
  socket.disconnectFromServer();
  return sent;
}

CalcServer::CalcServer(QObject* parent)
    : QObject(parent), lock_(RuntimeFile(QStringLiteral("LumadiCalc.lock")).toStdString()) {}

CalcServer::~CalcServer() = default;

bool CalcServer::claim() {
  if (!lock_.tryLock()) return false;
  // Holding the lock, any socket file left behind is stale.
  QLocalServer::removeServer(ServerName());
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(ServerName())) return true;  // still the one copy, just not reachable
  connect(server_, &QLocalServer::newConnection, this, &CalcServer::acceptConnections);
  return true;
}

void CalcServer::acceptConnections() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // Only the one request exists; anything else is read and dropped.
      while (socket->canReadLine())
        if (socket->readLine(64) == kShowRequest) emit showRequested();
      if (socket->bytesAvailable() > 64) socket->abort();
    });
  }
}

}  // namespace lumadi::calc
