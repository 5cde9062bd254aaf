// A save killed at any moment leaves the form on disk as it was before or as it was to be,
// whole and loadable: never a part of each.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "forms/ModuleLoading.h"
#include "forms/PropertyCodes.h"
#include "support/TempDir.h"
#include "trust/ModuleProbe.h"
#include "trust/ModuleText.h"

namespace torvane::testing {
namespace {

constexpr int kKills = 30;
constexpr int kAlerts = 10'000;

std::string largeForm() {
  return formFile(
      "      <Alert Name=\"DOOMED\"/>\n" +
      repeated("      <Alert Name=\"KEPT\" AlertMessage=\"" + std::string(150, 'm') + "\"/>\n", kAlerts));
}

// A save running in a child process, which tells through a pipe when it starts writing.
class ChildSave {
 public:
  explicit ChildSave(const std::string& path) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      saveWithoutTheFirstAlert(path, ends[1]);
    }
    ::close(ends[1]);
    signal_ = ends[0];
  }
  ~ChildSave() { ::close(signal_); }
  ChildSave(const ChildSave&) = delete;
  ChildSave& operator=(const ChildSave&) = delete;

  pid_t pid() const { return pid_; }
  // Returns once the child has loaded and changed the form and begins its save.
  void awaitSaving() const {
    char byte = 0;
    [[maybe_unused]] auto got = ::read(signal_, &byte, 1);
  }

 private:
  [[noreturn]] static void saveWithoutTheFirstAlert(const std::string& path, int signal) {
    ModuleProbe probe;
    probe.load(path, ModuleType::Form);
    probe.store.destroyObject(ObjectKind::Alert, probe.context,
                              probe.first(ObjectKind::FormModule, probe.module, prop::Alerts));
    [[maybe_unused]] auto told = ::write(signal, "s", 1);
    ::_exit(probe.store.saveForm(probe.context, probe.module));
  }

  pid_t pid_ = -1;
  int signal_ = -1;
};

bool exitedCleanly(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Removes the temporary file that a save killed while writing leaves beside the form; false when there was
// none.
bool removedLeftovers(const std::filesystem::path& directory, const std::filesystem::path& keep) {
  bool removed = false;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.path() != keep) removed = std::filesystem::remove(entry.path());
  return removed;
}

TEST(InterruptedSaveTest, AKilledSaveLeavesTheOldOrTheNewFormWhole) {
  TempDir dir;
  const std::string path = dir.file("LARGE.fmb");
  const std::string before = largeForm();
  writeFile(path, before);

  std::chrono::steady_clock::duration saveTime{};
  {
    ChildSave whole(path);
    whole.awaitSaving();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(exitedCleanly(whole.pid()));
    saveTime = std::chrono::steady_clock::now() - started;
  }
  const std::string after = readFile(path);
  ASSERT_NE(after, before);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // The file is written in the later part of a save, after the document is serialised.
  const long long saveMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count();
  std::uniform_int_distribution<long long> moment(saveMicroseconds / 2, saveMicroseconds);
  int keptOld = 0;
  int killedWhileWriting = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    writeFile(path, before);
    ChildSave save(path);
    save.awaitSaving();
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(save.pid(), SIGKILL);
    exitedCleanly(save.pid());

    const std::string onDisk = readFile(path);
    ASSERT_TRUE(onDisk == before || onDisk == after)
        << "kill " << kill << " left " << onDisk.size() << " bytes";
    keptOld += onDisk == before;
    ModuleProbe probe;
    EXPECT_EQ(probe.load(path, ModuleType::Form), LoadStatus::Loaded);
    killedWhileWriting += removedLeftovers(dir.path(), path);
  }
  RecordProperty("killsThatKeptTheOldForm", keptOld);
  RecordProperty("killsWhileWriting", killedWhileWriting);
}

}  // namespace
}  // namespace torvane::testing
