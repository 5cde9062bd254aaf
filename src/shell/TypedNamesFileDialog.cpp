/*
 * Lets typed names take precedence over Qt's own selection. On accept, the dialog closes with the
 * typed files if all of them resolve; otherwise QFileDialog handles the input itself, and
 * chosenFiles falls back to its selection.
 */
#include "shell/TypedNamesFileDialog.h"

#include <QLineEdit>

#include "shell/TextConversion.h"
#include "workspace/TypedFileNames.h"

namespace torvane {

void TypedNamesFileDialog::accept() {
  typed_ = existingTypedFiles();
  if (typed_.isEmpty())
    QFileDialog::accept();
  else
    QDialog::accept();
}

QStringList TypedNamesFileDialog::existingTypedFiles() const {
  // This is the object name inside Qt's widget-based dialog; without such a child the typed list
  // stays empty.
  const auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (nameBox == nullptr) return {};
  const std::vector<std::string> names = typedFileNames(toCore(nameBox->text()));
  if (names.empty() || (names.size() > 1 && fileMode() != ExistingFiles)) return {};
  QStringList files;
  for (const std::string& name : names) {
    const auto file = typedFile(toCore(directory().absolutePath()), name, toCore(defaultSuffix()));
    // One unresolved name discards the files already collected.
    if (!file) return {};
    files.append(fromCore(file->string()));
  }
  return files;
}

QStringList chosenFiles(const QFileDialog& dialog) {
  const auto* typedNames = dynamic_cast<const TypedNamesFileDialog*>(&dialog);
  return typedNames != nullptr && !typedNames->typed().isEmpty() ? typedNames->typed()
                                                                 : dialog.selectedFiles();
}

}  // namespace torvane
