// SPDX-License-Identifier: MIT
// The window on a system without XF86Config-4, as most ship: Save is on, the status line says
// where it will write, and a save lands in each output's own section, in the snippets the X
// server reads. Saved as root here; through pkexec the helper gets every output with its values.
#include "LoadedInterface.h"
#include "config_save/SaveOutcomeLine.h"
#include "config_save/ServerFiles.h"
#include "support/FakeOutputs.h"
#include "support/StandInPkexec.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Checks saving for two outputs when only configuration snippets exist. The fixture lays out the
// system's and the packages' snippet folders under a temporary root, where HDMI-1 already has a
// Monitor section in a file that can be written and DUMMY0 has none. One press of Save therefore
// takes two ways at once: a line added to an existing section and a new file. The tests follow
// that as root, then with a package's section in the way, then through pkexec, where the helper's
// printed outcomes replace the window's own writing.
const std::string kRightMonitor = "Section \"Monitor\"\n\tIdentifier \"HDMI-1\"\n\tOption "
                                  "\"RightOf\" \"DUMMY0\"\nEndSection\n";

class SaveRoute : public ::testing::Test {
protected:
    SaveRoute() {
        for (const char *folder : {"etc/X11/xorg.conf.d", "usr/share/X11/xorg.conf.d"})
            fs::create_directories(dir.path() / folder);
        writeFile(dir.file("usr/share/X11/xorg.conf.d/10-device.conf"),
                  "Section \"Device\"\n\tIdentifier \"card\"\n\tDriver \"dummy\"\nEndSection\n");
        writeFile(right, kRightMonitor);
        display->add("DUMMY0", plainRamp(1, 1, 1), true);
        display->add("HDMI-1", plainRamp(1, 1, 1));
    }
    void load(bool root = true, save_client::PrivilegedSaver saver = {}) {
        loaded =
            std::make_unique<shell::LoadedInterface>(places, testUser(dir, root), std::nullopt,
                                                     saver, std::make_unique<FakeOutputs>(display));
    }
    std::string shown() const { return loaded->ui.status->accessibleDescription().toStdString(); }

    // places and right are derived from dir and must follow it; loaded stays last so that the
    // window goes before what it was built from.
    TempDir dir;
    config_save::ConfigPlaces places = config_save::configPlacesUnder(dir.path().string(), "box");
    std::string right = dir.file("etc/X11/xorg.conf.d/50-right.conf");
    // The reported gamma is 1.200 while both fake ramps are made with 1, so the 1.200 in the
    // expected texts comes from here.
    StandInXgamma xgamma{"-> Red  1.200, Green  1.200, Blue  1.200\n"};
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();
    std::unique_ptr<shell::LoadedInterface> loaded;
};

TEST_F(SaveRoute, SaysWhereSaveWritesAndWritesThere) {
    load();
    EXPECT_TRUE(loaded->ui.button->isEnabled());
    EXPECT_EQ(shown(), "The display's gamma is red 1.200, green 1.200, blue 1.200. Each slider "
                       "applies its value at once. There is no X server configuration file, so "
                       "Save keeps the gamma of each display in a Monitor section of its own, "
                       "which the X server reads from its folders of configuration snippets at "
                       "its start. Save writes the gamma of HDMI-1 into its Monitor section "
                       "\"HDMI-1\" of " +
                           right + ". Save writes the gamma of DUMMY0 into a new file, " +
                           places.ownSnippet +
                           ". Apply at login is off: running as root, it would write root's own "
                           "entry, not yours. Start gammatune without sudo to keep your gamma for "
                           "your login.");

    loaded->ui.button->click();
    const std::string line = "\tGamma\t\t1.200 1.200 1.200\n";
    // Searching for the identifier and the Gamma line as one string also checks the place: the new
    // line must directly follow the Identifier, ahead of the Option line.
    EXPECT_NE(readFile(right).find("\"HDMI-1\"\n" + line), std::string::npos) << readFile(right);
    EXPECT_NE(readFile(places.ownSnippet).find("\"DUMMY0\"\n" + line), std::string::npos);
    // Saving to snippets must not create the main configuration file as a side effect.
    EXPECT_FALSE(fs::exists(places.xf86Config4));
    // The section that already existed is told first, with its backup; DUMMY0 follows with a new
    // file, which has no previous version to name.
    EXPECT_EQ(shown(), "Saved red 1.200, green 1.200, blue 1.200 to the Monitor section \"HDMI-1\" "
                       "of " +
                           right + "; the previous file is now " + right +
                           ".Backup. The X server gives it to HDMI-1 when that output is on at the "
                           "server's start. Saved red 1.200, green 1.200, blue 1.200 for DUMMY0 to "
                           "the new file " +
                           places.ownSnippet +
                           ", in a Monitor section \"DUMMY0\" of its own. The X server gives it "
                           "to DUMMY0 when that output is on at the server's start.");
}

