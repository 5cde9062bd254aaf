#include "forms/windows/LibraryLocation.h"

#include <windows.h>

#include <string_view>
#include <vector>

namespace torvane {

namespace {

std::string programDirectory() {
  std::string file(MAX_PATH, '\0');
  while (true) {
    const DWORD length = GetModuleFileNameA(nullptr, file.data(), static_cast<DWORD>(file.size()));
    if (length == 0) return {};
    if (length < file.size()) {
      file.resize(length);
      break;
    }
    file.resize(file.size() * 2);
  }
  const auto separator = file.find_last_of("\\/");
  return separator == std::string::npos ? std::string() : file.substr(0, separator);
}

std::vector<std::string> pathDirectories() {
  const DWORD size = GetEnvironmentVariableA("PATH", nullptr, 0);
  if (size == 0) return {};
  std::string path(size, '\0');
  path.resize(GetEnvironmentVariableA("PATH", path.data(), size));
  std::vector<std::string> directories;
  std::string_view rest = path;
  while (!rest.empty()) {
    const auto end = rest.find(';');
    std::string_view directory = rest.substr(0, end);
    // A directory with a semicolon in its name is written in double quotes.
    if (directory.size() >= 2 && directory.front() == '"' && directory.back() == '"')
      directory = directory.substr(1, directory.size() - 2);
    if (!directory.empty()) directories.emplace_back(directory);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return directories;
}

bool holdsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::optional<std::string> locateLibrary(const std::string& fileName) {
  std::vector<std::string> directories = pathDirectories();
  directories.insert(directories.begin(), programDirectory());
  for (const auto& directory : directories) {
    if (directory.empty()) continue;
    const char last = directory.back();
    const std::string candidate = directory + (last == '\\' || last == '/' ? "" : "\\") + fileName;
    if (holdsFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace torvane
