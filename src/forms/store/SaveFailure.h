#pragma once

namespace torvane::store {

// Why a save did not replace the file; None when it did.
enum class SaveFailure {
  None,
  NotFromAFile,    // the module was not read from a file
  Replaced,        // the path holds another file now, or none
  NowALink,        // the path is a symbolic link now
  Changed,         // the file was written since the load
  HardLinked,      // the file has more than one link
  ReadOnly,        // this user may not write the file
  NotWritten,      // the new file could not be written whole (a full disk) or put in place
  AttributesLost,  // the access list or an extended attribute could not be kept
  NotFlushed,      // the directory could not be flushed to disk after the rename
};

// The failure in words for the user.
const char* saveFailureText(SaveFailure failure);

}  // namespace torvane::store
