// SPDX-License-Identifier: MIT
// What the keeper keeps and when it gives a monitor its gamma: the login entry's values within
// what the X server takes, the entry's before the saved ones; an output that gets a CRTC it did
// not have coming on, however its notifications came, one whose mode or place changes touched;
// and the entry's folder watched, each change of the entry told once and nothing else.
#include "gamma_keeper/EntryWatch.h"
#include "gamma_keeper/KeeperLines.h"
#include "gamma_keeper/KeptGamma.h"
#include "gamma_keeper/OutputChanges.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Only the name, id and CRTC differ between the outputs built here; the size and ramp size are the
// same for each, so no test can turn on them. In this test's notifications a CRTC of 0 stands for
// an output that is off.
output_gamma::OutputInfo output(const std::string &name, std::uint32_t id, std::uint32_t crtc) {
    output_gamma::OutputInfo info;
    info.name = name;
    info.id = id;
    info.crtc = crtc;
    info.width = 1024;
    info.height = 768;
    info.rampSize = 256;
    return info;
}

// The order is kept, so a comparison with the result checks the order of the outputs too:
// {"DUMMY0", "DUMMY1"} does not match the same two the other way round.
std::vector<std::string> names(const std::vector<output_gamma::OutputInfo> &outputs) {
    std::vector<std::string> found;
    for (const output_gamma::OutputInfo &info : outputs)
        found.push_back(info.name);
    return found;
}

// No output's id equals a CRTC's id, so code that took one for the other would find no match
// rather than pass by chance.
constexpr std::uint32_t kDummy0 = 0x41, kDummy1 = 0x42, kDummy2 = 0x43, kCrtc0 = 0x3f,
                        kCrtc1 = 0x40, kCrtc2 = 0x3e;

// The notifications as the server sends them (an output's with the CRTC it has now, a CRTC's
// alone), then the outputs as a listing after them finds them.
TEST(OutputChanges, AnOutputThatGetsACrtcItDidNotHaveComesOnOneWhoseCrtcChangesIsTouched) {
    using Outputs = std::vector<output_gamma::OutputInfo>;
    // With output true, id is the output's and crtc the CRTC it has now; with output false, id is
    // the CRTC's own and crtc is not read.
    struct Notice {
        bool output;
        std::uint32_t id, crtc;
    };
    const Notice dummy1Off{true, kDummy1, 0}, dummy1On{true, kDummy1, kCrtc1},
        dummy1OnCrtc2{true, kDummy1, kCrtc2}, dummy2On{true, kDummy2, kCrtc1},
        dummy2Off{true, kDummy2, 0}, crtc1Changed{false, kCrtc1, 0},
        crtc2Changed{false, kCrtc2, 0}, dummy0Same{true, kDummy0, kCrtc0};
    const Outputs dummy0Alone{output("DUMMY0", kDummy0, kCrtc0)};
    const Outputs both{output("DUMMY0", kDummy0, kCrtc0), output("DUMMY1", kDummy1, kCrtc1)};
    const Outputs onCrtc2{output("DUMMY0", kDummy0, kCrtc0), output("DUMMY1", kDummy1, kCrtc2)};
    // Each step starts from what the steps before it left, so their order is part of the test.
    // DUMMY1 is told off twice and returns to the CRTC it last had: after "off" it comes on,
    // because DUMMY2 had kCrtc1 meanwhile; after "on and off again" it is only touched, because
    // kCrtc2 is where the last listing with it in found it, and the brief kCrtc1 in between was
    // never listed.
    struct Step {
        const char *what;
        std::vector<Notice> notices;
        // What the listing finds when the notifications are taken. It can differ from the step
        // before without any notification: in the last step DUMMY1 has gone from kCrtc2 to kCrtc1,
        // yet nothing is reported.
        Outputs on;
        std::vector<std::string> cameOn, touched;
    } const steps[] = {
        {"DUMMY1 plugged in", {dummy1On, crtc1Changed}, both, {"DUMMY1"}, {}},
        {"its mode changed", {crtc1Changed}, both, {}, {"DUMMY1"}},
        {"its own notification, the same CRTC", {dummy1On}, both, {}, {"DUMMY1"}},
        {"its mode changed as xrandr changes it: off, then on the same CRTC",
         {crtc1Changed, dummy1Off, crtc1Changed, dummy1On}, both, {}, {"DUMMY1"}},
        {"off", {dummy1Off, crtc1Changed}, dummy0Alone, {}, {}},
        {"its CRTC driven by DUMMY2 meanwhile, then DUMMY1 on it again",
         {dummy2On, crtc1Changed, dummy2Off, dummy1On, crtc1Changed}, both, {"DUMMY1"}, {}},
        {"a burst of moves, off, on another CRTC, moves: told before a look",
         {crtc1Changed, crtc1Changed, dummy1Off, crtc1Changed, dummy1OnCrtc2, crtc2Changed,
          crtc2Changed},
         onCrtc2, {"DUMMY1"}, {}},
        {"on and off again before a look", {dummy1Off, dummy1On, dummy1Off}, dummy0Alone, {}, {}},
        {"back on the CRTC it last had, while DUMMY0 is told of as it was",
         {dummy1OnCrtc2, dummy0Same}, onCrtc2, {}, {"DUMMY0", "DUMMY1"}},
        {"nothing told", {}, both, {}, {}},
    };
    gamma_keeper::OutputChanges changes;
    // DUMMY0 is on from the start and so is never expected among those that come on; DUMMY1 is
    // missing here, which makes its first appearance in a listing count as coming on.
    changes.start(dummy0Alone);
    for (const Step &step : steps) {
        for (const Notice &notice : step.notices)
            notice.output ? changes.outputChanged(notice.id, notice.crtc)
                          : changes.crtcChanged(notice.id);
        // All of a step's notifications go in before this one call, so a burst is judged by where
        // it ends: off kCrtc1 and then on kCrtc2 gives DUMMY1 once in cameOn and not in touched as
        // well. Nothing may stay pending afterwards, even where both lists are empty.
        const gamma_keeper::OutputChanges::Taken taken = changes.take(step.on);
        EXPECT_EQ(names(taken.cameOn), step.cameOn) << step.what;
        EXPECT_EQ(names(taken.touched), step.touched) << step.what;
        EXPECT_FALSE(changes.pending()) << step.what;
    }
}

