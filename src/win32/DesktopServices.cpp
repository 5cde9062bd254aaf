/*
 * Fills a DesktopServices with the calls that reach the real system: thin lambdas over Windows
 * functions, and the file and printer dialogs' functions as they are.
 */
#include "win32/DesktopServices.h"

#include "win32/FileDialogs.h"
#include "win32/PrinterDialogs.h"

namespace torvane::win32 {

DesktopServices platformServices() {
  DesktopServices services;
  services.runModal = [](HINSTANCE instance, int dialogTemplate, HWND owner, DLGPROC procedure,
                         LPARAM parameter) {
    return DialogBoxParamA(instance, MAKEINTRESOURCEA(dialogTemplate), owner, procedure, parameter);
  };
  services.messageBox = [](HWND owner, const std::string& text, const std::string& caption, UINT style) {
    return MessageBoxA(owner, text.c_str(), caption.c_str(), style);
  };
  services.pickFiles = pickFiles;
  services.pickSaveFile = pickSaveFile;
  services.pickPrinter = pickPrinter;
  services.setUpPages = setUpPages;
  // The low bit of GetKeyState is the toggle state; the high bit tells whether the key is held
  // down.
  services.lockKeyOn = [](int key) { return (GetKeyState(key) & 1) != 0; };
  return services;
}

}  // namespace torvane::win32
