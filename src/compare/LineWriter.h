#pragma once

#include <string_view>

namespace torvane {

// Where a comparison writes its report lines, each ended by one line break.
class LineWriter {
 public:
  virtual ~LineWriter() = default;
  virtual void writeReportLine(std::string_view text) = 0;
};

}  // namespace torvane
