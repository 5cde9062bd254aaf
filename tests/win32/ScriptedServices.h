#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "win32/DesktopServices.h"

namespace torvane::win32::testing {

// Services that answer every dialog from a script, so that nothing blocks, and record what the
// program asked for. A modal dialog runs modeless from its own template: the script looks at it
// and presses a button.
class ScriptedServices {
 public:
  struct Message {
    std::string caption;
    std::string text;
    UINT style;
  };
  using DialogHandler = std::function<void(HWND dialog)>;

  // Services bound to this script, which must outlive them.
  DesktopServices services();

  // The answers of the next message boxes, in order; an unscripted one is answered IDOK.
  std::deque<int> messageAnswers;
  // What the next modal dialog is shown to, in order, before it is ended with IDOK.
  std::deque<DialogHandler> dialogs;
  // The answers of the next open dialogs, in order; an unscripted one is cancelled.
  std::deque<std::vector<std::string>> files;
  std::map<int, bool> lockKeys;
  // Whether the print dialog picks a printer: one that draws into memory and records its jobs.
  bool printerPicked = true;

  struct PrintJob {
    std::string name;
    std::size_t pages = 0;
    bool ended = false;
    HGLOBAL settings = nullptr;  // the printer settings' DEVMODE that the dialog started from
  };
  std::vector<PrintJob> printJobs;
  std::size_t pageSetups = 0;

  std::vector<Message> messages;
  std::vector<int> dialogTemplates;  // the modal dialogs that were run

 private:
  INT_PTR runModal(HINSTANCE instance, int dialogTemplate, HWND owner, DLGPROC procedure, LPARAM parameter);
};

}  // namespace torvane::win32::testing
