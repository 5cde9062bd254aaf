/*
 * Reads a module file whole into memory and writes the copy beside it, through a temporary file
 * and a rename on Windows and through the store's file replacement elsewhere.
 */
#include "forms/ModuleBackup.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

#include "ui/NativePath.h"

#ifndef _WIN32
#include "forms/store/AtomicFile.h"
#endif

namespace torvane {

namespace {

#ifdef _WIN32
// The Forms library saves its own files; a backup is written beside the module and renamed over
// the older one, which Windows replaces in one step.
bool writeBackup(const std::string& backupPath, const std::string& content, const std::string& modulePath) {
  // For form.fmb this is form.fmb.bak.new, in the same directory as the backup, so the rename need
  // not cross volumes.
  const std::filesystem::path temporary = nativePath(backupPathOf(modulePath) + ".new");
  {
    // The inner block closes the stream before the rename, which Windows can refuse for an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(content.data(), static_cast<std::streamsize>(content.size())) || !out.flush()) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::permissions(temporary,
                               std::filesystem::status(nativePath(modulePath), error).permissions(), error);
  // The rename overwrites error, so its result alone decides whether the backup succeeded,
  // whatever happened to the permissions.
  std::filesystem::rename(temporary, nativePath(backupPath), error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}
#else
bool writeBackup(const std::string& backupPath, const std::string& content, const std::string& modulePath) {
  return store::replaceFileLike(backupPath, content, modulePath);
}
#endif

}  // namespace

std::string backupPathOf(const std::string& modulePath) { return modulePath + std::string(kBackupSuffix); }

bool backUpModule(const std::string& modulePath) {
  try {
    std::ifstream in(modulePath, std::ios::binary);
    if (!in) return false;
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return false;
    return writeBackup(backupPathOf(modulePath), content, modulePath);
  } catch (const std::bad_alloc&) {
    // A file too large to hold in memory is reported as a failed backup.
    return false;
  }
}

}  // namespace torvane
