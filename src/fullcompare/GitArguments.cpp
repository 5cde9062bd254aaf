/*
 * Sorts an external diff's arguments by their number alone into an unmerged path, a changed path
 * or the text of a problem; hex and mode arguments are passed over.
 */
#include "fullcompare/GitArguments.h"

namespace torvane {

namespace {

constexpr std::size_t kUnmerged = 1;
constexpr std::size_t kChanged = 7;
constexpr std::size_t kRenamed = 9;
// Where each text stands among the arguments.
constexpr std::size_t kPath = 0, kOldFile = 1, kNewFile = 4, kNewPath = 7;

}  // namespace

GitDiffArguments readGitDiffArguments(const std::vector<std::string>& arguments) {
  switch (arguments.size()) {
    case kUnmerged:
      return GitUnmergedPath{arguments[kPath]};
    case kChanged:
    case kRenamed: {
      // Seven arguments hold one name, which then labels both sides; of nine, index 7 names the
      // new side and index 8, the similarity, goes unused.
      const std::string& newPath = arguments.size() == kRenamed ? arguments[kNewPath] : arguments[kPath];
      return GitChangedPath{{arguments[kPath], arguments[kOldFile]}, {newPath, arguments[kNewFile]}};
    }
    default:
      return "git passes 1, 7 or 9 arguments to an external diff, not " + std::to_string(arguments.size());
  }
}

}  // namespace torvane
