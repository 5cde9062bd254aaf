#pragma once

#include <array>

#include "shell/CDialogPage.h"
#include "shell/ShellContext.h"
#include "workspace/Pages.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace torvane {

// The Find page: the search text, the kind boxes with their "Select All" rules, the
// display options and the "Search" button.
class CMyPropPageFind : public CDialogPage {
  Q_OBJECT

 public:
  CMyPropPageFind(ShellContext& context, QWidget* parent = nullptr);

  void readControls() override;
  void writeControls() override;

  // The page's fields.
  const FindPage& fields() const { return fields_; }

  QCheckBox& checkBox(FindBox box) const;
  QLineEdit& searchBox() const { return *searchBox_; }
  QPushButton& searchButton() const { return *searchButton_; }

 private:
  void onBoxClicked(FindBox box);
  void onSearch();

  ShellContext& context_;
  FindPage fields_;
  std::array<QCheckBox*, kFindBoxes.size()> boxes_{};
  QLineEdit* searchBox_;
  QPushButton* searchButton_;
};

}  // namespace torvane
