// The print command and the print of one page.
#include "print/print_driver.h"

#include <cmath>
#include <optional>
#include <string>

#include "print/print_context.h"
#include "print/print_mapping.h"
#include "print/printer_choice.h"
#include "settings/options.h"
#include "text/message_text.h"
#include "text/status_line.h"
#include "view/painter.h"
#include "view/redraw.h"
#include "view/surface_sink.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

constexpr MessageId kPrintGeometry = MessageId::PrintGeometry;
constexpr MessageId kToThe = MessageId::ToThe;
constexpr MessageId kConfirm = MessageId::Confirm;
constexpr MessageId kError = MessageId::Error;
constexpr MessageId kPortraitText = MessageId::Portrait;
constexpr MessageId kLandscapeText = MessageId::Landscape;
constexpr double kHeadingMinX = 1056;  // twips from the left of the printable area
constexpr int kEventTurnEvery = 17;    // records between progress updates and event turns

// Every refusal of the command goes through this one exclamation box, titled with the
// print-geometry message.
void Tell(PrintContext& v, const std::string& text) {
  v.ui.ShowMessage(text, v.Messages[kPrintGeometry], MessageIcon::Exclamation, MessageButtons::Ok);
}

bool WindowHasSize(PrintContext& v, Surface& screen) {
  // The window's present size is read into the view first; a zero width or height refuses the
  // print, since the page is framed on the window's view.
  readViewSize(v.view, screen);
  if (v.view.viewWidth > 0 && v.view.viewHeight > 0) return true;
  Tell(v, v.Messages[MessageId::PrintNoWindowSize]);
  return false;
}

// The pen of a record in the print loop: chains and groups in their colours, without the
// +1000 of elements that have no colour of their own.
int PrintPen(const CurrentElement& cur, int maximumChains) {
  // Hatches print in their record's pen whatever chain tag they carry. Tag 0 keeps the record's
  // pen, a tag from -1 down to -maximumChains is a group, any other is a chain: with maximumChains
  // 50, tag -3 gives kPenGroup and -60 gives kPenChain.
  const int16_t tag = cur.CurKind == kHatch ? int16_t{0} : cur.CurChainTag;
  if (tag == 0) return cur.CurPen;
  if (tag < 0 && tag >= -maximumChains) return kPenGroup;
  return kPenChain;
}

// What the page needs to undo, on every way out.
struct Job {
  PrintContext& v;
  Surface& screen;
  Printer& printer;
  // The printer's font before the page set the screen font; it is put back on success and failure
  // alike.
  const std::string savedFont;
  const std::string device;
  const bool windowShown;
  // Set once the heading is sent; before that Fail has nothing on the printer to undo.
  bool pageStarted = false;
  std::optional<EventGate::Work> running;  // the page's loop, Escape stopping it

  // The page had a view of its own: the window's stays as it was, at its present size.
  void EndLoop() {
    // Reading the size again keeps the window's view at its present size; resetting `running`
    // destroys the Work the loop emplaced on v.gate, and AbortFlag is cleared so an Escape during
    // this page does not stop a later pass.
    readViewSize(v.view, screen);
    running.reset();
    v.store.AbortFlag = false;
    v.ui.SetDrawingPointer(v.options.DrawingPointer);
  }

  void RedrawWindow() {
    // A window nobody sees is not drawn again: the page changed nothing on it. (The redraw
    // is what ends the busy state the page began.)
    if (windowShown) {
      drawAllElements(v, screen);
      drawViewAxes(v, screen);
    }
    // The progress bar is hidden whether or not the window is drawn again.
    v.progress.visible = false;
    v.ui.ShowProgress(v.progress);
  }

