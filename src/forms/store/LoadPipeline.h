#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/ObjectKind.h"
#include "forms/store/ModuleReader.h"
#include "forms/store/SoughtText.h"
#include "forms/store/file/DirectoryListings.h"
#include "forms/store/file/ModuleFile.h"

namespace torvane::store {

// How a module is read for a load: the request made of the store's options and the parent
// search, the module read ahead on a thread of its own, and the one text that loads are
// narrowed to.
class LoadPipeline {
 public:
  // The listings are shared with the workers, which look in the same directories. The search
  // path is FORMS60_PATH when none is given.
  LoadPipeline(std::uintmax_t maximumModuleBytes, std::optional<std::string> searchPath,
               std::shared_ptr<DirectoryListings> listings);
  LoadPipeline(const LoadPipeline&) = delete;
  LoadPipeline& operator=(const LoadPipeline&) = delete;

  // The module read ahead when it is the one asked for, or else read now.
  ReadResult read(const std::string& path, ObjectKind kind, FileAccess access, const SoughtText* sought);
  // Reads the module on a thread of its own, and keeps it until it is read, another module is
  // read ahead or the module is dropped.
  void readAhead(const std::string& path, ObjectKind kind);
  void dropReadAhead() { readAhead_.reset(); }

  // A run searches every module for one text: it is looked into once.
  std::shared_ptr<const SoughtText> sought(const std::string& upperText);

  // As the full comparison asks: a module whose parent module file is not found loads all the
  // same, and parent modules are looked for in more directories.
  void setParentSearch(bool parentsOptional, const std::vector<std::string>& moreDirectories);
  // Where parent modules are looked for besides the module's own directory.
  std::string searchPath() const;
  DirectoryListings& listings() const { return *listings_; }
  const std::shared_ptr<DirectoryListings>& sharedListings() const { return listings_; }

 private:
  ReadRequest request(const std::string& path, ObjectKind kind, FileAccess access,
                      const SoughtText* sought = nullptr) const;
  // What was read ahead, when it is the module asked for; it is then no longer kept.
  std::optional<ReadResult> takeReadAhead(const std::string& path, ObjectKind kind, FileAccess access);

  std::uintmax_t maximumModuleBytes_;
  std::optional<std::string> searchPath_;
  std::shared_ptr<DirectoryListings> listings_;
  bool parentsOptional_ = false;
  std::string moreParentDirectories_;  // joined as a search path is
  std::shared_ptr<const SoughtText> lastSought_;
  struct ReadAhead {
    std::string path;
    ObjectKind kind;
    std::future<ReadResult> result;
  };
  // Last, so that it is waited for first.
  std::optional<ReadAhead> readAhead_;
};

}  // namespace torvane::store
