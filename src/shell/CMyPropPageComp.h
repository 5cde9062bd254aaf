#pragma once

#include "compare/CompareCommand.h"
#include "shell/CDialogPage.h"
#include "shell/ShellContext.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace torvane {

// The Compare page: Form A and Form B with their "Open" buttons, "Full comparison" in a row of
// its own below them, and "Compare".
class CMyPropPageComp : public CDialogPage {
  Q_OBJECT

 public:
  // The row of "Full comparison", by which the page is taller than the others.
  static constexpr int kFullComparisonRow = 14;

  CMyPropPageComp(ShellContext& context, QWidget* parent = nullptr);

  void readControls() override;
  void writeControls() override;

  // The page's fields; the command fills in the two extensions.
  const CompareRequest& fields() const { return fields_; }
  bool fullComparison() const { return fullComparison_; }

  QLineEdit& formABox() const { return *formABox_; }
  QLineEdit& formBBox() const { return *formBBox_; }
  QPushButton& openAButton() const { return *openAButton_; }
  QPushButton& openBButton() const { return *openBButton_; }
  QCheckBox& fullComparisonBox() const { return *fullComparisonBox_; }
  QPushButton& compareButton() const { return *compareButton_; }

 private:
  void pick(const QString& title, std::string CompareRequest::*field);
  void onCompare();

  ShellContext& context_;
  CompareRequest fields_;
  bool fullComparison_ = false;

  QLineEdit* formABox_;
  QLineEdit* formBBox_;
  QPushButton* openAButton_;
  QPushButton* openBButton_;
  QCheckBox* fullComparisonBox_;
  QPushButton* compareButton_;
};

}  // namespace torvane
