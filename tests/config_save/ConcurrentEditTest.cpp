// SPDX-License-Identifier: MIT
// Another program (an editor, a package upgrade) changes the configuration while a save runs:
// in place, by renaming its own file over it, or by appending to it, at each moment of the save.
// The save never mixes the change into its new file, and never loses it: it starts over from the
// changed file, or, where the file keeps changing, changes nothing and says so.
#include "config_save/ServerSave.h"
#include "support/Configurations.h"
#include "support/SaveGamma.h"
#include "support/TempDir.h"
#include "support/TextRewrite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const gamma_values::GammaTriple kTriple{1.2f, 1.0f, 0.85f};

// A configuration whose Monitor section stands first and whose Screen section names it at the
// end, with enough comment lines between that the new file is written in several pieces.
std::string configuration(const std::string &comment) {
    std::string text = "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tVertRefresh 50 - 90\n"
                       "\tGamma 1.3 0.9 0.7\nEndSection\n";
    for (int i = 0; i < 2000; ++i)
        text += "# " + comment + " line " + std::to_string(i) + " of a long file\n";
    return text + kScreen;
}

enum class Change { InPlace, InPlaceTimesPutBack, ByRename, ByAppend };

// The change the hook makes: what it turns the configuration into, at which moment, how often.
struct Editor {
    std::string path;
    Change change = Change::InPlace;
    config_save::SaveMoment moment = config_save::SaveMoment::Opened;
    int times = 1; // -1: at every attempt
    int made = 0;
    std::string edited; // the configuration after the change
};
Editor editor;

void edit() {
    // Far enough apart from the file's last change that its times tell the two apart on any
    // file system, fine-grained times or not.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    const std::string before = readFile(editor.path);
    ++editor.made;
    switch (editor.change) {
    case Change::InPlace:
    case Change::InPlaceTimesPutBack: {
        // Same length, other bytes: only the times tell, or, with the times put back, the
        // change time alone.
        std::string changed = before;
        changed.replace(changed.find("line " + std::to_string(999 + editor.made) + " "), 4, "LINE");
        const int fd = open(editor.path.c_str(), O_WRONLY | O_CLOEXEC);
        struct stat times {};
        ASSERT_EQ(fstat(fd, &times), 0);
        ASSERT_EQ(pwrite(fd, changed.data(), changed.size(), 0), ssize_t(changed.size()));
        if (editor.change == Change::InPlaceTimesPutBack) {
            const struct timespec old[2] = {times.st_atim, times.st_mtim};
            ASSERT_EQ(futimens(fd, old), 0);
        }
        close(fd);
        editor.edited = changed;
        break;
    }
    case Change::ByRename: {
        editor.edited = "# saved by an editor " + std::to_string(editor.made) + "\n" + before;
        const std::string temporary = editor.path + ".editor";
        writeFile(temporary, editor.edited);
        ASSERT_EQ(std::rename(temporary.c_str(), editor.path.c_str()), 0);
        break;
    }
    case Change::ByAppend: {
        editor.edited = before + "# appended " + std::to_string(editor.made) + "\n";
        const int fd = open(editor.path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const std::string line = editor.edited.substr(before.size());
        ASSERT_EQ(write(fd, line.data(), line.size()), ssize_t(line.size()));
        close(fd);
        break;
    }
    }
}

config_save::FileOps editingOps() {
    config_save::FileOps ops = config_save::posixFileOps();
    ops.reached = [](config_save::SaveMoment moment) {
        if (moment == editor.moment && (editor.times < 0 || editor.made < editor.times))
            edit();
    };
    return ops;
}

// Changes the configuration right between the last look at it and the swap of the names: the
// save finds out only from the file that comes out of the swap, and swaps back.
config_save::FileOps editingBeforeTheExchange() {
    config_save::FileOps ops = config_save::posixFileOps();
    ops.exchange = [](const char *a, const char *b) {
        if (editor.made < editor.times)
            edit();
        return config_save::posixFileOps().exchange(a, b);
    };
    return ops;
}

struct EditCase {
    const char *name;
    Change change;
    config_save::SaveMoment moment;
};

void PrintTo(const EditCase &c, std::ostream *os) {
    *os << c.name;
}

class ConcurrentEdit : public ::testing::TestWithParam<EditCase> {
protected:
    ConcurrentEdit() {
        writeFile(paths.config, original);
        writeFile(paths.backup, "the backup before\n");
        editor = {};
        editor.path = paths.config;
    }
    ~ConcurrentEdit() override { editor = {}; }

    std::set<std::string> names() const { return namesIn(dir.path()); }

    // The save went on from the changed file: the configuration is its rewrite, and the backup
    // the changed file itself.
    void expectSavedFromTheChange(const config_save::SaveOutcome &outcome) {
        ASSERT_TRUE(outcome.finished()) << config_save::describe(outcome);
        EXPECT_EQ(readFile(paths.config), *rewriteText(editor.edited, kTriple).text);
        EXPECT_EQ(readFile(paths.backup), editor.edited);
        EXPECT_EQ(names(), (std::set<std::string>{"XF86Config-4", "XF86Config-4.Backup"}));
    }

    TempDir dir;
    const config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    const std::string original = configuration("a comment");
};

TEST_P(ConcurrentEdit, ChangeOnceIsSavedFrom) {
    editor.change = GetParam().change;
    editor.moment = GetParam().moment;
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple, editingOps());
    ASSERT_EQ(editor.made, 1);
    expectSavedFromTheChange(outcome);
}

