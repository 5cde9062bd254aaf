#pragma once

#include <memory>
#include <string>

namespace torvane {

// A library loaded into the process, whose exports are looked up by ordinal.
class DynamicLibrary {
 public:
  // Any export; the caller casts it to its own function type.
  using Export = void (*)();

  // Null when the library cannot be loaded.
  static std::unique_ptr<DynamicLibrary> open(const std::string& file);

  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Null when the library exports nothing at that ordinal.
  Export exportAt(int ordinal) const;

 private:
  explicit DynamicLibrary(void* module) : module_(module) {}
  void* module_;
};

}  // namespace torvane
