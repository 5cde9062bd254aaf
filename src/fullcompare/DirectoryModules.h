#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fullcompare/FullDifferences.h"

namespace torvane {

// The files of one directory as a directory comparison takes them.
struct DirectoryFiles {
  std::vector<std::string> modules;  // the paths of its forms and libraries (.fmb, .pll, in any case)
  std::vector<SkippedFile> skipped;  // what it leaves out and names: the backups (.bak)
};

DirectoryFiles filesIn(const std::string& directory);

// The modules of two directories paired by file name: names alike byte for byte first, then
// names alike without regard to case, so that no module is lost to another of its name.
struct ModulePairing {
  std::vector<std::pair<std::string, std::string>> pairs;  // paths A and B
  std::vector<std::string> onlyInA;
  std::vector<std::string> onlyInB;
};

// Each list in the order of the upper-cased file names, names alike in case in byte order; of
// several modules whose names are alike without regard to case, the first of each side pair up.
ModulePairing pairModules(const std::vector<std::string>& modulesA, const std::vector<std::string>& modulesB);

}  // namespace torvane
