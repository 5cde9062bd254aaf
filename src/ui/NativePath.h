#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torvane {

// Paths as the program's strings hold them: in the system's ANSI code page on Windows, as the
// command line, the current directory and every file the program opens have them there, where
// std::filesystem alone would read and write UTF-8. Elsewhere the bytes are kept as they are.
std::filesystem::path nativePath(std::string_view text);
std::string nativeText(const std::filesystem::path& path);

// The null device's name as the platform writes it.
#ifdef _WIN32
inline constexpr std::string_view kNullDeviceName = "NUL";
#else
inline constexpr std::string_view kNullDeviceName = "/dev/null";
#endif

// Whether the path names the null device: /dev/null, and on Windows NUL in any case as well.
bool namesNullDevice(std::string_view path);

}  // namespace torvane
