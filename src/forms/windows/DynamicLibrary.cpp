/*
 * Ties a Windows module handle to an object's lifetime: open creates the object after a successful
 * load, so the destructor has a handle to free.
 */
#include "forms/windows/DynamicLibrary.h"

#include <windows.h>

namespace torvane {

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& file) {
  HMODULE module = LoadLibraryA(file.c_str());
  if (module == nullptr) return nullptr;
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(module));
}

DynamicLibrary::~DynamicLibrary() { FreeLibrary(static_cast<HMODULE>(module_)); }

DynamicLibrary::Export DynamicLibrary::exportAt(int ordinal) const {
  // MAKEINTRESOURCEA passes the ordinal in the place of a name.
  return reinterpret_cast<Export>(GetProcAddress(static_cast<HMODULE>(module_), MAKEINTRESOURCEA(ordinal)));
}

}  // namespace torvane
