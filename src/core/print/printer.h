// The printer seam: a printer page as a drawing Surface with the printer object's properties,
// and the printers the desktop offers.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace plenmar {

inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

// One page of a print job. Line, PSet and Circle take twips of the printable area, whose size
// ScaleWidth and ScaleHeight give; pen widths, TextOut positions and font sizes are the
// device's own pixels (TwipsPerPixelX and Y convert). The page starts with the first output.
class Printer : public Surface {
 public:
  virtual std::string DeviceName() const = 0;

  virtual int Orientation() const = 0;  // kPortrait or kLandscape
  virtual void SetOrientation(int orientation) = 0;
  virtual int Copies() const = 0;
  virtual void SetCopies(int copies) = 0;

  // Asks what the job needs before its page starts (the PDF printer: the file to write,
  // offered beside the drawing at `drawingPath`); false when the user cancels.
  virtual bool BeginJob(const std::string& drawingPath) = 0;

  // The text font of Print and TextWidth: its face and underline.
  virtual std::string FontName() const = 0;
  virtual void SetFontName(const std::string& face) = 0;
  virtual void SetFontUnderline(bool on) = 0;
  // Width of a line of text in twips, in the text font. A line is given in the file
  // system's encoding, since the only line printed is the drawing's path.
  virtual double TextWidth(const std::string& line) = 0;
  // Where the next printed line starts, in twips from the left of the printable area.
  virtual void SetCurrentX(double twips) = 0;
  // Prints one line at the current position and moves down a line.
  virtual void Print(const std::string& line) = 0;

  // Ends the document: the page goes to the device. False, with Failure() saying why, when it
  // could not be delivered; nothing is then left claiming to be the page.
  virtual bool EndDoc() = 0;
  // Abandons the job: nothing reaches the device.
  virtual void KillDoc() = 0;
  // The first failure of the job, empty while all goes well.
  virtual std::string Failure() const = 0;
};

// The printers the desktop knows, with the program's own PDF printer among them.
class PrinterPlatform {
 public:
  virtual ~PrinterPlatform() = default;

  // Device names in the platform's order.
  virtual std::vector<std::string> InstalledPrinters() = 0;
  // The desktop's default printer; empty when it has none.
  virtual std::string DefaultPrinter() = 0;
  // The printer that works without a print server; empty when there is none.
  virtual std::string PdfPrinterName() = 0;
  // The printer of that name, kept for the whole run; null when it is not installed.
  virtual Printer* Find(const std::string& deviceName) = 0;
  // Shows frmPrinters modally; its OK and Cancel set DialogAnswer.
  virtual void ShowPrinterDialog() = 0;
};

}  // namespace plenmar
