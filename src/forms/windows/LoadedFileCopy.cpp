#include "forms/windows/LoadedFileCopy.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ui/NativePath.h"

namespace torvane {

namespace {

constexpr const char* kTemporarySuffix = ".new";

// Closes the handle when it goes.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (open()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// A shared read that lets the Forms library and other programs go on with the file.
HANDLE openForReading(const std::string& path) {
  return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::optional<WindowsFileIdentity> identityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information))
    return std::nullopt;
  const auto join = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
  return WindowsFileIdentity{
      information.dwVolumeSerialNumber, join(information.nFileIndexHigh, information.nFileIndexLow),
      join(information.nFileSizeHigh, information.nFileSizeLow),
      join(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime)};
}

bool readWhole(HANDLE file, std::string& content) {
  std::size_t length = 0;
  while (length < content.size()) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size() - length, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(file, content.data() + length, wanted, &got, nullptr) || got == 0) return false;
    length += got;
  }
  return true;
}

// The backup beside the module, renamed over the older one, which Windows replaces in one step.
bool writeCopy(const std::string& copyPath, const std::string& content, const std::string& modulePath) {
  const std::filesystem::path temporary = nativePath(copyPath + kTemporarySuffix);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(content.data(), static_cast<std::streamsize>(content.size())) || !out.flush()) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::permissions(temporary,
                               std::filesystem::status(nativePath(modulePath), error).permissions(), error);
  std::filesystem::rename(temporary, nativePath(copyPath), error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace

std::optional<WindowsFileIdentity> identifyFile(const std::string& path) {
  const FileHandle file(openForReading(path));
  return file.open() ? identityOf(file.get()) : std::nullopt;
}

SaveFailure copyLoadedFile(const std::string& modulePath, const WindowsFileIdentity& loaded,
                           const std::string& copyPath) {
  const FileHandle file(openForReading(modulePath));
  const auto now = file.open() ? identityOf(file.get()) : std::nullopt;
  if (!now || now->volume != loaded.volume || now->index != loaded.index) return SaveFailure::Replaced;
  if (*now != loaded) return SaveFailure::Changed;
  std::string content(static_cast<std::size_t>(now->size), '\0');
  if (!readWhole(file.get(), content)) return SaveFailure::NotRead;
  return writeCopy(copyPath, content, modulePath) ? SaveFailure::None : SaveFailure::NotWritten;
}

}  // namespace torvane
