// Checks the resources of torvane-cli.exe as Windows reads them: a manifest that asks to run
// as the invoker, and version information with the expected product version.
#include <windows.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

int faults = 0;

void expect(bool holds, const std::string& what) {
  if (holds) return;
  std::cerr << "resource_check: " << what << "\n";
  ++faults;
}

std::string manifestOf(const std::string& program) {
  // Loading the program as a data file maps it without running its code or loading its imports,
  // which is enough for reading resources.
  HMODULE image = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (image == nullptr) return {};
  std::string manifest;
  // The resource bytes lie inside the mapped image, so they are copied into the string before
  // FreeLibrary ends the mapping.
  if (HRSRC found = FindResourceA(image, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(image, found)));
    if (bytes != nullptr) manifest.assign(bytes, SizeofResource(image, found));
  }
  FreeLibrary(image);
  return manifest;
}

std::string productVersionOf(const std::string& program) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(program.c_str(), &ignored);
  // A size of zero means that no version information could be found, and the empty string returned
  // then fails the comparison in main.
  if (size == 0) return {};
  std::vector<char> information(size);
  if (!GetFileVersionInfoA(program.c_str(), 0, size, information.data())) return {};
  char* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(information.data(), "\\StringFileInfo\\040904B0\\ProductVersion",
                      reinterpret_cast<void**>(&value), &length) ||
      length == 0)
    return {};
  // For a string value the length counts the terminating null, which is dropped here: "1.2" comes
  // with length 4 and gives 3 characters. Length 0 has already returned, so the subtraction cannot
  // wrap.
  return std::string(value, length - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: resource_check PROGRAM.exe VERSION\n";
    return 2;
  }
  const std::string manifest = manifestOf(argv[1]);
  // An image that could not be loaded gives an empty manifest, so it fails here as well.
  expect(manifest.find("level=\"asInvoker\"") != std::string::npos, "no manifest asking for asInvoker");
  const std::string version = productVersionOf(argv[1]);
  expect(version == argv[2], "product version '" + version + "', expected '" + argv[2] + "'");
  if (faults == 0)
    std::cout << "resource_check: the manifest asks for asInvoker, version " << version << "\n";
  return faults == 0 ? 0 : 1;
}
