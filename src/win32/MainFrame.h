#pragma once

#include <windows.h>

#include <string>

namespace torvane::win32 {

struct DesktopContext;
class Win32UserInterface;

// The main window: menu, toolbar, status bar of four panes, and the module-list view with the
// operation sheet as its client area, the window sized to fit the view.
class MainFrame {
 public:
  MainFrame(DesktopContext& context, Win32UserInterface& ui);
  MainFrame(const MainFrame&) = delete;
  MainFrame& operator=(const MainFrame&) = delete;

  // Creates and shows the window; false when the system refused one of its parts.
  bool create(int show);
  HWND window() const { return window_; }
  HWND view() const { return view_; }
  HWND sheet() const { return sheet_; }
  // Whether a message belongs to the view or the sheet, which then have taken it.
  bool takesDialogMessage(MSG& message) const;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void onCreate();
  void onCommand(int command);
  void layOut();
  void fitToView();
  void showPrompt(UINT command);
  void toggleBar(HWND bar, int command);
  void showLockKeys();
  // The module list's commands, and the list box showing the list in its order.
  void selectForms();
  void removeForm();
  void showModules();
  void viewLog();
  void helpContents();

  DesktopContext& context_;
  Win32UserInterface& ui_;

  HINSTANCE instance_;
  HWND window_ = nullptr;
  HWND toolbar_ = nullptr;
  HWND statusBar_ = nullptr;
  HWND view_ = nullptr;
  HWND sheet_ = nullptr;
  SIZE viewSize_{};  // the view's template, grown to hold the sheet
};

}  // namespace torvane::win32
