// SPDX-License-Identifier: MIT
// What the window's status line says after start-up, a save and a slider's command, as a user
// reads it and a screen reader hears of it.
#include "LoadedInterface.h"
#include "SaveText.h"
#include "StatusText.h"
#include "support/Configurations.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kMonitor = monitorUsed("\tVertRefresh 50 - 90\n");

// What a screen reader reads as the status line's description: its whole text.
std::string heardWhole(QWidget *widget) {
    // Asks through Qt's accessibility layer instead of reading the widget's property, so a
    // description that is set on the widget but not handed on to assistive tools shows up as a
    // difference between this and accessibleDescription().
    return QAccessible::queryAccessibleInterface(widget)
        ->text(QAccessible::Description)
        .toStdString();
}

// One start-up: what xgamma answers, which files exist, and what the window must then say and
// allow. The two file flags steer the preparation, and loginEntry doubles as an expectation,
// because the button that removes the login entry is enabled exactly when there is one.
struct StartCase {
    const char *name;
    std::string reply;
    // Exit status of the query; a negative value stands for the signal that ended xgamma, so -9 is
    // told as "signal 9 (Killed)".
    int queryStatus;
    bool configExists;
    bool loginEntry;
    // A function, not a string, because the expected text names paths inside the temporary folder,
    // and that folder exists only once the test body runs.
    std::function<std::string(const config_save::ConfigPaths &, const login_entry::UserContext &)>
        text;
    bool saveEnabled;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its reports.
// Without it the struct, which has no stream operator, would be dumped as bytes.
void PrintTo(const StartCase &c, std::ostream *os) {
    *os << c.name;
}

class StatusAtStart : public ::testing::TestWithParam<StartCase> {};

// Begins with a space because it is appended to a finished sentence, and ends before the path,
// which each case adds together with the closing full stop.
const std::string kSaveStaysOff = " Save stays off, so that the neutral 1.000 shown here never "
                                  "replaces a gamma kept in ";
const std::string kNoExtension = "Displays without the XFree86-VidModeExtension, such as Xvfb, "
                                 "VNC and most remote displays, have no gamma that can be set.";

TEST_P(StatusAtStart, TellsWhatStartUpFound) {
    const StartCase &c = GetParam();
    TempDir dir;
    const config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    const login_entry::UserContext user = testUser(dir);
    if (c.configExists)
        writeFile(paths.config, kMonitor);
    if (c.loginEntry) {
        // The entry's folder has to exist before the file can be written; create_directories makes
        // the missing parents too and accepts a folder that is already there.
        fs::create_directories(fs::path(user.loginEntry).parent_path());
        writeFile(user.loginEntry, "[Desktop Entry]\n");
    }
    StandInXgamma xgamma(c.reply, c.queryStatus);
    shell::LoadedInterface loaded(paths, user);
    // Compared as a whole string, so an extra sentence, a missing one or a changed order fails as
    // surely as a wrong word.
    EXPECT_EQ(loaded.ui.status->accessibleDescription().toStdString(), c.text(paths, user));
    EXPECT_EQ(loaded.ui.button->isEnabled(), c.saveEnabled);
    EXPECT_EQ(loaded.ui.noLoginButton->isEnabled(), c.loginEntry);
    EXPECT_EQ(heardWhole(loaded.ui.status), c.text(paths, user));
}

// Ends with a line break, so the case below that puts it in front of xgamma's own message gives a
// reply of two lines. The expected text quotes the second line alone, which shows that Xlib's note
// is dropped. It must stay above kStarts, whose initialiser reads it: objects in one source file
// are initialised in the order of their definitions.
const std::string kXlibNote =
    "Xlib:  extension \"XFree86-VidModeExtension\" missing on display \":99\".\n";

const StartCase kStarts[] = {
    {"GammaRead", "-> Red  1.300, Green  0.900, Blue  0.700\n", 0, true, false,
     [](const auto &, const auto &) {
         return std::string("The display's gamma is red 1.300, green 0.900, blue 0.700. Each "
                            "slider applies its value at once.");
     },
     true},
    {"ConfigurationMissing", "-> Red  1.300, Green  0.900, Blue  0.700\n", 0, false, false,
     [](const config_save::ConfigPaths &, const auto &) {
         // The same words as with a configuration present, and Save stays enabled: a file that
         // does not exist yet is no reason to warn at start-up.
         return std::string("The display's gamma is red 1.300, green 0.900, blue 0.700. Each "
                            "slider applies its value at once.");
     },
     true},
    {"NoVidModeExtension", kXlibNote + "Unable to query video extension version\n", 2, true, false,
     [](const config_save::ConfigPaths &paths, const auto &) {
         // Here xgamma ran but found no extension, so the general explanation in kNoExtension
         // comes before the reason why Save is off.
         return "This display's gamma cannot be read or changed: xgamma says \"Unable to query "
                "video extension version\" (exit status 2). " +
                kNoExtension + kSaveStaysOff + paths.config + ".";
     },
     false},
    {"DisplayCannotBeOpened", "xgamma:  unable to open display ':93'\n", 1, true, false,
     [](const config_save::ConfigPaths &paths, const auto &) {
         // The reply has two spaces after "xgamma:" and the quotation has one, so runs of white
         // space are expected to shrink to a single space.
         return "This display's gamma cannot be read or changed: xgamma says \"xgamma: unable to "
                "open display ':93'\" (exit status 1). xgamma cannot open the display that "
                "DISPLAY names." +
                kSaveStaysOff + paths.config + ".";
     },
     false},
    {"XgammaKilled", "", -9, true, false,
     [](const config_save::ConfigPaths &paths, const auto &) {
         // With an empty reply there is nothing to quote, so the text names the signal in place of
         // a message and an exit status.
         return "This display's gamma cannot be read or changed: xgamma was ended by signal 9 "
                "(Killed)." +
                kSaveStaysOff + paths.config + ".";
     },
     false},
    {"LoginEntryKept", "-> Red  1.000, Green  1.000, Blue  1.000\n", 0, true, true,
     [](const auto &, const login_entry::UserContext &user) {
         // An existing login entry adds one sentence after the usual two. The gamma is 1.000 in
         // all three channels here and Save is still enabled, so a neutral value that was really
         // read is told apart from the neutral one shown when the query fails.
         return "The display's gamma is red 1.000, green 1.000, blue 1.000. Each slider applies "
                "its value at once. Your login applies the gamma kept in " +
                user.loginEntry + ".";
     },
     true},
};

// The case's name becomes part of the test's name, so a new case needs a unique one made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StatusAtStart, ::testing::ValuesIn(kStarts),
                         [](const auto &info) { return std::string(info.param.name); });

