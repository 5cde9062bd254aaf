#pragma once

#include <windows.h>

#include <functional>

namespace torvane {
class ResultsWindow;
}

namespace torvane::win32 {

class Win32UserInterface;

// The results window, modal over the owner: the report in a rich-text box whose limit is raised
// past the default 32K characters, resizable, "Save as HTML..." when the report offers a page.
// loaded runs once the report is in the box, before the window takes input.
void runResultsDialog(HINSTANCE instance, HWND owner, ResultsWindow& results, Win32UserInterface& ui,
                      const std::function<void()>& loaded);

}  // namespace torvane::win32
