#pragma once

#include <optional>
#include <string>

#include "shell/CDialogPage.h"
#include "shell/ComboListControl.h"
#include "shell/SaveOptionBoxes.h"
#include "shell/ShellContext.h"
#include "template/TemplateCommand.h"
#include "template/TemplateNames.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvane {

// The Template page: the template form, the type and name of the object, Copy or
// Reference, Overwrite, and the "Copy/Ref" button.
class CMyPropPageCopy : public CDialogPage {
  Q_OBJECT

 public:
  CMyPropPageCopy(ShellContext& context, QWidget* parent = nullptr);

  void readControls() override;
  void writeControls() override;

  // The page's fields, as the command gets them.
  TemplateRequest request() const;

  QComboBox& typeList() const { return *typeList_; }
  QComboBox& nameList() const { return *nameList_; }
  QLineEdit& templateBox() const { return *templateBox_; }
  QCheckBox& overwriteBox() const { return *overwriteBox_; }
  QRadioButton& copyButton() const { return *copyButton_; }
  QRadioButton& referenceButton() const { return *referenceButton_; }
  QPushButton& openButton() const { return *openButton_; }
  QPushButton& copyRefButton() const { return *copyRefButton_; }
  const SaveOptionBoxes& saveBoxes() const { return saveBoxes_; }

 private:
  void onTypeChosen(int index);
  void onNameChosen(int index);
  void onOpen();
  void onCopyRef();

  ShellContext& context_;
  std::string nameText_;
  std::optional<ObjectType> type_;  // none until one is chosen
  std::string templatePath_;
  bool overwrite_ = false;
  // Holds a TemplateMode as an int; readControls and request() do the casts.
  int mode_ = static_cast<int>(TemplateMode::Copy);

  QComboBox* nameList_;
  QComboBox* typeList_;
  QLineEdit* templateBox_;
  QCheckBox* overwriteBox_;
  QRadioButton* copyButton_;
  QRadioButton* referenceButton_;
  QPushButton* openButton_;
  QPushButton* copyRefButton_;
  ComboListControl nameEntries_;
  // Read once per template path, however often the type changes.
  TemplateNames templateNames_;
  SaveOptionBoxes saveBoxes_;
};

}  // namespace torvane
