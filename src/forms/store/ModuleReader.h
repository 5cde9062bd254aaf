#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "forms/ObjectKind.h"
#include "forms/Status.h"
#include "forms/store/SoughtText.h"
#include "forms/store/file/DirectoryListings.h"
#include "forms/store/file/ModuleFile.h"
#include "forms/store/model/StoreModule.h"

namespace torvane::store {

struct ReadRequest {
  std::string path;
  ObjectKind moduleKind;        // FormModule or LibraryModule
  FileAccess access;            // a form to change is locked against other runs
  std::uintmax_t maximumBytes;  // a larger file counts as running out of memory
  std::string searchPath;       // where parent modules are looked for besides the module's directory
  DirectoryListings& listings;  // the directories' file names, kept across loads
  // The only text the module is read for, if any: a module that cannot hold it is read without
  // the objects below its module object.
  const SoughtText* sought = nullptr;
  // A module whose parent module file is not found loads all the same, noting the file.
  bool parentsOptional = false;
};

struct ReadResult {
  Status status;  // on failure, why: "no such file", the XML parser's description...
  std::unique_ptr<StoreModule> module;
};

// Reads a module file whole, touching nothing but the request's listings, which are safe from
// several threads; on failure nothing of it is kept.
ReadResult readModule(const ReadRequest& request);

}  // namespace torvane::store
