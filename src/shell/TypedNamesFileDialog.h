#pragma once

#include <QFileDialog>
#include <QStringList>

namespace torvane {

// A file dialog that takes the names typed into it as typed: a name without its suffix finds the
// file with the default suffix in any case, and each of several typed names is kept whatever the
// filter lists.
class TypedNamesFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  const QStringList& typed() const { return typed_; }

  void accept() override;

 private:
  // Every typed name, when each is an existing file; otherwise none, and the dialog says why.
  QStringList existingTypedFiles() const;

  QStringList typed_;
};

// The files that an accepted file dialog of pickFiles chose: the names typed into it, each that
// exists, or else those selected in its list.
QStringList chosenFiles(const QFileDialog& dialog);

}  // namespace torvane
