#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/UserInterface.h"
#include "workspace/ModuleFilters.h"

namespace torvane::win32 {

// The full paths of the existing files the user picks, in the ANSI code page; none when the
// dialog was cancelled. A file whose name the code page cannot hold is refused with a message
// and left out.
std::vector<std::string> pickFiles(HWND owner, UserInterface& ui, const std::string& title,
                                   const char* filter, bool multiple);

// The file the user names to save to, asking before one is replaced; none when cancelled or refused.
std::optional<std::string> pickSaveFile(HWND owner, UserInterface& ui, const SaveFileRequest& request);

}  // namespace torvane::win32
