#include "win32/FileDialogs.h"

#include <commdlg.h>

#include <algorithm>

#include "ui/Messages.h"

namespace torvane::win32 {

namespace {

// The dialogs are the wide ones, so that a name the ANSI code page cannot hold is seen as
// such rather than handed back with question marks.
std::wstring wide(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
  return result;
}

// The path in the ANSI code page; none when one of its characters has no place there.
std::optional<std::string> ansi(const std::wstring& text, std::string& shown) {
  BOOL substituted = FALSE;
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0, nullptr, &substituted);
  shown.assign(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), shown.data(),
                      length, nullptr, &substituted);
  if (substituted != FALSE) return std::nullopt;
  return shown;
}

std::optional<std::string> fitting(UserInterface& ui, const std::wstring& path) {
  std::string shown;
  std::optional<std::string> result = ansi(path, shown);
  if (!result)
    ui.showMessage(errorMessage("Cannot Use '" + shown + "': Its Name Does Not Fit the System's Code Page"));
  return result;
}

// "a|b|c|d||" as the dialog's list of pairs, each ended by a null.
std::wstring filterList(const char* filter) {
  std::wstring list = wide(filter);
  std::replace(list.begin(), list.end(), L'|', L'\0');
  return list;
}

constexpr DWORD kBufferLength = 32 * 1024;

// The dialog's fields that opening and saving share; the texts must outlive the dialog.
OPENFILENAMEW dialogOf(HWND owner, const std::wstring& filters, std::wstring& buffer,
                       const std::wstring& caption, const wchar_t* extension, DWORD flags) {
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = kBufferLength;
  dialog.lpstrTitle = caption.c_str();
  dialog.lpstrDefExt = extension;
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | flags;
  return dialog;
}

}  // namespace

std::vector<std::string> pickFiles(HWND owner, UserInterface& ui, const std::string& title,
                                   const char* filter, bool multiple) {
  std::wstring buffer(kBufferLength, L'\0');
  const std::wstring filters = filterList(filter);
  const std::wstring caption = wide(title);
  OPENFILENAMEW dialog = dialogOf(owner, filters, buffer, caption, L"fmb",
                                  OFN_FILEMUSTEXIST | (multiple ? OFN_ALLOWMULTISELECT : 0));
  if (GetOpenFileNameW(&dialog) == FALSE) return {};
  // One file: its full path. Several: the directory, then each name, each ended by a null.
  std::vector<std::wstring> parts;
  for (const wchar_t* part = buffer.c_str(); *part != L'\0'; part += wcslen(part) + 1)
    parts.emplace_back(part);
  std::vector<std::wstring> paths;
  if (parts.size() == 1) {
    paths = parts;
  } else {
    std::wstring directory = parts.front();
    if (directory.back() != L'\\') directory += L'\\';
    for (std::size_t i = 1; i < parts.size(); ++i) paths.push_back(directory + parts[i]);
  }
  std::vector<std::string> chosen;
  for (const std::wstring& path : paths)
    if (std::optional<std::string> fits = fitting(ui, path)) chosen.push_back(*fits);
  return chosen;
}

std::optional<std::string> pickSaveFile(HWND owner, UserInterface& ui, const SaveFileRequest& request) {
  std::wstring buffer = wide(request.suggestedName);
  buffer.resize(kBufferLength, L'\0');
  const std::wstring filters = filterList(request.filter.c_str());
  const std::wstring caption = wide(request.caption);
  const std::wstring extension = wide(request.extension);
  OPENFILENAMEW dialog = dialogOf(owner, filters, buffer, caption,
                                  extension.empty() ? nullptr : extension.c_str(), OFN_OVERWRITEPROMPT);
  if (GetSaveFileNameW(&dialog) == FALSE) return std::nullopt;
  return fitting(ui, buffer.c_str());
}

}  // namespace torvane::win32