// On another X screen than the first, Save is off before it is pressed, and the line beside it
// says why; nothing is written.
TEST_F(SaveRoute, IsOffOnAnotherXScreen) {
    const char *was = std::getenv("DISPLAY");
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("DISPLAY", ":57.1", 1);
    load();
    if (saved)
        setenv("DISPLAY", saved->c_str(), 1);
    else
        unsetenv("DISPLAY");
    EXPECT_FALSE(loaded->ui.button->isEnabled());
    EXPECT_EQ(loaded->ui.saveLine->accessibleName().toStdString(),
              "Save cannot keep the gamma here: the window works on the X screen 1, and Save "
              "keeps the first screen's gamma alone.");
    loaded->ui.button->click();
    EXPECT_EQ(readFile(right), kRightMonitor);
    EXPECT_FALSE(fs::exists(places.ownSnippet));
}

// An administrator's snippet that is a symbolic link is refused by the save; the line beside
// Save says so beforehand, and Save is off.
TEST_F(SaveRoute, ALinkedSnippetIsToldBeforeSave) {
    const std::string held = dir.file("etc/X11/monitors/right.conf");
    fs::create_directories(fs::path(held).parent_path());
    fs::rename(right, held);
    fs::create_symlink("../monitors/right.conf", right);
    load();
    EXPECT_FALSE(loaded->ui.button->isEnabled());
    EXPECT_EQ(loaded->ui.saveLine->accessibleName().toStdString(),
              "Save cannot keep the gamma here: " + right +
                  " is a symbolic link.");
    loaded->ui.button->click();
    EXPECT_EQ(readFile(held), kRightMonitor);
    EXPECT_FALSE(fs::exists(places.ownSnippet));
}

// A section the server takes from a package's file is never written: Save is off, and the line
// beside it names the file, the section and the line to add.
TEST_F(SaveRoute, NamesThePackagesFileAndTheLineToAdd) {
    const std::string vendor = dir.file("usr/share/X11/xorg.conf.d/40-vendor.conf");
    writeFile(vendor, "Section \"Monitor\"\n\tIdentifier \"DUMMY0\"\nEndSection\n");
    load();
    EXPECT_FALSE(loaded->ui.button->isEnabled());
    EXPECT_EQ(loaded->ui.saveLine->accessibleName().toStdString(),
              "Save cannot keep the gamma here: the Monitor section \"DUMMY0\" is in " + vendor +
                  ", which belongs to a package. To keep the gamma, add the line \"Gamma 1.200 "
                  "1.200 1.200\" to the Monitor section \"DUMMY0\" of " +
                  vendor + " yourself; an update of the package may undo it.");
    loaded->ui.button->click();
    EXPECT_EQ(readFile(right), kRightMonitor);
    EXPECT_FALSE(fs::exists(places.ownSnippet));
}

// Through pkexec the helper is given each output with its values; what it prints for each
// section becomes the status line.
TEST_F(SaveRoute, ThroughPkexecEachOutputIsNamedWithItsValues) {
    config_save::SaveOutcome made;
    made.config = places.ownSnippet;
    made.section = made.output = "DUMMY0";
    made.fate = config_save::SectionFate::FileCreated;
    config_save::SaveOutcome inRight;
    inRight.config = right;
    inRight.section = inRight.output = "HDMI-1";
    inRight.previous = right + ".Backup";
    const StandInPkexec pkexec(
        config_save::outcomeLine(inRight) + "\n" + config_save::outcomeLine(made) + "\n", "", 0);
    load(false, {pkexec.path(), pkexec.helper()});
    loaded->ui.button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded->controller.savePending(); }, 5000));
    EXPECT_EQ(pkexec.arguments(), "--disable-internal-agent " + pkexec.helper() +
                                      " --server-output DUMMY0 --server-output HDMI-1"
                                      " 1.200 1.200 1.200 DUMMY0 1.200 1.200 1.200 "
                                      "HDMI-1\n");
    EXPECT_NE(shown().find("Saved red 1.200, green 1.200, blue 1.200 for DUMMY0 to the new file " +
                           places.ownSnippet),
              std::string::npos)
        << shown();
    EXPECT_NE(shown().find("to the Monitor section \"HDMI-1\" of " + right), std::string::npos)
        << shown();
}

} // namespace
