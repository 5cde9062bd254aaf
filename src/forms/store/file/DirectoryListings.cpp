#include "forms/store/file/DirectoryListings.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

namespace torvane::store {

namespace {

// Nothing for a directory that cannot be reached.
std::optional<std::filesystem::file_time_type> modificationTime(const std::filesystem::path& directory) {
  std::error_code error;
  auto modified = std::filesystem::last_write_time(directory, error);
  if (error) return std::nullopt;
  return modified;
}

// Longer than the coarsest modification time that a file system keeps.
constexpr std::chrono::seconds kSettled{2};

// Calls visit with the name of each entry of the directory that is not a directory, a link
// followed; none when it cannot be read.
template <typename Visit>
void forEachFileName(const std::filesystem::path& directory, Visit visit) {
#ifdef _WIN32
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_directory(ignored)) visit(entry->path().filename().string());
  }
#else
  // Read as the system gives the names, rather than through a path made of each, which cost a
  // large directory's listing two thirds of its time.
  DIR* stream = opendir(directory.c_str());
  if (!stream) return;
  while (const dirent* entry = readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isDirectory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat status {};
      isDirectory = fstatat(dirfd(stream), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
    }
    if (!isDirectory) visit(std::string(name));
  }
  closedir(stream);
#endif
}

// Whether the directory holds an entry of exactly that name that a listing takes as a file. Only
// for a plain ASCII name and not on Windows: a file system that ignores case folds such a name
// as the listing does, but may fold other letters otherwise, and Windows also finds a file by
// its short name, which no listing holds.
bool isFileAsSpelled(const std::filesystem::path& directory, std::string_view name) {
#ifdef _WIN32
  (void)directory;
  (void)name;
  return false;
#else
  const bool plain =
      !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != '/' && c != '\0';
      });
  struct stat status {};
  return plain && stat((directory / name).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
#endif
}

}  // namespace

std::string lowerCasedName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

DirectoryListings::Listing DirectoryListings::list(const std::filesystem::path& directory,
                                                   std::filesystem::file_time_type modified) const {
  if (listedHook_) listedHook_(directory);
  Listing listing{modified, std::filesystem::file_time_type::clock::now(), {}, {}};
  forEachFileName(directory, [&](std::string name) {
    if (name.starts_with('.')) listing.hidden.insert(name);
    listing.names.try_emplace(lowerCasedName(name), std::move(name));
  });
  return listing;
}

DirectoryListings::Spelling DirectoryListings::spellingIn(const Listing& listing,
                                                          const std::string& lowerName) {
  const auto found = listing.names.find(lowerName);
  if (found == listing.names.end()) return std::nullopt;
  return found->second;
}

std::optional<DirectoryListings::Spelling> DirectoryListings::kept(const std::string& key,
                                                                   std::filesystem::file_time_type modified,
                                                                   const std::string& lowerName) const {
  auto it = listings_.find(key);
  if (it == listings_.end() || it->second.modified != modified) return std::nullopt;
  if (auto spelling = spellingIn(it->second, lowerName)) return spelling;
  if (it->second.listed - it->second.modified > kSettled) return Spelling{};
  return std::nullopt;
}

std::optional<std::string> DirectoryListings::fileNamed(const std::filesystem::path& directory,
                                                        const std::string& lowerName) {
  return lookUp(directory, lowerName, std::nullopt);
}

bool DirectoryListings::holds(const std::filesystem::path& directory, std::string_view name) {
  return lookUp(directory, lowerCasedName(name), name).has_value();
}

