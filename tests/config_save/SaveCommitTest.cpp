// SPDX-License-Identifier: MIT
// A save over several files is one transaction: every file is checked and its new file made
// ready before the first is put in place. A refusal or a change found before then leaves every
// file byte for byte (a change starts the save over); a change found once a file is in place is
// told as it is, and no file is written, nor backed up, twice.
#include "config_save/ServerFiles.h"
#include "config_save/ServerSave.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;
using Kind = config_save::SaveOutcome::Kind;
using config_save::SaveMoment;

namespace {

const gamma_values::GammaTriple kWarm{1.2f, 1.1f, 1.4f};
const gamma_values::GammaTriple kCool{1.3f, 1.3f, 1.3f};

std::string monitor(const std::string &identifier) {
    return "Section \"Monitor\"\n\tIdentifier \"" + identifier + "\"\nEndSection\n";
}

// What another program does to the files at one moment of the save, and how often each moment
// came: the hook of the save's FileOps.
struct Meddler {
    SaveMoment moment = SaveMoment::Opened;
    int at = 1; // the how-manieth time that moment comes
    std::function<void()> act;
    std::map<SaveMoment, int> seen;
};
Meddler meddler;

void reached(SaveMoment moment) {
    if (++meddler.seen[moment] == meddler.at && moment == meddler.moment && meddler.act)
        meddler.act();
}

config_save::FileOps meddledOps() {
    config_save::FileOps ops = config_save::posixFileOps();
    ops.reached = reached;
    return ops;
}

// A system without a main file: DUMMY1's section in an administrator's snippet, the
// program's own snippet to be made for DUMMY5.
class SaveCommit : public ::testing::Test {
protected:
    TempDir dir;
    config_save::ConfigPlaces places = config_save::configPlacesUnder(dir.path().string(), "box");
    std::string folder = dir.file("etc/X11/xorg.conf.d");
    std::string admin = folder + "/10-a.conf";
    std::string second = folder + "/20-b.conf";

    void SetUp() override {
        fs::create_directories(folder);
        fs::create_directories(dir.file("usr/share/X11/xorg.conf.d"));
        writeFile(admin, monitor("DUMMY1"));
        meddler = Meddler{};
    }
    std::vector<config_save::SaveOutcome> save(const std::vector<config_save::GammaFor> &gammas) {
        return config_save::saveToServer(places, gammas, meddledOps());
    }
    // Every name in the folder with what it holds ("->" and its target for a link).
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> all;
        for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (entry.is_symlink())
                all[name] = "-> " + fs::read_symlink(entry.path()).string();
            else if (entry.is_directory())
                all[name] = "folder";
            else
                all[name] = readFile(entry.path());
        }
        return all;
    }
};

// Whatever stands in the program's snippet's place, nothing is written: the administrator's
// snippet, which the plan changes first, is left byte for byte, with no backup.
TEST_F(SaveCommit, RefusesAllWhereTheProgramsSnippetCannotBeMadeAndLeavesEveryFile) {
    const struct {
        const char *what;
        std::function<void(const std::string &)> make;
        Kind refusal;
    } places_[] = {
        {"a link that leads nowhere",
         [](const std::string &path) { fs::create_symlink("gone.conf", path); },
         Kind::ConfigIsLink},
        {"a folder", [](const std::string &path) { fs::create_directory(path); },
         Kind::NotRegularFile},
    };
    for (const auto &place : places_) {
        SCOPED_TRACE(place.what);
        fs::remove_all(places.ownSnippet);
        place.make(places.ownSnippet);
        const auto before = snapshot();
        const std::vector<config_save::SaveOutcome> outcomes =
            save({{"DUMMY1", kWarm}, {"DUMMY5", kCool}});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].kind, place.refusal) << config_save::describe(outcomes[0]);
        EXPECT_EQ(outcomes[0].path, places.ownSnippet);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(meddler.seen[SaveMoment::Swapping], 0);
    }
}

