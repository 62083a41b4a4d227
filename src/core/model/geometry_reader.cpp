// The geometry file reader: line syntax, element handlers, settings lines and clean-up.
#include "model/geometry_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string_view>

#include "model/glyph_text.h"
#include "model/model_context.h"
#include "model/read_sink.h"
#include "model/value_ops.h"
#include "platform/codepage.h"
#include "platform/helper_maths.h"
#include "platform/line_reader.h"
#include "platform/numeric_text.h"
#include "settings/options.h"
#include "text/message_text.h"
#include "text/status_line.h"

namespace plenmar {

namespace {

constexpr int kSlots = 13;
constexpr double kWorldLimit = 1e15;
enum class Keyword {
  None,
  Point,
  Line,
  Hand,
  Hatch,
  Arc,
  Circle,
  Dim,
  Window,
  Elements,
  Fonts,
  Text,
  Layer
};

Keyword KeywordOf(std::string_view compact) {
  static const struct {
    const char* word;
    Keyword k;
  } kWords[] = {
      {"POINT", Keyword::Point}, {"LINE", Keyword::Line},     {"HAND", Keyword::Hand},
      {"HATCH", Keyword::Hatch}, {"ARC", Keyword::Arc},       {"CIRCLE", Keyword::Circle},
      {"DIM", Keyword::Dim},     {"WINDOW", Keyword::Window}, {"ELEMENTS", Keyword::Elements},
      {"FONTS", Keyword::Fonts}, {"TEXT", Keyword::Text},     {"LAYER", Keyword::Layer}};
  for (const auto& w : kWords)
    if (compact.rfind(w.word, 0) == 0) return w.k;
  return Keyword::None;
}

void WithoutSpaces(std::string_view line, std::string& out) {
  out.clear();
  for (char c : line)
    if (c != ' ') out.push_back(c);
}

// The first `limit` fields of a line after its first comma, into `out`. The rest of a long
// line is never looked at: no line kind uses more than its first twenty fields.
void FieldsAfterKeyword(std::string_view line, size_t limit, std::vector<std::string_view>& out) {
  out.clear();
  size_t pos = line.find(',');
  while (pos != std::string_view::npos && out.size() < limit) {
    const size_t next = line.find(',', pos + 1);
    out.push_back(line.substr(
        pos + 1, next == std::string_view::npos ? std::string_view::npos : next - pos - 1));
    pos = next;
  }
}

std::vector<std::string_view> FieldsAfterKeyword(std::string_view line, size_t limit) {
  std::vector<std::string_view> out;
  FieldsAfterKeyword(line, limit, out);
  return out;
}

void SetInt16(double value, int16_t& target) {
  if (auto v = ToInt16(value)) target = *v;
}

const char* FileErrorText(int err, int& number) {
  switch (err) {
    case EIO:
      number = 57;
      return "Device I/O error";
    case ENOENT:
      number = 53;
      return "File not found";
    case EACCES:
    case EPERM:
      number = 70;
      return "Permission denied";
    default:
      number = 75;
      return "Path/File access error";
  }
}

}  // namespace

int LegacyPen(int pen) {
  // The legacy table of codes 0..256, shipped as identity so old files keep their colours.
  const int offset = pen >= 1000 ? 1000 : 0;
  const int code = pen - offset;
  if (code < 0 || code > 256) return code;
  return code + offset;
}

int MappedPen(int pen) {
  switch (pen) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 11:
      return 2;
    case 13:
      return 3;
    case 51:
      return 4;
    case 105:
      return 5;
    case 61:
      return 6;
    case 94:
      return 7;
    case 63:
      return 8;
    case 5:
      return 9;
    case 21:
      return 10;
    case 25:
      return 11;
    case 101:
      return 12;
    case 103:
      return 23;
    case 121:
      return 14;
    case 125:
      return 15;
    default: {
      int m = pen % 16;
      return m;
    }
  }
}

// One file's reading: its number slots, generation flags and the glyph placement in force.
class GeometryReader {
 public:
  GeometryReader(ModelContext& v, ReadSink& sink, GlyphPlacement* glyph = nullptr)
      : v_(v), sink_(sink), glyph_(glyph) {}

  ReadOutcome Read(std::string& path);
  // Reads the lines of an open glyph file (no messages, no settings lines).
  void ReadGlyphLines(const std::string& content);

