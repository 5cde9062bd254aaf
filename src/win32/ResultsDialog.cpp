#include "win32/ResultsDialog.h"

#include <richedit.h>

#include <memory>
#include <string>

#include "report/ResultsWindow.h"
#include "ui/Messages.h"
#include "win32/ReportPrintout.h"
#include "win32/Resource.h"

namespace torvane::win32 {

namespace {

// Appends the report's chunks to the rich-text box, read in the ANSI code page.
class RichEditSink : public TextSink {
 public:
  explicit RichEditSink(HWND box) : box_(box) {}
  void append(std::string_view chunk) override {
    const std::string text(chunk);
    SendMessageA(box_, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SETTEXTEX how{ST_SELECTION, CP_ACP};
    SendMessageA(box_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how), reinterpret_cast<LPARAM>(text.c_str()));
  }

 private:
  HWND box_;
};

struct DialogState {
  ResultsWindow& results;
  const ResultsDialogHost& host;
  const std::function<void()>& loaded;
  POINT least{};  // the template's size, the least the window takes
  int okFromRight = 0;
};

void layOut(HWND dialog, const DialogState& state) {
  RECT client;
  GetClientRect(dialog, &client);
  HWND ok = GetDlgItem(dialog, IDOK);
  RECT okRect;
  GetWindowRect(ok, &okRect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&okRect), 2);
  SetWindowPos(ok, nullptr, client.right - state.okFromRight, okRect.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT margins{7, 25, 7, 7};
  MapDialogRect(dialog, &margins);
  SetWindowPos(GetDlgItem(dialog, IDC_RESULTS_TEXT), nullptr, margins.left, margins.top,
               client.right - margins.left - margins.right, client.bottom - margins.top - margins.bottom,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(dialog, nullptr, TRUE);
}

void initialise(HWND dialog, DialogState& state) {
  RECT window;
  GetWindowRect(dialog, &window);
  state.least = {window.right - window.left, window.bottom - window.top};
  RECT client;
  GetClientRect(dialog, &client);
  RECT ok;
  GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&ok), 2);
  state.okFromRight = client.right - ok.left;
  state.host.shownWindow = dialog;

  HWND box = GetDlgItem(dialog, IDC_RESULTS_TEXT);
  SendMessageA(box, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
  SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
  RichEditSink sink(box);
  // A report that cannot be read was shown as such, and closeAndShow gives that to the command.
  static_cast<void>(state.results.loadInto(sink));
  SendMessageA(box, EM_SETSEL, 0, 0);
  ShowWindow(GetDlgItem(dialog, IDC_RESULTS_SAVE_HTML), state.results.offersHtmlPage() ? SW_SHOW : SW_HIDE);
  state.loaded();
  SetFocus(box);
}

// The text box's text in the ANSI code page, its line breaks as CR LF.
std::string boxText(HWND box) {
  GETTEXTLENGTHEX measure{GTL_USECRLF | GTL_NUMBYTES | GTL_PRECISE, CP_ACP};
  const auto length = SendMessageA(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&measure), 0);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  GETTEXTEX how{static_cast<DWORD>(text.size()), GT_USECRLF, CP_ACP, nullptr, nullptr};
  const auto copied =
      SendMessageA(box, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&how), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

// Prints the text box on the printer the user picks, the wait cursor on while it prints.
void print(HWND dialog, DialogState& state) {
  std::unique_ptr<PrintTarget> printer = state.host.services.pickPrinter(dialog, state.host.printerSettings);
  if (printer == nullptr) return;
  state.host.ui.setWaitCursor(true);
  const std::size_t pages = printReport(*printer, boxText(GetDlgItem(dialog, IDC_RESULTS_TEXT)));
  state.host.ui.setWaitCursor(false);
  if (pages == 0)
    state.host.ui.showMessage(message(MessageKind::Failure, MessageOwner::ResultsWindow,
                                      "Cannot Print to '" + printer->name() + "'"));
}

INT_PTR CALLBACK resultsProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      initialise(dialog, *state);
      return FALSE;  // the focus is set
    case WM_SIZE:
      layOut(dialog, *state);
      return TRUE;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = state->least;
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, IDOK);
          return TRUE;
        case ID_FILE_PRINT:
          print(dialog, *state);
          return TRUE;
        case ID_FILE_PAGE_SETUP:
          state->host.services.setUpPages(dialog, state->host.printerSettings);
          return TRUE;
        case IDC_RESULTS_SAVE_HTML:
          state->results.saveHtmlPage();
          return TRUE;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace

void runResultsDialog(HINSTANCE instance, HWND owner, ResultsWindow& results, const ResultsDialogHost& host,
                      const std::function<void()>& loaded) {
  DialogState state{results, host, loaded};
  host.services.runModal(instance, IDD_RESULTS, owner, resultsProcedure, reinterpret_cast<LPARAM>(&state));
  host.shownWindow = nullptr;
}

}  // namespace torvane::win32
