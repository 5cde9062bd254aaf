#include "report/LogTarget.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "report/FilePlace.h"
#include "report/ReportPath.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// The group's and others' bits that every module read so far grants.
class SharedBits {
 public:
#ifndef _WIN32
  // A module whose status cannot be read grants nothing.
  void add(const struct stat* status) { shared_ &= status ? status->st_mode : 0; }
#endif
  void add(const SharedBits& other) { shared_ &= other.shared_; }
  NewLogMode mode() const {
    NewLogMode mode;
#ifndef _WIN32
    constexpr unsigned kOwnersBits = 0600;
    mode.bits &= kOwnersBits | shared_;
#endif
    // Windows gives a new file its directory's access list, not these bits.
    return mode;
  }

 private:
  unsigned shared_ = 0077;
};

#ifndef _WIN32
// Fewer files than this a thread are read by one: a thread costs more than their statuses.
constexpr std::size_t kFilesPerThread = 512;

// What the statuses of a run's files from `first` to `end` tell of its log, `read` then
// `written` counted as one list; each read file's size goes to its place in `sizes`.
struct Looked {
  SharedBits bits;
  // The first of them that the log would write over.
  std::optional<std::size_t> named;
};

Looked lookAt(const FilePlace& log, const std::vector<std::string>& read,
              const std::vector<std::string>& written, std::size_t first, std::size_t end,
              std::vector<std::uintmax_t>& sizes) {
  Looked looked;
  for (std::size_t i = first; i < end; ++i) {
    const bool isRead = i < read.size();
    const std::string& module = isRead ? read[i] : written[i - read.size()];
    struct stat status {};
    const bool exists = ::stat(module.c_str(), &status) == 0;
    if (isRead) {
      looked.bits.add(exists ? &status : nullptr);
      sizes[i] = exists ? static_cast<std::uintmax_t>(status.st_size) : 0;
    }
    if (looked.named || module.empty()) continue;
    const bool same = exists ? log.sameFileAs(FilePlace(nativePath(module), status.st_dev, status.st_ino))
                             : log.sameFileAs(FilePlace(module));
    if (same) looked.named = i;
  }
  return looked;
}
#endif

}  // namespace

std::optional<std::string> moduleNamedByLog(const std::string& logPath,
                                            const std::vector<std::string>& modules) {
  const FilePlace log(completeReportPath(logPath));
  for (const auto& module : modules)
    if (!module.empty() && log.sameFileAs(FilePlace(module))) return module;
  return std::nullopt;
}

NewLogMode newLogModeFor([[maybe_unused]] const std::vector<std::string>& modules) {
  SharedBits bits;
#ifndef _WIN32
  for (const auto& module : modules) {
    struct stat status {};
    bits.add(::stat(module.c_str(), &status) == 0 ? &status : nullptr);
  }
#endif
  return bits.mode();
}

LogAgainstModules logAgainstModules(const std::string& logPath, const std::vector<std::string>& read,
                                    const std::vector<std::string>& written,
                                    [[maybe_unused]] std::size_t threads) {
#ifdef _WIN32
  std::vector<std::string> files = read;
  files.insert(files.end(), written.begin(), written.end());
  return {newLogModeFor(read), moduleNamedByLog(logPath, files), {}};
#else
  const FilePlace log(completeReportPath(logPath));
  const std::size_t files = read.size() + written.size();
  std::vector<std::uintmax_t> sizes(read.size());
  // A long list is read by several threads at once, each a share in order, since every file
  // costs a system call; the shares' findings are joined in list order.
  const std::size_t shares =
      std::clamp<std::size_t>(files / kFilesPerThread, 1, std::max<std::size_t>(threads, 1));
  const std::size_t share = (files + shares - 1) / shares;
  std::vector<Looked> looked(shares);
  {
    std::vector<std::jthread> reading;
    for (std::size_t i = 1; i < shares; ++i)
      reading.emplace_back([&, i] {
        looked[i] = lookAt(log, read, written, i * share, std::min(files, (i + 1) * share), sizes);
      });
    looked[0] = lookAt(log, read, written, 0, std::min(files, share), sizes);
  }  // every share read
  SharedBits bits;
  std::optional<std::string> named;
  for (const auto& part : looked) {
    bits.add(part.bits);
    if (!named && part.named)
      named = *part.named < read.size() ? read[*part.named] : written[*part.named - read.size()];
  }
  return {bits.mode(), std::move(named), std::move(sizes)};
#endif
}

MessageRequest moduleAsLogMessage(const std::string& modulePath) {
  return errorMessage("Cannot Use Module '" + modulePath + "' As Log File");
}

}  // namespace torvane