  // The error path: the job is abandoned rather than sent, the view restored, the reason shown.
  PrintOutcome Fail(std::string why, bool ended) {
    if (pageStarted) {
      printer.SetFontName(savedFont);
      // `ended` is true when the failure came from EndDoc, and then the job is not killed.
      if (!ended) printer.KillDoc();
    }
    EndLoop();
    // A failure with no text of its own, such as an EndDoc that returns false without one, gets
    // the generic page-not-printed message.
    if (why.empty()) why = v.Messages[MessageId::PageNotPrinted];
    const std::string title = v.Messages[kError] + " - " + device;
    v.ui.ShowMessage(why, title, MessageIcon::None, MessageButtons::Ok);
    v.status.StatusText = title;
    ShowStatus(v.status, v.ui);
    RedrawWindow();
    return PrintOutcome::Failed;
  }
};

}  // namespace

std::string CutShortText(const PrintContext& v, int printed, int total) {
  return FillMessage(v.Messages, MessageId::PrintCutShort,
                     {v.Messages[kPrintGeometry], std::to_string(printed), std::to_string(total)});
}

PrintOutcome printCommand(PrintContext& v, Surface& screen, PrinterPlatform& platform) {
  if (v.gate.Busy()) return PrintOutcome::Refused;
  if (platform.InstalledPrinters().empty()) {
    Tell(v, v.Messages[MessageId::NoPrinter]);
    return PrintOutcome::Refused;
  }
  if (!WindowHasSize(v, screen)) return PrintOutcome::Refused;

  // The dialog is loaded once; later commands reopen it with the choices already made.
  if (!v.print.dialog.loaded) PrinterDialogLoad(v, platform);
  platform.ShowPrinterDialog();
  // The dialog's answer is read from v.print after it closes; anything but Yes cancels.
  if (v.print.DialogAnswer != kAnswerYes) return PrintOutcome::Cancelled;

  // The printer is looked up again by name, since the one chosen may no longer be installed.
  Printer* printer = platform.Find(CurrentPrinterName(v, platform));
  if (printer == nullptr) {
    Tell(v, FillMessage(v.Messages, MessageId::PrinterGone, {v.print.PrinterName}));
    return PrintOutcome::Refused;
  }
  printer->SetOrientation(v.print.dialog.portrait ? kPortrait : kLandscape);
  printer->SetCopies(v.print.Copies);

  const MessageTable& m = v.Messages;
  // The orientation is read back from the printer after it was set, so the confirmation names the
  // one the printer holds.
  const std::string orientation =
      m[printer->Orientation() == kPortrait ? kPortraitText : kLandscapeText];
  if (v.ui.ShowMessage(m[kToThe] + printer->DeviceName() + " (" + orientation + ")",
                       m[kPrintGeometry] + " - " + m[kConfirm], MessageIcon::Question,
                       MessageButtons::OkCancel) != kAnswerOk)
    return PrintOutcome::Cancelled;
  // A job that cannot begin counts as cancelled, not failed.
  if (!printer->BeginJob(v.files.PendingOpenPath)) return PrintOutcome::Cancelled;
  return printDrawing(v, screen, *printer, v.print.dialog.header);
}

namespace {

// "Whole drawing": the view Zoom Fit would give on a window of the page's shape, so the
// drawing's extents fill the page; the window itself is not redrawn.
void FitWholeDrawing(RenderState& page, PrintContext& v, Surface& screen, const Printer& printer) {
  CurrentElement cur;
  computeExtents(page, v, cur, screen);
  ViewState& view = page.view;
  // The width is kept and the height follows the page's shape: width 800 on a 6000 by 9000 page
  // gives height 1200, and never less than 1, before the extents are fitted into that box.
  if (printer.ScaleWidth() > 0 && printer.ScaleHeight() > 0) {
    view.viewHeight = static_cast<int32_t>(std::lround(
        static_cast<double>(view.viewWidth) * printer.ScaleHeight() / printer.ScaleWidth()));
    if (view.viewHeight < 1) view.viewHeight = 1;
  }
  DrawingExtentsBox& e = view.DrawingExtents;
  fitToBox(view, v.store, v.Messages, v.ui, e.maxX, e.minX, e.maxY, e.minY);
}

}  // namespace