std::optional<std::string> DirectoryListings::lookUp(const std::filesystem::path& directory,
                                                     const std::string& lowerName,
                                                     std::optional<std::string_view> seenAsSpelled) {
  const auto modified = modificationTime(directory);
  if (!modified) return std::nullopt;
  const std::string key = directory.string();
  {
    std::lock_guard lock(mutex_);
    if (auto known = kept(key, *modified, lowerName)) return *known;
  }
  // One listing at a time, and none again for threads that waited on it: workers that start
  // together would each list the same large directory. Listed outside the look-up lock, so
  // that other threads' look-ups go on meanwhile.
  std::unique_lock listing(listingMutex_, std::try_to_lock);
  if (!listing.owns_lock()) {
    // A file that is there under the name as spelled is in the listing being made: no wait.
    if (seenAsSpelled && isFileAsSpelled(directory, *seenAsSpelled)) return std::string(*seenAsSpelled);
    listing.lock();
  }
  {
    std::lock_guard lock(mutex_);
    if (auto known = kept(key, *modified, lowerName)) return *known;
  }
  Listing fresh = list(directory, *modified);
  Spelling spelling = spellingIn(fresh, lowerName);
  std::lock_guard lock(mutex_);
  listings_.insert_or_assign(key, std::move(fresh));
  return spelling;
}

DirectoryListings::Listing& DirectoryListings::current(const std::filesystem::path& directory,
                                                       std::filesystem::file_time_type modified,
                                                       std::unique_lock<std::mutex>& lock) {
  const std::string key = directory.string();
  if (auto it = listings_.find(key); it != listings_.end() && it->second.modified == modified)
    return it->second;
  // As fileNamed: one listing at a time, outside the look-up lock.
  lock.unlock();
  std::lock_guard listing(listingMutex_);
  lock.lock();
  if (auto it = listings_.find(key); it != listings_.end() && it->second.modified == modified)
    return it->second;
  lock.unlock();
  Listing fresh = list(directory, modified);
  lock.lock();
  return listings_.insert_or_assign(key, std::move(fresh)).first->second;
}

std::vector<std::string> DirectoryListings::takeHiddenNames(const std::filesystem::path& directory,
                                                            std::string_view prefix, std::size_t length) {
  const auto modified = modificationTime(directory);
  if (!modified) return {};
  std::unique_lock lock(mutex_);
  Listing& listing = current(directory, *modified, lock);
  std::vector<std::string> taken;
  for (auto it = listing.hidden.lower_bound(std::string(prefix));
       it != listing.hidden.end() && it->starts_with(prefix);) {
    if (it->size() != length) {
      ++it;
      continue;
    }
    if (const auto named = listing.names.find(lowerCasedName(*it));
        named != listing.names.end() && named->second == *it)
      listing.names.erase(named);
    taken.push_back(*it);
    it = listing.hidden.erase(it);
  }
  return taken;
}

DirectoryListings::OwnChange DirectoryListings::beginOwnChange(const std::filesystem::path& directory) {
  OwnChange change{directory, {}};
  const auto modified = modificationTime(directory);
  if (!modified) return change;
  std::lock_guard lock(mutex_);
  for (const auto& [key, listing] : listings_) {
    std::error_code error;
    if (listing.modified == *modified &&
        (key == directory.string() || std::filesystem::equivalent(key, directory, error)))
      change.current.emplace_back(key, *modified);
  }
  return change;
}

void DirectoryListings::endOwnChange(const OwnChange& change, const std::optional<std::string>& madeName) {
  if (change.current.empty()) return;
  const auto modified = modificationTime(change.directory);
  if (!modified) return;
  std::lock_guard lock(mutex_);
  for (const auto& [key, before] : change.current) {
    const auto it = listings_.find(key);
    // Another change came first, and the listing was read again.
    if (it == listings_.end() || it->second.modified != before) continue;
    Listing& listing = it->second;
    // As settled after the change as it was before it.
    listing.listed = *modified + (listing.listed - before);
    listing.modified = *modified;
    if (madeName) {
      if (madeName->starts_with('.')) listing.hidden.insert(*madeName);
      listing.names.try_emplace(lowerCasedName(*madeName), *madeName);
    }
  }
}

}  // namespace torvane::store
