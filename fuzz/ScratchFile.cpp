/*
 * Hands fuzz targets a path whose content they can replace for each input. The constructor only
 * composes the name; the first write creates the file.
 */
#include "ScratchFile.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace torvane::fuzz {

namespace {

// Separates the files of one process, as the process id separates parallel fuzzers.
std::atomic<int> scratchCount{0};

}  // namespace

ScratchFile::ScratchFile(std::string_view extension) {
  const std::string name = "torvane-fuzz-" + std::to_string(::getpid()) + "-" +
                           std::to_string(scratchCount++) + std::string(extension);
  path_ = (std::filesystem::temp_directory_path() / name).string();
}

ScratchFile::~ScratchFile() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void ScratchFile::write(std::string_view content) const {
  // Truncation drops the tail of a longer earlier input, and binary mode keeps the bytes
  // unchanged.
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string ScratchFile::read() const {
  std::ifstream in(path_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace torvane::fuzz