// What the watch tells after a change, the change having been made whole: once or not at all.
int changesTold(gamma_keeper::EntryWatch &watch) {
    int told = 0;
    // Each wake is answered by one take(), which has to read what caused it or the loop would not
    // end. Wakes for which take() returns false add nothing, so unrelated writes may wake the
    // watch and still count 0. The count is complete once 50 ms pass with nothing to read.
    for (pollfd ready{watch.fd(), POLLIN, 0}; poll(&ready, 1, 50) > 0; ready.revents = 0)
        told += watch.take() ? 1 : 0;
    return told;
}

std::string dotfiles(const std::string &folder) {
    // For X/config/autostart this gives X/dotfiles, outside config, so the step that removes the
    // whole config folder leaves the linked file's folder alone.
    return fs::path(folder).parent_path().parent_path().string() + "/dotfiles";
}

// A table of what happens in and around the entry's folder, in the order a session might do it;
// each change to the entry is told once, and then, once all is read, nothing is left to wake on.
TEST(EntryWatch, EachChangeOfTheEntryIsToldOnceAndNothingElse) {
    TempDir dir;
    const std::string folder = dir.file("config/autostart");
    const std::string entry = folder + "/org.gammatune.apply.desktop";
    // The folder exists but the entry does not when the watch starts, so the entry's first writing
    // is itself a change to be told.
    fs::create_directories(folder);
    gamma_keeper::EntryWatch watch(entry);
    ASSERT_GE(watch.fd(), 0);
    // One watch and one set of folders serve all the steps: those on the linked file need the link
    // made before them, and those after the folder's removal need it gone. The lambdas capture
    // nothing, as a plain function pointer requires, and so get their paths as arguments.
    struct Step {
        const char *what;
        void (*change)(const std::string &folder, const std::string &entry);
        int told;
    } const steps[] = {
        {"another file written",
         [](const std::string &f, const std::string &) { writeFile(f + "/other.desktop", "x"); },
         0},
        {"a hundred writes of another file",
         [](const std::string &f, const std::string &) {
             for (int i = 0; i < 100; ++i)
                 writeFile(f + "/other.desktop", std::to_string(i));
         },
         0},
        {"the entry made",
         [](const std::string &, const std::string &e) { writeFile(e, "[Desktop Entry]\n"); }, 1},
        {"the entry replaced by rename, as the window writes it",
         [](const std::string &, const std::string &e) {
             // The temporary file is in the watched folder too, but only the rename that puts it
             // in the entry's place may count: 1, not 2.
             writeFile(e + ".XXXXXX", "[Desktop Entry]\nHidden=false\n");
             fs::rename(e + ".XXXXXX", e);
         },
         1},
        {"the entry edited in place",
         [](const std::string &, const std::string &e) { writeFile(e, "[Desktop Entry]\n#\n"); },
         1},
        {"the entry made a link to a file elsewhere, as dotfile managers make it",
         [](const std::string &f, const std::string &e) {
             // A symlink cannot be created over an existing name, so the old entry goes first.
             // Removal and link both happen before the watch is asked and must be told as one
             // change.
             fs::remove(e);
             fs::create_directories(dotfiles(f));
             writeFile(dotfiles(f) + "/gamma.desktop", "[Desktop Entry]\n");
             fs::create_symlink(dotfiles(f) + "/gamma.desktop", e);
         },
         1},
        {"the linked file edited in place",
         [](const std::string &f, const std::string &) {
             // Nothing in the entry's own folder changes here; the change can be seen only where
             // the link leads.
             writeFile(dotfiles(f) + "/gamma.desktop", "[Desktop Entry]\n#\n");
         },
         1},
        {"another file written beside the linked one",
         [](const std::string &f, const std::string &) { writeFile(dotfiles(f) + "/other", "x"); },
         0},
        {"the linked file replaced by rename",
         [](const std::string &f, const std::string &) {
             writeFile(dotfiles(f) + "/new", "[Desktop Entry]\n");
             // The link holds a path, so after the rename it leads to the new file, although the
             // link itself was not touched.
             fs::rename(dotfiles(f) + "/new", dotfiles(f) + "/gamma.desktop");
         },
         1},
        {"the entry removed", [](const std::string &, const std::string &e) { fs::remove(e); },
         1},
        {"the file it led to edited, the link gone",
         [](const std::string &f, const std::string &) {
             writeFile(dotfiles(f) + "/gamma.desktop", "[Desktop Entry]\n");
         },
         0},
        {"the folder removed",
         [](const std::string &f, const std::string &) { fs::remove_all(f); }, 1},
        {"a file written beside the folder",
         [](const std::string &f, const std::string &) {
             // Only autostart was removed, so its parent is still there to write in. The folder's
             // return has yet to be noticed, but a neighbour's arrival must not be taken for it.
             writeFile(fs::path(f).parent_path().string() + "/other", "x");
         },
         0},
        {"the folder made again",
         [](const std::string &f, const std::string &) { fs::create_directories(f); }, 1},
        {"the entry made in it",
         [](const std::string &, const std::string &e) { writeFile(e, "[Desktop Entry]\n"); }, 1},
        {"the folders removed, then made again with the entry in them at once",
         [](const std::string &f, const std::string &e) {
             // The entry is already written when the watch is next asked, so it must be found in
             // the new folder without a later write to announce it. The removal, the new folder
             // and the entry together count as 1.
             fs::remove_all(fs::path(f).parent_path());
             fs::create_directories(f);
             writeFile(e, "[Desktop Entry]\n");
         },
         1},
        {"another file written in the folder made again",
         [](const std::string &f, const std::string &) { writeFile(f + "/other.desktop", "x"); },
         0},
    };
    for (const Step &step : steps) {
        step.change(folder, entry);
        EXPECT_EQ(changesTold(watch), step.told) << step.what;
        pollfd ready{watch.fd(), POLLIN, 0};
        // With a timeout of 0 this only asks whether anything is still unread; a descriptor left
        // readable would wake its poller again and again.
        EXPECT_EQ(poll(&ready, 1, 0), 0) << step.what << ": something is left to wake on";
    }
}

