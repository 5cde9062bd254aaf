#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace torvane {

// A program and its arguments, started without a shell.
struct ProgramCommand {
  QString program;
  QStringList arguments;
};

// The user's plain-text editor: $VISUAL, then $EDITOR (either may carry options),
// then the platform's own: Notepad on Windows, the desktop's opener elsewhere.
ProgramCommand editorCommand(const QProcessEnvironment& environment);

// The editor opening the log file; the path stays one argument whatever it contains.
ProgramCommand viewLogCommand(const QProcessEnvironment& environment, const QString& logPath);

}  // namespace torvane
