#pragma once

#include <memory>
#include <string>

namespace torvane {

// A library loaded into the process, whose exports are looked up by ordinal.
class DynamicLibrary {
 public:
  // Any export; the caller casts it to its own function type.
  using Export = void (*)();

  // The library at that full path, the libraries it needs found beside it first; null, with
  // the system's error code, when it cannot be loaded.
  static std::unique_ptr<DynamicLibrary> open(const std::string& path, unsigned long& systemError);

  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Null when the library exports nothing at that ordinal.
  Export exportAt(int ordinal) const;

 private:
  explicit DynamicLibrary(void* module) : module_(module) {}
  void* module_;
};

// Why a library could not be loaded, in a few words, from the system's error code.
std::string whyNotLoaded(unsigned long systemError);

}  // namespace torvane
