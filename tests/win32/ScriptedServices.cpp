/*
 * Plays the user and the printer for the desktop tests: the callbacks from services() take their
 * answers from queues that a test fills beforehand, and record what they were asked. They capture
 * this, so the object must outlive them and stay where it is. runModal() opens, answers and
 * destroys a dialog within one call, so a test's handler runs inside the press that opened it. A
 * MemoryPrinter writes into printJobs, which remains readable after the printer is gone.
 */
#include "ScriptedServices.h"

#include <memory>

namespace torvane::win32::testing {

namespace {

// A printer that draws into a memory device context of the screen's size.
class MemoryPrinter : public PrintTarget {
 public:
  MemoryPrinter(std::vector<ScriptedServices::PrintJob>& jobs, HGLOBAL settings)
      : jobs_(jobs), settings_(settings), dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryPrinter() override { DeleteDC(dc_); }
  MemoryPrinter(const MemoryPrinter&) = delete;
  MemoryPrinter& operator=(const MemoryPrinter&) = delete;

  HDC dc() const override { return dc_; }
  std::string name() const override { return "Memory"; }
  bool startJob(const char* documentName) override {
    // The page count and the end mark are later set on the last entry, so startJob() has to come
    // before endPage() and endJob().
    jobs_.push_back({documentName, 0, false, settings_});
    return true;
  }
  bool startPage() override { return true; }
  bool endPage() override {
    ++jobs_.back().pages;
    return true;
  }
  void endJob(bool completed) override { jobs_.back().ended = completed; }

 private:
  std::vector<ScriptedServices::PrintJob>& jobs_;
  HGLOBAL settings_;
  HDC dc_;
};

}  // namespace

DesktopServices ScriptedServices::services() {
  DesktopServices services;
  services.runModal = [this](HINSTANCE instance, int dialogTemplate, HWND owner, DLGPROC procedure,
                             LPARAM parameter) {
    return runModal(instance, dialogTemplate, owner, procedure, parameter);
  };
  services.messageBox = [this](HWND, const std::string& text, const std::string& caption, UINT style) {
    messages.push_back({caption, text, style});
    // A test queues answers only where it wants something other than Ok.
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
  services.pickPrinter = [this](HWND, PrinterSettings& settings) -> std::unique_ptr<PrintTarget> {
    if (!printerPicked) return nullptr;
    return std::make_unique<MemoryPrinter>(printJobs, settings.devMode);
  };
  // A choice in Page Setup, as the system's dialog leaves one in the settings.
  services.setUpPages = [this](HWND, PrinterSettings& settings) {
    ++pageSetups;
    // Allocated once and then kept, so a later choice leaves the same handle and tests can compare
    // handles to see whether settings were carried over.
    if (settings.devMode == nullptr) settings.devMode = GlobalAlloc(GHND, sizeof(DEVMODEA));
  };
  services.lockKeyOn = [this](int key) { return lockKeys[key]; };
  return services;
}

INT_PTR ScriptedServices::runModal(HINSTANCE instance, int dialogTemplate, HWND owner, DLGPROC procedure,
                                   LPARAM parameter) {
  dialogTemplates.push_back(dialogTemplate);
  HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(dialogTemplate), owner, procedure, parameter);
  // The value DialogBoxParam gives on failure. A queued handler stays in the queue then.
  if (dialog == nullptr) return -1;
  ShowWindow(dialog, SW_SHOW);
  UpdateWindow(dialog);
  if (!dialogs.empty()) {
    // Called after the dialog is shown and before Ok is sent, while its controls can still be read
    // and pressed.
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
