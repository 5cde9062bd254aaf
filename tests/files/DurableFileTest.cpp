/*
 * Checks writeDurably on real files in temporary directories: which mode the written file gets,
 * which older files may be replaced, and what happens when the file changes during the write. Most
 * tests also list the directory afterwards, because a temporary file left behind would show up
 * there. The last test covers the names of those temporary files.
 */
#include "files/DurableFile.h"
#include "files/StatIdentity.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace torvane::files {
namespace {

namespace fs = std::filesystem;
using testing::namesIn;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// The mask drops the file type and keeps the permission bits: 0100644 becomes 0644. The status
// starts zeroed, so a missing file gives 0.
mode_t modeOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Writes with no known identity, no model and no callback, so that the overwrite rule alone
// decides.
WriteOutcome writeOver(const std::string& path, std::string_view content, Overwrite overwrite) {
  return writeDurably(path, {content, overwrite, {}, std::nullopt, {}});
}

TEST(DurableFile, ANewFileWithoutAModelGetsTheModeOfAnyNewFile) {
  TempDir dir;
  const std::string path = dir.file("page.html");
  // The mask belongs to the whole process, so it is fixed for the write and restored before an
  // assertion can leave the test. A new file then gets 0666 without 022, which is 0644.
  const mode_t mask = ::umask(022);
  const WriteOutcome outcome = writeOver(path, "page", Overwrite::Anything);
  ::umask(mask);
  ASSERT_EQ(outcome.failure, WriteFailure::None);
  EXPECT_EQ(readFile(path), "page");
  EXPECT_EQ(modeOf(path), 0644u);
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"page.html"});
}

TEST(DurableFile, ACopyTakesItsModelsPermissions) {
  TempDir dir;
  const std::string model = dir.file("FORM.fmb");
  writeFile(model, "module");
  ::chmod(model.c_str(), 0640);
  // The model is handed over as an open descriptor, which has to stay open until the write has
  // returned.
  const int descriptor = ::open(model.c_str(), O_RDONLY);
  const WriteOutcome outcome = writeDurably(
      dir.file("FORM.fmb.bak"), {"module", Overwrite::OnlyAPlainFile, {}, ModelFile{descriptor}, {}});
  ::close(descriptor);
  ASSERT_EQ(outcome.failure, WriteFailure::None);
  EXPECT_EQ(modeOf(dir.file("FORM.fmb.bak")), 0640u);
}

// What an older file at the target may be for each rule that does not know the file read.
TEST(DurableFile, AnOlderFileIsReplacedOnlyAsItsRuleAllows) {
  // Each case builds its older file with a lambda that captures nothing, as a plain function
  // pointer requires.
  const struct {
    const char* what;
    void (*make)(const TempDir& dir, const std::string& path);
    Overwrite overwrite;
    WriteFailure failure;
  } cases[] = {
      {"a plain file", [](const TempDir&, const std::string& path) { writeFile(path, "old"); },
       Overwrite::OnlyAPlainFile, WriteFailure::None},
      {"a link",
       [](const TempDir& dir, const std::string& path) {
         writeFile(dir.file("target"), "old");
         // The relative target is resolved from the link's own directory, so the link stays within
         // the temporary directory.
         fs::create_symlink("target", path);
       },
       Overwrite::OnlyAPlainFile, WriteFailure::OlderFileKept},
      {"one of two links",
       [](const TempDir& dir, const std::string& path) {
         writeFile(path, "old");
         // The file is still a regular one, but its link count is now 2, and that is what the rule
         // refuses.
         fs::create_hard_link(path, dir.file("other"));
       },
       Overwrite::OnlyAPlainFile, WriteFailure::OlderFileKept},
      {"a link, replaced itself",
       [](const TempDir& dir, const std::string& path) {
         writeFile(dir.file("target"), "old");
         fs::create_symlink("target", path);
       },
       Overwrite::Anything, WriteFailure::None},
      {"a directory", [](const TempDir&, const std::string& path) { fs::create_directory(path); },
       Overwrite::Anything, WriteFailure::NotWritten},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.file("copy");
    c.make(dir, path);
    // Taken after the older file is made. A replacement keeps the name, so the list must be the
    // same after success and after refusal.
    const std::vector<std::string> before = namesIn(dir.path());
    const WriteOutcome outcome = writeOver(path, "new", c.overwrite);
    EXPECT_EQ(outcome.failure, c.failure) << c.what;
    EXPECT_EQ(namesIn(dir.path()), before) << c.what << ": no temporary file stays";
    if (c.failure == WriteFailure::None) {
      EXPECT_EQ(readFile(path), "new") << c.what;
      // Replacing a link puts a regular file in its place and does not write through it; the check
      // of the target below shows the other half.
      EXPECT_FALSE(fs::is_symlink(path)) << c.what;
    }
    // Only the cases with a symbolic link create this file.
    if (fs::exists(dir.file("target"))) {
      EXPECT_EQ(readFile(dir.file("target")), "old") << c.what;
    }
  }
}

TEST(DurableFile, TheFileReadIsReplacedOnlyWhileItIsThatFile) {
  TempDir dir;
  const std::string path = dir.file("FORM.fmb");
  writeFile(path, "loaded");
  struct stat status {};
  ::stat(path.c_str(), &status);
  // Stands for the identity remembered when the file was loaded.
  const FileIdentity loaded = identityOf(status);
  // Another program writes the file between the first comparison and the rename.
  const WriteOutcome refused = writeDurably(path, {"saved", Overwrite::TheFileRead, loaded, std::nullopt,
                                                   [&] { writeFile(path, "edited elsewhere"); }});
  EXPECT_EQ(refused.failure, WriteFailure::Changed);
  // The refused write must leave the other program's content in place.
  EXPECT_EQ(readFile(path), "edited elsewhere");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"FORM.fmb"});

  ::stat(path.c_str(), &status);
  // With the identity taken afresh, the same write is accepted: the refusal came from the outdated
  // identity and not from the rule itself.
  const FileIdentity now = identityOf(status);
  const WriteOutcome saved = writeDurably(path, {"saved", Overwrite::TheFileRead, now, std::nullopt, {}});
  ASSERT_EQ(saved.failure, WriteFailure::None);
  EXPECT_EQ(readFile(path), "saved");
  ::stat(path.c_str(), &status);
  // The outcome describes the new file now at the path and not the one it replaced.
  EXPECT_EQ(saved.written.inode, static_cast<std::uint64_t>(status.st_ino));
}

TEST(DurableFile, TemporaryNamesKeepAtMostFortyBytesOfTheNameAndNeverCutACharacter) {
  // The two-byte character fills bytes 40 and 41, so a cut after 40 bytes would split it. The name
  // is therefore cut to 39 bytes, and the dot in front makes 40.
  const std::string longName = std::string(39, 'A') + "\xC3\x9B" + std::string(200, 'B');
  const TemporaryNames names = temporaryNamesOf(longName);
  EXPECT_EQ(names.prefix.substr(0, 40), "." + std::string(39, 'A'));
  EXPECT_EQ(names.prefix[40], '.');
  // Six random characters follow the prefix.
  EXPECT_EQ(names.length, names.prefix.size() + 6);
  const std::string name = randomTemporaryName(names);
  EXPECT_EQ(name.size(), names.length);
  EXPECT_TRUE(name.starts_with(names.prefix));
  // The names differ only far beyond the cut, so the prefix must also depend on the part that was
  // cut off.
  EXPECT_NE(temporaryNamesOf(longName + "C").prefix, names.prefix);
}

}  // namespace
}  // namespace torvane::files
