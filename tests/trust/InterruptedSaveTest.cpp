// A save killed at any moment leaves the form on disk as it was before or as it was to be,
// whole and loadable: never a part of each.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "forms/PropertyCodes.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "replace/ReplaceCommand.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"
#include "trust/CommandFixture.h"
#include "trust/FaultInjection.h"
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
    StoreSession probe;
    probe.load(path, ModuleType::Form).ignore();
    probe.store
        .destroyObject(ObjectKind::Alert, probe.context,
                       probe.first(ObjectKind::FormModule, probe.module, prop::Alerts))
        .ignore();
    [[maybe_unused]] auto told = ::write(signal, "s", 1);
    ::_exit(probe.store.saveForm(probe.context, probe.module).ok() ? 0 : 1);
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
    StoreSession probe;
    EXPECT_EQ(probe.load(path, ModuleType::Form).code(), StatusCode::Ok);
    killedWhileWriting += removedLeftovers(dir.path(), path);
  }
  RecordProperty("killsThatKeptTheOldForm", keptOld);
  RecordProperty("killsWhileWriting", killedWhileWriting);
}

// A write of the store killed while it writes its temporary file: by the signal of the file
// size limit, which ends the process as a kill would, at a known moment.
void killWhileWriting(const std::function<Status(StoreSession&)>& write) {
  constexpr rlim_t kRoom = 4096;
  const pid_t child = ::fork();
  if (child == 0) {
    StoreSession probe;
    const rlimit limit{kRoom, kRoom};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_DFL);
    ::_exit(write(probe).ok() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not killed";
}

void killWhileSaving(const std::string& form) {
  killWhileWriting([&](StoreSession& probe) {
    probe.load(form, ModuleType::Form).ignore();
    probe.store
        .destroyObject(ObjectKind::Alert, probe.context,
                       probe.first(ObjectKind::FormModule, probe.module, prop::Alerts))
        .ignore();
    return probe.store.saveForm(probe.context, probe.module);
  });
}

// A form and another whose name begins with the same bytes or not.
struct LeftoverCase {
  const char* name;
  std::string form;
  std::string sibling;
};

void PrintTo(const LeftoverCase& row, std::ostream* out) { *out << row.name; }

const LeftoverCase kLeftoverCases[] = {
    {"ShortName", "A.fmb", "B.fmb"},
    // The longest name a file may have: its temporary file must still have a name.
    {"NameOf255Bytes", std::string(251, 'A') + ".fmb", std::string(250, 'A') + "B.fmb"},
    {"MultibyteCharacterWhereTheNameIsCut",
     std::string(39, 'A') + "\xc3\xa9" + std::string(200, 'A') + ".fmb",
     std::string(39, 'A') + "\xc3\xa9" + std::string(199, 'A') + "B.fmb"},
};

class LeftoverTest : public CommandFixture, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverTest, TheNextSaveOfTheFormRemovesItsLeftoverAndKeepsOthers) {
  constexpr std::size_t kBeyondTheRoom = 64 * 1024;
  const std::string form = module(GetParam().form, formWithDoomedAlert(kBeyondTheRoom));
  const std::string sibling = module(GetParam().sibling, formWithDoomedAlert(kBeyondTheRoom));
  const auto listed = namesIn(modules);
  killWhileSaving(form);
  const auto withLeftover = namesIn(modules);
  killWhileSaving(sibling);
  const auto bothLeftovers = namesIn(modules);
  ASSERT_EQ(bothLeftovers.size(), 4u) << "each killed save leaves its temporary file";
  std::vector<std::string> formLeftover;
  std::set_difference(withLeftover.begin(), withLeftover.end(), listed.begin(), listed.end(),
                      std::back_inserter(formLeftover));
  std::vector<std::string> expected;
  std::set_difference(bothLeftovers.begin(), bothLeftovers.end(), formLeftover.begin(), formLeftover.end(),
                      std::back_inserter(expected));

  const CommandOutcome outcome = destroyDoomed({form});

  EXPECT_TRUE(outcome.ran && !outcome.trouble);
  EXPECT_EQ(alertsOnDisk(form), std::vector<std::string>{"KEPT"});
  EXPECT_EQ(namesIn(modules), expected) << "the form's leftover stayed, or the other form's went";
}

INSTANTIATE_TEST_SUITE_P(Names, LeftoverTest, ::testing::ValuesIn(kLeftoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

using OtherLeftoverTest = CommandFixture;

// A library's save and a backup leave their temporary files as a form's save does; the next run
// that holds the library, or backs the form up, removes them.
TEST_F(OtherLeftoverTest, TheNextLibrarySaveAndTheNextBackupRemoveTheirLeftovers) {
  constexpr std::size_t kBeyondTheRoom = 64 * 1024;
  const std::string library = module(
      "LIB.pll",
      libraryFile("      <ProgramUnit Name=\"API\" ProgramUnitType=\"Procedure\" ProgramUnitText=\"x;" +
                  std::string(kBeyondTheRoom, ' ') + "\"/>\n"));
  const std::string form = module("A.fmb", formWithDoomedAlert(kBeyondTheRoom));
  const auto listed = namesIn(modules);
  killWhileWriting([&](StoreSession& probe) {
    probe.store.loadLibraryToChange(probe.context, probe.module, library).ignore();
    return probe.store.saveLibrary(probe.context, probe.module);
  });
  killWhileWriting([&](StoreSession& probe) {
    probe.store.loadFormToChange(probe.context, probe.module, form).ignore();
    return probe.store.backUpModule(probe.context, probe.module, form + ".bak");
  });
  ASSERT_EQ(namesIn(modules).size(), listed.size() + 2) << "each killed write leaves its temporary file";

  ReplaceRequest replace;
  replace.text = "x;";
  replace.with = "y;";
  replace.texts.programUnitText = true;
  EXPECT_FALSE(replaceCommand(env, replace, {library}).trouble);
  EXPECT_FALSE(
      destroyCommand(env, DestroyRequest{ObjectType::Alert, "DOOMED"}, {form}, SaveOptions{false, true})
          .trouble);

  auto expected = listed;
  expected.push_back("A.fmb.bak");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(modules), expected);
}

}  // namespace
}  // namespace torvane::testing
