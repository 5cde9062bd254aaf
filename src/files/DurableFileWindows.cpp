#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "files/DurableFile.h"
#include "files/FileHandle.h"
#include "ui/NativePath.h"

namespace torvane::files {

namespace {

namespace fs = std::filesystem;

// A random name that another file took already is drawn again, this many times.
constexpr int kNameAttempts = 100;

std::error_code lastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

WriteOutcome failed(WriteFailure failure, std::error_code error = {}) { return {failure, error, {}}; }

bool writeAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, content.data(), wanted, &written, nullptr) || written == 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

// A new file of a free temporary name in the directory, never one that exists.
HANDLE createTemporary(const fs::path& directory, const TemporaryNames& names, fs::path& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = directory / nativePath(randomTemporaryName(names));
    const HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// Windows has no link count to keep or owner to give here: an older file that is not a plain
// file (a directory, a link) stays, as it would on POSIX.
WriteFailure olderFileRule(const fs::path& target, Overwrite overwrite) {
  if (overwrite != Overwrite::OnlyAPlainFile) return WriteFailure::None;
  std::error_code error;
  const auto status = fs::symlink_status(target, error);
  if (status.type() == fs::file_type::not_found) return WriteFailure::None;
  return !error && status.type() == fs::file_type::regular ? WriteFailure::None : WriteFailure::OlderFileKept;
}

}  // namespace

// Windows saves no module that was read here (the Forms library does): a write that must
// replace the file read is refused rather than made without its checks.
WriteOutcome writeDurably(const std::string& path, const DurableWrite& write) {
  if (write.overwrite == Overwrite::TheFileRead) return failed(WriteFailure::NotWritten);
  const fs::path target = nativePath(path);
  if (target.filename().empty())
    return failed(WriteFailure::NotWritten, std::make_error_code(std::errc::is_a_directory));
  if (const WriteFailure failure = olderFileRule(target, write.overwrite); failure != WriteFailure::None)
    return failed(failure);
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::path temporary;
  FileHandle file(createTemporary(directory, temporaryNamesOf(nativeText(target.filename())), temporary));
  if (!file.open()) return failed(WriteFailure::NotWritten, lastError());
  if (!writeAll(file.get(), write.content) || !FlushFileBuffers(file.get()) || !file.close()) {
    const std::error_code error = lastError();
    file.close();
    DeleteFileW(temporary.c_str());
    return failed(WriteFailure::NotWritten, error);
  }
  std::error_code ignored;
  if (write.model)
    fs::permissions(temporary, fs::status(nativePath(write.model->path), ignored).permissions(), ignored);
  if (write.beforeRename) write.beforeRename();
  // Replaces the older file in one step, and returns once the move is on disk.
  if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const std::error_code error = lastError();
    DeleteFileW(temporary.c_str());
    return failed(WriteFailure::NotWritten, error);
  }
  return {};
}

}  // namespace torvane::files
