#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "win32/MainFrame.h"
#include "win32/Resource.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  // The results window's rich-text box, loaded before any dialog can need it.
  if (LoadLibraryA("msftedit.dll") == nullptr) {
    MessageBoxA(nullptr, "Cannot Load the Rich Text Control msftedit.dll", "Error", MB_OK | MB_ICONSTOP);
    return 2;
  }
  torvane::win32::MainFrame frame(instance);
  if (!frame.create(show)) {
    MessageBoxA(nullptr, "Cannot Create the Main Window", "Error", MB_OK | MB_ICONSTOP);
    return 2;
  }
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME));
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorA(frame.window(), accelerators, &message) != 0) continue;
    if (frame.takesDialogMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
