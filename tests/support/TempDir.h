#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace torvane::testing {

// A fresh directory removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // path() / name, as a string.
  std::string file(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);
// A copy that its owner may write, whatever the source's permissions (the real exports are read-only).
void copyWritable(const std::filesystem::path& source, const std::filesystem::path& target);
// The names in the directory, sorted: to see that a write left no temporary file behind.
std::vector<std::string> namesIn(const std::filesystem::path& directory);

}  // namespace torvane::testing
