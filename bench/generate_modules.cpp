// Writes the module sets that bench/ratios.sh times:
//   generate_modules find DIRECTORY COUNT    COUNT small forms, one in seven subclassed from a
//                                            parent module in the same directory, each with an
//                                            alert titled TEXT_IN_EVERY_MODULE, one in a hundred
//                                            also TEXT_IN_SOME_MODULES
//   generate_modules change DIRECTORY COUNT  the same forms, each also with an alert OBSOLETE
//                                            titled OLD_TITLE, for Replace and Destroy
//   generate_modules compare DIRECTORY SCALE A.fmb and B.fmb, the large form at that scale and
//                                            a copy with 1% of its objects and values changed
//   generate_modules compare20 DIRECTORY SCALE the same with 20% of them changed
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "kit/ModuleGenerator.h"

namespace {

using namespace torvane::testing;

constexpr int kSubclassedEvery = 7;
constexpr int kSomeModulesEvery = 100;

enum class Set { Find, Change };

void writeSmallForms(const std::filesystem::path& directory, int count, Set set) {
  std::mt19937 random(1);
  const ModuleShape shape = smallRandomShape();
  writeModule(directory / "PARENT.fmb", generateForm(random, shape));
  for (int i = 0; i < count; ++i) {
    XmlElement form = generateForm(random, shape);
    if (i % kSubclassedEvery == 0 && !form.children.empty())
      form.children.front()
          .set("ParentModule", "PARENT")
          .set("ParentModuleType", "12")
          .set("ParentFilename", "PARENT");
    if (set == Set::Change)
      form.children.insert(form.children.begin(),
                           XmlElement{"Alert", {{"Name", "OBSOLETE"}, {"Title", "OLD_TITLE"}}, {}});
    else
      form.children.insert(
          form.children.begin(),
          XmlElement{"Alert",
                     {{"Name", "MARK"},
                      {"Title", i % kSomeModulesEvery == 0 ? "TEXT_IN_EVERY_MODULE TEXT_IN_SOME_MODULES"
                                                           : "TEXT_IN_EVERY_MODULE"}},
                     {}});
    writeModule(directory / ("F" + std::to_string(i) + ".fmb"), form);
  }
}

void writeComparePair(const std::filesystem::path& directory, int scale, double changed) {
  std::mt19937 random(static_cast<unsigned>(scale));
  const ModuleShape shape = largeFormShape(scale);
  const XmlElement a = generateForm(random, shape);
  writeModule(directory / "A.fmb", a);
  writeModule(directory / "B.fmb", changedCopy(a, random, shape, Changes{changed, changed}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: generate_modules find|change|compare|compare20 DIRECTORY COUNT|SCALE\n";
    return 2;
  }
  const std::string what = argv[1];
  const std::filesystem::path directory = argv[2];
  const int number = std::atoi(argv[3]);
  std::filesystem::create_directories(directory);
  if (what == "find")
    writeSmallForms(directory, number, Set::Find);
  else if (what == "change")
    writeSmallForms(directory, number, Set::Change);
  else if (what == "compare")
    writeComparePair(directory, number, 0.01);
  else if (what == "compare20")
    writeComparePair(directory, number, 0.2);
  else
    return 2;
  return 0;
}
