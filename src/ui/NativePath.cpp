/*
 * Converts between the program's byte strings and filesystem paths, and recognises the null
 * device. Windows goes through the ANSI code page; other platforms pass the bytes through.
 */
#include "ui/NativePath.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace torvane {

#ifdef _WIN32

std::filesystem::path nativePath(std::string_view text) {
  // The conversion call treats a length of 0 as an error, so empty text returns first.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // The first call only measures. With an explicit length no terminator is counted, so the string
  // gets exactly the converted characters.
  const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring converted(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, converted.data(), wide);
  return std::filesystem::path(std::move(converted));
}

std::string nativeText(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string converted(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, converted.data(), bytes, nullptr, nullptr);
  return converted;
}

bool namesNullDevice(std::string_view path) {
  if (path == "/dev/null") return true;
  // Lengths must match first: "nul" is the device, while "NUL.txt" has seven characters against
  // three and is not.
  return path.size() == kNullDeviceName.size() &&
         CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, path.data(), static_cast<int>(path.size()),
                        kNullDeviceName.data(), static_cast<int>(kNullDeviceName.size())) == CSTR_EQUAL;
}

#else

bool namesNullDevice(std::string_view path) { return path == kNullDeviceName; }

std::filesystem::path nativePath(std::string_view text) { return std::filesystem::path(text); }

std::string nativeText(const std::filesystem::path& path) { return path.string(); }

#endif

}  // namespace torvane
