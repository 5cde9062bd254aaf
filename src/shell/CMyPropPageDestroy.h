#pragma once

#include <optional>
#include <string>

#include "destroy/DestroyCommand.h"
#include "shell/CDialogPage.h"
#include "shell/SaveOptionBoxes.h"
#include "shell/ShellContext.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace torvane {

// The Destroy page: the type and name of the object and the "Destroy" button.
class CMyPropPageDestroy : public CDialogPage {
  Q_OBJECT

 public:
  CMyPropPageDestroy(ShellContext& context, QWidget* parent = nullptr);

  void readControls() override;
  void writeControls() override;

  // The page's fields, as the command gets them.
  DestroyRequest request() const { return {type_, nameText_}; }

  QComboBox& typeList() const { return *typeList_; }
  QLineEdit& nameBox() const { return *nameBox_; }
  QPushButton& destroyButton() const { return *destroyButton_; }
  const SaveOptionBoxes& saveBoxes() const { return saveBoxes_; }

 private:
  void onTypeChosen(int index);
  void onDestroy();

  ShellContext& context_;
  std::optional<ObjectType> type_;  // none until one is chosen
  std::string nameText_;

  QComboBox* typeList_;
  QLineEdit* nameBox_;
  QPushButton* destroyButton_;
  SaveOptionBoxes saveBoxes_;
};

}  // namespace torvane
