#include "forms/store/xml/XmlNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace torvane::store {
namespace {

// Names of every length up to past the longest compared in place, equal and differing in one
// byte at each place: at the start, in the middle that neither word covers, and at the end.
TEST(StoreXmlNames, TellsNamesOfEveryLengthTheSameOrNot) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (std::size_t size = 0; size <= 40; ++size) {
    const std::string name = letters.substr(0, size);
    EXPECT_TRUE(sameName(name, std::string(name))) << name;
    EXPECT_FALSE(sameName(name, name + "x")) << name;
    for (std::size_t at = 0; at < size; ++at) {
      std::string other = name;
      other[at] = '_';
      EXPECT_FALSE(sameName(name, other)) << name << " at " << at;
    }
  }
}

TEST(StoreXmlNames, SplitsANameAtItsFirstColon) {
  const QualifiedName plain("Name");
  EXPECT_EQ(plain.whole, "Name");
  EXPECT_EQ(plain.prefix, "");
  EXPECT_EQ(plain.local, "Name");
  const QualifiedName prefixed("F_inherited:Title:x");
  EXPECT_EQ(prefixed.whole, "F_inherited:Title:x");
  EXPECT_EQ(prefixed.prefix, "F_inherited");
  EXPECT_EQ(prefixed.local, "Title:x");
  EXPECT_TRUE(QualifiedName("xmlns").declaresNamespace());
  EXPECT_TRUE(QualifiedName("xmlns:f").declaresNamespace());
  EXPECT_FALSE(QualifiedName("xmlnsx:f").declaresNamespace());
}

// A name in the file's bytes is looked at eight bytes at a time: names of every length, with
// a colon at every place or none, each ending at the bytes' very end (the bytes are allocated to
// their size, so that a look past them is caught) or followed by more, split as a name read
// byte by byte is.
TEST(StoreXmlNames, SplitsANameInTheFileBytesAsOneReadByteByByte) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (std::size_t size = 0; size <= 24; ++size) {
    for (std::size_t colon = 0; colon <= size; ++colon) {
      std::string name = letters.substr(0, size);
      if (colon < size) name[colon] = ':';
      for (const std::string_view after : {std::string_view(""), std::string_view("=\"v\" Other=\"w\"/>")}) {
        const std::size_t length = name.size() + 1 + after.size();
        const auto bytes = std::make_unique_for_overwrite<char[]>(length);
        std::memcpy(bytes.get(), name.c_str(), name.size() + 1);
        std::memcpy(bytes.get() + name.size() + 1, after.data(), after.size());
        const QualifiedName inBytes(bytes.get(), {bytes.get(), length});
        const QualifiedName alone(name.c_str());
        SCOPED_TRACE(name + " followed by " + std::string(after));
        EXPECT_EQ(inBytes.whole, alone.whole);
        EXPECT_EQ(inBytes.prefix, alone.prefix);
        EXPECT_EQ(inBytes.local, alone.local);
      }
    }
  }
}

}  // namespace
}  // namespace torvane::store
