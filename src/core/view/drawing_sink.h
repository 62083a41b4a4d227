// The reader's sink that shows a drawing as it is read: each element drawn on the window when
// it is stored, the file's view and dimension font taken, the axes drawn before and after.
#pragma once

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

  void ReadStarts() override;
  void ElementStored(bool inChain) override;
  bool DimensionPlaced() const override;
  void ShowSoFar() override;
  void WindowRead(const FileWindow& w) override;
  void FontsRead(const FileFonts& f) override;
  void ReadEnds() override;

  // With `keepView`: the view the file's window line gives, which was not taken.
  const std::optional<WindowView>& fileWindow() const { return fileWindow_; }

 private:
  DrawContext& v_;
  Surface& s_;
  bool keepView_ = false;
  std::optional<WindowView> fileWindow_;
};

// Reads a geometry file into the store, drawing each element on `s` as it is stored.
ReadOutcome ReadAndDraw(DrawContext& v, Surface& s, std::string& path);

}  // namespace plenmar
