#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "files/FileIdentity.h"
#include "forms/Status.h"

namespace torvane::store {

// What a file was when a load read it, from the descriptor that read it: a save compares it
// with what the path holds then.
using files::FileIdentity;

// A module's advisory lock against other runs, held while it lives on the descriptor that read
// the module, which stays open with it.
class ModuleLock {
 public:
  explicit ModuleLock(int descriptor) : descriptor_(descriptor) {}
  // Closing the descriptor that took it releases the lock.
  ~ModuleLock();
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;

  // The file as the load opened it, whatever its path names since.
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

// Where a loaded module came from: the path the load was given, that path with its links
// resolved, what the file was at the load, and the module's lock when it was loaded to be
// changed. A load to change resolves the path under the lock, to see that it still names the
// file locked; a load that only reads leaves it to a save, the only use of it.
struct FileOrigin {
  std::string path;
  std::string resolvedPath;
  FileIdentity identity;
  std::shared_ptr<ModuleLock> lock;
};

// Resolves the origin's path, unless its load did; false when the path names no file now.
bool resolveOrigin(FileOrigin& origin);

// A load only reads the module, or may change and save it, which takes the module's lock.
enum class FileAccess { Read, Change };

// A module file open for one load.
class ModuleFile {
 public:
  ModuleFile() = default;
  ~ModuleFile();
  ModuleFile(const ModuleFile&) = delete;
  ModuleFile& operator=(const ModuleFile&) = delete;

  // Opens a plain file without waiting on a pipe; to change it, also takes the module's lock
  // without waiting and resolves its path. Fails with InUseByAnotherRun when another run
  // holds the lock, and otherwise with what the path names.
  Status open(const std::string& path, FileAccess access);

  std::uint64_t size() const { return origin_.identity.size; }
  // Reads from the start of the file; the number of bytes read, or nothing on a read error.
  std::optional<std::size_t> read(char* buffer, std::size_t capacity) const;
  // What a save needs to know of the file, with the lock, which keeps the descriptor open.
  FileOrigin takeOrigin();

 private:
  void close();

  int descriptor_ = -1;
  bool locked_ = false;
  FileOrigin origin_;
};

}  // namespace torvane::store
