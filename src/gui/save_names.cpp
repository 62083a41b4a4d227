// File names between Qt and the core, and the replace question.
#include "save_names.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "qt_ui.h"
#include "text/message_table.h"

namespace plenmar {

QString Local(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string Native(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

bool MayReplace(QWidget* parent, const MessageTable& m, const QString& chosen,
                const std::string& path) {
  if (Native(chosen) == path || !QFileInfo::exists(Local(path))) return true;
  // The table's words are in the code page, the path in the file system's bytes.
  return QMessageBox::question(parent, FromCodePage(m[MessageId::ReplaceTitle]),
                               FromCodePage(m[MessageId::ReplaceQuestion]).arg(Local(path))) ==
         QMessageBox::Yes;
}

}  // namespace plenmar