 private:
  void Prepare(const std::string& path);
  // The failure's text in a critical box titled "Error" and the failure's number.
  void ShowFileError(int err);
  void ProcessLine(std::string_view raw);
  void ReadNumbers(std::string_view compact);
  void ElementLine(Keyword k, std::string_view raw, std::string_view compact);
  void CommonPath(Keyword k);
  void ShowElementNow(bool inChain);
  void WindowLine(std::string_view compact);
  void LayerLine(std::string_view raw);
  void LayerEnd();
  void FontsLine(std::string_view raw, std::string_view compact);
  void ElementsLine(std::string_view compact);
  void ProgressStep();
  void CleanUp();
  // The "Layer" keys of the user store are written once, at the end of the read: a file of
  // many LAYER lines would otherwise rewrite the store's file some twenty times a line.
  void WriteLayerSetting(const std::string& key, std::string value);
  StoreContext ctx() { return v_.storeContext(); }

  ModelContext& v_;
  ReadSink& sink_;
  GlyphPlacement* glyph_;
  std::array<double, kSlots + 1> p_{};
  bool legacyPens_ = false;
  bool mappedPens_ = false;
  int16_t entryChainTag_ = 0;
  bool shapeFile_ = false;
  bool progressOn_ = false;
  int32_t startCount_ = 0;
  std::string compact_;  // the line without its spaces, when it had any
  std::vector<std::pair<std::string, std::string>> layerWrites_;
};

void GeometryReader::Prepare(const std::string& path) {
  BeginBoxPass(v_.boxes);
  shapeFile_ = ToUpper(path).find("SHAPE.KVT") != std::string::npos;
  v_.cur.CurPen = v_.layers.ActiveLayerColour;
  for (int i = 0; i < LayerTable::kLayers; ++i)
    v_.layers.LayerVisible[static_cast<size_t>(i)] = true;
  startCount_ = v_.store.ElementCount;
  entryChainTag_ = v_.cur.CurChainTag;
  v_.store.AbortFlag = false;
  v_.store.LimitReached = false;
  legacyPens_ = mappedPens_ = false;
}

ReadOutcome GeometryReader::Read(std::string& path) {
  Prepare(path);
  const std::string asPassed = path;
  const std::string upper = ToUpper(path);
  if (path.find('.') == std::string::npos || upper.find("FONT:") != std::string::npos)
    path += ".kvt";

  if (upper.find("FONT:") != std::string::npos ||
      (upper.find(".DOC") != std::string::npos && PBEXIST(path))) {
    const ReadOutcome outcome = ReadGlyphText(v_, sink_, path);
    CleanUp();
    return outcome;
  }

  const MessageTable& m = v_.Messages;
  if (!PBEXIST(path)) {
    v_.status.StatusText = m[MessageId::FileOpening] + asPassed + m[MessageId::NotFound];
    ShowStatus(v_.status, v_.ui);
    CleanUp();
    return ReadOutcome::Missing;
  }
  LineReader in(path);
  if (in.openError() != 0) {
    ShowFileError(in.openError());
    CleanUp();
    return ReadOutcome::OpenFailed;
  }

  v_.status.StatusText = m[MessageId::ReadingFile] + asPassed + "]";
  ShowStatus(v_.status, v_.ui);
  v_.cur.CurLayer = v_.layers.ActiveLayer;
  sink_.ReadStarts();
  v_.ui.SetDrawingPointer(kHourglassPointer);

  bool stopped = false;
  std::string_view raw;
  // A file written in UTF-8 is read as the code page it stands for.
  const bool utf8 = IsUtf8File(path);
  size_t missing = 0;
  std::string converted;
  bool first = true;
  while (in.Next(raw)) {
    v_.cur.CurExtra = 0;
    v_.gate.LetEventsInIfDue();
    if (v_.store.AbortFlag) {
      stopped = true;
      break;
    }
    // A byte-order mark is never text, even before a file that is not UTF-8 after all.
    if (first && raw.substr(0, kUtf8Bom.size()) == kUtf8Bom) raw.remove_prefix(kUtf8Bom.size());
    if (utf8) {
      converted = Utf8ToCp1252(raw, missing);
      raw = converted;
    }
    first = false;
    ProcessLine(raw);
  }
  // A failing disk or a file that cannot be read to its end: what was read stays.
  if (!stopped && in.readError() != 0) {
    ShowFileError(in.readError());
    stopped = true;
  }
  if (!stopped && v_.store.AbortFlag) stopped = true;
  // A read the store's limit ended says what it loaded, not that it is still reading.
  if (!stopped || v_.store.LimitReached) {
    std::string bare = asPassed;
    v_.status.StatusText = m[MessageId::LoadedFile] + BareFileName(bare) + "]";
    if (missing > 0)
      v_.status.StatusText += FillMessage(m, MessageId::CodePageLacks, {std::to_string(missing)});
    ShowStatus(v_.status, v_.ui);
  }
  CleanUp();
  return stopped ? ReadOutcome::Stopped : ReadOutcome::Read;
}

