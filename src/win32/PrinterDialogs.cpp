#include "win32/PrinterDialogs.h"

#include <commdlg.h>

namespace torvane::win32 {

PrinterSettings::~PrinterSettings() {
  if (devMode != nullptr) GlobalFree(devMode);
  if (devNames != nullptr) GlobalFree(devNames);
}

namespace {

class PrinterDc : public PrintTarget {
 public:
  PrinterDc(HDC dc, std::string name) : dc_(dc), name_(std::move(name)) {}
  ~PrinterDc() override { DeleteDC(dc_); }
  PrinterDc(const PrinterDc&) = delete;
  PrinterDc& operator=(const PrinterDc&) = delete;

  HDC dc() const override { return dc_; }
  std::string name() const override { return name_; }
  bool startJob(const char* documentName) override {
    DOCINFOA job{};
    job.cbSize = sizeof(job);
    job.lpszDocName = documentName;
    return StartDocA(dc_, &job) > 0;
  }
  bool startPage() override { return StartPage(dc_) > 0; }
  bool endPage() override { return EndPage(dc_) > 0; }
  void endJob(bool completed) override {
    if (completed)
      EndDoc(dc_);
    else
      AbortDoc(dc_);
  }

 private:
  HDC dc_;
  std::string name_;
};

std::string deviceName(HGLOBAL devNames) {
  if (devNames == nullptr) return {};
  const auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames));
  if (names == nullptr) return {};
  std::string name(reinterpret_cast<const char*>(names) + names->wDeviceOffset);
  GlobalUnlock(devNames);
  return name;
}

}  // namespace

std::unique_ptr<PrintTarget> pickPrinter(HWND owner, PrinterSettings& settings) {
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.hDevMode = settings.devMode;
  dialog.hDevNames = settings.devNames;
  dialog.Flags =
      PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
  const bool chosen = PrintDlgA(&dialog) != FALSE;
  // The dialog may have replaced the handles, chosen or not.
  settings.devMode = dialog.hDevMode;
  settings.devNames = dialog.hDevNames;
  if (!chosen || dialog.hDC == nullptr) return nullptr;
  return std::make_unique<PrinterDc>(dialog.hDC, deviceName(settings.devNames));
}

void setUpPages(HWND owner, PrinterSettings& settings) {
  PAGESETUPDLGA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.hDevMode = settings.devMode;
  dialog.hDevNames = settings.devNames;
  dialog.Flags = PSD_DISABLEMARGINS;
  PageSetupDlgA(&dialog);
  settings.devMode = dialog.hDevMode;
  settings.devNames = dialog.hDevNames;
}

}  // namespace torvane::win32
