#pragma once

#include <string>

#include "forms/ObjectKind.h"
#include "forms/Status.h"

namespace torvane {

// Why a save or a backup did not replace the file; None when it did.
enum class SaveFailure {
  None,
  NotFromAFile,    // the module was not read from a file
  NotHeld,         // the module was not loaded to be changed, so its file is not held open
  Replaced,        // the path holds another file now, or none
  NowALink,        // the path is a symbolic link now
  Changed,         // the file was written since the load
  HardLinked,      // the file has more than one link
  ReadOnly,        // this user may not write the file
  NotWritten,      // the new file could not be written whole (a full disk) or put in place
  NotRead,         // the loaded file could not be read again for its backup
  AttributesLost,  // the access list or an extended attribute could not be kept
  NotFlushed,      // the directory could not be flushed to disk after the rename
  OlderCopyKept,   // the older backup is a link, one of several links, or not this user's to write
};

// The failure in words for the user, naming the module by its kind (FormModule or LibraryModule).
std::string saveFailureText(SaveFailure failure, ObjectKind moduleKind);

// The status of a save or a backup that ended so: ok for None, else failed with its text.
Status saveStatus(SaveFailure failure, ObjectKind moduleKind);

}  // namespace torvane
