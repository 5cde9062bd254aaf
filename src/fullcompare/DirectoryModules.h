#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fullcompare/FullDifferences.h"

namespace torvane {

// A module of a tree: its path from the tree's root ('/' between folders) and as it is opened.
struct TreeModule {
  std::string relative;
  std::string path;
};

// The files of one tree as a directory comparison takes them.
struct DirectoryFiles {
  std::vector<TreeModule> modules;   // its forms and libraries, in every folder below the root
  std::vector<SkippedFile> skipped;  // what it leaves out and names, each once, in path order
  // The folders that hold a form, a library, an object library or a menu, where a parent module
  // may be, in the order walked.
  std::vector<std::string> moduleDirectories;
};

// Walks the tree from its root. A symbolic link within the tree is followed, to a directory
// that no other way reaches; a link out of the tree, to a directory walked already (a loop among
// them) or to nothing is named as skipped; so is every file that is not a form or a library
// (object libraries, menus, backups and the rest) and the .git folder of a work tree.
DirectoryFiles filesIn(const std::string& root);

// The modules of two trees paired by their paths from the roots: paths alike byte for byte
// first, then paths alike without regard to case, so that no module is lost to another of its name.
struct ModulePairing {
  std::vector<std::pair<std::string, std::string>> pairs;  // paths A and B
  std::vector<std::string> onlyInA;
  std::vector<std::string> onlyInB;
};

// Each list in the order of the upper-cased relative paths, paths alike in case in byte order;
// of several modules whose paths are alike without regard to case, the first of each side pair up.
ModulePairing pairModules(const std::vector<TreeModule>& modulesA, const std::vector<TreeModule>& modulesB);

}  // namespace torvane
