/*
 * Makes the one printer lazily; the destructor stands here because unique_ptr needs QPrinter
 * complete to delete it.
 */
#include "shell/PageSetupSettings.h"

#include <QPrinter>

namespace torvane {

PageSetupSettings::PageSetupSettings() = default;

PageSetupSettings::~PageSetupSettings() = default;

QPrinter& PageSetupSettings::printer() {
  if (printer_ == nullptr) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

}  // namespace torvane
