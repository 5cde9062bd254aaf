#include "forms/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/store/KeptAttributes.h"
#include "forms/store/StatIdentity.h"

namespace torvane::store {

namespace {

// Of the form's name, so that a name of up to 255 bytes still leaves room for the rest of
// the temporary file's name.
constexpr std::size_t kNameBytesKept = 40;
constexpr std::string_view kRandomPart = ".XXXXXX";

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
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

// What the path's file, as its status gives it, is against the file that was read: why it may
// not be replaced, or None.
SaveFailure differenceFrom(const struct stat& status, const FileIdentity& identity) {
  if (S_ISLNK(status.st_mode)) return SaveFailure::NowALink;
  if (!S_ISREG(status.st_mode) || static_cast<std::uint64_t>(status.st_ino) != identity.inode ||
      static_cast<std::uint64_t>(status.st_dev) != identity.device)
    return SaveFailure::Replaced;
  if (identityOf(status) != identity) return SaveFailure::Changed;
  // A rename would leave the other names with the old file.
  if (status.st_nlink != 1) return SaveFailure::HardLinked;
  return SaveFailure::None;
}

// The path's file, without following a link, when it is still the one that was read, has no
// other link and may be replaced; otherwise why not.
SaveFailure openUnchanged(const FileOrigin& origin, int& descriptor) {
  descriptor = ::open(origin.resolvedPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno == ELOOP ? SaveFailure::NowALink : SaveFailure::Replaced;
  struct stat status {};
  SaveFailure failure =
      ::fstat(descriptor, &status) != 0 ? SaveFailure::Replaced : differenceFrom(status, origin.identity);
  if (failure == SaveFailure::None && !mayReplace(status, origin.resolvedPath))
    failure = SaveFailure::ReadOnly;
  if (failure != SaveFailure::None) {
    ::close(descriptor);
    descriptor = -1;
  }
  return failure;
}

// A hash of the whole name, so that two forms whose names begin alike have temporary files of
// their own. FNV-1a: the same in every build, for the leftovers of an earlier one.
std::uint32_t nameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char byte : name) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
  return hash;
}

// What every temporary file of the form's saves is called, before its random part: hidden,
// at most the first 40 bytes of the name, never cut inside a UTF-8 character, and the hash.
std::string temporaryStem(const std::string& name) {
  std::size_t kept = std::min(name.size(), kNameBytesKept);
  while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  char hash[9];
  std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(nameHash(name)));
  return "." + name.substr(0, kept) + "." + hash;
}

// Removes what a save of this file killed while writing left behind; called under the lock of
// the module whose file or backup it is, so that no other save of it is writing one now. The
// directory is listed once for all the saves of a run, not once for each.
void removeLeftovers(DirectoryListings& listings, const std::filesystem::path& directory,
                     const std::string& stem) {
  for (const auto& name : listings.takeHiddenNames(directory, stem + '.', stem.size() + kRandomPart.size()))
    ::unlink((directory / name).c_str());
}

bool syncDirectory(const std::filesystem::path& directory) {
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

// Writes the content into a new temporary file beside the target, with the model file's
// attributes, flushed, and gives its name; on failure nothing remains of it.
SaveFailure writeTemporary(const std::string& stem, const std::filesystem::path& directory, int oldFile,
                           std::string_view content, std::string& temporary, FileIdentity& written) {
  std::string pattern = (directory / (stem + std::string(kRandomPart))).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return SaveFailure::NotWritten;
  struct stat status {};
  SaveFailure failure = SaveFailure::None;
  if (!writeAll(descriptor, content))
    failure = SaveFailure::NotWritten;
  else if (!keepAttributes(oldFile, descriptor))
    failure = SaveFailure::AttributesLost;
  else if (::fsync(descriptor) != 0 || ::fstat(descriptor, &status) != 0)
    failure = SaveFailure::NotWritten;
  if (::close(descriptor) != 0 && failure == SaveFailure::None) failure = SaveFailure::NotWritten;
  if (failure != SaveFailure::None) {
    ::unlink(name.data());
    return failure;
  }
  written = identityOf(status);
  temporary = name.data();
  return SaveFailure::None;
}

}  // namespace

SaveFailure replaceFile(FileOrigin& origin, std::string_view content,
                        const std::function<void()>& beforeRename, DirectoryListings& listings) {
  if (origin.resolvedPath.empty()) return SaveFailure::NotFromAFile;
  int oldFile = -1;
  if (const SaveFailure failure = openUnchanged(origin, oldFile); failure != SaveFailure::None)
    return failure;
  const std::filesystem::path target(origin.resolvedPath);
  const std::filesystem::path directory = target.parent_path();
  const std::string stem = temporaryStem(target.filename().string());
  if (origin.lock) removeLeftovers(listings, directory, stem);
  // The rename leaves the directory's names as they were.
  const auto change = listings.beginOwnChange(directory);
  std::string temporary;
  FileIdentity written;
  const SaveFailure failure = writeTemporary(stem, directory, oldFile, content, temporary, written);
  ::close(oldFile);
  if (failure != SaveFailure::None) return failure;
  if (beforeRename) beforeRename();
  // Once more just before the rename, which would replace whatever the path names by then.
  struct stat status {};
  const SaveFailure changed =
      ::lstat(target.c_str(), &status) != 0 ? SaveFailure::Replaced : differenceFrom(status, origin.identity);
  if (changed != SaveFailure::None) {
    ::unlink(temporary.c_str());
    return changed;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return SaveFailure::NotWritten;
  }
  origin.identity = written;
  const bool synced = syncDirectory(directory);
  listings.endOwnChange(change);
  return synced ? SaveFailure::None : SaveFailure::NotFlushed;
}

SaveFailure copyLoadedFile(const FileOrigin& origin, const std::string& copyPath,
                           DirectoryListings& listings) {
  // Only a held module keeps the descriptor that read it; the path is never opened again, so
  // that a pipe or a link put there since the load is neither waited on nor followed.
  if (!origin.lock) return SaveFailure::NotHeld;
  const int loaded = origin.lock->descriptor();
  struct stat status {};
  if (::fstat(loaded, &status) != 0) return SaveFailure::NotRead;
  if (identityOf(status) != origin.identity) return SaveFailure::Changed;
  std::string content(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t length = 0;
  while (length < content.size()) {
    const ssize_t got =
        ::pread(loaded, content.data() + length, content.size() - length, static_cast<off_t>(length));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return SaveFailure::NotRead;
    length += static_cast<std::size_t>(got);
  }
  const std::filesystem::path target(copyPath);
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  const std::string stem = temporaryStem(target.filename().string());
  removeLeftovers(listings, directory, stem);
  // An older copy is replaced only as a save replaces a module: never through a link, never one
  // of several links, never one that this user may not write.
  if (::lstat(target.c_str(), &status) == 0 &&
      (!S_ISREG(status.st_mode) || status.st_nlink != 1 || !mayReplace(status, copyPath)))
    return SaveFailure::OlderCopyKept;
  // The rename adds the copy's name, if it is new.
  const auto change = listings.beginOwnChange(directory);
  FileIdentity written;
  std::string temporary;
  if (const SaveFailure failure = writeTemporary(stem, directory, loaded, content, temporary, written);
      failure != SaveFailure::None)
    return failure;
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return SaveFailure::NotWritten;
  }
  const bool synced = syncDirectory(directory);
  listings.endOwnChange(change, target.filename().string());
  return synced ? SaveFailure::None : SaveFailure::NotFlushed;
}

}  // namespace torvane::store
