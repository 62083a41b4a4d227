// The names a save dialog hands over, as Qt and the core spell them, and the replace question.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace plenmar {

class MessageTable;

// A core path as Qt names it, and back: the file system's bytes either way.
QString Local(const std::string& path);
std::string Native(const QString& path);

// The file dialog asked about the name typed (`chosen`); `path` is the name written. True when
// they are the same, `path` is not there, or the user answers Yes to replacing it.
bool MayReplace(QWidget* parent, const MessageTable& m, const QString& chosen,
                const std::string& path);

}  // namespace plenmar