// A FIFO where the configuration or the login entry should be: start-up never waits on it,
// tells why, and comes up as usual. An alarm ends the test should the window wait after all.
TEST(StatusAtStartWithSpecialFiles, FifosAreRefusedWithoutWaiting) {
    TempDir dir;
    const config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    const login_entry::UserContext user = testUser(dir);
    fs::create_directories(fs::path(user.loginEntry).parent_path());
    // Opening a FIFO for reading blocks until some process opens it for writing, and here none
    // does. A plain open during start-up would therefore hang.
    ASSERT_EQ(mkfifo(paths.config.c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(user.loginEntry.c_str(), 0644), 0);
    StandInXgamma xgamma("-> Red  1.300, Green  0.900, Blue  0.700\n");
    // A blocked constructor cannot be failed by an expectation that comes after it. SIGALRM's
    // default action ends the process, which turns a hang into a visible failure after 10 seconds.
    alarm(10);
    const auto start = std::chrono::steady_clock::now();
    shell::LoadedInterface loaded(paths, user);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Cancels the pending alarm, which would otherwise end the process during whichever test is
    // running when the 10 seconds are up.
    alarm(0);
    // The display's gamma comes first, then why Save is off, then the login entry. Both refusals
    // appear, so the first does not hide the second.
    EXPECT_EQ(loaded.ui.status->accessibleDescription().toStdString(),
              "The display's gamma is red 1.300, green 0.900, blue 0.700. Each slider applies "
              "its value at once. Save is off: " +
                  paths.config + " is not a regular file. " + user.loginEntry +
                  " is not a regular file, so it is not taken as your login entry.");
    EXPECT_FALSE(loaded.ui.button->isEnabled());
    EXPECT_FALSE(loaded.ui.noLoginButton->isEnabled());
}

// The window as a user has it, with the display reporting 1.3, 0.9 and 0.7.
class StatusAfter : public ::testing::Test {
protected:
    // Called by each test after it has written its configuration, which is why this is not in
    // SetUp: the window looks at the file as it is built. The query succeeds in any case, while
    // setStatus is the exit status of later commands that set the gamma.
    void load(int setStatus = 0) {
        xgamma = std::make_unique<StandInXgamma>("-> Red  1.300, Green  0.900, Blue  0.700\n", 0,
                                                 setStatus);
        loaded = std::make_unique<shell::LoadedInterface>(paths, testUser(dir));
    }
    std::string shown() const { return loaded->ui.status->accessibleDescription().toStdString(); }

    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    std::unique_ptr<StandInXgamma> xgamma;
    std::unique_ptr<shell::LoadedInterface> loaded;
};

TEST_F(StatusAfter, SaveTellsTheValuesTheFileAndTheBackup) {
    writeFile(paths.config, kMonitor);
    load();
    loaded->ui.button->click();
    EXPECT_EQ(shown(),
              "Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of " +
                  paths.config + "; the previous file is now " + paths.backup +
                  ". The X server reads " + paths.serverReads +
                  ", which is not this file: see \"Making the saved gamma last\" in "
                  "/usr/share/doc/gammatune/README.md.");
    EXPECT_EQ(heardWhole(loaded->ui.status), shown());

    // The target is relative, so it resolves in the link's own folder. Once the name the server
    // reads leads to the saved file, the sentence about the X server reading another file has to
    // disappear.
    fs::create_symlink("XF86Config-4", paths.serverReads);
    loaded->ui.button->click();
    EXPECT_EQ(shown(),
              "Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of " +
                  paths.config + "; the previous file is now " + paths.backup + ".");
}

TEST_F(StatusAfter, SaveThatChangedNothingOnPurposeTellsWhy) {
    writeFile(paths.config, "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tGamma 1.3\nEndSection\n");
    load();
    loaded->ui.button->click();
    EXPECT_EQ(shown(), "Nothing was saved: " + paths.config +
                           " has no Screen section, so the X server uses its default monitor and "
                           "would ignore a Gamma line. Add a Screen section whose Monitor entry "
                           "names your Monitor section, then save again.");

    // Turns the arrangement round: the real file now has the name the server reads, and the
    // configuration's name is a link to it. The same window meets this at the next click, so the
    // check is made at each save and not just at start-up.
    fs::rename(paths.config, paths.serverReads);
    fs::create_symlink("xorg.conf", paths.config);
    loaded->ui.button->click();
    EXPECT_EQ(shown(), "Nothing was saved: " + paths.config +
                           " is a symbolic link, which a save would replace by a file. Keep the "
                           "configuration in " +
                           paths.config + " as a plain file and link " + paths.serverReads +
                           " to it instead, as \"Making the saved gamma last\" in "
                           "/usr/share/doc/gammatune/README.md "
                           "shows.");
}

TEST_F(StatusAfter, FailedSaveTellsTheStepAndItsReason) {
    writeFile(paths.config, kMonitor);
    load();
    // A folder that is not empty stands where the save wants its new file. Neither unlink nor
    // rmdir removes such a folder, and the reason in the expected text is the one Linux gives for
    // unlink on a directory.
    fs::create_directory(paths.newFile);
    writeFile(paths.newFile + "/in-the-way", "");
    loaded->ui.button->click();
    EXPECT_EQ(shown(), "There was some problem with " + paths.config + ": cannot remove " +
                           paths.newFile + ": Is a directory.");

    // Clears the first obstacle and makes the configuration itself a folder. This is refused
    // before any step is tried, hence "Nothing was saved" instead of "There was some problem".
    fs::remove_all(paths.newFile);
    fs::remove(paths.config);
    fs::create_directory(paths.config);
    loaded->ui.button->click();
    EXPECT_EQ(shown(), "Nothing was saved: " + paths.config + " is not a regular file.");
}

TEST_F(StatusAfter, SetCommandTellsWhetherXgammaFailed) {
    writeFile(paths.config, kMonitor);
    load(1);
    // One key press moves the slider by 0.010, from the 1.300 that was read to 1.310, and the
    // message quotes the command with that value.
    QTest::keyClick(loaded->ui.rgamma, Qt::Key_Right);
    EXPECT_EQ(shown(), "xgamma failed: \"xgamma -rgamma 1.310\" ended with exit status 1.");

    xgamma.reset();
    xgamma = std::make_unique<StandInXgamma>("", 0, 0);
    QTest::keyClick(loaded->ui.rgamma, Qt::Key_Right);
    // 1.320 and not 1.310: the slider kept its position although the command before had failed, so
    // this step starts from 1.310.
    EXPECT_EQ(shown(), "Red gamma 1.320 applied.");
    QTest::keyClick(loaded->ui.gamma, Qt::Key_End);
    EXPECT_EQ(shown(), "Gamma 5.000 applied to red, green and blue.");
}

// A failed step whose reason is a permission: saving needs root, which only a user who is not
// root is told (the tests themselves may well run as root, so this is told apart here).
TEST(StatusTexts, PermissionProblemTellsANormalUserToUseSudo) {
    const config_save::ConfigPaths paths = config_save::pathsFor("/etc/X11/XF86Config-4");
    // The step, the error number and the file together yield "cannot create ...: Permission
    // denied". The two checks that follow differ in the last flag alone, which says whether the
    // user is root, and only the first expects the sudo advice.
    const config_save::SaveOutcome denied =
        config_save::failedStep(config_save::SaveStep::Create, EACCES, paths.newFile);
    const std::string problem = "There was some problem with /etc/X11/XF86Config-4: cannot create "
                                "/etc/X11/XF86Config-4.Quillbrankmoorset: Permission denied.";
    EXPECT_EQ(shell::SaveText::of({denied, {1, 1, 1}, paths, false, false}).full.toStdString(),
              problem + " Saving needs root: start the program with sudo gammatune. Installed "
                        "from its package, gammatune saves with an administrator's password "
                        "instead.");
    EXPECT_EQ(shell::SaveText::of({denied, {1, 1, 1}, paths, false, true}).full.toStdString(),
              problem);
    // The same step and the same normal user, but another reason. Being root does not help on a
    // read-only file system, so the advice has to stay away.
    const config_save::SaveOutcome readOnly =
        config_save::failedStep(config_save::SaveStep::Create, EROFS, paths.newFile);
    EXPECT_EQ(shell::SaveText::of({readOnly, {1, 1, 1}, paths, false, false}).full.toStdString(),
              "There was some problem with /etc/X11/XF86Config-4: cannot create "
              "/etc/X11/XF86Config-4.Quillbrankmoorset: Read-only file system.");
}

// A configuration with a second name is refused at start and at a save, with how to link it.
TEST_F(StatusAfter, HardLinkedConfigurationIsRefusedWithTheCure) {
    writeFile(paths.config, kMonitor);
    // Gives one file two names in the same folder, so its link count becomes 2.
    ASSERT_EQ(link(paths.config.c_str(), paths.serverReads.c_str()), 0);
    load();
    const std::string split = " has more than one name (a hard link), and a save would split "
                              "them: the other name would keep the old file. Make the other "
                              "name a symbolic link to it instead, as ln -sf XF86Config-4 " +
                              paths.serverReads + " does.";
    EXPECT_EQ(shown(), "The display's gamma is red 1.300, green 0.900, blue 0.700. Each slider "
                       "applies its value at once. Save is off: " +
                           paths.config + split);
    EXPECT_FALSE(loaded->ui.button->isEnabled());
    // Save is disabled in this window, and click() does nothing on a disabled button. The refusal
    // at a save is therefore made by hand and must give the same cure.
    config_save::SaveOutcome refused;
    refused.kind = config_save::SaveOutcome::Kind::HardLinked;
    EXPECT_EQ(shell::SaveText::of({refused, {1, 1, 1}, paths, false, true}).full.toStdString(),
              "Nothing was saved: " + paths.config + split);
}

TEST(StatusTexts, SaveTellsWhereThePreviousFileIs) {
    const config_save::ConfigPaths paths = config_save::pathsFor("/etc/X11/XF86Config-4");
    // The new configuration is in place but the previous file could not be moved to its backup
    // name. That is why previous holds newFile and the text says "is still" there, where a
    // finished move gives "is now".
    config_save::SaveOutcome unfinished =
        config_save::unfinishedStep(config_save::SaveStep::Move, EIO, paths.newFile, paths.backup);
    unfinished.section = "mon";
    unfinished.previous = paths.newFile;
    EXPECT_EQ(
        shell::SaveText::of({unfinished, {1.3f, 0.9f, 0.7f}, paths, true, true}).full.toStdString(),
        "Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of "
        "/etc/X11/XF86Config-4, but the save did not finish: cannot move "
        "/etc/X11/XF86Config-4.Quillbrankmoorset to /etc/X11/XF86Config-4.Backup: "
        "Input/output error; the previous file is still "
        "/etc/X11/XF86Config-4.Quillbrankmoorset.");
    // Here the move worked and only syncing the folder failed, so the previous file already has
    // its backup name and the unfinished step is told in a sentence of its own.
    config_save::SaveOutcome unsynced =
        config_save::unfinishedStep(config_save::SaveStep::SyncFolder, EIO, "/etc/X11");
    unsynced.section = "mon";
    unsynced.previous = paths.backup;
    EXPECT_EQ(
        shell::SaveText::of({unsynced, {1.3f, 0.9f, 0.7f}, paths, true, true}).full.toStdString(),
        "Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of "
        "/etc/X11/XF86Config-4; the previous file is now /etc/X11/XF86Config-4.Backup. The "
        "new configuration is in place, but the save did not finish: cannot sync the folder "
        "/etc/X11: Input/output error.");
}

TEST(StatusTexts, TheLayoutChoiceIsTold) {
    const config_save::ConfigPaths paths = config_save::pathsFor("/etc/X11/XF86Config-4");
    // A default-constructed outcome counts as a successful save; the test fills in just the names
    // the sentence needs.
    config_save::SaveOutcome saved;
    saved.section = "mon";
    saved.previous = paths.backup;
    saved.dependsOnSeat = true;
    EXPECT_EQ(shell::SaveText::of({saved, {1, 1, 1}, paths, true, true}).full.toStdString(),
              "Saved red 1.000, green 1.000, blue 1.000 to the Monitor section \"mon\" of "
              "/etc/X11/XF86Config-4; the previous file is now /etc/X11/XF86Config-4.Backup. The "
              "X server takes this section when it runs for seat0, the seat display managers "
              "start it for; the file has sections for other seats too.");
    config_save::SaveOutcome noLayout;
    noLayout.kind = config_save::SaveOutcome::Kind::NoTarget;
    noLayout.why = config_save::SaveOutcome::Why::LayoutNotFound;
    noLayout.layout = "L2";
    EXPECT_EQ(shell::SaveText::of({noLayout, {1, 1, 1}, paths, true, true}).full.toStdString(),
              "Nothing was saved: the DefaultServerLayout option of /etc/X11/XF86Config-4 names "
              "the layout \"L2\", but no ServerLayout section the X server looks at has that "
              "Identifier, so the X server would not start with this file. Correct the option, "
              "then save again.");
    // The error number is 0 because no system call failed. The text has to give the cause in
    // words, as a system message for 0 would say nothing useful.
    const config_save::SaveOutcome changed =
        config_save::failedStep(config_save::SaveStep::Changed, 0, paths.config);
    EXPECT_EQ(shell::SaveText::of({changed, {1, 1, 1}, paths, true, true}).full.toStdString(),
              "There was some problem with /etc/X11/XF86Config-4: another program kept changing "
              "the file while it was being saved; try again.");
}

TEST(StatusTexts, StoppedSetCommandTellsTheBound) {
    // A command that timed out has no meaningful exit status, so the 0 beside TimedOut must not be
    // read as success.
    const gamma_control::AppliedGamma stopped{"xgamma -bgamma 0.800",
                                              {gamma_control::CommandStatus::Kind::TimedOut, 0}};
    EXPECT_EQ(
        shell::StatusText::afterMove({stopped, {}, false}, gamma_control::GammaTarget::Blue, 0.8f)
            .full.toStdString(),
        "xgamma failed: \"xgamma -bgamma 0.800\" did not answer within 3 s and was "
        "stopped.");
}

} // namespace
