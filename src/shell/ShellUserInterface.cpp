/*
 * Carries out on screen what running commands ask for. Status text and progress go to the attached
 * frame's message pane and are dropped while no frame is attached. Message boxes and the results
 * window pass through runModal, which suspends the wait cursor and hands the dialog to the
 * replaceable services. While the results window is open, shownResults_ points to it, so that
 * messages and save dialogs can be owned by it.
 */
#include "shell/ShellUserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <optional>

#include "shell/CDialogPage.h"
#include "shell/CMainFrame.h"
#include "shell/CMessagePane.h"
#include "shell/CResultsDialog.h"
#include "shell/FileDialogs.h"
#include "shell/MessageBoxes.h"
#include "shell/RunPainting.h"
#include "shell/ScreenFit.h"
#include "shell/ShellServices.h"
#include "shell/TextConversion.h"
#include "ui/Messages.h"
#include "ui/ProcessingStatus.h"

namespace torvane {

ShellUserInterface::ShellUserInterface(ShellServices& services, PageSetupSettings& pageSetup)
    : services_(services), pageSetup_(pageSetup) {}

// The override cursor belongs to the whole application and would outlast this object if left on.
ShellUserInterface::~ShellUserInterface() { setWaitCursor(false); }

MessageAnswer ShellUserInterface::showMessage(const MessageRequest& request) {
  const std::unique_ptr<QMessageBox> box = messageBox(request, ownerOf(request.owner));
  runModal(*box);
  // The answer is read from the box's clicked button, so the box must outlive its run.
  return messageAnswer(*box, request);
}

void ShellUserInterface::setStatusText(const std::string& text) {
  if (frame_ != nullptr) frame_->messagePane().setText(fromCore(text));
}

void ShellUserInterface::repaintStatusBar() {
  if (frame_ != nullptr) frame_->messagePane().repaintNow();
}

void ShellUserInterface::createProgress(int lower, int upper, int step) {
  if (frame_ == nullptr) return;
  frame_->messagePane().createProgress(lower, upper, step);
  // Painted at once, since a running command does not return to the event loop.
  frame_->messagePane().repaintNow();
}

void ShellUserInterface::stepProgress() {
  if (frame_ != nullptr) frame_->messagePane().stepProgress();
  paintDuringRun();
}

void ShellUserInterface::removeProgress() {
  if (frame_ != nullptr) frame_->messagePane().removeProgress();
}

void ShellUserInterface::setWaitCursor(bool on) {
  // Qt stacks override cursors, and each needs its own restore. Ignoring a repeated request keeps
  // at most one pushed from here.
  if (on == waitCursor_) return;
  waitCursor_ = on;
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void ShellUserInterface::showResults(ResultsWindow& window) {
  CResultsDialog dialog(window, *this, pageSetup_, resultsPlacement_, frame_);
  shownResults_ = &dialog;
  {
    // A long report takes a while to load: pane 0 says what it said only as the window shows it.
    const std::optional<QString> shownText =
        frame_ != nullptr ? std::optional(frame_->messagePane().text()) : std::nullopt;
    setStatusText(kProcessingText);
    repaintStatusBar();
    dialog.loadReport();
    // shownText holds a value only if frame_ was set, so the pointer needs no second test.
    if (shownText) frame_->messagePane().setText(*shownText);
    repaintStatusBar();
  }
  runModal(dialog);
  // The dialog is a local object; the pointer is cleared before it is destroyed.
  shownResults_ = nullptr;
}

std::optional<std::string> ShellUserInterface::chooseSaveFile(const SaveFileRequest& request) {
  QWidget* owner = shownResults_ != nullptr ? static_cast<QWidget*>(shownResults_) : frame_;
  const std::optional<QString> path = pickSaveFile(services_, owner, request);
  if (!path) return std::nullopt;
  return toCore(*path);
}

void ShellUserInterface::runModal(QDialog& dialog) {
  // A message box sizes itself as it opens, within the screen.
  if (qobject_cast<QMessageBox*>(&dialog) == nullptr) fitOnScreen(dialog);
  // With the cursor on, it goes off for the dialog and on again afterwards. With it off, both
  // calls change nothing, so a dialog opened from within another leaves the normal cursor in
  // place.
  const bool waiting = waitCursor_;
  setWaitCursor(false);
  services_.runModal(dialog);
  setWaitCursor(waiting);
}

QWidget* ShellUserInterface::ownerOf(MessageOwner owner) const {
  switch (owner) {
    case MessageOwner::Page:
      return frame_ != nullptr ? &frame_->activePage() : nullptr;
    case MessageOwner::ResultsWindow:
      return shownResults_;
    case MessageOwner::None:
      break;
  }
  return nullptr;
}

}  // namespace torvane
