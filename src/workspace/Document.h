#pragma once

#include <string>

namespace torvane {

inline constexpr const char* kDefaultLogFileName = "Torvane.log";

// The document's log path: the Settings page's "Log File:" value, after the directory current
// at start-up and the separator unless the value is a full path. Its users complete a
// trailing separator.
class Document {
 public:
  explicit Document(std::string startDirectory);

  // The name is not validated: an empty one leaves the path ending in the separator, and a full
  // path is the log path as it stands.
  void setLogFileName(const std::string& name);
  const std::string& logPath() const { return logPath_; }
  const std::string& startDirectory() const { return startDirectory_; }

 private:
  std::string startDirectory_;
  std::string logPath_;
};

}  // namespace torvane