PrintOutcome printDrawing(PrintContext& v, Surface& screen, Printer& printer, bool heading) {
  return printDrawing(v, screen, printer, heading, true);
}

PrintOutcome printDrawing(PrintContext& v, Surface& screen, Printer& printer, bool heading,
                          bool windowShown) {
  // Checked again here because the preview, Save View As and the command line call this directly.
  if (v.gate.Busy()) return PrintOutcome::Refused;
  if (!WindowHasSize(v, screen)) return PrintOutcome::Refused;
  const MessageTable& msg = v.Messages;
  Job job{v,           screen, printer,     printer.FontName(), printer.DeviceName(),
          windowShown, false,  std::nullopt};
  v.status.StatusText = msg[kPrintGeometry] + " " + msg[kToThe] + job.device;
  ShowStatus(v.status, v.ui);

  LoadPrinterOptions(v.settings, v.options);
  // The page's render state: the window's, printed.
  RenderState page = renderStateUnder(v, v.view);
  page.draw.PrintLineWidth = v.options.PrintLineWidth;
  page.view.printing = true;
  printer.SetFontName(v.fonts.ScreenFontName);
  const PrintAreaChoice area = v.print.area;
  if (area.area == PrintArea::WholeDrawing) FitWholeDrawing(page, v, screen, printer);
  // A scale of 0 or less falls back to framing the window's view on the page.
  const bool atScale = area.area == PrintArea::Scale && area.scale > 0;
  const PrintMapping map =
      atScale ? MapScaleToPage(page.view, printer.ScaleWidth(), printer.ScaleHeight(), heading,
                               TwipsPerUnitAt(area.scale), v.options.PrinterOffsetX,
                               v.options.PrinterOffsetY)
              : MapWindowToPage(page.view.viewWidth, page.view.viewHeight, printer.ScaleWidth(),
                                printer.ScaleHeight(), heading, v.options.PrinterFitModifier,
                                v.options.PrinterOffsetX, v.options.PrinterOffsetY);

  // The heading, or a single space: either starts the page.
  job.pageStarted = true;
  // pageStarted is set before any output, so a failure from here on kills the document and
  // restores the font.
  if (heading) {
    const std::string& path = v.files.PendingOpenPath;
    // The heading is centred but never left of kHeadingMinX: on a 12000-twip page a 3000-wide path
    // starts at 4500, an 11000-wide one at 1056.
    double x = (printer.ScaleWidth() - printer.TextWidth(path)) / 2;
    if (x < kHeadingMinX) x = kHeadingMinX;
    printer.SetCurrentX(x);
    printer.SetFontUnderline(true);
    printer.Print(path);
    printer.SetFontUnderline(false);
  } else {
    printer.Print(" ");
  }
  if (!printer.Failure().empty()) return job.Fail(printer.Failure(), false);

  if (atScale) {
    // The mapping is applied only after the heading is out, so the heading is written in the
    // printer's own coordinates.
    ApplyScaleMapping(page.view, map);
  } else {
    ApplyPrintMapping(page.view, map);
  }
  printer.SetDrawWidth(page.draw.PrintLineWidth);
  job.running.emplace(v.gate, WorkKind::Print);
  printer.SetDrawMode(kCopyPen);
  v.ui.SetDrawingPointer(kHourglassPointer);
  const int32_t count = v.store.ElementCount;
  const int total = count - ElementStore::kPlaceholders;
  // The maximum is 1.1 times the element count, so the bar stops short during the loop and is
  // filled only after EndDoc: 1000 elements give a maximum of 1100.
  v.progress = {0, static_cast<int>(total * 1.1), true};
  v.ui.ShowProgress(v.progress);
  v.store.AbortFlag = false;
  // Unknown kinds are told; the status line is the print's.
  const PaintOptions options{v.layers.ActiveLayerColour, &v};
  SurfaceSink sink(page, printer, options);
  CurrentElement cur;
  const StoreContext into{v.store, cur, v.layers, v.Messages, v.ui, v.boxes};

  int32_t i = ElementStore::kPlaceholders + 1;
  for (; i <= count; ++i) {
    // Every 17th record updates the bar and lets events run; an Escape handled there sets
    // AbortFlag, which is tested before the next record is loaded.
    if (i % kEventTurnEvery == 0) {
      v.progress.value = i - ElementStore::kPlaceholders;
      v.ui.ShowProgress(v.progress);
      v.gate.LetEventsIn();  // Escape reaches the cancel command here
      if (!printer.Failure().empty()) return job.Fail(printer.Failure(), false);
    }
    if (v.store.AbortFlag) break;
    LoadElement(into, i);
    // A record on a hidden layer is skipped but still counts towards `printed`.
    if (LayerHidden(v.layers, cur.CurLayer)) continue;
    int pen = PrintPen(cur, v.draw.MaximumChains);
    paintElement(page, cur, pen, sink, options);
  }
  const bool cutShort = v.store.AbortFlag;
  // `i` is one past the last record handled: a full run ends at count + 1 and gives total; a break
  // at placeholders + 11 gives 10.
  const int printed = i - ElementStore::kPlaceholders - 1;

  // The font goes back before EndDoc, so the document is closed with the printer as it was found.
  printer.SetFontName(job.savedFont);
  if (!printer.Failure().empty()) return job.Fail(printer.Failure(), false);
  if (!printer.EndDoc()) return job.Fail(printer.Failure(), true);

  job.EndLoop();
  v.progress.value = v.progress.maximum;
  v.ui.ShowProgress(v.progress);
  job.RedrawWindow();
  // A full print clears the status text; a cut-short one tells how many of the total were printed.
  v.status.StatusText = cutShort ? CutShortText(v, printed, total) : "";
  ShowStatus(v.status, v.ui);
  return cutShort ? PrintOutcome::CutShort : PrintOutcome::Printed;
}

