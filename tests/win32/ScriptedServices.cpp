#include "ScriptedServices.h"

namespace torvane::win32::testing {

DesktopServices ScriptedServices::services() {
  DesktopServices services;
  services.runModal = [this](HINSTANCE instance, int dialogTemplate, HWND owner, DLGPROC procedure,
                             LPARAM parameter) {
    return runModal(instance, dialogTemplate, owner, procedure, parameter);
  };
  services.messageBox = [this](HWND, const std::string& text, const std::string& caption, UINT style) {
    messages.push_back({caption, text, style});
    if (messageAnswers.empty()) return IDOK;
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  };
  services.pickFiles = [this](HWND, UserInterface&, const std::string&, const char*, bool) {
    if (files.empty()) return std::vector<std::string>();
    std::vector<std::string> chosen = files.front();
    files.pop_front();
    return chosen;
  };
  services.pickSaveFile = [](HWND, UserInterface&, const SaveFileRequest&) {
    return std::optional<std::string>();
  };
  services.lockKeyOn = [this](int key) { return lockKeys[key]; };
  return services;
}

INT_PTR ScriptedServices::runModal(HINSTANCE instance, int dialogTemplate, HWND owner, DLGPROC procedure,
                                   LPARAM parameter) {
  dialogTemplates.push_back(dialogTemplate);
  HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(dialogTemplate), owner, procedure, parameter);
  if (dialog == nullptr) return -1;
  ShowWindow(dialog, SW_SHOW);
  UpdateWindow(dialog);
  if (!dialogs.empty()) {
    dialogs.front()(dialog);
    dialogs.pop_front();
  }
  // The dialog's own Ok, as the user presses it; EndDialog then only hides a modeless one.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  DestroyWindow(dialog);
  return IDOK;
}

}  // namespace torvane::win32::testing
