#include "files/KeptAttributes.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::files {

namespace {

// The access control list travels through the list calls, not as a plain attribute.
constexpr std::string_view kAccessListAttribute = "system.posix_acl_access";
constexpr std::string_view kSecurityPrefix = "security.";

void keepOwner(const struct stat& old, int newFile) {
  // Another user's form keeps at least its group where this user belongs to it.
  if (::fchown(newFile, old.st_uid, old.st_gid) != 0) ::fchown(newFile, static_cast<uid_t>(-1), old.st_gid);
}

bool keepAccessList(int oldFile, int newFile) {
  acl_t list = ::acl_get_fd(oldFile);
  // A file system without lists: the permission bits are all there is.
  if (list == nullptr) return errno == ENOTSUP;
  // Set even when it only repeats the permission bits: the new file took the directory's
  // default list when it was created, and that one must not stay.
  const bool kept = ::acl_set_fd(newFile, list) == 0;
  ::acl_free(list);
  return kept;
}

// The names of the file's extended attributes, each ended by a zero byte.
std::vector<char> attributeNames(int file) {
  for (;;) {
    const ssize_t size = ::flistxattr(file, nullptr, 0);
    if (size <= 0) return {};
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(file, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return names;
    }
    if (errno != ERANGE) return {};
  }
}

bool keepAttribute(int oldFile, int newFile, const std::string& name) {
  for (;;) {
    const ssize_t size = ::fgetxattr(oldFile, name.c_str(), nullptr, 0);
    if (size < 0) return errno == ENODATA;
    std::vector<char> value(static_cast<std::size_t>(size));
    const ssize_t got = ::fgetxattr(oldFile, name.c_str(), value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return false;
    if (::fsetxattr(newFile, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) == 0) return true;
    return name.compare(0, kSecurityPrefix.size(), kSecurityPrefix) == 0;
  }
}

bool keepExtendedAttributes(int oldFile, int newFile) {
  const std::vector<char> names = attributeNames(oldFile);
  for (std::size_t at = 0; at < names.size();) {
    const std::string name(names.data() + at);
    at += name.size() + 1;
    if (name != kAccessListAttribute && !keepAttribute(oldFile, newFile, name)) return false;
  }
  return true;
}

}  // namespace

bool keepAttributes(int oldFile, int newFile) {
  struct stat old {};
  if (::fstat(oldFile, &old) != 0) return false;
  keepOwner(old, newFile);
  // The bits after the owner, whose change clears the set-user and set-group bits, and after
  // the list, whose setting may clear the set-group bit too.
  return keepAccessList(oldFile, newFile) && ::fchmod(newFile, old.st_mode & 07777) == 0 &&
         keepExtendedAttributes(oldFile, newFile);
}

}  // namespace torvane::files