namespace {

// Whether any byte of the file has its high bit set. A file of ASCII alone is no UTF-8 file,
// and this look costs a small part of decoding every character; a file that cannot be read
// is left to the full check.
bool HasHighBytes(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return true;
  static constexpr size_t kBlock = 1 << 16;
  auto block = std::make_unique_for_overwrite<char[]>(kBlock);
  bool high = false;
  size_t got = 0;
  while (!high && (got = std::fread(block.get(), 1, kBlock, f)) > 0) {
    uint64_t bits = 0;
    size_t i = 0;
    for (; i + 8 <= got; i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, block.get() + i, 8);
      bits |= word;
    }
    for (; i < got; ++i) bits |= static_cast<unsigned char>(block[i]);
    high = (bits & 0x8080808080808080ull) != 0;
  }
  std::fclose(f);
  return high;
}

}  // namespace

bool IsUtf8File(const std::string& path) {
  if (!HasHighBytes(path)) return false;
  LineReader in(path);
  std::string_view line;
  size_t multiByte = 0;
  bool bom = false, first = true;
  while (in.Next(line)) {
    if (first) bom = line.substr(0, kUtf8Bom.size()) == kUtf8Bom;
    first = false;
    // Line ends never fall inside a character: each line is whole UTF-8 or the file is not.
    if (!IsUtf8(line, multiByte)) return false;
  }
  return in.readError() == 0 && (bom || multiByte > 0);
}

void GeometryReader::ShowFileError(int err) {
  plenmar::ShowFileError(v_, err);
}

void GeometryReader::ReadGlyphLines(const std::string& content) {
  entryChainTag_ = v_.cur.CurChainTag;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    v_.cur.CurExtra = 0;
    v_.gate.LetEventsInIfDue();
    if (v_.store.AbortFlag) break;
    ProcessLine(line);
  }
}

void GeometryReader::ProcessLine(std::string_view raw) {
  // Most lines have no spaces: they are their own compact form.
  std::string_view compact = raw;
  if (raw.find(' ') != std::string_view::npos) {
    WithoutSpaces(raw, compact_);
    compact = compact_;
  }
  v_.cur.CurChainTag = entryChainTag_;
  const Keyword k = KeywordOf(compact);
  switch (k) {
    case Keyword::None:
      return;
    case Keyword::Window:
      if (!glyph_) WindowLine(compact);
      return;
    case Keyword::Elements:
      if (!glyph_) ElementsLine(compact);
      return;
    case Keyword::Fonts:
      if (!glyph_) FontsLine(raw, compact);
      return;
    case Keyword::Layer:
      if (!glyph_) LayerLine(raw);
      return;
    default:
      ElementLine(k, raw, compact);
  }
}

void GeometryReader::ReadNumbers(std::string_view compact) {
  // The fields after the first comma, each read as it is found. The fields are short: a
  // plain loop finds their ends sooner than a library search started for each.
  const char* p = compact.data();
  const char* const end = p + compact.size();
  while (p != end && *p != ',') ++p;
  for (int slot = 1; slot <= kSlots && p != end;) {
    const char* const start = ++p;
    while (p != end && *p != ',') ++p;
    const std::string_view field(start, static_cast<size_t>(p - start));
    // Plain decimals, nearly every field of a drawing, take the quick road to the same value.
    if (const std::optional<double> plain = ReadPlainDecimal(field)) {
      p_[static_cast<size_t>(slot)] = *plain;
    } else {
      const NumericPrefix n = ReadNumericPrefix(field);
      // A number too large to read leaves its slot as it was.
      if (!n.overflow) p_[static_cast<size_t>(slot)] = n.value;
    }
    ++slot;
  }
}

