#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "workspace/ModuleFilters.h"

class QFileDialog;
class QWidget;

namespace torvane {

struct SaveFileRequest;
struct ShellServices;

// The description|pattern pairs as the file dialog's name filters, in their order.
QStringList nameFiltersOf(const QString& filter);

struct FileRequest {
  QString title;
  const char* filter = kModuleFilter;
  bool multiple = false;  // several existing files, or one
};

// Lets the user pick existing files; their full paths in the platform's notation,
// or none when the dialog was cancelled.
QStringList pickFiles(ShellServices& services, QWidget* owner, const FileRequest& request);

// Lets the user name a file to save to, asking before one is replaced; its full path in the
// platform's notation, or none when the dialog was cancelled.
std::optional<QString> pickSaveFile(ShellServices& services, QWidget* owner, const SaveFileRequest& request);

}  // namespace torvane
