#include "win32/MainFrame.h"

#include <commctrl.h>

#include <array>
#include <string>

#include "win32/AboutBox.h"
#include "win32/OperationSheet.h"
#include "win32/Resource.h"

namespace torvane::win32 {

namespace {

constexpr const char* kClassName = "TorvaneMainFrame";
constexpr const char* kTitle = "Torvane";

// The toolbar's buttons, left to right, with the system's standard images.
struct ToolButton {
  int image;
  int command;
};
constexpr std::array<ToolButton, 7> kToolButtons = {{
    {STD_FILENEW, ID_FILE_NEW},
    {STD_FILEOPEN, ID_FILE_OPEN},
    {STD_DELETE, ID_FILE_REMOVE},
    {STD_UNDO, ID_APP_EXIT},
    {0, 0},  // separator
    {STD_PROPERTIES, ID_VIEW_LOG},
    {STD_HELP, ID_HELP_CONTENTS},
}};

// The status bar's panes: the prompt (and progress) first, then CAP, NUM and SCRL.
constexpr std::array<int, 4> kPaneWidths = {-1, 36, 36, 36};

// A command's string: the prompt before the line feed, the tooltip after it.
std::string commandString(HINSTANCE instance, UINT command, bool tooltip) {
  std::array<char, 512> text{};
  if (LoadStringA(instance, command, text.data(), static_cast<int>(text.size())) == 0) return {};
  const std::string whole(text.data());
  const auto feed = whole.find('\n');
  if (feed == std::string::npos) return whole;
  return tooltip ? whole.substr(feed + 1) : whole.substr(0, feed);
}

// A bar takes room only while it is shown.
int barHeight(HWND bar) {
  if (bar == nullptr || IsWindowVisible(bar) == FALSE) return 0;
  RECT rect;
  GetWindowRect(bar, &rect);
  return rect.bottom - rect.top;
}

INT_PTR CALLBACK viewProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

MainFrame::MainFrame(HINSTANCE instance) : instance_(instance) {}

bool MainFrame::create(int show) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance_;
  windowClass.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  if (RegisterClassExA(&windowClass) == 0) return false;
  window_ = CreateWindowExA(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                            LoadMenuA(instance_, MAKEINTRESOURCEA(IDR_MAINFRAME)), instance_, this);
  if (window_ == nullptr || view_ == nullptr || sheet_ == nullptr) return false;
  fitToView();
  ShowWindow(window_, show);
  UpdateWindow(window_);
  return true;
}

bool MainFrame::takesDialogMessage(MSG& message) const {
  if (sheet_ != nullptr && PropSheet_IsDialogMessage(sheet_, &message)) return true;
  return view_ != nullptr && IsDialogMessageA(view_, &message);
}

LRESULT CALLBACK MainFrame::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* frame = static_cast<MainFrame*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    frame->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
  }
  auto* frame = reinterpret_cast<MainFrame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return frame != nullptr ? frame->handle(message, wParam, lParam)
                          : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT MainFrame::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      onCreate();
      return 0;
    case WM_SIZE:
      layOut();
      return 0;
    case WM_COMMAND:
      onCommand(LOWORD(wParam));
      return 0;
    case WM_MENUSELECT:
      showPrompt(HIWORD(wParam) == 0xFFFF && lParam == 0 ? 0 : LOWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        static std::string tooltip;
        tooltip = commandString(instance_, static_cast<UINT>(header->idFrom), true);
        info->lpszText = tooltip.data();
        return 0;
      }
      if (header->code == TBN_HOTITEMCHANGE) {
        const auto* hot = reinterpret_cast<NMTBHOTITEM*>(lParam);
        showPrompt((hot->dwFlags & HICF_LEAVING) != 0 ? 0 : static_cast<UINT>(hot->idNew));
        return 0;
      }
      break;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

void MainFrame::onCreate() {
  toolbar_ = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr,
                             WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT | CCS_TOP, 0, 0, 0, 0,
                             window_, nullptr, instance_, nullptr);
  SendMessageA(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBADDBITMAP images{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  SendMessageA(toolbar_, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&images));
  std::array<TBBUTTON, kToolButtons.size()> buttons{};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].iBitmap = kToolButtons[i].image;
    buttons[i].idCommand = kToolButtons[i].command;
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = kToolButtons[i].command == 0 ? BTNS_SEP : BTNS_BUTTON;
  }
  SendMessageA(toolbar_, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  SendMessageA(toolbar_, TB_AUTOSIZE, 0, 0);

  statusBar_ = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                               0, window_, nullptr, instance_, nullptr);
  showPrompt(0);

  view_ = CreateDialogParamA(instance_, MAKEINTRESOURCEA(IDD_TORVANE_FORM), window_, viewProcedure, 0);
  if (view_ == nullptr) return;
  sheet_ = createOperationSheet(view_, instance_);
  ShowWindow(view_, SW_SHOW);
}

void MainFrame::onCommand(int command) {
  switch (command) {
    case ID_APP_EXIT:
      DestroyWindow(window_);
      break;
    case ID_APP_ABOUT:
      showAboutBox(window_, instance_);
      break;
    case ID_VIEW_TOOLBAR:
      toggleBar(toolbar_, command);
      break;
    case ID_VIEW_STATUS_BAR:
      toggleBar(statusBar_, command);
      break;
    default:
      break;
  }
}

void MainFrame::toggleBar(HWND bar, int command) {
  const bool shown = IsWindowVisible(bar) == FALSE;
  ShowWindow(bar, shown ? SW_SHOW : SW_HIDE);
  CheckMenuItem(GetMenu(window_), static_cast<UINT>(command), shown ? MF_CHECKED : MF_UNCHECKED);
  fitToView();
}

void MainFrame::layOut() {
  if (toolbar_ != nullptr) SendMessageA(toolbar_, TB_AUTOSIZE, 0, 0);
  if (statusBar_ != nullptr) {
    SendMessageA(statusBar_, WM_SIZE, 0, 0);
    RECT client;
    GetClientRect(statusBar_, &client);
    std::array<int, kPaneWidths.size()> edges{};
    int right = client.right;
    for (std::size_t i = kPaneWidths.size(); i-- > 1;) {
      edges[i] = right;
      right -= MulDiv(kPaneWidths[i], LOWORD(GetDialogBaseUnits()), 4);
    }
    edges[0] = right;
    SendMessageA(statusBar_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  }
  if (view_ != nullptr) {
    RECT client;
    GetClientRect(window_, &client);
    const int top = barHeight(toolbar_);
    SetWindowPos(view_, nullptr, 0, top, client.right, client.bottom - top - barHeight(statusBar_),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The window is sized so that the view's template fits its client area exactly.
void MainFrame::fitToView() {
  RECT viewRect{0, 0, 420, 233};
  MapDialogRect(view_, &viewRect);
  RECT frame{0, 0, viewRect.right, viewRect.bottom + barHeight(toolbar_) + barHeight(statusBar_)};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window_, GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongA(window_, GWL_EXSTYLE)));
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

void MainFrame::showPrompt(UINT command) {
  const std::string prompt =
      command == 0 ? commandString(instance_, IDS_READY, false) : commandString(instance_, command, false);
  SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(prompt.c_str()));
}

}  // namespace torvane::win32
