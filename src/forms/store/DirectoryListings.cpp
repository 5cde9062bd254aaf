#include "forms/store/DirectoryListings.h"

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

}  // namespace

std::string lowerCasedName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

DirectoryListings::Listing DirectoryListings::list(const std::filesystem::path& directory,
                                                   std::filesystem::file_time_type modified) {
  Listing listing{modified, std::filesystem::file_time_type::clock::now(), {}};
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_directory(ignored)) {
      std::string name = entry->path().filename().string();
      listing.names.try_emplace(lowerCasedName(name), std::move(name));
    }
  }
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
  std::lock_guard listing(listingMutex_);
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

}  // namespace torvane::store