PrintOutcome printOnChosen(PrintContext& v, Surface& screen, Printer& printer) {
  // Only the copies are set here; the orientation stays as the printer already has it.
  printer.SetCopies(v.print.Copies);
  if (!printer.BeginJob(v.files.PendingOpenPath)) return PrintOutcome::Cancelled;
  return printDrawing(v, screen, printer, v.print.dialog.header);
}

PrintOutcome printPreviewPage(PrintContext& v, Surface& screen, Printer& page) {
  page.BeginJob(v.files.PendingOpenPath);
  return printDrawing(v, screen, page, v.print.dialog.header);
}

PrintOutcome printWindowView(PrintContext& v, Surface& screen, Printer& printer) {
  printer.SetOrientation(v.print.dialog.portrait ? kPortrait : kLandscape);
  const PrintAreaChoice area = v.print.area;
  // The window area with scale 1 is forced for this page and the dialog's choice is put back
  // whatever the outcome.
  v.print.area = {PrintArea::Window, 1};
  const PrintOutcome outcome = printer.BeginJob(v.files.PendingOpenPath)
                                   ? printDrawing(v, screen, printer, v.print.dialog.header)
                                   : PrintOutcome::Cancelled;
  v.print.area = area;
  return outcome;
}

PrintOutcome printFromCommandLine(PrintContext& v, Surface& window, Printer& printer,
                                  std::optional<PrintAreaChoice> area, bool heading) {
  // The given area replaces the stored one and stays after the print.
  if (area) v.print.area = *area;
  printer.BeginJob(v.files.PendingOpenPath);
  // windowShown false: the window, never seen, is not drawn again after the page.
  return printDrawing(v, window, printer, heading, false);
}

}  // namespace plenmar
