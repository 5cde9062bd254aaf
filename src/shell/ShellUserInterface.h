#pragma once

#include "shell/ModalUserInterface.h"
#include "shell/ResultsPlacement.h"

class QDialog;
class QWidget;

namespace torvane {

class CMainFrame;
class CResultsDialog;
class PageSetupSettings;
struct ShellServices;

// The user-interface seam on real widgets: message boxes, pane 0 of the main window's
// status bar with its progress bar, the wait cursor and the modal results window.
class ShellUserInterface : public ModalUserInterface {
 public:
  ShellUserInterface(ShellServices& services, PageSetupSettings& pageSetup);
  ~ShellUserInterface() override;
  ShellUserInterface(const ShellUserInterface&) = delete;
  ShellUserInterface& operator=(const ShellUserInterface&) = delete;

  // The main window whose status bar and pages the operations use.
  void attach(CMainFrame* frame) { frame_ = frame; }

  MessageAnswer showMessage(const MessageRequest& request) override;
  void setStatusText(const std::string& text) override;
  void repaintStatusBar() override;
  void createProgress(int lower, int upper, int step) override;
  void stepProgress() override;
  void removeProgress() override;
  void setWaitCursor(bool on) override;
  void showResults(ResultsWindow& window) override;
  std::optional<std::string> chooseSaveFile(const SaveFileRequest& request) override;

  void runModal(QDialog& dialog) override;

 private:
  QWidget* ownerOf(MessageOwner owner) const;

  ShellServices& services_;
  PageSetupSettings& pageSetup_;
  CMainFrame* frame_ = nullptr;
  CResultsDialog* shownResults_ = nullptr;
  ResultsPlacement resultsPlacement_;
  bool waitCursor_ = false;
};

}  // namespace torvane
