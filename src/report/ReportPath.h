#pragma once

#include <string>

namespace torvane {

// The platform's path separator: "\" on Windows, "/" elsewhere.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Whether the character separates a path's parts: on Windows "/" does as well as "\".
inline constexpr bool isPathSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

inline constexpr const char* kDefaultReportFileName = "Torvane.Log";

// Where a report is kept: in its file, or only in memory, to be shown and then gone.
enum class ReportStorage { File, Memory };

// A report path that ends in the separator names "Torvane.Log" in that directory.
std::string completeReportPath(std::string path);

}  // namespace torvane
