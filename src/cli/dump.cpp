// JSON lines of the stored elements and a summary of the drawing's state.
#include "dump.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "app/viewer.h"
#include "platform/codepage.h"
#include "view/drawing_summary.h"

namespace plenmar {

namespace {

// Writes a float or double with std::to_chars, which gives the shortest text that reads back to
// the same value and ignores the locale, so a decimal comma can never appear in the JSON;
// infinities and NaN become null because JSON has no literal for them.
template <typename T>
std::string Number(T value) {
  if (!std::isfinite(value)) return "null";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string Quoted(const std::string& cp1252) {
  const std::string utf8 = Cp1252ToUtf8(cp1252);
  std::string out = "\"";
  // The bytes are read as unsigned char so that the multi-byte UTF-8 sequences (0x80 and above)
  // fail the below-0x20 test and pass through unchanged.
  for (unsigned char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

// Writes the eleven flags as a JSON array with no blanks between items, such as [true,false,...].
std::string Bools(const std::array<bool, 11>& flags) {
  std::string out = "[";
  for (size_t i = 0; i < flags.size(); ++i)
    out += (i ? "," : "") + std::string(flags[i] ? "true" : "false");
  return out + "]";
}

}  // namespace

void DumpDrawing(const Viewer& v, std::ostream& into) {
  // Standard output goes through C's stdio, a locked call for every piece: the lines are made
  // in memory and handed on some thousand at a time.
  std::ostringstream out;
  // The buffer takes the target stream's locale, so the integers written through it read exactly
  // as they would if written to `into` directly.
  out.imbue(into.getloc());
  const ElementStore& st = v.store;
  // Records up to kPlaceholders are skipped and ElementCount is the last index used, so the first
  // real record is reported with n equal to 1.
  for (int32_t i = ElementStore::kPlaceholders + 1; i <= st.ElementCount; ++i) {
    // Each time the index reaches a multiple of 4096, the text built so far is written out and the
    // buffer is emptied by str({}).
    if (i % 4096 == 0) {
      into << out.view();
      out.str({});
    }
    const ElementRecord& r = st.records[static_cast<size_t>(i)];
    out << "{\"n\": " << i - ElementStore::kPlaceholders
        << ", \"kind\": " << UnpackKind(r.KindLayer) << ", \"layer\": " << UnpackLayer(r.KindLayer)
        << ", \"pen\": " << r.Pen << ", \"chain\": " << r.ChainTag << ", \"c\": [";
    // Only coordinate slots 1 to 6 are written; slot 0 never appears in the output.
    for (size_t k = 1; k <= 6; ++k) out << (k > 1 ? ", " : "") << Number(r.Coord[k]);
    out << "], ";
    // ExtraIsText decides which of the two keys the record gets: either a quoted "text" or a
    // numeric "extra", never both.
    if (r.ExtraIsText) {
      out << "\"text\": " << Quoted(RecordText(st, r));
    } else {
      out << "\"extra\": " << Number(r.Extra);
    }
    out << "}\n";
  }
  // The summary is the final line and goes into the same buffer after the last batch of records.
  const DrawingSummary s = summariseDrawing(v);
  const LayerTable& l = s.layers;
  std::string names = "[", colours = "[";
  for (size_t i = 0; i < LayerTable::kLayers; ++i) {
    // The names and colours arrays are left open here, and the "]" that closes each of them is
    // written in the summary line below.
    names += (i ? ", " : "") + Quoted(l.LayerName[i]);
    colours += (i ? ", " : "") + std::to_string(l.LayerColour[i]);
  }
  const WindowView& w = s.view;
  out << "{\"summary\": {\"elements\": " << s.elements << ", \"points\": " << s.points
      << ", \"lines\": " << s.lines << ", \"arcs\": " << s.arcs << ", \"hatches\": " << s.hatches
      << ", \"annotations\": " << s.annotations << ", \"endpoints\": " << s.endpoints
      << ", \"layerVisible\": " << Bools(l.LayerVisible)
      << ", \"layerUsed\": " << Bools(l.LayerUsed) << ", \"activeLayer\": " << l.ActiveLayer
      << ", \"layerNames\": " << names << "], \"layerColours\": " << colours
      << "], \"view\": {\"scale\": " << Number(w.scale) << ", \"originX\": " << Number(w.originX)
      << ", \"originY\": " << Number(w.originY) << ", \"angleX\": " << Number(s.angleX)
      << ", \"angleY\": " << Number(s.angleY) << "}, \"status\": " << Quoted(s.status) << "}}\n";
  // This write sends whatever records remain since the last 4096 flush, together with the summary.
  into << out.view();
}

}  // namespace plenmar
