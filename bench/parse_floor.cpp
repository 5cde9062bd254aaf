// The floor of a comparison: loads both module files in place with the parser the module store
// uses, with its options, and touches every element and attribute once; with --at-once, the
// second file on a thread of its own while the first loads, as the comparison does.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>
#include <thread>

#include <pugixml.hpp>

namespace {

constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_comments |
                                   pugi::parse_pi | pugi::parse_doctype | pugi::parse_ws_pcdata;

// A sum over every name and value, so that no read can be left out.
std::size_t touch(pugi::xml_node node) {
  std::size_t sum = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    sum += static_cast<unsigned char>(child.name()[0]);
    for (pugi::xml_attribute attribute = child.first_attribute(); attribute;
         attribute = attribute.next_attribute())
      sum +=
          static_cast<unsigned char>(attribute.name()[0]) + static_cast<unsigned char>(attribute.value()[0]);
    sum += touch(child);
  }
  return sum;
}

bool load(const char* path, pugi::xml_document& document) {
  std::error_code error;
  const auto size = static_cast<std::size_t>(std::filesystem::file_size(path, error));
  std::ifstream in(path, std::ios::binary);
  if (error || !in) return false;
  char* buffer = static_cast<char*>(pugi::get_memory_allocation_function()(size));
  if (buffer == nullptr || !in.read(buffer, static_cast<std::streamsize>(size))) return false;
  return document.load_buffer_inplace_own(buffer, size, kParseOptions, pugi::encoding_utf8);
}

}  // namespace

int main(int argc, char** argv) {
  const bool atOnce = argc == 4 && std::string_view(argv[1]) == "--at-once";
  if (argc != 3 && !atOnce) {
    std::cerr << "usage: parse_floor [--at-once] A B\n";
    return 2;
  }
  const char* pathA = argv[argc - 2];
  const char* pathB = argv[argc - 1];
  pugi::xml_document a, b;
  std::size_t sumB = 0;
  bool loadedB = false;
  const auto loadB = [&] {
    loadedB = load(pathB, b);
    if (loadedB) sumB = touch(b);
  };
  if (atOnce) {
    std::thread second(loadB);
    const bool loadedA = load(pathA, a);
    const std::size_t sumA = loadedA ? touch(a) : 0;
    second.join();
    if (!loadedA || !loadedB) return 1;
    std::printf("%zu\n", sumA + sumB);
    return 0;
  }
  if (!load(pathA, a)) return 1;
  loadB();
  if (!loadedB) return 1;
  std::printf("%zu\n", touch(a) + sumB);
  return 0;
}
