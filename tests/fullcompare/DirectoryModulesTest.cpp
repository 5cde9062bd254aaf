/*
 * Tests how two directory trees are turned into pairs of modules to compare. The first test feeds
 * lists of paths straight to the pairing and checks the pairs, their order and what is left over
 * on each side. The second builds a real tree with links, backups and other file types on disk,
 * walks it, and checks which files count as modules and why each other entry was skipped.
 */
#include "fullcompare/DirectoryModules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

namespace torvane {
namespace {

using Paths = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(DirectoryModules, PairNamesAlikeExactlyFirstAndLoseNone) {
  const struct {
    const char* name;
    Paths a, b;
    Pairs pairs;
    Paths onlyInA, onlyInB;
  } cases[] = {
      {"exactly alike before alike in any case",
       {"a/ORDERS.fmb", "a/orders.fmb"},
       {"b/orders.fmb"},
       {{"a/orders.fmb", "b/orders.fmb"}},
       {"a/ORDERS.fmb"},
       {}},
      {"alike in any case, the first in byte order",
       {"a/orders.fmb", "a/ORDERS.fmb"},
       {"b/Orders.fmb"},
       {{"a/ORDERS.fmb", "b/Orders.fmb"}},
       {"a/orders.fmb"},
       {}},
      {"one exactly, the others in any case",
       {"a/orders.fmb", "a/ORDERS.fmb"},
       {"b/orders.FMB", "b/ORDERS.fmb"},
       {{"a/ORDERS.fmb", "b/ORDERS.fmb"}, {"a/orders.fmb", "b/orders.FMB"}},
       {},
       {}},
      {"in the order of the upper-cased names",
       {"a/b.fmb", "a/C.pll", "a/A.fmb", "a/d.fmb"},
       {"b/c.pll", "b/B.FMB", "b/a.fmb", "b/E.fmb"},
       {{"a/A.fmb", "b/a.fmb"}, {"a/b.fmb", "b/B.FMB"}, {"a/C.pll", "b/c.pll"}},
       {"a/d.fmb"},
       {"b/E.fmb"}},
      {"by the path from the root, folders in any case",
       {"a/forms/ORDERS_fmb.xml", "a/libs/orders_fmb.xml", "a/Forms/X.fmb"},
       {"b/FORMS/orders_FMB.xml", "b/forms/X.fmb"},
       {{"a/forms/ORDERS_fmb.xml", "b/FORMS/orders_FMB.xml"}, {"a/Forms/X.fmb", "b/forms/X.fmb"}},
       {"a/libs/orders_fmb.xml"},
       {}},
  };
  // As the walk gives them: the path from the root, and the path opened.
  const auto treeModules = [](const Paths& paths) {
    // Two characters are cut off, the root "a/" or "b/": "a/forms/X.fmb" gives "forms/X.fmb" to
    // match by, while the full path is what the results show.
    std::vector<TreeModule> modules;
    for (const auto& path : paths) modules.push_back({path.substr(2), path});
    return modules;
  };
  for (const auto& c : cases) {
    const auto pairing = pairModules(treeModules(c.a), treeModules(c.b));
    // The vectors are compared in order, so this also checks that the pairs come sorted by
    // upper-cased name, whatever the order of the input.
    EXPECT_EQ(pairing.pairs, c.pairs) << c.name;
    EXPECT_EQ(pairing.onlyInA, c.onlyInA) << c.name;
    EXPECT_EQ(pairing.onlyInB, c.onlyInB) << c.name;
  }
}

TEST(DirectoryModules, WalkTheTreeFollowingEachLinkWithinItOnce) {
  namespace fs = std::filesystem;
  testing::TempDir dir;
  // The second directory lies beside the root, not in it, so that a link can lead out of the tree.
  const fs::path root = dir.path() / "repo", outside = dir.path() / "outside";
  for (const char* file : {"forms/ORDERS_fmb.xml", "forms/sub/Lines.FMB", "libs/util_pll.xml", "libs/u.pll",
                           "libs/stndrd20_olb.xml", "libs/stndrd20.olb", "menus/main_mmb.xml",
                           "forms/a.fmb.bak", "README.md", ".git/objects/x.fmb", "../outside/far.fmb"}) {
    fs::create_directories((root / file).parent_path());
    testing::writeFile(root / file, "x");
  }
  // The modules must be listed under forms/, the real directory, although "alias" sorts before it.
  fs::create_directory_symlink(root / "forms", root / "alias");  // reached twice
  fs::create_directory_symlink(root, root / "forms/sub/up");     // a loop
  // The far.fmb behind this link must appear in neither list, since only the link itself is
  // reported.
  fs::create_directory_symlink(outside, root / "away");          // out of the tree
  // A linked file is a module under its own name, even though its target is listed as well; only
  // directories are held to one visit.
  fs::create_symlink(root / "libs/u.pll", root / "linked.pll");  // a file within it
  fs::create_symlink(root / "gone.fmb", root / "dangling.fmb");
  const auto files = filesIn(root.string());

  std::vector<std::pair<std::string, std::string>> modules;
  for (const auto& module : files.modules)
    modules.emplace_back(module.relative, fs::path(module.path).lexically_relative(root).generic_string());
  // The order in which the walk finds modules is not part of the test, so they are sorted here.
  std::sort(modules.begin(), modules.end());
  const std::vector<std::pair<std::string, std::string>> expectedModules = {
      {"forms/ORDERS_fmb.xml", "forms/ORDERS_fmb.xml"},
      {"forms/sub/Lines.FMB", "forms/sub/Lines.FMB"},
      {"libs/u.pll", "libs/u.pll"},
      {"libs/util_pll.xml", "libs/util_pll.xml"},
      {"linked.pll", "linked.pll"}};
  EXPECT_EQ(modules, expectedModules);

  // Unlike the modules, these are not sorted before the comparison, so the walk has to give them
  // in byte order of their paths. A skipped directory is one entry: nothing below .git is listed.
  std::vector<std::pair<std::string, std::string>> skipped;
  for (const auto& file : files.skipped)
    skipped.emplace_back(fs::path(file.path).lexically_relative(root).generic_string(), file.reason);
  const std::vector<std::pair<std::string, std::string>> expectedSkipped = {
      {".git", "the repository's own files"},
      {"README.md", "not a form or a library"},
      {"alias", "a directory reached twice"},
      {"away", "a link out of the tree"},
      {"dangling.fmb", "a link to nothing"},
      {"forms/a.fmb.bak", "a backup"},
      {"forms/sub/up", "a link to a directory that holds it"},
      {"libs/stndrd20.olb", "an object library"},
      {"libs/stndrd20_olb.xml", "an object library"},
      {"menus/main_mmb.xml", "a menu"}};
  EXPECT_EQ(skipped, expectedSkipped);
}

}  // namespace
}  // namespace torvane