// Another program writes the second file once the first is in place: the first stays saved,
// with its backup holding the file as it was before the save; the second is told as not written,
// left as the other program made it, with no backup; nothing is swapped twice.
TEST_F(SaveCommit, TellsAChangeFoundAfterTheFirstFileIsInPlaceAndRetriesNothing) {
    writeFile(second, monitor("DUMMY5"));
    const std::string original = readFile(admin);
    const std::string appended = monitor("DUMMY5") + "# the administrator's line\n";
    meddler.moment = SaveMoment::Swapped;
    meddler.act = [this, &appended] { writeFile(second, appended); };

    const std::vector<config_save::SaveOutcome> outcomes =
        save({{"DUMMY1", kWarm}, {"DUMMY5", kCool}});
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(outcomes[0].config, admin);
    EXPECT_EQ(outcomes[1].kind, Kind::Failed);
    EXPECT_EQ(outcomes[1].step, config_save::SaveStep::Changed);
    EXPECT_EQ(outcomes[1].path, second);
    EXPECT_NE(readFile(admin).find("Gamma\t\t1.200 1.100 1.400"), std::string::npos);
    EXPECT_EQ(readFile(admin + ".Backup"), original);
    EXPECT_EQ(readFile(second), appended);
    EXPECT_FALSE(fs::exists(second + ".Backup"));
    EXPECT_EQ(meddler.seen[SaveMoment::Swapping], 2);
    EXPECT_EQ(meddler.seen[SaveMoment::Swapped], 1);
    EXPECT_EQ(snapshot().size(), 3u) << "no new file is left behind";
}

// What goes wrong once the first file is in place: the second file's swap fails, or a signal
// asks the save to stop. The first stays saved, its backup the file as it was; the second is
// told as not written and left as it was, with no new file beside it.
int exchanges = 0;
int failSecondExchange(const char *a, const char *b) {
    if (++exchanges == 2) {
        errno = EIO;
        return -1;
    }
    return config_save::posixFileOps().exchange(a, b);
}
int signalAfterTheFirstSwap() {
    return meddler.seen[SaveMoment::Swapped] > 0 ? SIGTERM : 0;
}

TEST_F(SaveCommit, TellsWhatWentWrongAfterTheFirstFileIsInPlace) {
    const struct {
        const char *what;
        void (*set)(config_save::FileOps &);
        config_save::SaveStep step;
        int error;
    } faults[] = {
        {"the second swap fails",
         [](config_save::FileOps &ops) { ops.exchange = failSecondExchange; },
         config_save::SaveStep::Move, EIO},
        {"a signal comes",
         [](config_save::FileOps &ops) { ops.interruption = signalAfterTheFirstSwap; },
         config_save::SaveStep::Interrupted, SIGTERM},
    };
    for (const auto &fault : faults) {
        SCOPED_TRACE(fault.what);
        fs::remove(admin + ".Backup");
        writeFile(admin, monitor("DUMMY1"));
        writeFile(second, monitor("DUMMY5"));
        meddler = Meddler{};
        exchanges = 0;
        config_save::FileOps ops = meddledOps();
        fault.set(ops);
        const std::vector<config_save::SaveOutcome> outcomes =
            config_save::saveToServer(places, {{"DUMMY1", kWarm}, {"DUMMY5", kCool}}, ops);
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
        EXPECT_EQ(outcomes[1].kind, Kind::Failed);
        EXPECT_EQ(outcomes[1].step, fault.step);
        EXPECT_EQ(outcomes[1].error, fault.error);
        EXPECT_EQ(readFile(admin + ".Backup"), monitor("DUMMY1"));
        EXPECT_EQ(readFile(second), monitor("DUMMY5"));
        EXPECT_EQ(snapshot().size(), 3u) << "no new file is left behind";
    }
}

