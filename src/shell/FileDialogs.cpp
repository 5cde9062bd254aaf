#include "shell/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "shell/ScreenFit.h"

#include "shell/ShellServices.h"
#include "shell/TextConversion.h"
#include "ui/UserInterface.h"
#include "workspace/TypedFileNames.h"

namespace torvane {

QStringList nameFiltersOf(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    if (description.isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // The dialog takes its patterns from the parentheses of the description.
    filters.append(description.contains(QLatin1Char('(') + patterns + QLatin1Char(')'))
                       ? description
                       : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return filters;
}

namespace {

// A file dialog that takes the names typed into it as typed: a name without its suffix finds the
// file with the default suffix in any case, and each of several typed names is kept whatever the
// filter lists.
class TypedNamesFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  const QStringList& typed() const { return typed_; }

  void accept() override {
    typed_ = existingTypedFiles();
    if (typed_.isEmpty())
      QFileDialog::accept();
    else
      QDialog::accept();
  }

 private:
  // Every typed name, when each is an existing file; otherwise none, and the dialog says why.
  QStringList existingTypedFiles() const {
    const auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameBox == nullptr) return {};
    const std::vector<std::string> names = typedFileNames(toCore(nameBox->text()));
    if (names.empty() || (names.size() > 1 && fileMode() != ExistingFiles)) return {};
    QStringList files;
    for (const std::string& name : names) {
      const auto file = typedFile(toCore(directory().absolutePath()), name, toCore(defaultSuffix()));
      if (!file) return {};
      files.append(fromCore(file->string()));
    }
    return files;
  }

  QStringList typed_;
};

}  // namespace

QStringList chosenFiles(const QFileDialog& dialog) {
  const auto* typedNames = dynamic_cast<const TypedNamesFileDialog*>(&dialog);
  return typedNames != nullptr && !typedNames->typed().isEmpty() ? typedNames->typed()
                                                                 : dialog.selectedFiles();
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
