#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>
#include <functional>

class QDialog;
class QFileDialog;

namespace torvane {

// What the shell asks of the platform beyond its widgets: running modal dialogs,
// choosing files, starting programs. Tests replace these to answer without blocking.
struct ShellServices {
  // Runs a modal dialog until it is closed.
  std::function<void(QDialog&)> runModal;
  // Runs a file-open dialog; the chosen files, or none when it was cancelled.
  std::function<QStringList(QFileDialog&)> chooseFiles;
  // Starts a program with its arguments, without a shell and without waiting for it.
  std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
  std::function<bool(const QUrl&)> openUrl;
  // Where the user's text editor is named.
  QProcessEnvironment environment;
};

ShellServices platformServices();

}  // namespace torvane
