/*
 * Puts the program's messages, status text, progress and results on Win32 windows. The handles
 * given to attach and the wait flag are the shared state: the status and progress methods write to
 * the status bar, and message boxes and the results window save the wait cursor and put it back.
 * The handle of the results window is filled in by the dialog while it runs, and from then on it
 * owns the dialogs opened over it. Painting is forced at each change, because a command runs
 * without returning to the message loop.
 */
#include "win32/Win32UserInterface.h"

#include <commctrl.h>
#include <prsht.h>

#include <array>

#include "ui/Messages.h"
#include "ui/ProcessingStatus.h"
#include "win32/ResultsDialog.h"

namespace torvane::win32 {

namespace {

// Paints what a command changed while it runs; input waits for its end.
void paintNow(HWND window) {
  if (window != nullptr) RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

std::string paneText(HWND statusBar) {
  std::array<char, 512> text{};
  SendMessageA(statusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

}  // namespace

// Puts the arrow back, in case the object goes while a command still has the wait cursor on.
Win32UserInterface::~Win32UserInterface() { setWaitCursor(false); }

// Until this runs the handles are null: status text and progress do nothing, and a page's message
// has no owner.
void Win32UserInterface::attach(HWND frame, HWND statusBar, HWND sheet) {
  frame_ = frame;
  statusBar_ = statusBar;
  sheet_ = sheet;
}

MessageAnswer Win32UserInterface::showMessage(const MessageRequest& request) {
  const bool withCancel = request.buttons == MessageButtons::OkCancel;
  UINT style = withCancel ? MB_OKCANCEL : MB_OK;
  if (request.icon == MessageIcon::Warning) style |= MB_ICONWARNING;
  // Button 2 of an OK/Cancel box is Cancel, so Enter then declines; without this style it is OK.
  if (withCancel && request.defaultAnswer == MessageAnswer::Cancel) style |= MB_DEFBUTTON2;
  // A box has the normal cursor, even in the middle of a command.
  const bool waited = waitCursor_;
  setWaitCursor(false);
  // Task-modal matters when the owner is null: the thread's other top-level windows are still
  // disabled while the box is open.
  const int answer = services_.messageBox(ownerOf(request.owner), messageBoxText(request), request.caption,
                                          style | MB_TASKMODAL);
  setWaitCursor(waited);
  // Anything but OK counts as Cancel when Cancel was offered, the Esc key and a box that failed to
  // open included. A box with OK alone answers Ok whatever happened.
  return withCancel && answer != IDOK ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

void Win32UserInterface::setStatusText(const std::string& text) {
  if (statusBar_ != nullptr) SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32UserInterface::repaintStatusBar() { paintNow(statusBar_); }

void Win32UserInterface::createProgress(int lower, int upper, int step) {
  if (statusBar_ == nullptr) return;
  // At most one bar exists, so a second call replaces the first instead of leaking its window.
  removeProgress();
  // The bar fills pane 0 after its text.
  RECT pane;
  SendMessageA(statusBar_, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&pane));
  const std::string text = paneText(statusBar_);
  HDC context = GetDC(statusBar_);
  const auto font = reinterpret_cast<HFONT>(SendMessageA(statusBar_, WM_GETFONT, 0, 0));
  // The text is measured in the status bar's own font; a fresh device context holds the system
  // font, whose widths differ. The old font goes back before the context is released.
  const HGDIOBJ previous = SelectObject(context, font);
  SIZE extent{};
  GetTextExtentPoint32A(context, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(context, previous);
  ReleaseDC(statusBar_, context);
  // For a pane from 0 to 300 and text 80 wide, the bar starts at 92 and is 204 wide, ending 4
  // short of the pane. Text that fills the pane gives a width of 0, not a negative one.
  const int left = pane.left + extent.cx + 12;
  progress_ = CreateWindowExA(0, PROGRESS_CLASSA, nullptr, WS_CHILD | WS_VISIBLE, left, pane.top + 2,
                              std::max(0L, pane.right - left - 4), pane.bottom - pane.top - 4, statusBar_,
                              nullptr, instance_, nullptr);
  SendMessageA(progress_, PBM_SETRANGE32, static_cast<WPARAM>(lower), upper);
  SendMessageA(progress_, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
  repaintStatusBar();
}

void Win32UserInterface::stepProgress() {
  if (progress_ != nullptr) SendMessageA(progress_, PBM_STEPIT, 0, 0);
  paintNow(frame_);
}

void Win32UserInterface::removeProgress() {
  if (progress_ != nullptr) DestroyWindow(progress_);
  progress_ = nullptr;
}

void Win32UserInterface::setWaitCursor(bool on) {
  waitCursor_ = on;
  // The frame answers WM_SETCURSOR from this flag; the cursor changes now, not at the next move.
  SetCursor(LoadCursorA(nullptr, on ? MAKEINTRESOURCEA(32514) : MAKEINTRESOURCEA(32512)));
}

void Win32UserInterface::showResults(ResultsWindow& window) {
  // Pane 0 says "Processing..." while a long report loads, and what it said once the window shows it.
  const std::string shownText = statusBar_ != nullptr ? paneText(statusBar_) : std::string();
  // The old text must be read before this line overwrites it.
  setStatusText(kProcessingText);
  repaintStatusBar();
  const bool waited = waitCursor_;
  runResultsDialog(instance_, frame_, window, {*this, services_, printerSettings_, results_},
                   [this, &shownText] {
                     setStatusText(shownText);
                     repaintStatusBar();
                     setWaitCursor(false);
                   });
  setWaitCursor(waited);
}

std::optional<std::string> Win32UserInterface::chooseSaveFile(const SaveFileRequest& request) {
  return services_.pickSaveFile(dialogOwner(), *this, request);
}

HWND Win32UserInterface::ownerOf(MessageOwner owner) const {
  switch (owner) {
    case MessageOwner::Page:
      // The current page is asked for at each message, since the user may have changed tabs.
      return sheet_ != nullptr ? PropSheet_GetCurrentPageHwnd(sheet_) : frame_;
    case MessageOwner::ResultsWindow:
      return results_;
    case MessageOwner::None:
      break;
  }
  return nullptr;
}

}  // namespace torvane::win32
