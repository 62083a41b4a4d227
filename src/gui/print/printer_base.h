// What every printer of the program shares: the printable area of a page layout, pens, fonts
// and text measures in the device's pixels, the heading's font, and the job's first failure.
#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPen>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "measure_cache.h"
#include "print/printer.h"
#include "text/message_table.h"

namespace plenmar {

class PrinterBase : public Printer {
 public:
  PrinterBase() = default;
  PrinterBase(const PrinterBase&) = delete;
  PrinterBase& operator=(const PrinterBase&) = delete;

  // The printable area in twips.
  int ScaleWidth() const override;
  int ScaleHeight() const override;
  void SetDrawWidth(int width) override { drawWidth_ = width < 1 ? 1 : width; }
  int GetDrawWidth() const override { return drawWidth_; }
  void SetDrawStyle(DrawStyle style) override { drawStyle_ = style; }
  void SetDrawMode(int mode) override { drawMode_ = mode; }
  int GetDrawMode() const override { return drawMode_; }
  TextExtent MeasureText(const std::string& text, const LogFont& font) override;
  bool IsPrinter() const override { return true; }
  double TwipsPerPixelX() const override { return 1440.0 / Resolution(); }
  double TwipsPerPixelY() const override { return 1440.0 / Resolution(); }
  void Refresh() override {}

  std::string FontName() const override { return fontName_; }
  void SetFontName(const std::string& face) override { fontName_ = face; }
  void SetFontUnderline(bool on) override { underline_ = on; }
  double TextWidth(const std::string& line) override;
  void SetCurrentX(double twips) override { currentX_ = twips; }
  std::string Failure() const override { return failure_; }

  // The page and the dots per inch the drawing routines see, for a preview of this printer.
  QPageLayout PageLayout() const { return Layout(); }
  int DotsPerInch() const { return Resolution(); }

  // The table the job's failures are worded from; the built-in texts until one is given.
  void SetMessages(const MessageTable& messages) { messages_ = &messages; }

  // The heading's size: 10 points.
  static constexpr double kHeadingPoints = 10;

 protected:
  virtual QPageLayout Layout() const = 0;
  // The pixels per inch the drawing routines see: pen widths, text places and font sizes.
  virtual int Resolution() const = 0;
  // The output's own units per inch, in which pens, fonts and places are given to it.
  virtual int DeviceResolution() const { return Resolution(); }

  // Keeps the first failure of the job.
  void Fail(const QString& why);
  // The same, worded by the table's entry `id` with its places filled (code-page texts).
  void Fail(MessageId id, std::initializer_list<std::string_view> values);
  const MessageTable& Messages() const;
  // The job's own first failure, without what the device may add to Failure().
  const std::string& JobFailure() const { return failure_; }
  // A new job starts with no failure, at the top of a fresh page.
  virtual void ResetJob();

  // The pen of a line (or of a dot, which is always solid) in the device's units.
  QPen PenFor(Colour colour, bool dot) const;
  QFont HeadingFont() const;
  const QFont& FontFor(const LogFont& font);
  // Twips, and the drawing routines' pixels, in the device's units.
  double FromTwips(double twips) const { return twips * DeviceResolution() / 1440.0; }
  double FromPixels(double pixels) const {
    return pixels * DeviceResolution() / static_cast<double>(Resolution());
  }
  // The heading is a file path, in the file system's encoding.
  static QString PathText(const std::string& line);

  DrawStyle drawStyle() const { return drawStyle_; }
  double currentX_ = 0;
  double currentY_ = 0;

 private:
  std::string failure_;
  const MessageTable* messages_ = nullptr;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  int drawMode_ = kCopyPen;
  std::string fontName_ = "Arial";
  bool underline_ = false;
  TextExtent Measure(const std::string& text, const LogFont& font);
  void ForgetOtherResolutions();

  std::map<std::tuple<int, int, int, std::string>, QFont> fonts_;
  MeasureCache measures_;
  int keptResolution_ = 0;  // of the fonts and measures kept
  int keptDeviceResolution_ = 0;
};

}  // namespace plenmar
