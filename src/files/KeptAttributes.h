#pragma once

namespace torvane::files {

// Gives the new file what the old one had besides its bytes: its owner and group, as far as
// this user may set them, its permission bits, its access control list and its extended
// attributes. False when the list or an attribute could not be kept; a security label that
// the system's policy refuses is left to that policy.
bool keepAttributes(int oldFile, int newFile);

}  // namespace torvane::files
