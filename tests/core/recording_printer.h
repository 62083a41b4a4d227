// A recording printer and a desktop of them, for the print driver's tests without Qt.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "print/printer.h"
#include "recording_surface.h"

namespace plenmar::test {

// A page of width x height twips in portrait, 300 dots per inch; every character of a printed
// line is 100 twips wide. It can be told to fail after so many lines, or at the end.
class RecordingPrinter : public Recording<Printer> {
 public:
  explicit RecordingPrinter(std::string name = "Office Laser", int width = 11000,
                            int height = 15000)
      : Recording<Printer>(width, height), name_(std::move(name)) {
    printer = true;
    twips = 4.8;
  }

  std::string DeviceName() const override { return name_; }
  int Orientation() const override { return orientation_; }
  void SetOrientation(int orientation) override {
    if (orientation != orientation_) resize(this->ScaleHeight(), this->ScaleWidth());
    orientation_ = orientation;
  }
  int Copies() const override { return copies_; }
  void SetCopies(int copies) override { copies_ = copies; }
  bool BeginJob(const std::string& drawingPath) override {
    jobs.push_back(drawingPath);
    return acceptJob;
  }
  std::string FontName() const override { return font_; }
  void SetFontName(const std::string& face) override {
    font_ = face;
    fontNames.push_back(face);
  }
  void SetFontUnderline(bool on) override { underline_ = on; }
  double TextWidth(const std::string& line) override { return 100.0 * line.size(); }
  void SetCurrentX(double twips) override { x_ = twips; }
  void Print(const std::string& line) override {
    Call& c = Log(MakeCall(Call::Op::Print));
    c.text = line;
    c.at = x_;
    c.underline = underline_;
    c.font.face = font_;
    x_ = 0;
    if (failAtStart) failure_ = "The printer is off line.";
  }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override {
    Recording<Printer>::Line(x1, y1, x2, y2, colour);
    if (++lines_ == failAfterLines) failure_ = "The printer ran out of paper.";
  }
  bool EndDoc() override {
    ++ended;
    if (!failAtEnd) return true;
    failure_ = "The spooler refused the job.";
    return false;
  }
  void KillDoc() override { ++killed; }
  std::string Failure() const override { return failure_; }

  std::vector<Call> Prints() const { return Of(Call::Op::Print); }

  bool acceptJob = true;  // BeginJob's answer (the PDF printer's save dialog)
  bool failAtStart = false;
  bool failAtEnd = false;
  int failAfterLines = -1;
  int ended = 0;
  int killed = 0;
  std::vector<std::string> jobs;
  std::vector<std::string> fontNames;

 private:
  std::string name_;
  int orientation_ = kPortrait;
  int copies_ = 1;
  std::string font_ = "Courier New";
  bool underline_ = false;
  double x_ = 0;
  int lines_ = 0;
  std::string failure_;
};

// The desktop's printers; the dialog is whatever the test makes it do.
class RecordingPrinters : public PrinterPlatform {
 public:
  RecordingPrinter& Add(const std::string& name) {
    all.push_back(std::make_unique<RecordingPrinter>(name));
    return *all.back();
  }
  std::vector<std::string> InstalledPrinters() override {
    std::vector<std::string> names;
    for (const auto& p : all) names.push_back(p->DeviceName());
    return names;
  }
  std::string DefaultPrinter() override { return defaultName; }
  std::string PdfPrinterName() override { return pdfName; }
  Printer* Find(const std::string& name) override {
    for (const auto& p : all)
      if (p->DeviceName() == name) return p.get();
    return nullptr;
  }
  void ShowPrinterDialog() override {
    ++dialogShown;
    if (dialog) dialog();
  }

  std::vector<std::unique_ptr<RecordingPrinter>> all;
  std::string defaultName;
  std::string pdfName;
  std::function<void()> dialog;
  int dialogShown = 0;
};

}  // namespace plenmar::test
