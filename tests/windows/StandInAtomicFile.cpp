// The module store's file replacement for the stand-in on Windows, where the store's own
// relies on POSIX calls: a temporary file beside the target, flushed, then moved over it.
#include <windows.h>

#include <io.h>
#include <cstdio>
#include <string>

#include "forms/store/file/AtomicFile.h"

namespace torvane::store {

namespace {

std::string directoryOf(const std::string& path) {
  const auto separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
}

bool writeFlushed(const char* file, std::string_view content) {
  std::FILE* out = std::fopen(file, "wb");
  if (out == nullptr) return false;
  bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size() &&
                 std::fflush(out) == 0 && _commit(_fileno(out)) == 0;
  return std::fclose(out) == 0 && written;
}

}  // namespace

SaveFailure replaceFile(FileOrigin& origin, std::string_view content, const std::function<void()>&,
                        DirectoryListings&) {
  const std::string& path = origin.resolvedPath;
  if (path.empty()) return SaveFailure::NotFromAFile;
  char temporary[MAX_PATH];
  if (GetTempFileNameA(directoryOf(path).c_str(), "tvn", 0, temporary) == 0) return SaveFailure::NotWritten;
  if (!writeFlushed(temporary, content) ||
      !MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temporary);
    return SaveFailure::NotWritten;
  }
  return SaveFailure::None;
}

// The stand-in's loads hold no descriptor, and the binding makes its backups itself.
SaveFailure copyLoadedFile(const FileOrigin&, const std::string&, DirectoryListings&) {
  return SaveFailure::NotHeld;
}

}  // namespace torvane::store
