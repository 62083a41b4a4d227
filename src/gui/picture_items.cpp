// The clipboard and the captures folder.
#include "picture_items.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

#include "app/viewer.h"
#include "image_surface.h"
#include "qt_ui.h"
#include "save_names.h"
#include "text/message_text.h"

namespace plenmar {

void CopyPicture(const ImageSurface& surface, const Viewer& v, QtUi& ui) {
  QGuiApplication::clipboard()->setImage(surface.image().copy());
  ui.SetStatusCaption(" " + v.Messages[MessageId::PictureOnClipboard]);
}

void OpenCapturesFolder(Viewer& v, QtUi& ui) {
  const QString folder = Local(v.paths.InstallDirectory);
  QDir().mkpath(folder);
  if (ui.OpenUrl(QUrl::fromLocalFile(folder).toString().toStdString())) return;
  const MessageTable& m = v.Messages;
  v.ui.ShowMessage(FillMessage(m, MessageId::NoFileManager, {Native(folder)}),
                   TitleOfCaption(m[MessageId::MenuCapturesFolder]), MessageIcon::Exclamation,
                   MessageButtons::Ok);
}

}  // namespace plenmar
