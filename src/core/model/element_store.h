// The in-memory drawing: fixed-size element records, the current-element buffer through
// which every element is saved and loaded, and the store's limits and statistics.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/element_record.h"
#include "model/layer_table.h"
#include "model/record_chunks.h"
#include "platform/repeated_boxes.h"
#include "platform/ui.h"
#include "text/message_table.h"

namespace plenmar {

// Element kinds as stored. Negative kinds exist but are never drawn.
enum ElementKind : int16_t {
  kPoint = 0,
  kLine = 1,
  kArc = 2,
  kHand = 3,
  kHandArc = 4,
  kDimension = 5,
  kDimension6 = 6,
  kHatch = 7,
  kText = 8,
  kDimPoint = 9,
  kPlaceholder = -1,
  kZeroRadiusArc = -2,
  kHiddenPoint = -10,  // a point with a coordinate beyond range
  kHiddenText = -18,
};

// Line-style markers held in Extra.
inline constexpr double kStyleDotted = -9999;
inline constexpr double kStyleDashDot = -99999;
inline constexpr double kStyleThick = -999999;
inline constexpr int16_t kTaperPen = 23;
inline constexpr double kCoordinateLimit = 9e8;

struct CurrentElement {
  int16_t CurKind = 0;
  int16_t CurLayer = 0;
  int16_t CurChainTag = 0;
  int16_t CurPen = 0;
  std::array<double, 7> CurCoord{};  // slot 0 unused
  std::string CurText;
  double CurExtra = 0;
  double CurTaper = 0;
};

struct ElementStore {
  static constexpr int32_t kPlaceholders = 10;
  static constexpr int32_t kInitialCapacity = 8202;
  static constexpr int32_t kGrowth = 100;
  static constexpr int32_t kDefaultMaxElements = 65426;

  ElementStore() : records(kInitialCapacity + 1) {}

  // The last record the default limit lets the store reach: growth goes 8202, 8302, ...
  static constexpr int32_t kLastDefaultRecord =
      kInitialCapacity + (kDefaultMaxElements - kInitialCapacity + kGrowth - 1) / kGrowth * kGrowth;

  RecordChunks records;            // index 0 unused; size is ElementCapacity + 1
  std::vector<std::string> texts;  // the texts of text records, by slot
  int32_t ElementCount = kPlaceholders;
  int32_t ElementCapacity = kInitialCapacity;
  int32_t AbsoluteMaxElements = kDefaultMaxElements;
  bool AbortFlag = false;
  bool LimitReached = false;  // the last save found the store at AbsoluteMaxElements

  int32_t PointCount = 0;
  int32_t LineCount = 0;
  int32_t ArcCount = 0;
  int32_t HatchCount = 0;
  int32_t AnnotationCount = 0;
  int32_t EndpointCount = 0;
};

// The records SaveElement and LoadElement work on.
struct StoreContext {
  ElementStore& store;
  CurrentElement& cur;
  LayerTable& layers;
  const MessageTable& messages;
  Ui& ui;
  RepeatedBoxes& boxes;
};

// Kind * 512 + s * layer, s the sign of the kind (+1 for kind 0). Not narrowed: a result
// outside 16 bits is refused by SaveElement.
int32_t PackKindLayer(int kind, int layer);
int16_t UnpackKind(int16_t kindLayer);
int16_t UnpackLayer(int16_t kindLayer);

// Stores the current element into record `index` (callers advance ElementCount and pass it).
// Steps ElementCount back on a zero-length refusal; sets `index` to ElementCapacity and
// AbortFlag when the limit is reached.
void SaveElement(StoreContext ctx, int32_t& index);

// Copies record `index` into the current element. For a negative kind above the
// placeholders only CurKind changes.
void LoadElement(StoreContext ctx, const int32_t& index);

// Start 0 <= S < 360 and S < E <= S + 360, in degrees, on CurCoord(5) and CurCoord(6).
void NormaliseArcAngles(CurrentElement& cur);

// An arc that SaveElement keeps visible and whose span is more than two turns keeps its first
// turn and the last part-turn of the rest (end = start + 360 + span mod 360): drawn and picked as
// an arc past a full turn, not with billions of chords.
void BoundArcTurns(CurrentElement& cur);

void ShowZeroLengthError(const MessageTable& messages, Ui& ui, RepeatedBoxes& boxes);

// The text a record holds in Extra; empty for a record that holds a number.
const std::string& RecordText(const ElementStore& store, const ElementRecord& record);

// Allocates the records and writes the ten placeholders, as start-up does.
void InitialiseElementStore(StoreContext ctx, int32_t absoluteMaxElements);

// New and a replacing Open: no elements, statistics 0; records and capacity stay.
void ResetElementStore(ElementStore& store);

static_assert(ElementStore::kLastDefaultRecord == 65502);

}  // namespace plenmar
