// A save changes a form's content and nothing else that the file system keeps about it.
#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/modulefiles/ModuleBackup.h"
#include "trust/CommandFixture.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;

// A bare number needs no entry in the password file, so the chown row works on a machine that has
// no user of this id.
constexpr uid_t kNobody = 65534;
constexpr const char* kAttribute = "user.torvane.origin";

struct stat statusOf(const std::string& path) {
  // Zeroed first, so a path that cannot be read shows mode 0 and owner 0:0 instead of whatever the
  // stack held.
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

std::string accessListOf(const std::string& path) {
  acl_t list = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
  // A file with nothing but permission bits still yields a list here, its three base entries, so
  // this text stands for a failed call and not for a plain file.
  if (list == nullptr) return "(none)";
  char* text = ::acl_to_text(list, nullptr);
  std::string shown = text ? text : "(unreadable)";
  ::acl_free(text);
  ::acl_free(list);
  return shown;
}

// What the row gives the form before the run, or why this machine cannot; and what it reads back.
struct KeptAttribute {
  const char* name;
  // An empty optional means that the attribute is in place; a string is the reason for the skip.
  std::function<std::optional<std::string>(const std::string& form)> give;
  std::function<std::string(const std::string& form)> read;
};

void PrintTo(const KeptAttribute& row, std::ostream* out) { *out << row.name; }

// Rows read back as text, so one string comparison serves them all. PermissionBits gives 0604,
// which reads as "388"; a file newly made with 0666 under a umask of 022 would read as "420",
// which is 0644.
const KeptAttribute kKeptAttributes[] = {
    {"PermissionBits",
     [](const std::string& form) -> std::optional<std::string> {
       ::chmod(form.c_str(), 0604);
       return std::nullopt;
     },
     [](const std::string& form) { return std::to_string(statusOf(form).st_mode & 07777); }},
    {"OwnerAndGroup",
     [](const std::string& form) -> std::optional<std::string> {
       if (::geteuid() != 0) return "only root can give a form to another user";
       ::chown(form.c_str(), kNobody, kNobody);
       return std::nullopt;
     },
     [](const std::string& form) {
       const auto status = statusOf(form);
       return std::to_string(status.st_uid) + ":" + std::to_string(status.st_gid);
     }},
    // Today's fault: the entry was dropped and the group gained write.
    {"AccessList",
     [](const std::string& form) -> std::optional<std::string> {
       // A list with a named user needs a mask, and the group bits of the mode then show the mask.
       // This one reads as mode 0664 although the owning group has r-- only, so copying the mode
       // alone would hand the group rw-.
       acl_t list = ::acl_from_text("u::rw-,u:65534:rw-,g::r--,m::rw-,o::r--");
       const bool set = list != nullptr && ::acl_set_file(form.c_str(), ACL_TYPE_ACCESS, list) == 0;
       ::acl_free(list);
       if (!set) return "the file system has no access control lists";
       return std::nullopt;
     },
     [](const std::string& form) {
       return accessListOf(form) + " mode " + std::to_string(statusOf(form).st_mode & 07777);
     }},
    {"ExtendedAttribute",
     [](const std::string& form) -> std::optional<std::string> {
       // The 8 counts the letters of the value without its terminator.
       if (::setxattr(form.c_str(), kAttribute, "exported", 8, 0) != 0)
         return "the file system has no user extended attributes";
       return std::nullopt;
     },
     [](const std::string& form) {
       char value[64] = {};
       const ssize_t got = ::getxattr(form.c_str(), kAttribute, value, sizeof value);
       // The call returns a length and adds no terminator, so the string is cut to that length. A
       // lost attribute reads as "(none)", which differs from "exported".
       return got < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(got));
     }},
};

class KeptAttributesTest : public CommandFixture, public ::testing::WithParamInterface<KeptAttribute> {};

