// Message boxes written to a stream and answered from a script.
#include "platform/headless_ui.h"

#include <cstdint>
#include <ostream>

#include "platform/atomic_file.h"

namespace plenmar {

int HeadlessUi::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons) {
  // Every call is recorded, whether or not it is answered, so tests can inspect what would have
  // been shown.
  messages.push_back({text, title, icon, buttons, {}});
  if (log_ != nullptr) *log_ << title << ": " << text << '\n';
  // Scripted answers are used in order, one per message; once they run out, the default below
  // applies.
  if (!answers.empty()) {
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  // Without a script, yes-no boxes are answered Yes and every other kind Ok.
  switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return kAnswerYes;
    default:
      return kAnswerOk;
  }
}

int HeadlessUi::Ask(const Question& q) {
  const int answer =
      ShowMessage(q.text, q.title, MessageIcon::Question, MessageButtons::YesNoCancel);
  // ShowMessage() has just pushed the record, so back() is this question's.
  messages.back().detail = q.detail;
  if (log_ != nullptr && !q.detail.empty()) *log_ << "  " << q.detail << '\n';
  return answer;
}

std::optional<OpenFileChoice> HeadlessUi::ChooseOpenFile(const OpenFileRequest& request) {
  openFileRequests.push_back(request);
  // When no scripted file is left, the result is the same as a cancelled dialog.
  if (openFileAnswers.empty()) return std::nullopt;
  auto answer = openFileAnswers.front();
  openFileAnswers.pop_front();
  return answer;
}

namespace {

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 24-bit bottom-up Windows bitmap of the picture.
std::string BitmapBytes(const WindowPicture& p) {
  // Each row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, rounded up to 16.
  // The headers written below take 14 plus 40 bytes, so the pixel data starts at offset 54.
  const uint32_t row = (static_cast<uint32_t>(p.width) * 3 + 3) & ~3u;
  const uint32_t image = row * static_cast<uint32_t>(p.height);
  std::string out;
  out += "BM";
  PutLe(out, 54 + image, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<uint32_t>(p.width), 4);
  PutLe(out, static_cast<uint32_t>(p.height), 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);
  PutLe(out, image, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // Rows go out bottom row first, and each pixel value is written as its three low bytes, least
  // significant first.
  for (int y = p.height - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int x = 0; x < p.width; ++x)
      PutLe(
          out,
          p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)],
          3);
    out.resize(start + row, '\0');
  }
  return out;
}

}  // namespace

bool HeadlessUi::SaveDrawWindowBitmap(const std::string& path) {
  // The path is recorded even when there is no picture to save.
  savedBitmaps.push_back(path);
  if (!picture) return false;
  return WriteFileReplacing(path, BitmapBytes(*picture));
}

void HeadlessUi::ProcessEvents() {
  // Counts the calls so tests can see how often events were processed, then runs the test's hook
  // when one is set.
  ++eventTurns;
  if (onProcessEvents) onProcessEvents();
}

}  // namespace plenmar
