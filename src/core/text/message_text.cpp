// Filling a message's places and making titles of captions.
#include "text/message_text.h"

#include <cerrno>

#include "platform/c_locale.h"

namespace plenmar {

// One left-to-right pass: "%1" takes values[0]; a place past the values, "%0" or "%%" is copied as
// written, and an inserted value is never rescanned, so "%1 of %3" with two values keeps "%3".
std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(text[i + 1] - '1');
      if (n < values.size()) {
        out += *(values.begin() + n);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string FillMessage(const MessageTable& m, MessageId id,
                        std::initializer_list<std::string_view> values) {
  return FillMessage(m[id], values);
}

// E.g. "Print Pre&view..." gives "Print Preview" and "&&Co" gives "&Co"; a lone "&" at the end is
// dropped.
std::string TitleOfCaption(std::string_view caption) {
  std::string title;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') title += caption[++i];
      continue;
    }
    title += caption[i];
  }
  while (!title.empty() && (title.back() == '.' || title.back() == ' ')) title.pop_back();
  const size_t first = title.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : title.substr(first);
}

std::string WriteFailureText(const MessageTable& m, const std::string& path, int error) {
  // An error of 0 is reported as EIO, so the reason shown is that code's text.
  return FillMessage(m, MessageId::CouldNotSave, {path, SystemErrorText(error != 0 ? error : EIO)});
}

}  // namespace plenmar
