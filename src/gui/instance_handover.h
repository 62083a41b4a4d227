// The running copy takes the requests of later starts: a drawing to open, or only to be shown.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <functional>
#include <memory>
#include <string>

namespace plenmar {

// Sends `path` (empty: only show the window) to the copy that holds the instance lock. False
// when no copy answers.
bool HandToRunningCopy(const std::string& serverName, const std::string& path);

// Takes the lock when the copy that holds it has ended and no copy listens: a copy killed while
// clearing a lock of its own can leave it unremovable for half a minute, every start in that
// time handing its drawing to nobody. False, and the lock untouched, while its copy lives.
bool TakeOverFromDeadCopy(QLockFile& lock, const std::string& serverName);

// Listens for later starts while the lock is held; each request reaches `onRequest` with its
// path, empty for "show the window".
class InstanceHandover {
 public:
  InstanceHandover(const std::string& serverName,
                   std::function<void(const std::string&)> onRequest);

 private:
  std::unique_ptr<QLocalServer> server_;
  std::function<void(const std::string&)> onRequest_;
};

}  // namespace plenmar
