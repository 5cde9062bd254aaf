#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "forms/SaveFailure.h"

namespace torvane {

// A file as Windows tells one from another, and what it held: its volume and index, its size
// and its last write.
struct WindowsFileIdentity {
  std::uint32_t volume = 0;
  std::uint64_t index = 0;
  std::uint64_t size = 0;
  std::uint64_t lastWrite = 0;

  bool operator==(const WindowsFileIdentity&) const = default;
};

// The identity of the file at the path, links followed; none when it cannot be opened.
std::optional<WindowsFileIdentity> identifyFile(const std::string& path);

// Copies the module file to the copy path, opening the module once and copying from that handle
// only while it is the file identified at the load, through a temporary file beside the copy that
// is renamed over an older one.
SaveFailure copyLoadedFile(const std::string& modulePath, const WindowsFileIdentity& loaded,
                           const std::string& copyPath);

}  // namespace torvane
