/*
 * Builds an absolute path and drops only the last suffix: /opt/my.tool.exe gives
 * /opt/my.tool.html.
 */
#include "shell/HelpFile.h"

#include <QFileInfo>

namespace torvane {

QString helpFilePath(const QString& programPath) {
  const QFileInfo program(programPath);
  return program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".html");
}

}  // namespace torvane
