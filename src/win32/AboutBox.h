#pragma once

#include <windows.h>

namespace torvane::win32 {

// The modal About box: the version line with the build's suffix.
void showAboutBox(HWND owner, HINSTANCE instance);

}  // namespace torvane::win32
