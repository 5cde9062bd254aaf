/*
 * Prepares and runs the reading of modules, either at once or ahead of need on another thread.
 * Both ways build their request in the same place, from the size limit, the search path, the
 * shared listings and the parent options. At most one read ahead is kept, and read takes it when
 * path and kind match, or else reads on the calling thread.
 */
#include "forms/store/LoadPipeline.h"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace torvane::store {

namespace {

constexpr const char* kSearchPathVariable = "FORMS60_PATH";

}  // namespace

LoadPipeline::LoadPipeline(std::uintmax_t maximumModuleBytes, std::optional<std::string> searchPath,
                           std::shared_ptr<DirectoryListings> listings)
    : maximumModuleBytes_(maximumModuleBytes),
      searchPath_(std::move(searchPath)),
      listings_(std::move(listings)) {}

ReadResult LoadPipeline::read(const std::string& path, ObjectKind kind, FileAccess access,
                              const SoughtText* sought) {
  // A result read ahead was requested without a sought text, so it is returned whatever sought
  // asks for.
  auto ahead = takeReadAhead(path, kind, access);
  return ahead ? std::move(*ahead) : readModule(request(path, kind, access, sought));
}

void LoadPipeline::readAhead(const std::string& path, ObjectKind kind) {
  // Dropping an earlier read waits for its thread to finish, because the future comes from
  // std::async.
  readAhead_.reset();
  try {
    readAhead_ = ReadAhead{path, kind,
                           std::async(std::launch::async, readModule, request(path, kind, FileAccess::Read))};
  } catch (const std::system_error&) {
    // No thread to spare: the module is read when it is loaded.
  }
}

std::shared_ptr<const SoughtText> LoadPipeline::sought(const std::string& upperText) {
  // A new text replaces only the pipeline's own reference; holders of the earlier one keep it
  // alive.
  if (!lastSought_ || lastSought_->text() != upperText)
    lastSought_ = std::make_shared<const SoughtText>(upperText);
  return lastSought_;
}

void LoadPipeline::setParentSearch(bool parentsOptional, const std::vector<std::string>& moreDirectories) {
  parentsOptional_ = parentsOptional;
  moreParentDirectories_.clear();
  for (const auto& directory : moreDirectories)
    moreParentDirectories_ += (moreParentDirectories_.empty() ? "" : ";") + directory;
}

std::string LoadPipeline::searchPath() const {
  std::string path;
  // A given path wins even when it is empty; the environment is consulted only when none was
  // given. With x as the base and a and b as further directories, the result is x;a;b.
  if (searchPath_) {
    path = *searchPath_;
  } else if (const char* variable = std::getenv(kSearchPathVariable)) {
    path = variable;
  }
  if (moreParentDirectories_.empty()) return path;
  return path.empty() ? moreParentDirectories_ : path + ";" + moreParentDirectories_;
}

ReadRequest LoadPipeline::request(const std::string& path, ObjectKind kind, FileAccess access,
                                  const SoughtText* sought) const {
  return {path, kind, access, maximumModuleBytes_, searchPath(), *listings_, sought, parentsOptional_};
}

std::optional<ReadResult> LoadPipeline::takeReadAhead(const std::string& path, ObjectKind kind,
                                                      FileAccess access) {
  if (!readAhead_ || readAhead_->path != path || readAhead_->kind != kind) return std::nullopt;
  // Moved out first, so that the slot is empty whichever way this returns. A request for another
  // module has already left above, and keeps the slot as it was.
  ReadAhead ahead = std::move(*readAhead_);
  readAhead_.reset();
  // A form to change is read again, under its lock.
  if (access != FileAccess::Read) return std::nullopt;
  // Waits if the read is still running, and rethrows whatever it threw.
  return ahead.result.get();
}

}  // namespace torvane::store
