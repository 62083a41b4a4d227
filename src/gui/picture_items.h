// File, Copy Picture and Open Captures Folder: the window's picture handed to the desktop.
#pragma once

namespace plenmar {

class ImageSurface;
class QtUi;
struct Viewer;

// The window's picture on the clipboard; the status line says so.
void CopyPicture(const ImageSurface& surface, const Viewer& v, QtUi& ui);
// The folder the Ctrl+B and Ctrl+H captures go to, made when missing, in the file manager.
void OpenCapturesFolder(Viewer& v, QtUi& ui);

}  // namespace plenmar
