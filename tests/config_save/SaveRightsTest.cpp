// SPDX-License-Identifier: MIT
// What a save keeps and refuses around the configuration's names and rights: a configuration
// with a second name is not split from it, the new file ends with exactly the previous file's
// access ACL whatever its folder's default ACL gives, and a save that finds no configuration
// leaves nothing but the empty new file.
#include "config_save/ServerSave.h"
#include "support/Configurations.h"
#include "support/SaveGamma.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs real saves in a temporary folder and then inspects what is on disk. The fixture lays down a
// configuration and an older backup, and a test then changes names, ACLs or attributes, calls
// saveGamma in this process, and compares the outcome with the folder's names, bytes and metadata.
// Folder and files are set up anew for each test, so none depends on another. The ACL and
// capability tests skip where the attributes they need cannot be set.
const gamma_values::GammaTriple kTriple{1.2f, 1.0f, 0.85f};
const std::string kConfig = monitorUsed("\tVertRefresh 60\n");
// The exact bytes expected after saving kTriple: the values carry three decimals, so 0.85 becomes
// 0.850, and the Gamma line follows the section's last existing line.
const std::string kSaved = monitorUsed("\tVertRefresh 60\n\tGamma\t\t1.200 1.000 0.850\n");

class Rights : public ::testing::Test {
protected:
    Rights() {
        writeFile(paths.config, kConfig);
        writeFile(paths.backup, "the backup before\n");
    }

    std::set<std::string> names() const { return namesIn(dir.path()); }

    // Must stay declared before paths: members are initialised in declaration order, and paths is
    // built from dir. Both are ready when the constructor's body writes the files.
    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
};

TEST_F(Rights, AConfigurationWithASecondNameIsNotSplit) {
    ASSERT_EQ(link(paths.config.c_str(), paths.serverReads.c_str()), 0);
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple);
    EXPECT_EQ(outcome.kind, config_save::SaveOutcome::Kind::HardLinked);
    EXPECT_EQ(config_save::describe(outcome),
              paths.config + " has more than one name (a hard link), which a save would split");
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_EQ(readFile(paths.serverReads), kConfig);
    // Equal contents would also pass for two separate copies; a link count of 2 shows that both
    // names still lead to one file.
    EXPECT_EQ(fs::hard_link_count(paths.config), 2u);
    EXPECT_EQ(readFile(paths.backup), "the backup before\n");
    // The exact set also shows that the refusal left no new file in the folder.
    EXPECT_EQ(names(), (std::set<std::string>{"XF86Config-4", "XF86Config-4.Backup", "xorg.conf"}));
    // A symbolic link instead keeps working.
    ASSERT_EQ(unlink(paths.serverReads.c_str()), 0);
    // The target is relative, so it is resolved by name in the link's own folder. Whatever file
    // holds that name after the save is what the link reads.
    fs::create_symlink("XF86Config-4", paths.serverReads);
    EXPECT_TRUE(saveGamma(paths, kTriple).finished());
    EXPECT_EQ(readFile(paths.serverReads), kSaved);
}

TEST_F(Rights, NoConfigurationLeavesOnlyTheEmptyNewFile) {
    fs::remove(paths.config);
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple);
    EXPECT_EQ(outcome.kind, config_save::SaveOutcome::Kind::Failed);
    EXPECT_EQ(outcome.step, config_save::SaveStep::Read);
    // The new file already exists when reading the configuration fails, so its name stays; the old
    // backup is not touched.
    EXPECT_EQ(names(),
              (std::set<std::string>{"XF86Config-4.Backup", "XF86Config-4.Quillbrankmoorset"}));
    EXPECT_EQ(fs::file_size(paths.newFile), 0u);
    EXPECT_EQ(readFile(paths.backup), "the backup before\n");
}

// A POSIX ACL as the kernel keeps it in an extended attribute.
std::vector<char> acl(const std::vector<std::uint16_t> &tagsAndPermissions, std::uint32_t user) {
    // The layout is a 4-byte version, then 8 bytes for each entry: tag (2), permissions (2), id
    // (4). The five pairs of kGrantsAUser thus give 4 + 5 * 8 = 44 bytes.
    std::vector<char> bytes(4);
    const std::uint32_t version = 2;
    std::memcpy(bytes.data(), &version, 4);
    for (std::size_t i = 0; i + 1 < tagsAndPermissions.size(); i += 2) {
        const std::uint16_t tag = tagsAndPermissions[i], permissions = tagsAndPermissions[i + 1];
        // Only a named-user entry (tag 0x02) carries an id here; the others hold the undefined id,
        // all bits set.
        const std::uint32_t id = tag == 0x02 ? user : 0xffffffffu;
        char entry[8];
        std::memcpy(entry, &tag, 2);
        std::memcpy(entry + 2, &permissions, 2);
        std::memcpy(entry + 4, &id, 4);
        bytes.insert(bytes.end(), entry, entry + 8);
    }
    return bytes;
}

