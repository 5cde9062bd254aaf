#pragma once

#include <windows.h>

namespace torvane::win32 {

struct DesktopContext;

// The dialog procedure of the sheet's pages: each page, made from its template, keeps its
// fields and calls the same commands as the Qt program's pages. The page's PROPSHEETPAGE
// carries the context in its lParam.
INT_PTR CALLBACK pageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace torvane::win32
