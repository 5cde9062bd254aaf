#pragma once

#include <QWidget>

#include "shell/DialogBuilder.h"
#include "shell/ShellContext.h"
#include "workspace/ModuleList.h"

class QListWidget;

namespace torvane {

class CMyPropertySheet;

// The main window's client area: the sorted module list on the left, which takes any room
// beyond the template's, and the operation sheet on the right, with the commands that concern the list and
// the log.
class CTorvaneView : public QWidget {
  Q_OBJECT

 public:
  CTorvaneView(ShellContext& context, QWidget* parent = nullptr);

  void selectForms();
  void clearForms();
  void removeForm();
  void viewLog();
  void helpContents();

  const ModuleList& modules() const { return modules_; }
  QListWidget& moduleListBox() const { return *listBox_; }
  CMyPropertySheet& sheet() const { return *sheet_; }

  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showModules();
  void reportFailure(const QString& text);

  ShellContext& context_;
  DialogBuilder builder_;
  ModuleList modules_;
  QListWidget* listBox_;
  CMyPropertySheet* sheet_;
};

}  // namespace torvane
