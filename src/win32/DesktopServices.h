#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/UserInterface.h"
#include "win32/Printer.h"

namespace torvane::win32 {

// What the windows ask of the system beyond their own controls: modal dialogs, message boxes,
// the file dialogs, the printer dialogs and the lock keys. Tests replace these to answer without blocking.
struct DesktopServices {
  // Runs a modal dialog from its template until it ends; its EndDialog result.
  std::function<INT_PTR(HINSTANCE, int dialogTemplate, HWND owner, DLGPROC, LPARAM)> runModal;
  // Shows a message box; the button pressed (IDOK, IDCANCEL).
  std::function<int(HWND owner, const std::string& text, const std::string& caption, UINT style)> messageBox;
  // The existing files the user picks, in the ANSI code page; none when cancelled.
  std::function<std::vector<std::string>(HWND owner, UserInterface&, const std::string& title,
                                         const char* filter, bool multiple)>
      pickFiles;
  // The file the user names to save to; none when cancelled or refused.
  std::function<std::optional<std::string>(HWND owner, UserInterface&, const SaveFileRequest&)> pickSaveFile;
  // The printer chosen in the print dialog, which starts from the run's settings and keeps the
  // choice in them; none when cancelled.
  std::function<std::unique_ptr<PrintTarget>(HWND owner, PrinterSettings&)> pickPrinter;
  // Page Setup over the run's settings.
  std::function<void(HWND owner, PrinterSettings&)> setUpPages;
  // Whether a lock key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) is on.
  std::function<bool(int key)> lockKeyOn;
};

// The services of the system itself.
DesktopServices platformServices();

}  // namespace torvane::win32
