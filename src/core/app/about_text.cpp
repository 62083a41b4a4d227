// Building and showing the About text.
#include "app/about_text.h"

#include "app/version.h"
#include "app/viewer.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"
#include "text/message_table.h"

namespace plenmar {

namespace {
// Every line of the About text ends in CR LF, including the lines taken from the notice.
constexpr const char* kEnd = "\r\n";

// A count as the platform writes it, the leading blank of positive numbers then removed.
std::string Count(int32_t n) {
  return PBREMOVE((n >= 0 ? " " : "") + std::to_string(n), ' ');
}
}  // namespace

std::string BuildAboutText(const Viewer& v, const SystemInfo& info) {
  const MessageTable& m = v.Messages;
  const ElementStore& st = v.store;
  std::string t;
  // The literal pieces join into "v5.301" after the program name.
  t += std::string(kProgramName) + " v5." + "30" + "1" + m[MessageId::AboutPlatform] + kEnd;
  t += std::string(kEnd) + m[MessageId::Maker] + kEnd;
  std::string notice = kNoticeText;
  // The notice is split at each CR LF and every piece gets kEnd again. Because start may equal the
  // size, a notice that ends in CR LF adds one empty line: for "a\r\nb\r\n" the pieces are "a",
  // "b" and "".
  for (size_t start = 0; start <= notice.size();) {
    const size_t end = notice.find("\r\n", start);
    t += notice.substr(start, end == std::string::npos ? std::string::npos : end - start) + kEnd;
    if (end == std::string::npos) break;
    start = end + 2;
  }
  t += std::string(kEnd) + kEnd;
  t += "\t" + m[MessageId::AboutPoints] + Count(st.PointCount) + m[MessageId::AboutLines] +
       Count(st.LineCount) + m[MessageId::AboutArcs] + Count(st.ArcCount) + kEnd;
  t += "\tINI [" + v.paths.SettingsFilePath + "]" + std::string(17, ' ') + kEnd;
  t += "\t" + m[MessageId::AboutMemory];
  // When an optional system value is absent, its place is left empty, but the labels around it are
  // still written.
  if (info.totalMemory) t += std::to_string(*info.totalMemory / 1041951);
  t += m[MessageId::AboutMeg];
  if (info.availableMemory) t += std::to_string(*info.availableMemory / 1024);
  // The element count leaves out the placeholder records.
  t += "Kb:" + Count(st.ElementCount - ElementStore::kPlaceholders) + kEnd;
  t += "\t" + m[MessageId::AboutCpu];
  if (info.processorType) t += std::to_string(*info.processorType);
  t += " " + info.processorName + kEnd;
  t += "\t" + m[MessageId::AboutScreen];
  if (info.screenWidth) t += std::to_string(*info.screenWidth);
  t += " x ";
  if (info.screenHeight) t += std::to_string(*info.screenHeight);
  t += kEnd;
  // If the system gives an OS name, that name is shown with its version. Otherwise the kernel name
  // is shown with its release and its build.
  std::string name = info.osName, detail;
  if (!name.empty()) {
    detail = m[MessageId::AboutVersion] + info.osVersion;
  } else {
    name = info.kernelName;
    detail = m[MessageId::AboutVersion] + info.kernelRelease + m[MessageId::AboutBuild] +
             info.kernelVersion;
  }
  t += "\t" + name + detail + kEnd;
  t += "\t" + m[MessageId::ReportLevel] + kBuildCode +
       Trim(FormatSingle(static_cast<float>(PBABOUT(0)))) + kEnd + kEnd;
  return t;
}

void ShowAbout(Viewer& v, const SystemInfo& info) {
  v.ui.ShowMessage(BuildAboutText(v, info), v.Messages[MessageId::About], MessageIcon::Information,
                   MessageButtons::Ok);
}

}  // namespace plenmar
