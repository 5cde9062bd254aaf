#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include "shell/LockKeys.h"
#include "shell/UrlOpener.h"

class QDialog;
class QFileDialog;

namespace torvane {

// What the shell asks of the platform beyond its widgets: running modal dialogs,
// choosing files, starting programs, reading the lock keys. Tests replace these to answer without blocking.
struct ShellServices {
  // Runs a modal dialog until it is closed.
  std::function<void(QDialog&)> runModal;
  // Runs a file-open dialog; the chosen files, or none when it was cancelled.
  std::function<QStringList(QFileDialog&)> chooseFiles;
  // Starts a program with its arguments, without a shell and without waiting for it.
  std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
  // Opens an address with the desktop's viewer, answering once the opener has ended.
  std::function<void(const QUrl&, OpenedCallback)> openUrl;
  // Whether a lock key is on; nothing where the platform cannot tell.
  std::function<std::optional<bool>(LockKey)> lockState;
  // Where the user's text editor is named.
  QProcessEnvironment environment;
};

ShellServices platformServices();

}  // namespace torvane
