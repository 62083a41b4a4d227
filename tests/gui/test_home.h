// A fresh home for one window test: settings, data, installation folder and registry all in a
// temporary folder, so no test sees another's settings or the developer's own.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>
#include <fstream>
#include <string>

struct TestHome {
  QTemporaryDir dir;
  TestHome() {
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    qputenv("PLENMAR_HOME", (dir.path() + "/install").toLocal8Bit());
    qputenv("PLENMAR_REGISTRY", (dir.path() + "/registry").toLocal8Bit());
  }
  QString path(const QString& name) const { return dir.path() + "/" + name; }
  // Writes a file below the home, making its folder.
  void Write(const QString& name, const std::string& content) const {
    QDir().mkpath(QFileInfo(path(name)).path());
    std::ofstream(path(name).toStdString(), std::ios::binary) << content;
  }
};
