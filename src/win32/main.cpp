/*
 * Starts the program, builds the objects that live as long as it does, and pumps messages until it
 * quits. The common controls, the rich-text library and the Forms API come first, and a failure in
 * the last two, or in creating the main window, shows a box and returns 2. The remaining objects
 * are locals that refer to one another, so their order of declaration is also the reverse order of
 * their destruction.
 */
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <array>
#include <memory>
#include <string>

#include "forms/platform/PlatformFormsApi.h"
#include "report/ResultsWindow.h"
#include "win32/DesktopContext.h"
#include "win32/MainFrame.h"
#include "win32/Resource.h"
#include "win32/Win32UserInterface.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  using namespace torvane;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  // The results window's rich-text box, loaded before any dialog can need it.
  if (LoadLibraryA("msftedit.dll") == nullptr) {
    MessageBoxA(nullptr, "Cannot Load the Rich Text Control msftedit.dll", "Error", MB_OK | MB_ICONSTOP);
    return 2;
  }
  std::string failure;
  std::unique_ptr<FormsApi> api = createPlatformFormsApi(failure);
  if (api == nullptr) {
    MessageBoxA(nullptr, failure.c_str(), "Error", MB_OK | MB_ICONWARNING);
    return 2;
  }
  // Read at start-up, because a file dialog can later change the current directory.
  std::array<char, MAX_PATH> start{};
  GetCurrentDirectoryA(static_cast<DWORD>(start.size()), start.data());
  Document document(start.data());
  ModuleList modules;
  const win32::DesktopServices services = win32::platformServices();
  win32::Win32UserInterface ui(instance, services);
  ResultsWindow results(ui);
  win32::DesktopContext context{instance, services, *api, ui, results, document, modules};

  win32::MainFrame frame(context, ui);
  if (!frame.create(show)) {
    MessageBoxA(nullptr, "Cannot Create the Main Window", "Error", MB_OK | MB_ICONSTOP);
    return 2;
  }
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME));
  MSG message;
  // Zero means WM_QUIT and -1 an error; both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Shortcuts are tried first, then dialog keys such as Tab; a message that either one takes
    // must not be dispatched again.
    if (TranslateAcceleratorA(frame.window(), accelerators, &message) != 0) continue;
    if (frame.takesDialogMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The exit code passed to PostQuitMessage.
  return static_cast<int>(message.wParam);
}
