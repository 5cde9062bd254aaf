/*
 * Chooses the editor from the environment or a platform default and returns it as a program with
 * separate arguments; the log path is appended after any options.
 */
#include "shell/EditorCommand.h"

#include <QProcess>

namespace torvane {

ProgramCommand editorCommand(const QProcessEnvironment& environment) {
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    // The value "myedit -w" gives the program myedit and the argument -w. An unset or blank
    // variable gives no words, and the next choice is tried.
    const QStringList words = QProcess::splitCommand(environment.value(QString::fromLatin1(variable)));
    if (!words.isEmpty()) return {words.front(), words.mid(1)};
  }
#ifdef Q_OS_WIN
  return {QStringLiteral("notepad.exe"), {}};
#else
  return {QStringLiteral("xdg-open"), {}};
#endif
}

ProgramCommand viewLogCommand(const QProcessEnvironment& environment, const QString& logPath) {
  ProgramCommand command = editorCommand(environment);
  command.arguments.append(logPath);
  return command;
}

}  // namespace torvane