void GeometryReader::ProgressStep() {
  if (!progressOn_) return;
  const int32_t d = v_.store.ElementCount - startCount_;
  if (d % 27 != 0) return;
  if (d <= v_.progress.maximum) {
    v_.progress.value = d;
    v_.ui.ShowProgress(v_.progress);
  }
  if (d == 27) sink_.ShowSoFar();
}

void GeometryReader::ElementLine(Keyword k, std::string_view raw, std::string_view compact) {
  CurrentElement& cur = v_.cur;
  ++v_.store.ElementCount;
  ProgressStep();
  if (k == Keyword::Dim) p_[11] = 0;
  ReadNumbers(compact);
  for (size_t i = 1; i <= 6; ++i) cur.CurCoord[i] = p_[i];

  switch (k) {
    case Keyword::Point:
      cur.CurKind = kPoint;
      SetInt16(p_[4], cur.CurPen);
      SetInt16(p_[5], cur.CurLayer);
      cur.CurExtra = p_[7];
      break;
    case Keyword::Line:
    case Keyword::Hand:
    case Keyword::Hatch:
      cur.CurKind = k == Keyword::Line ? kLine : (k == Keyword::Hand ? kHand : kHatch);
      SetInt16(p_[7], cur.CurPen);
      SetInt16(p_[8], cur.CurLayer);
      cur.CurExtra = p_[10];
      if (k == Keyword::Hatch) {
        SetInt16(p_[9], cur.CurChainTag);
        if (cur.CurChainTag == 0) cur.CurChainTag = 1;
      }
      if (legacyPens_ && cur.CurPen > 99) {
        cur.CurKind = kHatch;
        cur.CurPen = static_cast<int16_t>(cur.CurPen - 100);
        SetInt16(std::fabs(p_[9]), cur.CurChainTag);
        ++v_.store.HatchCount;
      }
      break;
    case Keyword::Arc: {
      cur.CurKind = kArc;
      SetInt16(p_[8], cur.CurPen);
      SetInt16(p_[9], cur.CurLayer);
      cur.CurExtra = p_[11];
      auto& c = cur.CurCoord;
      if (p_[7] == 2) {
        const double s = c[5], e = c[6];
        c[5] = 180 - e;
        c[6] = 180 - s;
        c[1] = -c[1];
      }
      if (c[4] < 0) std::swap(c[5], c[6]);
      c[4] = std::fabs(c[4]);
      NormaliseArcAngles(cur);
      BoundArcTurns(cur);
      break;
    }
    case Keyword::Circle:
      cur.CurKind = kArc;
      cur.CurCoord[4] = std::fabs(p_[4]);
      cur.CurCoord[5] = 0;
      cur.CurCoord[6] = 360;
      SetInt16(p_[8], cur.CurPen);
      SetInt16(p_[9], cur.CurLayer);
      break;
    case Keyword::Dim: {
      cur.CurChainTag = 0;
      SetInt16(p_[7], cur.CurPen);
      SetInt16(p_[8], cur.CurLayer);
      int16_t kind = kDimension;
      SetInt16(p_[10], kind);
      if (legacyPens_) {
        if (p_[6] == 0) kind = kDimension6;
        if (cur.CurPen > 99) cur.CurPen = static_cast<int16_t>(cur.CurPen + 900);
      }
      if (kind < kDimension) kind = kDimension;
      cur.CurKind = kind;
      break;
    }
    case Keyword::Text: {
      cur.CurKind = kText;
      const size_t semi = raw.find(';');
      if (semi != std::string_view::npos) {
        cur.CurText = std::string(raw.substr(semi + 1));
      } else {
        size_t pos = 0;
        int commas = 0;
        while (commas < 5 && (pos = raw.find(',', pos)) != std::string_view::npos) {
          ++commas;
          ++pos;
        }
        cur.CurText = commas == 5 ? std::string(raw.substr(pos)) : std::string();
      }
      if (mappedPens_ || v_.options.AnnotateHeights == 0) cur.CurCoord[3] = 0;
      SetInt16(p_[4], cur.CurPen);
      SetInt16(p_[5], cur.CurLayer);
      ++v_.store.AnnotationCount;
      if (cur.CurLayer >= 0 && cur.CurLayer <= LayerTable::kAlwaysLayer)
        v_.layers.LayerUsed[static_cast<size_t>(cur.CurLayer)] = true;
      SaveElement(ctx(), v_.store.ElementCount);
      ShowElementNow(false);
      return;
    }
    default:
      return;
  }
  if (glyph_)
    ApplyGlyphPlacement(v_, *glyph_, k == Keyword::Point, k == Keyword::Circle, k == Keyword::Dim);
  CommonPath(k);
}

