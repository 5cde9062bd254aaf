/*
 * Checks that opening a file accepts only plain files, and that writing in place reuses the
 * existing file. The first test covers both the stream and the descriptor function, with links
 * refused and with links followed.
 */
#include "files/PlainFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace torvane::files {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Neither a reader nor a writer of a named pipe may wait for its other end, and a link at the
// last component is refused when asked, its target keeping its bytes.
TEST(PlainFile, RefusesWhatIsNotAPlainFileWithoutWaiting) {
  TempDir dir;
  // Without a real pipe, the checks below would say nothing about waiting for its other end.
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  writeFile(dir.file("target"), "kept");
  fs::create_symlink("target", dir.file("link"));
  fs::create_directory(dir.file("folder"));
  for (const char* name : {"pipe", "link", "folder"}) {
    for (const OpenFor use : {OpenFor::Reading, OpenFor::WritingInPlace}) {
      std::FILE* file = openPlainStream(dir.file(name), use);
      EXPECT_EQ(file, nullptr) << name;
      if (file != nullptr) std::fclose(file);
    }
  }
  EXPECT_EQ(readFile(dir.file("target")), "kept");
  struct stat status {};
  // Following links does not admit a pipe.
  EXPECT_LT(openPlainFile(dir.file("pipe"), OpenFor::Reading, LastLink::Followed, status), 0);
  const int followed = openPlainFile(dir.file("link"), OpenFor::Reading, LastLink::Followed, status);
  EXPECT_GE(followed, 0);
  // The status describes the target, whose "kept" has 4 bytes; the link itself would give 6, the
  // length of "target".
  EXPECT_EQ(status.st_size, 4);
  ::close(followed);
}

TEST(PlainFile, WritingInPlaceKeepsTheFileAndItsModeAndTruncatesIt) {
  TempDir dir;
  const std::string path = dir.file("Torvane.log");
  // Longer than the new text on purpose: without truncation the file would read "newolder and
  // longer log".
  writeFile(path, "an older and longer log");
  ::chmod(path.c_str(), 0640);
  struct stat before {};
  ::stat(path.c_str(), &before);
  // The mode passed differs from the file's 0640, so the last check shows that it does not touch
  // an existing file.
  std::FILE* file = openPlainStream(path, OpenFor::WritingInPlace, 0600);
  ASSERT_NE(file, nullptr);
  std::fputs("new", file);
  std::fclose(file);
  struct stat after {};
  ::stat(path.c_str(), &after);
  EXPECT_EQ(readFile(path), "new");
  // The same inode proves that the file was written in place and not replaced by a new one.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace torvane::files
