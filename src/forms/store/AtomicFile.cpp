#include "forms/store/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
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

// The path's file, without following a link, when it is still the one that was read, has no
// other link and may be replaced; -1 otherwise.
int openUnchanged(const FileOrigin& origin) {
  const int descriptor = ::open(origin.resolvedPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat status {};
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && identityOf(status) == origin.identity &&
      status.st_nlink == 1 && mayReplace(status, origin.resolvedPath))
    return descriptor;
  ::close(descriptor);
  return -1;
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

// Removes what a save of this form killed while writing left behind; called under the form's
// lock, so that no other save of it is writing one now.
void removeLeftovers(const std::filesystem::path& directory, const std::string& stem) {
  DIR* listing = ::opendir(directory.c_str());
  if (listing == nullptr) return;
  const std::size_t length = stem.size() + kRandomPart.size();
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.size() == length && name.compare(0, stem.size(), stem) == 0 && name[stem.size()] == '.')
      ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

bool syncDirectory(const std::filesystem::path& directory) {
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

// Writes the content into a new temporary file beside the form, with the old file's
// attributes, flushed; its name, or empty when that failed and nothing remains of it.
std::string writeTemporary(const std::string& stem, const std::filesystem::path& directory, int oldFile,
                           std::string_view content, FileIdentity& written) {
  std::string pattern = (directory / (stem + std::string(kRandomPart))).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return {};
  struct stat status {};
  const bool flushed = writeAll(descriptor, content) && keepAttributes(oldFile, descriptor) &&
                       ::fsync(descriptor) == 0 && ::fstat(descriptor, &status) == 0;
  if (::close(descriptor) != 0 || !flushed) {
    ::unlink(name.data());
    return {};
  }
  written = identityOf(status);
  return name.data();
}

}  // namespace

bool replaceFile(FileOrigin& origin, std::string_view content) {
  if (origin.resolvedPath.empty()) return false;
  const int oldFile = openUnchanged(origin);
  if (oldFile < 0) return false;
  const std::filesystem::path target(origin.resolvedPath);
  const std::filesystem::path directory = target.parent_path();
  const std::string stem = temporaryStem(target.filename().string());
  if (origin.lock) removeLeftovers(directory, stem);
  FileIdentity written;
  const std::string temporary = writeTemporary(stem, directory, oldFile, content, written);
  ::close(oldFile);
  if (temporary.empty()) return false;
  // Once more just before the rename, which would replace whatever the path names by then.
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      identityOf(status) != origin.identity || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  origin.identity = written;
  return syncDirectory(directory);
}

}  // namespace torvane::store
