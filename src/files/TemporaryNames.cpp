#include "files/TemporaryNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>

namespace torvane::files {

namespace {

// Of the file's name, so that a name of up to 255 bytes still leaves room for the rest.
constexpr std::size_t kNameBytesKept = 40;
constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kRandomAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// FNV-1a: the same in every build, for the leftovers of an earlier one.
std::uint32_t nameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char byte : name) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
  return hash;
}

}  // namespace

TemporaryNames temporaryNamesOf(std::string_view fileName) {
  std::size_t kept = std::min(fileName.size(), kNameBytesKept);
  while (kept > 0 && kept < fileName.size() && (static_cast<unsigned char>(fileName[kept]) & 0xC0) == 0x80)
    --kept;
  char hash[9];
  std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(nameHash(fileName)));
  std::string prefix = "." + std::string(fileName.substr(0, kept)) + "." + hash + ".";
  const std::size_t length = prefix.size() + kRandomLetters;
  return {std::move(prefix), length};
}

std::string randomTemporaryName(const TemporaryNames& names) {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, kRandomAlphabet.size() - 1);
  std::string name = names.prefix;
  while (name.size() < names.length) name.push_back(kRandomAlphabet[letter(generator)]);
  return name;
}

}  // namespace torvane::files