void GeometryReader::CommonPath(Keyword k) {
  CurrentElement& cur = v_.cur;
  LayerTable& layers = v_.layers;
  if (cur.CurLayer < 0 || cur.CurLayer > 9) cur.CurLayer = layers.ActiveLayer;
  const size_t layer = static_cast<size_t>(cur.CurLayer);
  if (shapeFile_) cur.CurPen = layers.LayerColour[layer];
  if (legacyPens_) SetInt16(LegacyPen(cur.CurPen), cur.CurPen);
  layers.LayerUsed[layer] = true;
  if ((mappedPens_ || legacyPens_) && cur.CurKind < 5)
    cur.CurPen = static_cast<int16_t>(MappedPen(cur.CurPen));
  SaveElement(ctx(), v_.store.ElementCount);

  ShowElementNow(cur.CurKind != kHatch && cur.CurChainTag != 0);
  v_.gate.LetEventsInIfDue();

  ElementStore& st = v_.store;
  switch (k) {
    case Keyword::Point:
      ++st.PointCount;
      ++st.EndpointCount;
      break;
    case Keyword::Line:
    case Keyword::Hand:
      ++st.LineCount;
      st.EndpointCount += 2;
      break;
    case Keyword::Arc:
    case Keyword::Circle:
      ++st.ArcCount;
      st.EndpointCount += 2;
      break;
    case Keyword::Hatch:
      ++st.HatchCount;
      break;
    case Keyword::Dim:
      if (sink_.DimensionPlaced()) {
        ++st.AnnotationCount;
      } else if (st.ElementCount > ElementStore::kPlaceholders) {
        int32_t index = st.ElementCount;
        SaveElement(ctx(), index);
      }
      break;
    default:
      break;
  }
}

void GeometryReader::ShowElementNow(bool inChain) {
  const int layer = v_.cur.CurLayer;
  if (layer != LayerTable::kAlwaysLayer && (layer < 0 || layer > LayerTable::kAlwaysLayer ||
                                            !v_.layers.LayerVisible[static_cast<size_t>(layer)]))
    return;
  sink_.ElementStored(inChain);
}

void GeometryReader::WindowLine(std::string_view compact) {
  if (compact.size() < 7 || compact[6] != '#') legacyPens_ = true;
  if (compact.size() < 8 || compact[7] != '#') mappedPens_ = true;
  if (entryChainTag_ != 0) return;
  ReadNumbers(compact);
  // Beyond these a box's width or an origin's shift overflows to infinity and the view to NaN;
  // no drawing reaches them, since elements past 9e8 are stored hidden.
  FileWindow w;
  for (size_t i = 1; i <= 6; ++i) w.q[i] = std::clamp(p_[i], -kWorldLimit, kWorldLimit);
  w.angleX = p_[9];
  w.angleY = p_[10];
  w.scale = p_[7];
  if (!legacyPens_ && !mappedPens_) w.axesVisible = p_[11] != 0;
  int16_t active = 0;
  SetInt16(p_[8], active);
  v_.layers.ActiveLayer = (active > 9 || active < 0) ? int16_t{0} : active;
  sink_.WindowRead(w);
  LayerEnd();
}

