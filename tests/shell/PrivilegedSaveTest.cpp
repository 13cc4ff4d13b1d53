// SPDX-License-Identifier: MIT
// Save from a window started by a normal user: pkexec runs the helper as root, and what pkexec
// and the helper report becomes the status line. A stand-in pkexec gives each report.
#include "LoadedInterface.h"
#include "config_save/SaveOutcomeLine.h"
#include "support/Configurations.h"
#include "support/FakeOutputs.h"
#include "support/StandInPkexec.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

const std::string kProblem = "There was some problem with ";

class PrivilegedWindow : public ::testing::Test {
protected:
    // The body runs after every member is initialised, so paths and kConfig are ready although
    // they are declared further down.
    PrivilegedWindow() { writeFile(paths.config, kConfig); }

    // A test may call this again: the new window is built before the assignment destroys the old
    // one. Without outputs the save is for the whole screen and names no output.
    void load(const StandInPkexec &pkexec, bool root = false,
              std::unique_ptr<output_gamma::Outputs> outputs = nullptr) {
        loaded = std::make_unique<shell::LoadedInterface>(
            paths, testUser(dir, root), std::nullopt,
            save_client::PrivilegedSaver{pkexec.path(), pkexec.helper()}, std::move(outputs));
    }
    // toStdString gives UTF-8, so the ellipsis that ends the waiting lines compares byte for byte.
    std::string shown() const { return loaded->ui.status->accessibleDescription().toStdString(); }
    // Presses Save and waits for the save through pkexec to end; returns what was printed.
    std::string saveAndWait() {
        ::testing::internal::CaptureStdout();
        // The capture has to be running before the click, since a failed save also prints a line
        // on standard output.
        loaded->ui.button->click();
        // qWaitFor runs the event loop, through which the end of the process is noticed; a plain
        // sleep would leave the save pending. It gives up after five seconds.
        const bool ended = QTest::qWaitFor([&] { return !loaded->controller.savePending(); }, 5000);
        // Taken before the expectation, so that the capture is closed even when the save did not
        // end.
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ended) << "the save did not end";
        return printed;
    }

    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    const std::string kConfig = monitorUsed("\tVertRefresh 50 - 90\n");
    // The gamma the window starts from, and so the 1.300 0.900 0.700 found in the helper's
    // arguments and in the status lines.
    StandInXgamma xgamma{"-> Red  1.300, Green  0.900, Blue  0.700\n"};
    std::unique_ptr<shell::LoadedInterface> loaded;
};

// Sets the section alone: the line made from it carries no gamma set here, so the numbers in the
// expected status come from the window.
config_save::SaveOutcome saved() {
    config_save::SaveOutcome outcome;
    outcome.section = "mon";
    return outcome;
}

