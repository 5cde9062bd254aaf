#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compare/TextDifferences.h"

namespace torvane::testing {

// Keeps what a comparison writes, as the report file would hold it.
class RecordedLines : public LineWriter {
 public:
  void writeReportLine(std::string_view text) override {
    text_.append(text);
    text_.push_back('\n');
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace torvane::testing
