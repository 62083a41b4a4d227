// File, Copy Picture and Open Captures Folder: the window's picture handed to the desktop.
#pragma once

#include <string>

namespace plenmar {

class ImageSurface;
class MessageTable;
class QtUi;

// The window's picture on the clipboard; the status line says so.
void CopyPicture(const ImageSurface& surface, const MessageTable& texts, QtUi& ui);
// `folder`, where the Ctrl+B and Ctrl+H captures go, made when missing, in the file manager.
void OpenCapturesFolder(const std::string& folder, const MessageTable& texts, QtUi& ui);

}  // namespace plenmar
