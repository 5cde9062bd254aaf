#include "shell/HelpFile.h"

#include <QDir>
#include <QFileInfo>

namespace torvane {

QString helpFilePath(const QString& programPath) {
  const QFileInfo program(programPath);
  const QString name = program.completeBaseName() + QStringLiteral(".html");
  const QString beside = program.absolutePath() + QLatin1Char('/') + name;
  if (QFileInfo::exists(beside)) return beside;
  const QString installed =
      QDir::cleanPath(program.absolutePath() + QStringLiteral("/" TORVANE_INSTALLED_HELP_DIR "/") + name);
  return QFileInfo::exists(installed) ? installed : beside;
}

}  // namespace torvane
