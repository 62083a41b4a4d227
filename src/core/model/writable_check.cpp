// EnsureWritable: a read-only file is made writable only when the user says so.
#include "model/writable_check.h"

#include <sys/stat.h>

#include "model/model_context.h"

namespace plenmar {

void EnsureWritable(ModelContext& v, const std::string& path) {
  struct stat st {};
  // A file that does not exist, cannot be examined, or already has the owner's write bit passes
  // with no question.
  if (!PBEXIST(path) || ::stat(path.c_str(), &st) != 0) return;
  if ((st.st_mode & S_IWUSR) != 0) return;
  const MessageTable& m = v.Messages;
  v.gate.LetEventsIn();
  const int answer = v.ui.ShowMessage(
      "Plenmar" + m[MessageId::DeniedWriteAccess] + path + m[MessageId::AllowWriteAccess],
      m[MessageId::FileOpening] + path + m[MessageId::MarkedReadOnly], MessageIcon::Critical,
      MessageButtons::YesNo);
  // Yes adds only the owner's write bit to the existing permission bits; No sets AbortFlag for the
  // caller to stop on.
  if (answer == kAnswerYes) {
    ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR);
  } else {
    v.store.AbortFlag = true;
  }
  v.gate.LetEventsIn();
}

}  // namespace plenmar
