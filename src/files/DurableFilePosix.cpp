#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/DurableFile.h"
#include "files/KeptAttributes.h"
#include "files/StatIdentity.h"

namespace torvane::files {

namespace {

// A random name that another file took already is drawn again, this many times.
constexpr int kNameAttempts = 100;
// What a new file without a model is created with, before the umask, as any program's.
constexpr mode_t kNewFileMode = 0666;
// A file that takes a model's attributes is readable by none but this user until it has them.
constexpr mode_t kModelledFileMode = 0600;

std::error_code lastError() { return {errno, std::generic_category()}; }

WriteOutcome failed(WriteFailure failure, std::error_code error = {}) { return {failure, error, {}}; }

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A file that this user may not write must stay as it is, though a rename could replace it.
// A file without any write permission is read-only for root too, as a read-only file is on Windows.
bool mayReplace(const struct stat& status, const std::string& path) {
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// What the path's file, as its status gives it, is against the file that was read.
WriteFailure differenceFrom(const struct stat& status, const FileIdentity& identity) {
  if (S_ISLNK(status.st_mode)) return WriteFailure::NowALink;
  if (!S_ISREG(status.st_mode) || static_cast<std::uint64_t>(status.st_ino) != identity.inode ||
      static_cast<std::uint64_t>(status.st_dev) != identity.device)
    return WriteFailure::Replaced;
  if (identityOf(status) != identity) return WriteFailure::Changed;
  // A rename would leave the other names with the old file.
  if (status.st_nlink != 1) return WriteFailure::HardLinked;
  return WriteFailure::None;
}

// The path's file, opened without following a link or waiting on a pipe, when it is still the
// one that was read, has no other link and may be replaced; otherwise why not.
WriteFailure openTheFileRead(const std::string& path, const FileIdentity& expected, int& descriptor) {
  descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno == ELOOP ? WriteFailure::NowALink : WriteFailure::Replaced;
  struct stat status {};
  WriteFailure failure =
      ::fstat(descriptor, &status) != 0 ? WriteFailure::Replaced : differenceFrom(status, expected);
  if (failure == WriteFailure::None && !mayReplace(status, path)) failure = WriteFailure::ReadOnly;
  if (failure != WriteFailure::None) {
    ::close(descriptor);
    descriptor = -1;
  }
  return failure;
}

// The rule for an older file that is not the one read, checked before anything is written.
WriteFailure olderFileRule(const std::string& path, Overwrite overwrite) {
  if (overwrite != Overwrite::OnlyAPlainFile) return WriteFailure::None;
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return WriteFailure::None;
  return S_ISREG(status.st_mode) && status.st_nlink == 1 && mayReplace(status, path)
             ? WriteFailure::None
             : WriteFailure::OlderFileKept;
}

bool syncDirectory(const std::filesystem::path& directory) {
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

// A new file of a free temporary name in the directory; -1, with errno set, when none is made.
int createTemporary(const std::filesystem::path& directory, const TemporaryNames& names, mode_t mode,
                    std::string& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = (directory / randomTemporaryName(names)).string();
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// Writes the content into a new temporary file in the directory, with the model's attributes
// when there is one, flushed, and gives its name and identity; on failure nothing remains of it.
WriteOutcome writeTemporary(const std::filesystem::path& directory, const TemporaryNames& names, int model,
                            std::string_view content, std::string& temporary) {
  const int descriptor =
      createTemporary(directory, names, model >= 0 ? kModelledFileMode : kNewFileMode, temporary);
  if (descriptor < 0) return failed(WriteFailure::NotWritten, lastError());
  struct stat status {};
  WriteOutcome outcome;
  if (!writeAll(descriptor, content))
    outcome = failed(WriteFailure::NotWritten, lastError());
  else if (model >= 0 && !keepAttributes(model, descriptor))
    outcome = failed(WriteFailure::AttributesLost);
  else if (::fsync(descriptor) != 0 || ::fstat(descriptor, &status) != 0)
    outcome = failed(WriteFailure::NotWritten, lastError());
  if (::close(descriptor) != 0 && outcome.failure == WriteFailure::None)
    outcome = failed(WriteFailure::NotWritten, lastError());
  if (outcome.failure != WriteFailure::None) {
    ::unlink(temporary.c_str());
    return outcome;
  }
  outcome.written = identityOf(status);
  return outcome;
}

}  // namespace

WriteOutcome writeDurably(const std::string& path, const DurableWrite& write) {
  const std::filesystem::path target(path);
  if (target.filename().empty())
    return failed(WriteFailure::NotWritten, std::make_error_code(std::errc::is_a_directory));
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  int theFileRead = -1;
  if (write.overwrite == Overwrite::TheFileRead) {
    if (const WriteFailure failure = openTheFileRead(path, write.expected, theFileRead);
        failure != WriteFailure::None)
      return failed(failure);
  } else if (const WriteFailure failure = olderFileRule(path, write.overwrite);
             failure != WriteFailure::None) {
    return failed(failure);
  }
  const int model = write.model ? write.model->descriptor : theFileRead;
  std::string temporary;
  WriteOutcome outcome = writeTemporary(directory, temporaryNamesOf(target.filename().string()), model,
                                        write.content, temporary);
  if (theFileRead >= 0) ::close(theFileRead);
  if (outcome.failure != WriteFailure::None) return outcome;
  if (write.beforeRename) write.beforeRename();
  if (write.overwrite == Overwrite::TheFileRead) {
    // Once more just before the rename, which would replace whatever the path names by then.
    struct stat status {};
    const WriteFailure changed =
        ::lstat(path.c_str(), &status) != 0 ? WriteFailure::Replaced : differenceFrom(status, write.expected);
    if (changed != WriteFailure::None) {
      ::unlink(temporary.c_str());
      return failed(changed);
    }
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::error_code error = lastError();
    ::unlink(temporary.c_str());
    return failed(WriteFailure::NotWritten, error);
  }
  if (!syncDirectory(directory)) outcome.failure = WriteFailure::NotFlushed;
  return outcome;
}

}  // namespace torvane::files
