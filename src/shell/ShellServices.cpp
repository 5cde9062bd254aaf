/*
 * Binds each service to the real platform; the environment is a snapshot taken at this call.
 */
#include "shell/ShellServices.h"

#include <QDialog>
#include <QFileDialog>
#include <QProcess>
#include <memory>

#include "shell/TypedNamesFileDialog.h"

namespace torvane {

ShellServices platformServices() {
  // std::function needs copyable callables and LockKeys cannot be copied, so the lambda shares one
  // object, which lives as long as some copy of it.
  auto lockKeys = std::make_shared<const LockKeys>();
  return {
      [](QDialog& dialog) { dialog.exec(); },
      [](QFileDialog& dialog) {
        return dialog.exec() == QDialog::Accepted ? chosenFiles(dialog) : QStringList();
      },
      [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
      },
      openWithDesktop,
      [lockKeys](LockKey key) { return lockKeys->isOn(key); },
      QProcessEnvironment::systemEnvironment(),
  };
}

}  // namespace torvane