struct PkexecCase {
    const char *name;
    std::string out;
    std::string err;
    int status;
    std::function<std::string(const config_save::ConfigPaths &)> text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// object's raw bytes.
void PrintTo(const PkexecCase &c, std::ostream *os) {
    *os << c.name;
}

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PkexecResult : public PrivilegedWindow, public ::testing::WithParamInterface<PkexecCase> {};

TEST_P(PkexecResult, BecomesTheStatusLine) {
    const PkexecCase &c = GetParam();
    StandInPkexec pkexec(c.out, c.err, c.status);
    load(pkexec);
    const std::string printed = saveAndWait();
    EXPECT_EQ(shown(), c.text(paths));
    // The option keeps pkexec from falling back on its own textual agent. The three values are
    // red, green and blue, and no output name follows them in a save for the whole screen.
    EXPECT_EQ(pkexec.arguments(),
              "--disable-internal-agent " + pkexec.helper() + " 1.300 0.900 0.700\n");
    // Every status but 0 prints the problem line, a cancelled request included: status 126 gives
    // the prefix, the configuration's path and a newline.
    const bool wrote = c.status == 0;
    EXPECT_EQ(printed, wrote ? "" : kProblem + paths.config + "\n");
    EXPECT_EQ(readFile(paths.config), kConfig) << "the window itself wrote nothing";
    EXPECT_TRUE(loaded->ui.button->isEnabled()) << "Save is on again";
}

// Has to stand above the table, which copies it while the file's constants are initialised in
// order.
const std::string kDenied = "Error executing command as another user: Not authorized\n\n"
                            "This incident has been reported.\n";

// Status 127 appears with several different causes, so those cases differ in their error text
// alone, and the status line has to be chosen from that text.
const PkexecCase kResults[] = {
    {"Saved", config_save::outcomeLine(saved()) + "\n", "", 0,
     [](const config_save::ConfigPaths &p) {
         return "Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of " +
                p.config + "; the previous file is now " + p.backup + ". The X server reads " +
                p.serverReads +
                ", which is not this file: see \"Making the saved gamma last\" in "
                "/usr/share/doc/gammatune/README.md.";
     }},
    // Beside the screen's line, one for an output whose section gives no gamma: read, as every
    // word of the helper's table is, and not worth a word beside the screen's gamma.
    {"SavedBesideAnOutputsSectionWithoutGamma",
     config_save::outcomeLine(saved()) + "\n" +
         [] {
             config_save::SaveOutcome nothing;
             nothing.output = nothing.section = "DUMMY1";
             nothing.fate = config_save::SectionFate::SectionWithoutGamma;
             return config_save::outcomeLine(nothing);
         }() +
         "\n",
     "", 0,
     [](const config_save::ConfigPaths &p) {
         return "Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of " +
                p.config + "; the previous file is now " + p.backup + ". The X server reads " +
                p.serverReads +
                ", which is not this file: see \"Making the saved gamma last\" in "
                "/usr/share/doc/gammatune/README.md.";
     }},
    {"Cancelled", "", "Error executing command as another user: Request dismissed\n", 126,
     [](const auto &) {
         return std::string("Nothing was saved: the authorisation was cancelled.");
     }},
    {"NotAuthorised", "", kDenied, 127,
     [](const auto &) {
         return std::string("Nothing was saved: you are not authorised to change the X "
                            "server's configuration.");
     }},
    {"NoAgent", "", "Error executing command as another user: No authentication agent found.\n",
     127,
     [](const auto &) {
         return std::string("Nothing was saved: no authentication agent is running to ask for "
                            "an administrator's password. Start your desktop's authentication "
                            "agent and save again, or start the program with sudo gammatune.");
     }},
    {"NoTextualAgent", "",
     "Error creating textual authentication agent: Error opening current controlling terminal "
     "for the process (`/dev/tty'): No such device or address\n",
     127,
     [](const auto &) {
         // The same advice as in the case before, reached from a different message: here pkexec
         // failed to make its textual agent for want of a terminal.
         return std::string("Nothing was saved: no authentication agent is running to ask for "
                            "an administrator's password. Start your desktop's authentication "
                            "agent and save again, or start the program with sudo gammatune.");
     }},
    {"HelperMissing", "",
     "Error accessing /usr/libexec/gammatune/gammatune-save: No such file or directory\n", 127,
     [](const config_save::ConfigPaths &p) {
         // A message with no sentence of its own is quoted in full, without its closing newline.
         return kProblem + p.config +
                ": pkexec could not run the save helper: \"Error accessing "
                "/usr/libexec/gammatune/gammatune-save: No such file or directory\".";
     }},
    {"HelperFailedAStep",
     config_save::outcomeLine(config_save::failedStep(config_save::SaveStep::Create, EACCES,
                                                      "/etc/X11/XF86Config-4.Quillbrankmoorset")) +
         "\n",
     "", config_save::kHelperFailed,
     [](const config_save::ConfigPaths &p) {
         // EACCES travels through the outcome line and comes back as the system's words for it,
         // and the path quoted is the one in the outcome, not the test's own configuration.
         return kProblem + p.config +
                ": cannot create /etc/X11/XF86Config-4.Quillbrankmoorset: Permission denied.";
     }},
    {"HelperFoundNoTarget",
     [] {
         config_save::SaveOutcome outcome;
         outcome.kind = config_save::SaveOutcome::Kind::NoTarget;
         // This path does not show in the expected line, which names the configuration the window
         // was loaded with.
         outcome.path = "/etc/X11/XF86Config-4";
         return config_save::outcomeLine(outcome) + "\n";
     }(),
     "", config_save::kHelperNoTarget,
     [](const config_save::ConfigPaths &p) {
         return "Nothing was saved: " + p.config +
                " has no Screen section, so the X server uses its default monitor and would "
                "ignore a Gamma line. Add a Screen section whose Monitor entry names your "
                "Monitor section, then save again.";
     }},
    {"HelperToldNothing", "", "", 9,
     [](const config_save::ConfigPaths &p) {
         return kProblem + p.config +
                ": the save helper ended with exit status 9 without telling what it did.";
     }},
    {"HelperStatusAndLineDisagree", config_save::outcomeLine(saved()) + "\n", "", 7,
     [](const config_save::ConfigPaths &p) {
         // The line claims a save but the status is not 0, so the claim is not believed and the
         // result reads as if nothing had been told.
         return kProblem + p.config +
                ": the save helper ended with exit status 7 without telling what it did.";
     }},
    {"KilledBySignal", "", "", -9,
     [](const config_save::ConfigPaths &p) {
         // The negative status asks for an end by signal, as opposed to the plain exit status 9
         // above, and the two must read differently.
         return kProblem + p.config + ": the save helper was ended by a signal.";
     }},
};

// The case's name becomes the last part of the test's name, so it must be unique in the table and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, PkexecResult, ::testing::ValuesIn(kResults),
                         [](const auto &info) { return std::string(info.param.name); });

