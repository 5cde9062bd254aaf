#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>

#include "ScriptedServices.h"
#include "shell/CMainFrame.h"
#include "shell/CMyPropertySheet.h"
#include "shell/CTorvaneView.h"
#include "shell/ShellSession.h"
#include "support/TempDir.h"

namespace torvane::testing {

// The program started in a fresh current directory, with every dialog scripted.
class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;

  // Starts the program.
  void SetUp() override;

  CMainFrame& frame() const { return session->frame(); }
  CTorvaneView& view() const { return frame().view(); }
  CMyPropertySheet& sheet() const { return view().sheet(); }

  // A copy of the sample module in the start directory, since operations save in place.
  QString sample(const std::string& name) const;
  QString startDirectory() const;
  std::string logPath() const;
  // Lists the files through Select Form(s).
  void selectForms(const QStringList& paths);
  void showPage(int index);

  static void saveScreenshot(QWidget& widget, const QString& name);

  TempDir dir;
  ScriptedServices script;
  std::unique_ptr<ShellSession> session;

 private:
  QString previousDirectory_;
};

}  // namespace torvane::testing
