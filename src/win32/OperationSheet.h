#pragma once

#include <windows.h>

namespace torvane::win32 {

struct DesktopContext;

// The six operation pages in a property sheet that is a child window of the module-list view,
// placed over the view's placeholder frame, at least its size.
HWND createOperationSheet(HWND view, DesktopContext& context);

}  // namespace torvane::win32
