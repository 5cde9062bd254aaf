#include "forms/windows/LoadedFileCopy.h"

#include <windows.h>

#include <algorithm>

#include "files/DurableFile.h"
#include "files/FileHandle.h"

namespace torvane {

namespace {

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

}  // namespace

std::optional<WindowsFileIdentity> identifyFile(const std::string& path) {
  const files::FileHandle file(openForReading(path));
  return file.open() ? identityOf(file.get()) : std::nullopt;
}

SaveFailure copyLoadedFile(const std::string& modulePath, const WindowsFileIdentity& loaded,
                           const std::string& copyPath) {
  const files::FileHandle file(openForReading(modulePath));
  const auto now = file.open() ? identityOf(file.get()) : std::nullopt;
  if (!now || now->volume != loaded.volume || now->index != loaded.index) return SaveFailure::Replaced;
  if (*now != loaded) return SaveFailure::Changed;
  std::string content(static_cast<std::size_t>(now->size), '\0');
  if (!readWhole(file.get(), content)) return SaveFailure::NotRead;
  // An older copy is replaced only when it is a plain file, and the copy keeps the module's
  // permissions.
  switch (files::writeDurably(
              copyPath, {content, files::Overwrite::OnlyAPlainFile, {}, files::ModelFile{modulePath}, {}})
              .failure) {
    case files::WriteFailure::None:
      return SaveFailure::None;
    case files::WriteFailure::OlderFileKept:
      return SaveFailure::OlderCopyKept;
    default:
      return SaveFailure::NotWritten;
  }
}

}  // namespace torvane