// A change found while the second file's new file is made, before anything is in place,
// starts the save over with nothing written: the first file is swapped once, from its original.
TEST_F(SaveCommit, StartsOverWithNothingWrittenWhereAChangeComesBeforeTheFirstSwap) {
    writeFile(second, monitor("DUMMY5"));
    const std::string original = readFile(admin);
    meddler.moment = SaveMoment::Read;
    meddler.at = 2; // the second file's check
    meddler.act = [this] { writeFile(second, "# edited\n" + monitor("DUMMY5")); };

    const std::vector<config_save::SaveOutcome> outcomes =
        save({{"DUMMY1", kWarm}, {"DUMMY5", kCool}});
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_TRUE(outcomes[1].finished()) << config_save::describe(outcomes[1]);
    EXPECT_EQ(readFile(admin + ".Backup"), original);
    EXPECT_EQ(readFile(second + ".Backup"), "# edited\n" + monitor("DUMMY5"));
    EXPECT_EQ(meddler.seen[SaveMoment::Swapped], 2);
}

// A snippet that appears between the read and the swap, and would now hold the section the
// save writes, is noticed as a changed file is: the save starts over and writes where the
// server now takes the section from.
TEST_F(SaveCommit, NoticesASnippetThatAppearsBeforeTheSwap) {
    const std::string earlier = folder + "/05-new.conf";
    meddler.moment = SaveMoment::Read;
    meddler.act = [&earlier] { writeFile(earlier, monitor("DUMMY1")); };

    const std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY1", kWarm}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(outcomes[0].config, earlier);
    EXPECT_NE(readFile(earlier).find("Gamma\t\t1.200 1.100 1.400"), std::string::npos);
    EXPECT_EQ(readFile(admin), monitor("DUMMY1"));
    EXPECT_FALSE(fs::exists(admin + ".Backup"));
}

// The server counts each name ending in .conf that opens among its 64 files: a folder, and a
// file masked by a link to /dev/null, push the last snippet out of them.
TEST_F(SaveCommit, CountsFoldersAndMaskedFilesAmongTheFilesTheServerOpens) {
    fs::remove(admin);
    fs::create_directory(folder + "/00-old.conf");
    fs::create_symlink("/dev/null", folder + "/00-masked.conf");
    for (int i = 10; i < 72; ++i)
        writeFile(folder + "/" + std::to_string(i) + "-filler.conf", "# filler\n");
    writeFile(folder + "/99-mon.conf", monitor("DUMMY1"));
    const config_save::ServerFiles files = config_save::findServerFiles(places);
    EXPECT_EQ(files.files.size(), config_save::kMostServerFiles - 2);
    EXPECT_EQ(files.files.back(), folder + "/71-filler.conf");

    const auto before = snapshot();
    const std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY1", kWarm}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].kind, Kind::TooManyFiles) << config_save::describe(outcomes[0]);
    EXPECT_EQ(snapshot(), before);
}

// A snippet's name as long as the file system takes gets companions that fit, which the server
// never reads, and the save writes it.
TEST_F(SaveCommit, SavesASnippetWhoseNameLeavesNoRoomForTheSuffixes) {
    const std::string name = std::string(NAME_MAX - 9, 'n') + "-mon.conf";
    ASSERT_EQ(name.size(), std::size_t(NAME_MAX));
    fs::remove(admin);
    const std::string longSnippet = folder + "/" + name;
    writeFile(longSnippet, monitor("DUMMY1"));
    const config_save::ConfigPaths paths = config_save::pathsFor(longSnippet);
    for (const std::string &companion : {paths.newFile, paths.backup, paths.previous}) {
        const std::string own = fs::path(companion).filename();
        EXPECT_LE(own.size(), std::size_t(NAME_MAX));
        EXPECT_EQ(own.front(), '.') << "the server reads no name that starts with a dot";
        EXPECT_EQ(fs::path(companion).parent_path(), folder);
    }
    EXPECT_NE(paths.newFile, config_save::pathsFor(folder + "/" + name.substr(1) + "x").newFile);

    const std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY1", kWarm}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(readFile(paths.backup), monitor("DUMMY1"));
    EXPECT_EQ(snapshot().size(), 2u);
}

} // namespace
