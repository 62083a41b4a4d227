// A window started on a drawing in a fresh home, with the few helpers the window tests share.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QString>

#include "app/viewer.h"
#include "application.h"
#include "drawing_widget.h"
#include "main_window.h"
#include "test_home.h"

// A small drawing shown at a known view: origin (100, 200), scale 4.
inline constexpr const char* kPartGeo =
    "WINDOW##,0,10,0,10,100,200,4,0,0,0,1\r\n"
    "LINE,0,0,0,30,20,0,12,0\r\n"
    "CIRCLE,10,5,0,8,0,0,9,0\r\n";

struct AppSession : TestHome {
  plenmar::Application app;

  // Starts the window on `name`, a file written below the home; false when the start failed.
  // The drawing takes the keyboard focus unless `focus` is false.
  bool StartOn(const QString& name, bool focus = true) {
    if (app.Start(path(name).toStdString()).has_value()) return false;
    if (focus) drawing().setFocus();
    return true;
  }
  plenmar::MainWindow& window() { return *app.window(); }
  plenmar::DrawingWidget& drawing() { return window().drawing(); }
  plenmar::Viewer& v() { return app.viewer(); }

  // One real mouse event on `target` at a point of its own.
  static void Mouse(QWidget& target, QEvent::Type type, Qt::MouseButton button,
                    Qt::MouseButtons buttons, QPoint at) {
    QMouseEvent e(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(&target, &e);
  }
};
