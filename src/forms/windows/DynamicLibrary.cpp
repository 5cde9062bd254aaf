#include "forms/windows/DynamicLibrary.h"

#include <windows.h>

namespace torvane {

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& path, unsigned long& systemError) {
  // A missing dependency is reported here, not in a box of the system's that waits for a click.
  DWORD previousMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  systemError = module == nullptr ? GetLastError() : 0;
  SetThreadErrorMode(previousMode, nullptr);
  if (module == nullptr) return nullptr;
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(module));
}

DynamicLibrary::~DynamicLibrary() { FreeLibrary(static_cast<HMODULE>(module_)); }

DynamicLibrary::Export DynamicLibrary::exportAt(int ordinal) const {
  // MAKEINTRESOURCEA passes the ordinal in the place of a name.
  return reinterpret_cast<Export>(GetProcAddress(static_cast<HMODULE>(module_), MAKEINTRESOURCEA(ordinal)));
}

std::string whyNotLoaded(unsigned long systemError) {
  switch (systemError) {
    case ERROR_MOD_NOT_FOUND:
      return "a library that it needs is missing";
    case ERROR_BAD_EXE_FORMAT:
      return "it is not a 32-bit Windows library";
    default:
      break;
  }
  char* buffer = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      systemError, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string text = length == 0 ? std::string() : std::string(buffer, length);
  LocalFree(buffer);
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
    text.pop_back();
  return text.empty() ? "unknown error" : text;
}

}  // namespace torvane