// Why nothing of the entry is applied is told as what it is: an entry that cannot be read says
// why; one that keeps all displays alone ends the keeper as work done, not as a failure.
TEST(KeeperLines, TellWhyAndEndWithoutSoundingLikeAFailure) {
    TempDir dir;
    const login_entry::UserContext user{dir.file("autostart/org.gammatune.apply.desktop"), false,
                                        {}};
    fs::create_directories(dir.file("autostart"));
    // A link to itself makes opening fail with ELOOP, whose text the expected line ends on. Unlike
    // a file without read permission, it fails for root as well.
    fs::create_symlink(user.loginEntry, user.loginEntry);
    const login_entry::EntryReading looped = login_entry::readEntry(user);
    EXPECT_EQ(gamma_keeper::readingLines(user.loginEntry, looped),
              std::vector<std::string>{"cannot read the login entry " + user.loginEntry +
                                       ": Too many levels of symbolic links; nothing of it is "
                                       "applied"});
    // This removes the link itself; were it left, the write below would run into the same loop.
    fs::remove(user.loginEntry);
    // This entry can be read, but its command sets no gamma of the kind kept here, so the line
    // differs from that of a failed read.
    writeFile(user.loginEntry, "[Desktop Entry]\nExec=redshift -O 4500\n");
    EXPECT_EQ(gamma_keeper::readingLines(user.loginEntry, login_entry::readEntry(user)),
              std::vector<std::string>{"the login entry " + user.loginEntry +
                                       " keeps no gamma: nothing of it is applied"});

    gamma_keeper::KeptGamma allDisplaysAlone;
    allDisplaysAlone.allDisplays = gamma_values::GammaTriple{1.15f, 1.1f, 1.1f};
    const std::string end =
        gamma_keeper::nothingToKeepLine(":0", allDisplaysAlone, login_entry::readEntry(user), false);
    EXPECT_EQ(end.find("nothing is kept"), std::string::npos) << end;
    EXPECT_NE(end.find("all displays alone"), std::string::npos) << end;
}

