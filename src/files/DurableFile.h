#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "files/FileIdentity.h"
#include "files/TemporaryNames.h"

namespace torvane::files {

// What an existing file at the target must be for a write to replace it.
enum class Overwrite {
  // Exactly the file that was read (the write's expected identity), with one link, that this
  // user may write; compared before the temporary file is written and again just before the
  // rename. The new file takes that file's attributes.
  TheFileRead,
  // A plain file with one link that this user may write, or none at all.
  OnlyAPlainFile,
  // Whatever the path names, as a rename replaces it.
  Anything,
};

// Why a write did not put its file in place; None when it did. On any failure the target is
// as it was and no temporary file remains.
enum class WriteFailure {
  None,
  Replaced,        // the path holds another file than the one read, or none
  NowALink,        // the path is a symbolic link now
  Changed,         // the file read was written since
  HardLinked,      // the file read has more than one link
  ReadOnly,        // this user may not write the file read
  OlderFileKept,   // the file there is a link, one of several links, or not this user's to write
  NotWritten,      // the new file could not be written whole (a full disk) or put in place
  AttributesLost,  // the access list or an extended attribute could not be kept
  NotFlushed,      // the directory could not be flushed to disk after the rename
};

// The file whose owner, permissions, access list and extended attributes a new file takes
// besides its bytes.
struct ModelFile {
#ifdef _WIN32
  // Its path; Windows keeps its permissions (the read-only bit).
  std::string path;
#else
  // A descriptor open on it.
  int descriptor = -1;
#endif
};

struct DurableWrite {
  std::string_view content;
  Overwrite overwrite = Overwrite::Anything;
  // The file read, for Overwrite::TheFileRead.
  FileIdentity expected;
  // Whose attributes the new file takes, besides those of the file read; none: a new file's own.
  std::optional<ModelFile> model;
  // Called just before the last comparison and the rename, when set.
  std::function<void()> beforeRename;
};

struct WriteOutcome {
  WriteFailure failure = WriteFailure::None;
  // The system's reason, where it gave one.
  std::error_code error;
  // The new file, once it is in place.
  FileIdentity written;
};

// Writes the content to the path whole or not at all: into a temporary file in the same
// directory, flushed to disk, renamed over the path, and the directory flushed; only then is
// it done.
WriteOutcome writeDurably(const std::string& path, const DurableWrite& write);

}  // namespace torvane::files
