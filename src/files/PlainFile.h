#pragma once

#include <cstdio>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace torvane::files {

// A plain file is opened to be read, or to be written in place: created when it does not exist
// yet, with the mode before the umask, and truncated only once it is known to be a plain file.
enum class OpenFor { Reading, WritingInPlace };

// Whether a symbolic link at the path's last component is followed or refused.
enum class LastLink { Followed, Refused };

#ifndef _WIN32
// The descriptor of a regular file, opened without waiting for a pipe's other end, and its
// status; -1 for anything else (a named pipe, a device, a directory), which is never waited on.
// The descriptor is still in non-blocking mode, which the reads of a regular file ignore but
// on the file systems that makeBlocking is for.
int openPlainFile(const std::string& path, OpenFor use, LastLink link, struct stat& status,
                  unsigned newFileMode = 0666);
// Puts a descriptor in blocking mode again.
bool makeBlocking(int descriptor);
#endif

// A stream on a plain file, never through a link at the path's last component and never
// waiting on a pipe, in blocking mode; null when refused. On Windows, which has no such flags,
// a path that exists must be a plain file and not a link.
std::FILE* openPlainStream(const std::string& path, OpenFor use, unsigned newFileMode = 0666);

}  // namespace torvane::files
