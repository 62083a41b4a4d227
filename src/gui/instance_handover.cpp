// A local socket beside the instance lock, one line a request.
#include "instance_handover.h"

#include <signal.h>

#include <QLocalSocket>
#include <QSysInfo>
#include <QTimer>
#include <cerrno>

namespace plenmar {

bool HandToRunningCopy(const std::string& serverName, const std::string& path) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(serverName));
  if (!socket.waitForConnected(2000)) return false;
  socket.write(QByteArray::fromStdString(path) + '\n');
  if (!socket.waitForBytesWritten(2000)) return false;
  // The running copy answers once it has the request; then this copy may end.
  return socket.waitForReadyRead(5000) && socket.readAll().startsWith("ok");
}

bool TakeOverFromDeadCopy(QLockFile& lock, const std::string& serverName) {
  qint64 pid = 0;
  QString host, app;
  if (!lock.getLockInfo(&pid, &host, &app) || pid <= 0) return false;
  // Only a copy of this machine can be known dead, and only one that no longer runs.
  if (host != QSysInfo::machineHostName() || ::kill(static_cast<pid_t>(pid), 0) == 0 ||
      errno != ESRCH)
    return false;
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(serverName));
  if (socket.waitForConnected(200)) return false;
  return lock.removeStaleLockFile() && lock.tryLock(0);
}

InstanceHandover::InstanceHandover(const std::string& serverName,
                                   std::function<void(const std::string&)> onRequest)
    : server_(std::make_unique<QLocalServer>()), onRequest_(std::move(onRequest)) {
  const QString name = QString::fromStdString(serverName);
  // A socket left by a copy that died is removed; the lock says no copy runs.
  QLocalServer::removeServer(name);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->listen(name);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine()) return;
        // A path is at most a few thousand bytes; anything longer is no request of ours.
        const std::string path = socket->readLine(65536).trimmed().toStdString();
        socket->write("ok\n");
        socket->flush();
        // Opening asks questions in boxes of their own: not from inside the socket's signal.
        QTimer::singleShot(0, server_.get(), [this, path] { onRequest_(path); });
      });
    }
  });
}

}  // namespace plenmar
