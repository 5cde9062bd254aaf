#pragma once

#include <windows.h>

namespace torvane::win32 {

// The six operation pages in a property sheet that is a child window of the module-list view,
// placed over the view's placeholder frame.
HWND createOperationSheet(HWND view, HINSTANCE instance);

}  // namespace torvane::win32