TEST_P(ConcurrentEdit, ChangeAtEveryAttemptChangesNothing) {
    editor.change = GetParam().change;
    editor.moment = GetParam().moment;
    editor.times = -1;
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple, editingOps());
    EXPECT_EQ(editor.made, config_save::kSaveAttempts);
    EXPECT_EQ(outcome.kind, config_save::SaveOutcome::Kind::Failed);
    EXPECT_EQ(outcome.step, config_save::SaveStep::Changed);
    EXPECT_EQ(config_save::describe(outcome), paths.config + " changed while saving; try again");
    EXPECT_EQ(readFile(paths.config), editor.edited) << "the last change is kept";
    EXPECT_EQ(readFile(paths.backup), "the backup before\n");
    EXPECT_EQ(names(), (std::set<std::string>{"XF86Config-4", "XF86Config-4.Backup"}));
}

using config_save::SaveMoment;
const EditCase kEdits[] = {
    {"InPlaceAfterTheOpen", Change::InPlace, SaveMoment::Opened},
    {"InPlaceBetweenTheReads", Change::InPlace, SaveMoment::Read},
    {"InPlaceWhileTheNewFileIsWritten", Change::InPlace, SaveMoment::Copying},
    {"InPlaceBeforeTheSwap", Change::InPlace, SaveMoment::Swapping},
    {"InPlaceWithItsTimesPutBackBeforeTheSwap", Change::InPlaceTimesPutBack, SaveMoment::Swapping},
    {"ByRenameAfterTheOpen", Change::ByRename, SaveMoment::Opened},
    {"ByRenameBetweenTheReads", Change::ByRename, SaveMoment::Read},
    {"ByRenameWhileTheNewFileIsWritten", Change::ByRename, SaveMoment::Copying},
    {"ByRenameBeforeTheSwap", Change::ByRename, SaveMoment::Swapping},
    {"ByAppendAfterTheOpen", Change::ByAppend, SaveMoment::Opened},
    {"ByAppendBetweenTheReads", Change::ByAppend, SaveMoment::Read},
    {"ByAppendWhileTheNewFileIsWritten", Change::ByAppend, SaveMoment::Copying},
    {"ByAppendBeforeTheSwap", Change::ByAppend, SaveMoment::Swapping},
};

INSTANTIATE_TEST_SUITE_P(Moments, ConcurrentEdit, ::testing::ValuesIn(kEdits),
                         [](const auto &info) { return std::string(info.param.name); });

class ExchangedMeanwhile : public ConcurrentEdit {};

// Changed between the last look and the swap: the file that came out of the swap is not the one
// read, so it goes back, and the save starts over from it.
TEST_P(ExchangedMeanwhile, IsSwappedBackAndSavedFrom) {
    editor.change = GetParam().change;
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple, editingBeforeTheExchange());
    ASSERT_EQ(editor.made, 1);
    expectSavedFromTheChange(outcome);
}

const EditCase kExchanges[] = {
    {"InPlace", Change::InPlace, SaveMoment::Swapping},
    {"InPlaceWithItsTimesPutBack", Change::InPlaceTimesPutBack, SaveMoment::Swapping},
    {"ByRename", Change::ByRename, SaveMoment::Swapping},
    {"ByAppend", Change::ByAppend, SaveMoment::Swapping},
};

INSTANTIATE_TEST_SUITE_P(Changes, ExchangedMeanwhile, ::testing::ValuesIn(kExchanges),
                         [](const auto &info) { return std::string(info.param.name); });

// Where the file system cannot swap two names, the previous file is linked aside first; a change
// before that is found before the configuration is replaced.
TEST_P(ExchangedMeanwhile, WithoutExchangeIsFoundBeforeTheReplace) {
    editor.change = GetParam().change;
    config_save::FileOps ops = config_save::posixFileOps();
    ops.exchange = [](const char *, const char *) {
        errno = EINVAL;
        return -1;
    };
    ops.link = [](const char *existing, const char *name) {
        if (editor.made < editor.times)
            edit();
        return ::link(existing, name);
    };
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple, ops);
    ASSERT_EQ(editor.made, 1);
    expectSavedFromTheChange(outcome);
}

} // namespace