// user::rwx, user:USER:rw-, group::r-x, mask::rwx, other::r-x
const std::vector<std::uint16_t> kGrantsAUser = {0x01, 7, 0x02, 6, 0x04, 5, 0x10, 7, 0x20, 5};

bool hasAccessAcl(const std::string &path) {
    // With size 0, getxattr copies nothing and returns the attribute's length; a negative result,
    // as for a missing attribute, counts as no ACL.
    return getxattr(path.c_str(), "system.posix_acl_access", nullptr, 0) >= 0;
}

TEST_F(Rights, TheFoldersDefaultAclIsNotTakenByTheNewFile) {
    const std::vector<char> folderDefault = acl(kGrantsAUser, 65534);
    if (setxattr(dir.path().c_str(), "system.posix_acl_default", folderDefault.data(),
                 folderDefault.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACLs: " << std::strerror(errno);
    // The configuration was made before the folder got its default ACL, so it inherited none; the
    // check below confirms that starting point.
    ASSERT_EQ(chmod(paths.config.c_str(), 0640), 0);
    ASSERT_FALSE(hasAccessAcl(paths.config));
    const mode_t previousMask = umask(077);
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple);
    // The umask belongs to the whole process, so it is put back before an assertion can leave the
    // test early.
    umask(previousMask);
    ASSERT_TRUE(outcome.finished()) << config_save::describe(outcome);
    EXPECT_EQ(readFile(paths.config), kSaved);
    EXPECT_FALSE(hasAccessAcl(paths.config)) << "the new file kept the ACL its folder gave it";
    struct stat saved {};
    ASSERT_EQ(stat(paths.config.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

TEST_F(Rights, ThePreviousFilesAccessAclIsKeptExactly) {
    const std::vector<char> folderDefault = acl(kGrantsAUser, 65534);
    // user::rw-, user:1:r--, group::r--, mask::r--, other::---
    const std::vector<char> own = acl({0x01, 6, 0x02, 4, 0x04, 4, 0x10, 4, 0x20, 0}, 1);
    // Its entries differ from the folder's default in user id and permissions, so an inherited ACL
    // cannot pass for the kept one.
    if (setxattr(dir.path().c_str(), "system.posix_acl_default", folderDefault.data(),
                 folderDefault.size(), 0) != 0 ||
        setxattr(paths.config.c_str(), "system.posix_acl_access", own.data(), own.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACLs: " << std::strerror(errno);
    struct stat before {};
    ASSERT_EQ(stat(paths.config.c_str(), &before), 0);
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple);
    ASSERT_TRUE(outcome.finished()) << config_save::describe(outcome);
    // Room enough for the 44 bytes expected. A longer value would make getxattr fail with -1,
    // which the size check catches before the resize.
    std::vector<char> kept(64);
    const ssize_t size =
        getxattr(paths.config.c_str(), "system.posix_acl_access", kept.data(), kept.size());
    ASSERT_GT(size, 0);
    kept.resize(std::size_t(size));
    EXPECT_EQ(kept, own);
    struct stat saved {};
    ASSERT_EQ(stat(paths.config.c_str(), &saved), 0);
    // With an ACL that has a mask, the group bits of the mode show the mask: here 6, 4, 0, so
    // 0640.
    EXPECT_EQ(saved.st_mode & 07777, before.st_mode & 07777);
}

// A write clears security.capability: the new file still ends with it, as with every other
// extended attribute of the previous file.
TEST_F(Rights, EveryExtendedAttributeIsKeptTheCapabilityToo) {
    // Revision 2 capabilities: cap_net_bind_service permitted.
    const std::vector<char> capability = {0, 0, 0, 2, 0, 4, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (setxattr(paths.config.c_str(), "security.capability", capability.data(), capability.size(),
                 0) != 0)
        GTEST_SKIP() << "no file capabilities here: " << std::strerror(errno);
    // Stores four bytes without a terminating null; the zeroed buffer that reads them back
    // supplies it for the string comparison.
    ASSERT_EQ(setxattr(paths.config.c_str(), "user.note", "kept", 4, 0), 0);
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple);
    ASSERT_TRUE(outcome.finished()) << config_save::describe(outcome);
    EXPECT_EQ(readFile(paths.config), kSaved);
    std::vector<char> kept(64);
    const ssize_t size =
        getxattr(paths.config.c_str(), "security.capability", kept.data(), kept.size());
    ASSERT_GT(size, 0) << std::strerror(errno);
    kept.resize(std::size_t(size));
    EXPECT_EQ(kept, capability);
    char note[8] = {};
    EXPECT_EQ(getxattr(paths.config.c_str(), "user.note", note, sizeof note), 4);
    EXPECT_STREQ(note, "kept");
}

} // namespace
