#pragma once

#include <string>
#include <variant>
#include <vector>

namespace torvane {

// One path of a git diff: its name in the repository and the file git wrote its version to (a
// temporary file, the work tree's file, or /dev/null for a side without it).
struct GitSide {
  std::string path;
  std::string file;
};

struct GitChangedPath {
  GitSide a;
  GitSide b;
};

// A path that git cannot diff until its conflict is resolved.
struct GitUnmergedPath {
  std::string path;
};

// What git's external diff convention passes: path old-file old-hex old-mode new-file new-hex
// new-mode, and after them the new path and the similarity of a rename; only the path of an
// unmerged one. Any other count is a problem, told as its text.
using GitDiffArguments = std::variant<GitChangedPath, GitUnmergedPath, std::string>;

GitDiffArguments readGitDiffArguments(const std::vector<std::string>& arguments);

}  // namespace torvane