// While the desktop asks for the password the window keeps answering; Save stays off, the
// status line says it waits, and the values saved are those of the press.
TEST_F(PrivilegedWindow, WindowAnswersWhileTheAuthorisationIsAsked) {
    StandInPkexec pkexec("", "Error executing command as another user: Request dismissed\n", 126,
                         1.5);
    load(pkexec);
    loaded->ui.button->click();
    EXPECT_TRUE(loaded->controller.savePending());
    EXPECT_FALSE(loaded->ui.button->isEnabled());
    EXPECT_EQ(shown(), "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to " +
                           paths.config + "…");
    QTest::keyClick(loaded->ui.rgamma, Qt::Key_Right);
    // The whole list is compared: one step right takes red from 1.300 to 1.310, and neither
    // loading nor pressing Save may have recorded a call of its own.
    EXPECT_EQ(xgamma.calls(), std::vector<std::string>{"-rgamma 1.310"}) << "applied at once";
    EXPECT_TRUE(loaded->controller.savePending()) << "the slider did not wait for the save";
    loaded->ui.button->click(); // off meanwhile: a second press does nothing
    EXPECT_TRUE(QTest::qWaitFor([&] { return !loaded->controller.savePending(); }, 5000));
    // Still 1.300, although the slider has stood at 1.310 since before the save ended.
    EXPECT_EQ(pkexec.arguments(),
              "--disable-internal-agent " + pkexec.helper() + " 1.300 0.900 0.700\n");
    EXPECT_EQ(shown(), "Nothing was saved: the authorisation was cancelled.");
    EXPECT_TRUE(loaded->ui.button->isEnabled());
}

// As root, or where the helper is not installed, the window saves itself, as before.
TEST_F(PrivilegedWindow, RootOrAMissingHelperSavesInTheWindow) {
    for (const bool root : {true, false}) {
        // The first pass leaves a Gamma line in the file, so the second needs the original text
        // back to prove its own save.
        writeFile(paths.config, kConfig);
        StandInPkexec pkexec("", "", 0);
        if (!root)
            fs::remove(pkexec.helper());
        load(pkexec, root);
        loaded->ui.button->click();
        // Checked with no wait between: this save is complete when click() returns.
        EXPECT_FALSE(loaded->controller.savePending());
        EXPECT_FALSE(fs::exists(fs::path(pkexec.path()).parent_path() / "arguments"))
            << "pkexec ran";
        EXPECT_EQ(readFile(paths.config),
                  monitorUsed("\tVertRefresh 50 - 90\n\tGamma\t\t1.300 0.900 0.700\n"));
    }
}

// A save for one output gives the helper the output's name as its fourth argument; the status
// line tells the helper's outcome for it.
TEST_F(PrivilegedWindow, ASaveForAnOutputNamesItToTheHelper) {
    config_save::SaveOutcome outcome = saved();
    outcome.section = "DP-2";
    outcome.output = "DP-2";
    outcome.fate = config_save::SectionFate::SectionAdded;
    StandInPkexec pkexec(config_save::outcomeLine(outcome) + "\n", "", 0, 0.5);
    auto display = std::make_shared<FakeDisplay>();
    display->add("eDP-1", plainRamp(1, 1, 1), true);
    display->add("DP-2", plainRamp(2.2f, 2.2f, 2.2f));
    load(pkexec, false, std::make_unique<FakeOutputs>(display));
    // Entry 0 stands for all displays and the outputs follow in the order they were added, so 2 is
    // DP-2.
    loaded->controller.display->setCurrentIndex(2);
    // Setting the index from code does not emit QComboBox's activated signal, which is kept for a
    // user's choice, so the test hands the choice to the controller itself.
    loaded->controller.chooseDisplay(loaded->controller.display);
    // The products expected below are 1.3 × 2.2 = 2.860, 0.9 × 2.2 = 1.980 and 0.7 × 2.2 = 1.540.
    loaded->ui.button->click();
    // DP-2 shows xgamma's 1.3/0.9/0.7 times its own 2.2; the configuration gives the screen no
    // gamma, so DP-2's own is to be that whole.
    EXPECT_EQ(shown(), "Waiting for authorisation to save red 2.860, green 1.980, blue 1.540 for "
                       "DP-2 to " +
                           paths.config + "…");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !loaded->controller.savePending(); }, 5000));
    // Both outputs are listed, not just the chosen one, each behind its own option; the gamma and
    // the chosen output's name come after them.
    EXPECT_EQ(pkexec.arguments(),
              "--disable-internal-agent " + pkexec.helper() +
                  " --server-output eDP-1 --server-output DP-2 2.860 1.980 1.540 DP-2\n");
    EXPECT_EQ(shown(), "Saved red 2.860, green 1.980, blue 1.540 to the Monitor section \"DP-2\" "
                       "of " +
                           paths.config + "; the previous file is now " + paths.backup +
                           ". The section is new, added at the end of the file for DP-2. The X "
                           "server gives it to DP-2 when that output is on at the server's start. "
                           "The X server reads " +
                           paths.serverReads +
                           ", which is not this file: see \"Making the saved gamma last\" in "
                           "/usr/share/doc/gammatune/README.md.");
    EXPECT_TRUE(loaded->ui.button->isEnabled());
}

} // namespace
