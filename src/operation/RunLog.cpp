/*
 * Gathers log text in memory and writes it to the file in blocks. A module's header stays pending
 * until writeHeader is called; write does not add it, so the caller asks for it first.
 */
#include "operation/RunLog.h"

#include <utility>

#include "operation/EntryFormat.h"
#include "report/ResultsWindow.h"
#include "ui/ByteEscape.h"

namespace torvane {

bool RunLog::open(ResultsWindow& results) {
  path_ = results.path();
  return results.openLog(file_);
}

void RunLog::startModule(const std::string& modulePath) {
  pendingHeader_ = formatEntry("\nFORM ===> %s\n\n", {withControlsEscaped(modulePath)});
}

void RunLog::writeHeader() {
  if (!pendingHeader_) return;
  text_ += *pendingHeader_;
  headerEnd_ = text_.size();
  pendingHeader_.reset();
}

void RunLog::write(std::string_view text) { text_.append(text); }

void RunLog::writeAfterHeader(std::string_view text) {
  writeHeader();
  // headerEnd_ does not move, so a second call's text lands before the first's.
  text_.insert(headerEnd_, text);
}

std::string RunLog::take() { return std::exchange(text_, {}); }

bool RunLog::flush() {
  if (file_.isOpen() && !(file_.write(text_) && file_.flush())) lost_ = true;
  // Dropped even after a failed write; lost_ carries that failure to later flushes and to close.
  text_.clear();
  return file_.isOpen() && !lost_;
}

bool RunLog::close() {
  flush();
  if (!file_.close()) lost_ = true;
  return !lost_;
}

}  // namespace torvane
