#pragma once

#include <QMainWindow>
#include <array>
#include <map>

#include "shell/LockKeys.h"
#include "shell/ShellContext.h"

class QAction;
class QLabel;
class QToolBar;

namespace torvane {

class CDialogPage;
class CMessagePane;
class CTorvaneView;

// The main window: title, menu, toolbar, status bar and the module-list view, which
// scrolls in a window smaller than it.
class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  CMainFrame(ShellContext& context, QWidget* parent = nullptr);

  QAction* action(int command) const;
  QToolBar& toolBar() const { return *toolBar_; }
  CMessagePane& messagePane() const { return *messagePane_; }
  // The Caps Lock, Num Lock and Scroll Lock panes, in the order of kLockKeys.
  const std::array<QLabel*, 3>& indicators() const { return indicators_; }
  CTorvaneView& view() const { return *view_; }
  // The page on show, which owns the messages of its command.
  CDialogPage& activePage() const;

  void showAbout();
  // Shows CAP, NUM and SCRL while their lock is on.
  void showLockStates();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();

  ShellContext& context_;
  CTorvaneView* view_;
  std::map<int, QAction*> actions_;
  QToolBar* toolBar_ = nullptr;
  CMessagePane* messagePane_ = nullptr;
  std::array<QLabel*, 3> indicators_{};
};

}  // namespace torvane
