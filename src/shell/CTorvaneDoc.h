#pragma once

#include <QString>
#include <string>

#include "workspace/Document.h"

namespace torvane {

// The one document: the directory that was current when it was created, and the log
// path that every operation writes its report to.
class CTorvaneDoc {
 public:
  // Takes the process's current directory as the start directory.
  CTorvaneDoc();
  explicit CTorvaneDoc(const QString& startDirectory);

  void setLogFileName(const QString& name);
  const std::string& logPath() const { return document_.logPath(); }
  QString startDirectory() const;

 private:
  Document document_;
};

}  // namespace torvane
