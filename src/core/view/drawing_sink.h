// The reader's sink that shows a drawing as it is read: each element drawn on the window when
// it is stored, the file's view and dimension font taken, the axes drawn before and after.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/geometry_reader.h"
#include "model/read_sink.h"
#include "platform/surface.h"
#include "view/view_state.h"

namespace plenmar {

struct DrawContext;

class DrawingSink : public ReadSink {
 public:
  DrawingSink(DrawContext& v, Surface& s) : v_(v), s_(s) {}
  // With `keepView` the file's window line only gives the drawing's extents: a reload keeps
  // the view, the angles and the axes the user had.
  DrawingSink(DrawContext& v, Surface& s, bool keepView) : v_(v), s_(s), keepView_(keepView) {}
  // `onClearedWindow`: the window was cleared, and its axes drawn, just before the read.
  DrawingSink(DrawContext& v, Surface& s, bool keepView, bool onClearedWindow)
      : v_(v), s_(s), keepView_(keepView), onClearedWindow_(onClearedWindow) {}

  void ReadStarts() override;
  void ElementStored(bool inChain) override;
  bool DimensionPlaced() const override;
  void ShowSoFar() override;
  void WindowRead(const FileWindow& w) override;
  void FontsRead(const FileFonts& f) override;
  void ReadEnds() override;

  // With `keepView`: the view the file's window line gives, which was not taken.
  const std::optional<WindowView>& fileWindow() const { return fileWindow_; }

  // After a read on a cleared window: whether its picture is the one a full redraw of the
  // store would draw, every element having been drawn as it was stored, in the redraw's
  // order, with nothing changed or drawn in between.
  bool pictureIsRedraw() const { return pictureIsRedraw_; }

 private:
  bool DrawnAsTheRedrawDraws(bool inChain) const;
  bool SameWindow() const;

  DrawContext& v_;
  Surface& s_;
  bool keepView_ = false;
  bool onClearedWindow_ = false;
  std::optional<WindowView> fileWindow_;
  // What the picture's equality with a redraw rests on.
  bool pictureIsRedraw_ = false;
  int32_t startCount_ = 0;
  int32_t drawn_ = 0;
  double yieldMark_ = 0;
  WindowView firstView_;
  double firstAngleX_ = 0, firstAngleY_ = 0;
  int32_t firstWidth_ = 0, firstHeight_ = 0;
  std::array<bool, 11> firstLayers_{};
  bool firstAxes_ = false;
};

// Reads a geometry file into the store, drawing each element on `s` as it is stored.
ReadOutcome ReadAndDraw(DrawContext& v, Surface& s, std::string& path);
// The same on a window cleared for the read; `pictureIsRedraw` tells whether the read, to its
// end, drew the picture a full redraw would draw.
ReadOutcome ReadAndDraw(DrawContext& v, Surface& s, std::string& path, bool onClearedWindow,
                        bool& pictureIsRedraw);

}  // namespace plenmar
