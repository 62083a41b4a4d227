// Message boxes written to a stream and answered from a script.
#include "platform/headless_ui.h"

#include <ostream>

namespace plenmar {

int HeadlessUi::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons) {
  messages.push_back({text, title, icon, buttons});
  if (log_ != nullptr) *log_ << title << ": " << text << '\n';
  if (!answers.empty()) {
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return kAnswerYes;
    default:
      return kAnswerOk;
  }
}

std::optional<OpenFileChoice> HeadlessUi::ChooseOpenFile(const OpenFileRequest& request) {
  openFileRequests.push_back(request);
  if (openFileAnswers.empty()) return std::nullopt;
  auto answer = openFileAnswers.front();
  openFileAnswers.pop_front();
  return answer;
}

void HeadlessUi::ProcessEvents() {
  ++eventTurns;
  if (onProcessEvents) onProcessEvents();
}

}  // namespace plenmar
