#include "shell/FileDialogs.h"

#include <QDir>
#include <QFileDialog>

#include "shell/ScreenFit.h"
#include "shell/ShellServices.h"
#include "shell/TextConversion.h"
#include "shell/TypedNamesFileDialog.h"
#include "ui/UserInterface.h"

namespace torvane {

QStringList nameFiltersOf(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Steps through whole pairs. "Oracle Forms (*.fmb)|*.fmb||" splits into four parts, the last two
  // empty: the first pair becomes a filter and the empty description of the second ends the loop.
  // A description without a pattern is ignored.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    if (description.isEmpty()) break;
    QString patterns = parts[i + 1];
    // Qt separates patterns with spaces: "Web page|*.htm;*.html" becomes "Web page (*.htm
    // *.html)". The replacement comes before the comparison below, so a description that lists its
    // patterns with semicolons gets them appended again.
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // The dialog takes its patterns from the parentheses of the description.
    filters.append(description.contains(QLatin1Char('(') + patterns + QLatin1Char(')'))
                       ? description
                       : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return filters;
}

QStringList pickFiles(ShellServices& services, QWidget* owner, const FileRequest& request) {
  TypedNamesFileDialog dialog(owner, request.title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  dialog.setNameFilters(nameFiltersOf(QString::fromLatin1(request.filter)));
  dialog.setDefaultSuffix(QString::fromLatin1(kDefaultModuleSuffix));
  fitOnScreen(dialog);
  QStringList paths = services.chooseFiles(dialog);
  for (QString& path : paths) path = QDir::toNativeSeparators(path);
  return paths;
}

std::optional<QString> pickSaveFile(ShellServices& services, QWidget* owner, const SaveFileRequest& request) {
  QFileDialog dialog(owner, fromCore(request.caption));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(nameFiltersOf(fromCore(request.filter)));
  dialog.setDefaultSuffix(fromCore(request.extension));
  dialog.selectFile(fromCore(request.suggestedName));
  fitOnScreen(dialog);
  const QStringList paths = services.chooseFiles(dialog);
  if (paths.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(paths.front());
}

}  // namespace torvane
