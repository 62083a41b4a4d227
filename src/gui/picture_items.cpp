// The clipboard and the captures folder.
#include "picture_items.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

#include "image_surface.h"
#include "qt_ui.h"
#include "save_names.h"
#include "text/message_text.h"

namespace plenmar {

void CopyPicture(const ImageSurface& surface, const MessageTable& texts, QtUi& ui) {
  // copy() gives the clipboard its own image, so later drawing on the surface does not change what
  // was copied.
  QGuiApplication::clipboard()->setImage(surface.image().copy());
  ui.SetStatusCaption(" " + texts[MessageId::PictureOnClipboard]);
}

void OpenCapturesFolder(const std::string& captures, const MessageTable& texts, QtUi& ui) {
  const QString folder = Local(captures);
  // mkpath also creates any missing parent folders, and it succeeds when the folder already
  // exists.
  QDir().mkpath(folder);
  if (ui.OpenUrl(QUrl::fromLocalFile(folder).toString().toStdString())) return;
  // This is reached only when the desktop could not open the folder. The message names the folder.
  ui.ShowMessage(FillMessage(texts, MessageId::NoFileManager, {Native(folder)}),
                 TitleOfCaption(texts[MessageId::MenuCapturesFolder]), MessageIcon::Exclamation,
                 MessageButtons::Ok);
}

}  // namespace plenmar