void GeometryReader::LayerLine(std::string_view raw) {
  size_t start = raw.find("LAYER");
  if (start == std::string_view::npos) return;
  std::string_view rest = raw.substr(start + 5);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  const size_t comma = rest.find(',');
  const std::string_view flags = rest.substr(0, comma);
  LayerTable& layers = v_.layers;
  for (size_t k = 0; k < LayerTable::kLayers; ++k)
    layers.LayerVisible[k] = k < flags.size() && flags[k] == '1';
  const std::vector<std::string_view> fields =
      comma == std::string_view::npos
          ? std::vector<std::string_view>{}
          : FieldsAfterKeyword(rest.substr(comma), 2 * LayerTable::kLayers);
  for (size_t k = 0; k < LayerTable::kLayers; ++k) {
    const std::string n = std::to_string(k);
    if (k < fields.size()) {
      auto colour = ToInt16(ReadNumericPrefix(fields[k]).value);
      if (colour && *colour >= 0 && *colour <= 15) {
        layers.LayerColour[k] = *colour;
        WriteLayerSetting("Colour" + n, std::to_string(*colour));
      }
    }
    if (k + LayerTable::kLayers < fields.size()) {
      // Names are taken as written: an empty field clears the name.
      const std::string name(fields[k + LayerTable::kLayers]);
      layers.LayerName[k] = name;
      WriteLayerSetting("Name" + n, name);
    }
  }
  LayerEnd();
}

void GeometryReader::LayerEnd() {
  LayerTable& layers = v_.layers;
  WriteLayerSetting("LayerOn", std::to_string(layers.ActiveLayer));
  layers.ActiveLayerColour = layers.LayerColour[static_cast<size_t>(layers.ActiveLayer)];
}

void GeometryReader::FontsLine(std::string_view raw, std::string_view compact) {
  p_[1] = p_[2] = 0;
  ReadNumbers(compact);
  const std::vector<std::string_view> written = FieldsAfterKeyword(raw, 1);
  const std::vector<std::string_view> fields = FieldsAfterKeyword(compact, 3);
  FileFonts f;
  if (!written.empty() && !written[0].empty()) {
    f.face = std::string(written[0]);
    v_.options.ScreenFontName = *f.face;
  }
  if (fields.size() > 1) {
    const double height = ReadNumericPrefix(fields[1]).value;
    // A height beyond the settings' range is ignored like a 0.
    if (height != 0 && std::fabs(height) <= kMaxDimHeight) f.height = height;
  }
  if (fields.size() > 2) {
    int16_t places = 0;
    SetInt16(ReadNumericPrefix(fields[2]).value, places);
    if (places != 0 && places >= 0 && places <= kMaxDimPlaces) f.places = places;
  }
  sink_.FontsRead(f);
}

void GeometryReader::ElementsLine(std::string_view compact) {
  const NumericPrefix n = ReadNumericPrefix(compact.substr(8));
  v_.progress.value = 0;
  // The bar refuses a maximum of 0 or less and keeps the one it had.
  if (auto count = ToInt32(n.value); count && *count > 0) v_.progress.maximum = *count;
  v_.progress.visible = true;
  v_.ui.ShowProgress(v_.progress);
  progressOn_ = true;
}

void GeometryReader::WriteLayerSetting(const std::string& key, std::string value) {
  for (auto& [k, v] : layerWrites_) {
    if (EqualsNoCase(k, key)) {
      v = std::move(value);
      return;
    }
  }
  layerWrites_.emplace_back(key, std::move(value));
}

void GeometryReader::CleanUp() {
  if (!layerWrites_.empty()) v_.user.WriteAll(kUserApp, "Layer", layerWrites_);
  layerWrites_.clear();
  v_.store.AbortFlag = false;
  sink_.ReadEnds();
  v_.ui.SetDrawingPointer(v_.options.DrawingPointer);
  v_.files.FitAfterLoad = mappedPens_ || legacyPens_;
  v_.progress.visible = false;
  v_.ui.ShowProgress(v_.progress);
  EndBoxPass(v_.boxes, v_.status.StatusText, v_.Messages[MessageId::MoreBoxes], v_.ui);
}

void ShowFileError(ModelContext& v, int err) {
  int number = 0;
  const char* text = FileErrorText(err, number);
  v.ui.ShowMessage(text, v.Messages[MessageId::Error] + " " + std::to_string(number),
                   MessageIcon::Critical, MessageButtons::Ok);
}

ReadOutcome ReadGeometryFile(ModelContext& v, ReadSink& sink, std::string& path) {
  return GeometryReader(v, sink).Read(path);
}

void ReadGlyphFile(ModelContext& v, ReadSink& sink, GlyphPlacement& glyph,
                   const std::string& content) {
  GeometryReader(v, sink, &glyph).ReadGlyphLines(content);
}

}  // namespace plenmar