TEST_P(KeptAttributesTest, AreTheSameAfterTheSave) {
  const std::string form = module("A.fmb", formWithDoomedAlert());
  if (const auto whyNot = GetParam().give(form)) GTEST_SKIP() << *whyNot;
  // Read back after the row has set it, so the comparison is with what the file system recorded,
  // not with what was asked of it.
  const std::string before = GetParam().read(form);

  const CommandOutcome outcome = destroyDoomed({form});

  EXPECT_TRUE(outcome.ran && !outcome.trouble);
  // A save that wrote nothing would keep every attribute too; the missing DOOMED alert proves that
  // the content did change.
  EXPECT_EQ(alertsOnDisk(form), Names{"KEPT"}) << "the form was not saved";
  EXPECT_EQ(GetParam().read(form), before);
}

INSTANTIATE_TEST_SUITE_P(Attributes, KeptAttributesTest, ::testing::ValuesIn(kKeptAttributes),
                         [](const auto& info) { return std::string(info.param.name); });

// A form saved, and backed up, in a directory whose default list names another user: the new
// files must have the form's own list, not the one the directory gives to files created there.
struct ListInADefaultListDirectory {
  const char* name;
  const char* formList;  // nullptr: the form has none, only its permission bits
};

void PrintTo(const ListInADefaultListDirectory& row, std::ostream* out) { *out << row.name; }

class DefaultListDirectoryTest : public CommandFixture,
                                 public ::testing::WithParamInterface<ListInADefaultListDirectory> {};

// Today's fault: the form without a list came back with the directory's entry for nobody.
TEST_P(DefaultListDirectoryTest, SaveAndBackupKeepTheFormsOwnList) {
  const std::string form = module("A.fmb", formWithDoomedAlert());
  ::chmod(form.c_str(), 0660);
  if (GetParam().formList != nullptr) {
    acl_t list = ::acl_from_text(GetParam().formList);
    const bool set = list != nullptr && ::acl_set_file(form.c_str(), ACL_TYPE_ACCESS, list) == 0;
    ::acl_free(list);
    if (!set) GTEST_SKIP() << "the file system has no access control lists";
  }
  // Set after the form was created, or the form would have inherited the entry itself. A file
  // created here with 0666 gets mode 0660, the same as the form without a list, so only the list
  // text can tell the two apart.
  acl_t defaults = ::acl_from_text("u::rw-,u:65534:rw-,g::rw-,m::rw-,o::---");
  const bool defaultsSet =
      defaults != nullptr && ::acl_set_file(modules.c_str(), ACL_TYPE_DEFAULT, defaults) == 0;
  ::acl_free(defaults);
  if (!defaultsSet) GTEST_SKIP() << "the file system has no default access control lists";
  const std::string before = accessListOf(form) + " mode " + std::to_string(statusOf(form).st_mode & 07777);

  const CommandOutcome outcome =
      destroyCommand(env, DestroyRequest{ObjectType::Alert, "DOOMED"}, {form}, SaveOptions{.backup = true});

  EXPECT_TRUE(outcome.ran && !outcome.trouble);
  EXPECT_EQ(alertsOnDisk(form), Names{"KEPT"}) << "the form was not saved";
  // Both the saved form and its backup are measured against the one text taken before the run.
  for (const std::string& path : {form, backupPathOf(form)})
    EXPECT_EQ(accessListOf(path) + " mode " + std::to_string(statusOf(path).st_mode & 07777), before) << path;
}

// OwnList replaces the 0660 given first: its mask r-- becomes the group bits, so that form reads
// as mode 0640, printed as 416.
INSTANTIATE_TEST_SUITE_P(Lists, DefaultListDirectoryTest,
                         ::testing::Values(ListInADefaultListDirectory{"NoList", nullptr},
                                           ListInADefaultListDirectory{
                                               "OwnList", "u::rw-,u:0:r--,g::r--,m::r--,o::---"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvane::testing
