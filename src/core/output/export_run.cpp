// The export's progress, its Escape and its report.
#include "output/export_run.h"

#include "model/model_context.h"
#include "text/message_text.h"

namespace plenmar {

ExportResult runExport(ModelContext& v,
                       const std::function<ExportResult(const ExportOptions&)>& run) {
  ExportOptions o;
  o.progress = [&v](double share) {
    // The share becomes thousandths: 0.25 shows as 250 of 1000.
    v.progress = {static_cast<int>(share * 1000), 1000, true};
    v.ui.ShowProgress(v.progress);
  };
  // The flag is cleared before the run, so an Escape from earlier cannot cancel this export.
  v.store.AbortFlag = false;
  o.cancel = [&v] {
    // Pending events are let in first, so an Escape pressed during the export can set AbortFlag
    // before it is read.
    v.gate.LetEventsIn();
    return static_cast<bool>(v.store.AbortFlag);
  };
  const ExportResult r = [&] {
    // The work guard lives only inside this lambda, so it ends before the flag is cleared and the
    // progress bar is hidden.
    const EventGate::Work work(v.gate, WorkKind::Export);
    return run(o);
  }();
  v.store.AbortFlag = false;
  v.progress.visible = false;
  v.ui.ShowProgress(v.progress);
  return r;
}

void reportExport(ModelContext& v, const ExportResult& r, const std::string& path) {
  const MessageTable& m = v.Messages;
  const auto say = [&v](const std::string& text) {
    v.status.StatusText = text;
    ShowStatus(v.status, v.ui);
  };
  // Every outcome is put on the status line with the path. A failure also shows a message box.
  switch (r.outcome) {
    case ExportOutcome::Written:
      say(FillMessage(m, r.nothingVisible ? MessageId::ExportedNothingShown : MessageId::Exported,
                      {path}));
      break;
    case ExportOutcome::Cancelled:
      say(FillMessage(m, MessageId::ExportCancelled, {path}));
      break;
    case ExportOutcome::Failed:
      say(FillMessage(m, MessageId::CouldNotExport, {path}));
      v.ui.ShowMessage(
          r.error.empty() ? FillMessage(m, MessageId::CouldNotWrite, {path}) + "."
                          : FillMessage(m, MessageId::ExportCannotWrite, {path, r.reason}),
          TitleOfCaption(m[MessageId::MenuExport]), MessageIcon::Exclamation, MessageButtons::Ok);
      break;
  }
}

std::string offeredExportPath(const ModelContext& v, ExportFormat format,
                              const std::string& fallbackFolder) {
  // The drawing's path is taken from PendingOpenPath.
  return OfferedExportPath(v.files.PendingOpenPath, format, fallbackFolder);
}

}  // namespace plenmar
