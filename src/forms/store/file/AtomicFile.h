#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/SaveFailure.h"
#include "forms/store/file/DirectoryListings.h"
#include "forms/store/file/ModuleFile.h"

namespace torvane::store {

// Replaces the file that a module was read from with the content, through a temporary file
// in the same directory that is flushed and renamed over it, with the old file's owner,
// permissions, access list and extended attributes; the file and its directory are on disk
// before it counts as done, and the origin then describes the new file. Refused, with the file
// left as it was and no temporary file remaining, when the path no longer holds exactly the
// file that was read (changed, replaced, removed or now a symbolic link), when the file has
// more than one link, which a rename would split, or when this user may not write it; the
// first checks are made before the temporary file is written, and again just before the rename,
// which beforeRename (when set) precedes. The listings find what earlier saves killed while
// writing left behind, and keep the directory's names across the save.
SaveFailure replaceFile(FileOrigin& origin, std::string_view content,
                        const std::function<void()>& beforeRename, DirectoryListings& listings);

// Copies the file of a held module, as it was loaded, to the path through a temporary file
// beside it that gets the module's owner, permissions, access list and extended attributes: a
// backup kept beside a module. The copy comes from the descriptor that read the module, and only
// while that file is unchanged. An older file there is replaced whole, but never through a link,
// never when it has other links and never when this user may not write it; what an earlier copy
// killed while writing left beside it is removed first, under the module's lock.
SaveFailure copyLoadedFile(const FileOrigin& origin, const std::string& copyPath,
                           DirectoryListings& listings);

}  // namespace torvane::store
