#pragma once

#include <windows.h>

#include "ui/UserInterface.h"
#include "win32/DesktopServices.h"
#include "win32/Printer.h"

namespace torvane::win32 {

// The user-interface seam on the Win32 API: message boxes, pane 0 of the main window's status
// bar with its progress bar, the wait cursor and the modal results window.
class Win32UserInterface : public UserInterface {
 public:
  Win32UserInterface(HINSTANCE instance, const DesktopServices& services)
      : instance_(instance), services_(services) {}
  ~Win32UserInterface() override;
  Win32UserInterface(const Win32UserInterface&) = delete;
  Win32UserInterface& operator=(const Win32UserInterface&) = delete;

  // The main window, its status bar and the sheet whose current page owns a page's messages.
  void attach(HWND frame, HWND statusBar, HWND sheet);

  MessageAnswer showMessage(const MessageRequest& request) override;
  void setStatusText(const std::string& text) override;
  void repaintStatusBar() override;
  void createProgress(int lower, int upper, int step) override;
  void stepProgress() override;
  void removeProgress() override;
  void setWaitCursor(bool on) override;
  void showResults(ResultsWindow& window) override;
  std::optional<std::string> chooseSaveFile(const SaveFileRequest& request) override;

  const DesktopServices& services() const { return services_; }
  // The printer settings of the run, which every results window prints with.
  PrinterSettings& printerSettings() { return printerSettings_; }
  bool waiting() const { return waitCursor_; }
  // The window that a dialog opened now belongs to: the results window while it shows.
  HWND dialogOwner() const { return results_ != nullptr ? results_ : frame_; }

 private:
  HWND ownerOf(MessageOwner owner) const;

  HINSTANCE instance_;
  const DesktopServices& services_;
  HWND frame_ = nullptr;
  HWND statusBar_ = nullptr;
  HWND sheet_ = nullptr;
  HWND results_ = nullptr;
  HWND progress_ = nullptr;
  bool waitCursor_ = false;
  PrinterSettings printerSettings_;
};

}  // namespace torvane::win32
