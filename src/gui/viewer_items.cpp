// The viewer's own menu items. They are kept out of the menu table's design order, so a
// language file hides the same items of the table as before.
#include "viewer_items.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/file_reload.h"
#include "app/viewer.h"
#include "drawing_widget.h"
#include "interact/analysis.h"
#include "interact/key_commands.h"
#include "main_window.h"
#include "platform/atomic_file.h"
#include "print/pdf_printer.h"
#include "print/print_driver.h"
#include "print/print_menu.h"
#include "qt_ui.h"
#include "settings/options.h"

namespace plenmar {

namespace {

// The key table's commands as the menus name them.
struct KeyText {
  const char* action;
  ShortcutCommand command;
};
// Walked by ShowKeyTexts; an action name that the window does not have is skipped.
constexpr KeyText kKeyTexts[] = {
    {"mnuWZoomFit", ShortcutCommand::Fit},         {"mnuWZoomHalf", ShortcutCommand::Half},
    {"mnuWZoomDouble", ShortcutCommand::Double},   {"mnuWZoomLast", ShortcutCommand::Last},
    {"mnuWZoomWindow", ShortcutCommand::Window},   {"mnuWRedraw", ShortcutCommand::Redraw},
    {"mnuWRotate", ShortcutCommand::Rotate},       {"mnuWAxis", ShortcutCommand::Axis},
    {"mnuWEndpoints", ShortcutCommand::Endpoints},
};

// The file system's bytes in both directions, as in save_names, kept local to this file.
QString Local(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string Native(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The installed manual page, or the one built beside the program.
QString ManualPage() {
  // Tried in order: the installed page, then two places in a build tree; the first that exists is
  // returned as a canonical path, and an empty string means none was found.
  const QString bin = QCoreApplication::applicationDirPath();
  for (const QString& candidate :
       {bin + "/../share/man/man1/plenmar-view.1", bin + "/../../data/plenmar-view.1",
        bin + "/../data/plenmar-view.1"})
    if (QFileInfo::exists(candidate)) return QFileInfo(candidate).canonicalFilePath();
  return {};
}

// The same search for the README: installed documentation first, then two build-tree places.
QString Readme() {
  const QString bin = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {bin + "/../share/doc/plenmar-view/README.md",
                                   bin + "/../../../README.md", bin + "/../../README.md"})
    if (QFileInfo::exists(candidate)) return QFileInfo(candidate).canonicalFilePath();
  return {};
}

// The file dialog asked about the name typed; a name that got its extension afterwards is
// asked about here.
bool MayReplace(QWidget* parent, const QString& chosen, const std::string& path) {
  // The same check as in save_names, with fixed English texts instead of the message table.
  if (Native(chosen) == path || !QFileInfo::exists(Local(path))) return true;
  return QMessageBox::question(parent, "Replace",
                               Local(path) + " already exists.\nDo you want to replace it?") ==
         QMessageBox::Yes;
}

}  // namespace

// Each file item is inserted before the "mnuFRecentSep1" action, so these items come in the order
// they are added, ahead of it.
ViewerItems::ViewerItems(MainWindow& window, Viewer& viewer, QtUi& ui)
    : QObject(&window), window_(window), v_(viewer), ui_(ui), watch_(this) {
  QMenu* file = window_.menu("mnuFile");
  QAction* recent = window_.action("mnuFRecentSep1");
  Add(file, recent, "mnuFPrintPreview", "Print Pre&view...", &ViewerItems::PrintPreview);
  file->insertSeparator(recent);
  Add(file, recent, "mnuFSaveViewAs", "Save View &As...", &ViewerItems::SaveViewAs);
  QMenu* exports = new QMenu("&Export", file);
  exports->setObjectName("mnuFExport");
  file->insertMenu(recent, exports);
  // Export items get no handler here, since each needs its format; they are connected just below.
  Add(exports, nullptr, "mnuFExportDxf", "&DXF...", nullptr);
  Add(exports, nullptr, "mnuFExportSvg", "&SVG...", nullptr);
  connect(window_.findChild<QAction*>("mnuFExportDxf"), &QAction::triggered, this,
          [this] { ExportAs(ExportFormat::Dxf); });
  connect(window_.findChild<QAction*>("mnuFExportSvg"), &QAction::triggered, this,
          [this] { ExportAs(ExportFormat::Svg); });
  Add(file, recent, "mnuFCopyPicture", "&Copy Picture", &ViewerItems::CopyPicture)
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  Add(file, recent, "mnuFCaptures", "Open Captures &Folder", &ViewerItems::OpenCapturesFolder);
  file->insertSeparator(recent);
  Add(file, recent, "mnuFReload", "&Reload", &ViewerItems::Reload)->setShortcut(Qt::Key_F5);
  // A checkable item: its toggled signal stores the option and calls Update, which starts or stops
  // the watch.
  QAction* follow =
      Add(file, recent, "mnuFReloadWhenChanged", "Reload &When the File Changes", nullptr);
  follow->setCheckable(true);
  connect(follow, &QAction::toggled, this, [this](bool on) {
    SetOption("ReloadWhenChanged", on, v_.options.ReloadWhenChanged);
    Update();
  });
  // Shortcuts on the designed items; each of these actions must exist in the window.
  window_.action("mnuFNew")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  window_.action("mnuFPrint")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  window_.action("mnuFExit")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  // Beside Analyse; Ctrl+O goes through the drawing's keys, so it is shown, not bound.
  QMenu* dimension = window_.menu("mnuDimension");
  // "\tCtrl+O" is caption text only: the key reaches the drawing's own key handling.
  QAction* log = Add(dimension, window_.action("mnuSepDimDistance"), "mnuDAnalyseLog",
                     "Analysis &Log\tCtrl+O", nullptr);
  log->setCheckable(true);
  // Uses triggered, not toggled: the core flips the log, then Update sets the check from
  // AnalyseLogOn, so the check always follows the core.
  connect(log, &QAction::triggered, this, [this] {
    ToggleAnalyseLog(v_);
    Update();
  });

  QMenu* screen = window_.menu("mnuWindow");
  screen->addSeparator();
  QAction* live = Add(screen, nullptr, "mnuWLivePan", "&Pan shows the drawing moving", nullptr);
  live->setCheckable(true);
  connect(live, &QAction::toggled, this,
          [this](bool on) { SetOption("LivePan", on, v_.options.LivePan); });
  QAction* smooth = Add(screen, nullptr, "mnuWSmoothLines", "Smooth &Lines", nullptr);
  smooth->setCheckable(true);
  // Smoothing changes the surface, so the drawing is redrawn at once.
  connect(smooth, &QAction::toggled, this, [this](bool on) {
    SetOption("SmoothLines", on, v_.options.SmoothLines);
    window_.drawing().surface().setSmooth(on);
    window_.Redraw();
  });
  // The saved choice is applied at start, before the item is checked in Update.
  window_.drawing().surface().setSmooth(v_.options.SmoothLines);

  QMenu* help = window_.menu("mnuHelp");
  // Inserted before "mnuHWeb", with a separator between them; F1 opens it.
  Add(help, window_.action("mnuHWeb"), "mnuHManual", "&Manual", &ViewerItems::ShowManual)
      ->setShortcut(Qt::Key_F1);
  help->insertSeparator(window_.action("mnuHWeb"));

  // Acts only while following and when exactly one file is shown; later changes go through the
  // same test.
  watch_.onChanged = [this] {
    if (!v_.options.ReloadWhenChanged || v_.files.ShownFiles.size() != 1) return;
    // Not under a dialog, a redraw or a read: the change waits for the next look.
    if (QApplication::activeModalWidget() != nullptr || v_.gate.Busy()) {
      // Tries again in 1000 ms, and keeps retrying while the dialog stays open or the gate stays
      // busy.
      QTimer::singleShot(1000, this, [this] { watch_.onChanged(); });
      return;
    }
    // The path is copied before Reload, which may replace the shown files.
    const std::string path = v_.files.ShownFiles.front();
    Reload();
    // rfind at 0 is a prefix test: the longer message replaces the status only when Reload's own
    // status text begins with "Reloaded".
    if (v_.status.StatusText.rfind("Reloaded", 0) == 0)
      Say(path + " changed on disk and was read again");
  };
  // The file has gone, but the drawing shown stays as it is; only the status line says so.
  watch_.onGone = [this] {
    if (v_.files.ShownFiles.size() == 1)
      Say(v_.files.ShownFiles.front() + " is no longer there: the drawing shown is kept");
  };
  // Sets the checks and the watch from the options loaded before this point.
  Update();
}

// The menu owns the action; a null `before` appends it to the end; a null handler leaves the
// connection to the caller.
QAction* ViewerItems::Add(QMenu* menu, QAction* before, const char* name, const QString& caption,
                          void (ViewerItems::*handler)()) {
  auto* a = new QAction(caption, menu);
  a->setObjectName(name);
  menu->insertAction(before, a);
  window_.addAction(a);  // its key works wherever the main window has the focus
  if (handler != nullptr) connect(a, &QAction::triggered, this, handler);
  return a;
}

// Keeps the caption before the first tab and appends the current key: "Fit\tOld" becomes
// "Fit\tNew", or just "Fit" when the command has no key.
void ViewerItems::ShowKeyTexts() {
  for (const KeyText& k : kKeyTexts) {
    QAction* a = window_.action(k.action);
    if (a == nullptr) continue;
    const QString key = FromCodePage(shortcutKeyText(v_, k.command));
    a->setText(a->text().section('\t', 0, 0) + (key.isEmpty() ? "" : "\t" + key));
  }
}

void ViewerItems::Update() {
  const auto check = [this](const char* name, bool on) {
    if (QAction* a = window_.findChild<QAction*>(name)) {
      // Blocking signals keeps setChecked from firing toggled, which would write the option again
      // and call Update from inside itself.
      const QSignalBlocker quiet(a);
      a->setChecked(on);
    }
  };
  check("mnuFReloadWhenChanged", v_.options.ReloadWhenChanged);
  check("mnuDAnalyseLog", v_.report.AnalyseLogOn);
  check("mnuWLivePan", v_.options.LivePan);
  check("mnuWSmoothLines", v_.options.SmoothLines);
  // Only a drawing read from one file follows it; one added to with "No" does not.
  const bool follow = v_.options.ReloadWhenChanged && v_.files.ShownFiles.size() == 1;
  // An empty path is passed when the drawing is not to be followed.
  watch_.Watch(follow ? v_.files.ShownFiles.front() : std::string());
}

// Renewed after Update, as after a reload, since the drawing was just read from the file.
void ViewerItems::DrawingRead() {
  Update();
  watch_.Renew();
}

// The option changes in memory and in the user settings at once, stored as "1" or "0".
void ViewerItems::SetOption(const char* key, bool on, bool& option) {
  option = on;
  v_.user.Write(kUserApp, kViewerSection, key, on ? "1" : "0");
}

// StatusText is kept too, since onChanged tests its prefix.
void ViewerItems::Say(const std::string& text) {
  v_.status.StatusText = text;
  ui_.SetStatusCaption(" " + text);
}

// The same flow as SaveViewCommand::SaveViewAs, with English texts and the name offered from
// PendingOpenPath.
void ViewerItems::SaveViewAs() {
  QStringList filters;
  std::vector<ViewFormat> offered;
  for (const ViewFormatInfo& f : ViewFormats()) {
    filters << f.filter;
    offered.push_back(f.format);
  }
  QString selected = filters.front();
  const QString chosen = QFileDialog::getSaveFileName(
      &window_, "Save View As",
      Local(OfferedViewPath(v_.files.PendingOpenPath, Native(QDir::homePath()))),
      filters.join(";;"), &selected);
  if (chosen.isEmpty()) return;
  const ViewFormat byFilter =
      offered[static_cast<size_t>(std::max<qsizetype>(0, filters.indexOf(selected)))];
  const std::string path = ViewPathFor(Native(chosen), byFilter);
  if (!MayReplace(&window_, chosen, path)) return;
  SaveView(path, ViewFormatOfPath(path).value_or(byFilter));
}

// As SaveViewCommand::SaveView, except the PDF is printed here with the dialog's orientation and
// header.
bool ViewerItems::SaveView(const std::string& path, ViewFormat format) {
  if (v_.gate.Busy()) return false;
  ClearLastWriteError();
  bool written = false;
  DrawingWidget& drawing = window_.drawing();
  switch (format) {
    case ViewFormat::Png:
    case ViewFormat::Bmp: {
      // Written as --render writes its picture.
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      written = drawing.surface().save(&buffer, format == ViewFormat::Png ? "PNG" : "BMP") &&
                WriteFileReplacing(path, bytes.toStdString());
      break;
    }
    case ViewFormat::Emf:
      written = WriteViewMetafile(v_, path);
      break;
    case ViewFormat::Pdf: {
      PdfPrinter pdf;
      pdf.setOutputPath(Local(path));
      pdf.SetOrientation(v_.print.dialog.portrait ? kPortrait : kLandscape);
      // The window's view, whatever print area the printer dialog has; only Esc gets through
      // while the page is drawn.
      const PrintAreaChoice area = v_.print.area;
      // Window area with 1 for the duration of the page; the saved choice is put back on the next
      // line after it.
      v_.print.area = {PrintArea::Window, 1};
      // BeginJob must succeed before the drawing is printed; && skips printing when it fails, and
      // the area is restored either way.
      written =
          pdf.BeginJob(v_.files.PendingOpenPath) &&
          printDrawing(v_, drawing.surface(), pdf, v_.print.dialog.header) == PrintOutcome::Printed;
      v_.print.area = area;
      drawing.update();
      break;
    }
    case ViewFormat::Svg: {
      const ExportResult r = WithProgress(
          [&](const ExportOptions& o) { return ExportViewSvg(v_, drawing.surface(), path, o); });
      written = r.outcome == ExportOutcome::Written;
      break;
    }
  }
  // Three cases: saved, a write error with its code explained, or a failure with no code recorded.
  const int error = LastWriteError();
  ui_.SetStatusCaption(written      ? " Saved " + path
                       : error != 0 ? " " + WriteFailureText(path, error)
                                    : " Could not write " + path);
  return written;
}

void ViewerItems::PrintPreview() {
  window_.printCommands().Preview();
}

// Runs one export under the gate, with progress shown and Esc able to cancel it; the abort flag
// and the progress bar are reset afterwards whatever the outcome.
ExportResult ViewerItems::WithProgress(
    const std::function<ExportResult(const ExportOptions&)>& run) {
  ExportOptions o;
  o.progress = [this](double share) {
    // Progress is kept in thousandths: a share of 0.25 shows as 250 of 1000.
    v_.progress = {static_cast<int>(share * 1000), 1000, true};
    ui_.ShowProgress(v_.progress);
  };
  // Escape runs the cancel command in the export's event turn, which sets AbortFlag.
  v_.store.AbortFlag = false;
  o.cancel = [this] {
    // Each poll lets pending events in, so an Esc pressed during the export can set the flag that
    // is read next.
    v_.gate.LetEventsIn();
    return static_cast<bool>(v_.store.AbortFlag);
  };
  const ExportResult r = [&] {
    // The work marker exists only for the call of run, inside this lambda.
    const EventGate::Work work(v_.gate, WorkKind::Export);
    return run(o);
  }();
  v_.store.AbortFlag = false;
  v_.progress.visible = false;
  ui_.ShowProgress(v_.progress);
  return r;
}

// Refused while busy; a name whose extension is not the format's gets one added: "plan" becomes
// "plan.dxf", and "plan.svg" chosen for DXF becomes "plan.svg.dxf".
void ViewerItems::ExportAs(ExportFormat format) {
  if (v_.gate.Busy()) return;
  const bool dxf = format == ExportFormat::Dxf;
  const QString chosen = QFileDialog::getSaveFileName(
      &window_, dxf ? "Export DXF" : "Export SVG",
      Local(OfferedExportPath(v_.files.PendingOpenPath, format, Native(QDir::homePath()))),
      dxf ? "DXF drawing (*.dxf)" : "SVG drawing (*.svg)");
  if (chosen.isEmpty()) return;
  std::string path = Native(chosen);
  if (ExportFormatOfPath(path) != format) path += dxf ? ".dxf" : ".svg";
  // Asked again here, because an added extension can name a file the dialog never asked about.
  if (!MayReplace(&window_, chosen, path)) return;
  Export(path, format);
}

// Exports with progress, repaints the drawing, then reports the outcome; a failure also opens a
// message box with the error, or a generic text when the error is empty.
ExportResult ViewerItems::Export(const std::string& path, ExportFormat format) {
  DrawingWidget& drawing = window_.drawing();
  const ExportResult r = WithProgress([&](const ExportOptions& o) {
    return ExportDrawing(v_, drawing.surface(), path, format, o);
  });
  drawing.update();
  switch (r.outcome) {
    case ExportOutcome::Written:
      // A written file can still be empty of shown elements; the status line then says so.
      Say(r.nothingVisible ? "Exported " + path + ": no element in it is on a shown layer"
                           : "Exported " + path);
      break;
    case ExportOutcome::Cancelled:
      Say("Export cancelled: " + path + " was not written");
      break;
    case ExportOutcome::Failed:
      Say("Could not export " + path);
      v_.ui.ShowMessage(r.error.empty() ? "Could not write " + path + "." : r.error, "Export",
                        MessageIcon::Exclamation, MessageButtons::Ok);
      break;
  }
  return r;
}

void ViewerItems::CopyPicture() {
  // copy() hands the clipboard its own image, apart from the surface that goes on being drawn on.
  QGuiApplication::clipboard()->setImage(window_.drawing().surface().image().copy());
  ui_.SetStatusCaption(" The window's picture is on the clipboard");
}

void ViewerItems::OpenCapturesFolder() {
  const QString folder = Local(v_.paths.InstallDirectory);
  // The folder, and any missing parents, are made first so the file manager has something to open.
  QDir().mkpath(folder);
  if (ui_.OpenUrl(QUrl::fromLocalFile(folder).toString().toStdString())) return;
  v_.ui.ShowMessage("No file manager could be started to show " + Native(folder) + ".",
                    "Open Captures Folder", MessageIcon::Exclamation, MessageButtons::Ok);
}

void ViewerItems::Reload() {
  // Only a successful reload refreshes the layer box, the checks and the picture, and renews the
  // watch.
  if (fileReload(v_, window_.drawing().surface()) != ReloadOutcome::Reloaded) return;
  window_.UpdateLayerBox();
  window_.UpdateChecks();
  window_.drawing().update();
  watch_.Renew();
}

// Shows the man page rendered by man, or the README as Markdown when that fails, or a message when
// neither is found; the window is not modal and deletes itself when closed.
void ViewerItems::ShowManual() {
  QString text;
  bool markdown = false;
  if (const QString page = ManualPage(); !page.isEmpty()) {
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // MANWIDTH fixes the text at 80 columns, whatever the terminal width would be.
    env.insert("MANWIDTH", "80");
    man.setProcessEnvironment(env);
    man.start("man", {"-l", page});
    // Waits up to 10 seconds; a timeout or a nonzero exit code leaves the text empty, so the
    // README is tried next.
    if (man.waitForFinished(10000) && man.exitCode() == 0)
      text = QString::fromLocal8Bit(man.readAllStandardOutput())
                 .remove(QRegularExpression(".\b"));  // overstruck bold and underline
  }
  if (text.isEmpty()) {
    if (const QString readme = Readme(); !readme.isEmpty()) {
      QFile f(readme);
      if (f.open(QIODevice::ReadOnly)) {
        text = QString::fromUtf8(f.readAll());
        markdown = true;
      }
    }
  }
  if (text.isEmpty()) {
    v_.ui.ShowMessage("The manual is not installed.", "Manual", MessageIcon::Exclamation,
                      MessageButtons::Ok);
    return;
  }
  auto* dialog = new QDialog(&window_);
  dialog->setObjectName("frmManual");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle("Plenmar View Manual");
  auto* layout = new QVBoxLayout(dialog);
  if (markdown) {
    auto* view = new QTextBrowser(dialog);
    view->setMarkdown(text);
    layout->addWidget(view);
  } else {
    // Fixed-width and without wrapping, so man's 80-column layout is kept.
    auto* view = new QPlainTextEdit(text, dialog);
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(view);
  }
  // A fixed starting size of 700 by 600 pixels; the dialog can still be resized.
  dialog->resize(700, 600);
  dialog->show();
}

}  // namespace plenmar
