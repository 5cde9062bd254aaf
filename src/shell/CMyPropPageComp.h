#pragma once

#include "compare/CompareCommand.h"
#include "shell/CDialogPage.h"
#include "shell/ShellContext.h"

class QLineEdit;
class QPushButton;

namespace torvane {

// The Compare page: Form A and Form B with their "Open" buttons, and "Compare".
class CMyPropPageComp : public CDialogPage {
  Q_OBJECT

 public:
  CMyPropPageComp(ShellContext& context, QWidget* parent = nullptr);

  void readControls() override;
  void writeControls() override;

  // The page's fields; the command fills in the two extensions.
  const CompareRequest& fields() const { return fields_; }

  QLineEdit& formABox() const { return *formABox_; }
  QLineEdit& formBBox() const { return *formBBox_; }
  QPushButton& openAButton() const { return *openAButton_; }
  QPushButton& openBButton() const { return *openBButton_; }
  QPushButton& compareButton() const { return *compareButton_; }

 private:
  void pick(const QString& title, std::string CompareRequest::*field);
  void onCompare();

  ShellContext& context_;
  CompareRequest fields_;

  QLineEdit* formABox_;
  QLineEdit* formBBox_;
  QPushButton* openAButton_;
  QPushButton* openBButton_;
  QPushButton* compareButton_;
};

}  // namespace torvane
