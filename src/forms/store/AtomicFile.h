#pragma once

#include <string>
#include <string_view>

#include "forms/store/ModuleFile.h"
#include "forms/store/SaveFailure.h"

namespace torvane::store {

// Replaces the file that a module was read from with the content, through a temporary file
// in the same directory that is flushed and renamed over it, with the old file's owner,
// permissions, access list and extended attributes; the file and its directory are on disk
// before it counts as done, and the origin then describes the new file. Refused, with the file
// left as it was and no temporary file remaining, when the path no longer holds exactly the
// file that was read (changed, replaced, removed or now a symbolic link), when the file has
// more than one link, which a rename would split, or when this user may not write it.
SaveFailure replaceFile(FileOrigin& origin, std::string_view content);

// Writes the content to the path through a temporary file beside it that gets the model file's
// owner, permissions, access list and extended attributes, as a save gives a form its old
// file's: a copy kept beside a module. An older file there is replaced whole, but never
// through a link, never when it has other links and never when this user may not write it.
bool replaceFileLike(const std::string& path, std::string_view content, const std::string& modelPath);

}  // namespace torvane::store
