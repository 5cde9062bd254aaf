#pragma once

#include <windows.h>

#include <functional>

#include "ui/UserInterface.h"
#include "win32/DesktopServices.h"
#include "win32/Printer.h"

namespace torvane {
class ResultsWindow;
}

namespace torvane::win32 {

// What the results window needs of the user interface that shows it.
struct ResultsDialogHost {
  UserInterface& ui;
  const DesktopServices& services;
  PrinterSettings& printerSettings;  // the run's, which every results window prints with
  HWND& shownWindow;                 // the results window while it shows, which owns the dialogs opened then
};

// The results window, modal over the owner: the report in a rich-text box whose limit is raised
// past the default 32K characters, resizable, "Save as HTML..." when the report offers a page.
// loaded runs once the report is in the box, before the window takes input.
void runResultsDialog(HINSTANCE instance, HWND owner, ResultsWindow& results, const ResultsDialogHost& host,
                      const std::function<void()>& loaded);

}  // namespace torvane::win32
