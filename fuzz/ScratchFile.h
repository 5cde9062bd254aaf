#pragma once

#include <string>
#include <string_view>

namespace torvane::fuzz {

// A file of this process in the temporary directory, rewritten for every input and removed at
// the end; the extension chooses how the module is loaded.
class ScratchFile {
 public:
  explicit ScratchFile(std::string_view extension);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& path() const { return path_; }
  void write(std::string_view content) const;
  std::string read() const;

 private:
  std::string path_;
};

}  // namespace torvane::fuzz
