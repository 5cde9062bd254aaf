/*
 * Runs the About box as a modal dialog: showAboutBox blocks until aboutProcedure ends it, and the
 * version line is completed once, while the dialog is being initialised.
 */
#include "win32/AboutBox.h"

#include <array>
#include <string>

#include "win32/Resource.h"

namespace torvane::win32 {

namespace {

INT_PTR CALLBACK aboutProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      SendDlgItemMessageA(dialog, IDC_ABOUT_ICON, STM_SETICON,
                          reinterpret_cast<WPARAM>(LoadIconA(
                              reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)),
                              MAKEINTRESOURCEA(IDR_MAINFRAME))),
                          0);
      // The build's suffix follows whatever the line holds.
      std::array<char, 256> line{};
      // The template's own text is read back and extended, so "Version 2" would show as "Version 2
      // (Forms 6.0 Build)". A text over 255 characters is cut to fit the buffer.
      GetDlgItemTextA(dialog, IDC_VERSION_LINE, line.data(), static_cast<int>(line.size()));
      SetDlgItemTextA(dialog, IDC_VERSION_LINE, (std::string(line.data()) + " (Forms 6.0 Build)").c_str());
      return TRUE;
    }
    case WM_COMMAND:
      // Esc and the close box arrive as IDCANCEL, so without it they would do nothing.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace

void showAboutBox(HWND owner, HINSTANCE instance) {
  DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_ABOUTBOX), owner, aboutProcedure, 0);
}

}  // namespace torvane::win32
