#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "shell/DialogBuilder.h"
#include "workspace/PageMnemonics.h"

class QPushButton;

namespace torvane {

class ModuleList;

// A page of the operation sheet, built from its dialog template's layout, that exchanges its
// controls with its fields in both directions.
class CDialogPage : public QWidget {
  Q_OBJECT

 public:
  CDialogPage(int templateId, QWidget* parent);

  // The tab's label.
  const QString& caption() const { return caption_; }

  virtual void readControls() = 0;
  virtual void writeControls() = 0;

  // The pages that walk the module list read it through this reference.
  void setModuleList(const ModuleList& modules) { modules_ = &modules; }

  QSize sizeHint() const override;

  // Once the page is built: its labels kept clear of its left edge and every label and button
  // given the letter that the page's mnemonics choose.
  void finishLayout(PageId page);
  // The page's labels and buttons in Tab order, a label before the box it names.
  std::vector<QWidget*> captionedControls() const;
  // The button that Enter presses, wherever the focus is on the page; none on a page without.
  QPushButton* defaultButton() const { return defaultButton_; }

 protected:
  void setDefaultButton(QPushButton& button);
  // The controls' Tab order, first to last.
  void setTabChain(const std::vector<QWidget*>& controls);
  void keyPressEvent(QKeyEvent* event) override;

  const DialogBuilder& builder() const { return builder_; }
  // The listed module paths in list order; none before the list is given.
  std::vector<std::string> moduleEntries() const;

 private:
  QString caption_;
  DialogBuilder builder_;
  const ModuleList* modules_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
};

}  // namespace torvane
