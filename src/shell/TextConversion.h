#pragma once

#include <QString>
#include <string>

namespace torvane {

// The core keeps texts and paths in the system's 8-bit encoding, as the files are written.
inline std::string toCore(const QString& text) { return text.toLocal8Bit().toStdString(); }

inline QString fromCore(const std::string& text) {
  return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size()));
}

}  // namespace torvane