TEST(KeptGamma, TheEntrysValuesWithinTheServersRangeComeBeforeTheSavedOnes) {
    login_entry::LoginGamma entry;
    entry.keep("", {1.1f, 1.1f, 1.1f});
    entry.keep("DUMMY1", {1.2f, 1.0f, 1.0f});
    // One value out of range refuses all three: 20.0 is above 10 and, for DUMMY3, 0.05 is below
    // 0.1, while their other values of 1.0 would pass. Each refusal adds one line to refused, in
    // the order DUMMY2, DUMMY3.
    entry.keep("DUMMY2", {20.0f, 1.0f, 1.0f});
    entry.keep("DUMMY3", {0.05f, 1.0f, 1.0f});
    std::vector<std::string> refused;
    gamma_keeper::KeptGamma kept = gamma_keeper::keptByEntry(entry, refused);
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "the login entry keeps 20.000 1.000 1.000 for DUMMY2, beyond what the "
                           "X server takes (0.100 to 10.000): it is not applied",
                           "the login entry keeps 0.050 1.000 1.000 for DUMMY3, beyond what the X "
                           "server takes (0.100 to 10.000): it is not applied"}));
    ASSERT_TRUE(kept.allDisplays);
    // DUMMY1 now has both an entry's value and a saved one, DUMMY2 only a saved one since its
    // entry was refused, and DUMMY0 neither.
    kept.saved["DUMMY1"] = {2.0f, 2.0f, 2.0f};
    kept.saved["DUMMY2"] = {1.5f, 1.5f, 1.5f};
    EXPECT_FLOAT_EQ(kept.forOutput("DUMMY1")->red, 1.2f) << "the entry's, not the saved one";
    EXPECT_FLOAT_EQ(kept.forOutput("DUMMY2")->red, 1.5f) << "the saved one, the entry's refused";
    // The values for all displays do not stand in for an output without its own: DUMMY0 gets
    // nothing, not 1.1.
    EXPECT_FALSE(kept.forOutput("DUMMY0"));
    EXPECT_FALSE(kept.nothingForOutputs());

    // With values for all displays alone, nothing is left to give a single output, which is the
    // case the keeper's closing line reports.
    login_entry::LoginGamma allDisplaysAlone;
    allDisplaysAlone.keep("", {1.1f, 1.1f, 1.1f});
    EXPECT_TRUE(gamma_keeper::keptByEntry(allDisplaysAlone, refused).nothingForOutputs());
}

} // namespace
