#include "shell/ShellServices.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QProcess>

namespace torvane {

ShellServices platformServices() {
  return {
      [](QDialog& dialog) { dialog.exec(); },
      [](QFileDialog& dialog) {
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
      },
      [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
      },
      [](const QUrl& url) { return QDesktopServices::openUrl(url); },
      QProcessEnvironment::systemEnvironment(),
  };
}

}  // namespace torvane
