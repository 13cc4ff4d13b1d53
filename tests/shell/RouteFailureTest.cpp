// SPDX-License-Identifier: MIT
// Every text names the file of the route a save takes: on XF86Config-4, on a main file and on the
// snippets alone, for each way a save cannot be made (no root, no authentication agent, a display
// without gamma, a lock that cannot be taken), the status line, the line beside Save, Save's
// description and standard output name that file, and no other. On XF86Config-4 with a running
// server whose log says it read xorg.conf, the start and the line beside Save say so before Save.
// Run from a clone's build tree by a normal user, with no helper to ask for a password, Save is
// off and the line beside it gives the command that starts it as root from there, the same the
// failure tells where Save is pressed anyway.
#include "LoadedInterface.h"
#include "support/Configurations.h"
#include "support/FakeOutputs.h"
#include "support/StandInPkexec.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// XF86Config4ServerReadsAnother saves to the same file as XF86Config4. It differs in that SetUp
// also writes an xorg.conf and a server log that names it.
enum class Route { XF86Config4, XF86Config4ServerReadsAnother, MainFile, Snippets };
enum class Failure { NoRoot, NoAgent, NoGamma, LockRefused, BuildTreeNormalUser };

struct RouteCase {
    const char *name;
    Route route;
    Failure failure;
};

void PrintTo(const RouteCase &c, std::ostream *os) {
    *os << c.name;
}

const std::string kNoVidMode = "Xlib:  extension \"XFree86-VidModeExtension\" missing on display "
                               "\":99\".\nUnable to query video extension version\n";

class RouteFailure : public ::testing::TestWithParam<RouteCase> {
protected:
    void SetUp() override {
        for (const char *folder :
             {"etc/X11/xorg.conf.d", "usr/share/X11/xorg.conf.d", "run", "clone/build"})
            fs::create_directories(dir.path() / folder);
        // The lock gets a folder of its own, so that a test can refuse the lock by changing that
        // folder's permissions and leave the configuration folders alone.
        places.lock = dir.file("run/gammatune-save.lock");
        switch (GetParam().route) {
        case Route::XF86Config4:
            routeFile = places.xf86Config4;
            break;
        case Route::XF86Config4ServerReadsAnother:
            routeFile = places.xf86Config4;
            serverRead = dir.file("etc/X11/xorg.conf");
            writeFile(serverRead, monitorUsed("\tVertRefresh 50 - 90\n"));
            fs::create_directories(dir.path() / "var/log");
            // The number in the log's name is the display number set below: Xorg.57.log goes with
            // :57. readsAnother() expects the same log path in the window's text.
            writeFile(dir.file("var/log/Xorg.57.log"),
                      "[    45.124] (==) Using config file: \"" + serverRead + "\"\n");
            // The value is copied into a string before setenv, which may invalidate the pointer
            // getenv returned.
            if (const char *display = std::getenv("DISPLAY"))
                savedDisplay = display;
            setenv("DISPLAY", ":57", 1);
            break;
        case Route::MainFile:
            routeFile = dir.file("etc/X11/xorg.conf");
            break;
        case Route::Snippets:
            routeFile = places.ownSnippet;
            break;
        }
        // On the snippets route no file is written, so the window finds no configuration file and
        // the route falls to the program's own snippet.
        if (GetParam().route != Route::Snippets)
            writeFile(routeFile, monitorUsed("\tVertRefresh 50 - 90\n"));
        display->add("DUMMY0", plainRamp(1, 1, 1), true);
    }

    // A non-empty serverRead marks the one route on which SetUp changed DISPLAY. If DISPLAY was
    // unset before, it is unset again, so that later tests in the process do not see :57.
    void TearDown() override {
        if (serverRead.empty())
            return;
        if (savedDisplay)
            setenv("DISPLAY", savedDisplay->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    // What the start and the line beside Save add where the server read another file.
    std::string readsAnother() const {
        // Empty on the other routes, so the expected texts can append it without asking which
        // route is running.
        if (serverRead.empty())
            return {};
        return " The running X server's log, " + dir.file("var/log/Xorg.57.log") +
               ", says it read " + serverRead + ", not " + routeFile +
               ", where Save writes: the saved gamma is used at the server's next start only once "
               "it reads " +
               routeFile +
               ", as \"Making the saved gamma last\" in /usr/share/doc/gammatune/README.md shows.";
    }

    // The program as a clone's build tree holds it, run from the clone.
    void load(bool root, save_client::PrivilegedSaver saver = {}) {
        // The program at clone/build/gammatune and the current folder clone together give the
        // command "sudo build/gammatune" that the tests expect. The old folder is back before Save
        // is pressed, so the command has to be worked out while the window is built.
        login_entry::UserContext user = testUser(dir, root);
        user.program = dir.file("clone/build/gammatune");
        const fs::path before = fs::current_path();
        fs::current_path(dir.path() / "clone");
        loaded = std::make_unique<shell::LoadedInterface>(places, user, std::nullopt, saver,
                                                          std::make_unique<FakeOutputs>(display));
        fs::current_path(before);
    }
    // Starts the window as a user who may read the system's files but write none of them.
    void loadAsANormalUser(const StandInXgamma &xgamma) {
        const fs::perms readable = fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec;
        // 0755 without the owner's write bit is 0555. The owner's bit matters when a normal user
        // runs the tests, since that user owns these folders.
        const fs::perms readOnly = readable & ~fs::perms::owner_write;
        const char *folders[] = {"etc/X11", "etc/X11/xorg.conf.d", "run"};
        // The other user id set below can reach the folders inside only if it may pass through
        // this one.
        fs::permissions(dir.path(), readable);
        xgamma.openToAll();
        for (const char *folder : folders)
            fs::permissions(dir.path() / folder, readOnly);
        // Root is not held back by permission bits, so a test run as root takes on user id 65534
        // while the window loads. seteuid leaves the saved id at 0, which is what allows the
        // return to root afterwards.
        const bool root = geteuid() == 0;
        if (root) {
            ASSERT_EQ(seteuid(65534), 0);
        }
        load(false);
        if (root) {
            ASSERT_EQ(seteuid(0), 0);
        }
        // Write permission comes back only after the window has loaded and the user id is
        // restored, since changing a mode takes the folder's owner or root.
        for (const char *folder : folders)
            fs::permissions(dir.path() / folder, readable);
    }
    // Presses Save as a user who is not root: the lock's folder then refuses them.
    void pressSaveAsANormalUser() {
        // Mode 0500 refuses both kinds of run: an owner cannot create the lock without the write
        // bit, and user id 65534 has no rights here at all. Either way opening the lock fails with
        // EACCES.
        fs::permissions(dir.file("run"), fs::perms::owner_read | fs::perms::owner_exec);
        const bool root = geteuid() == 0;
        if (root) {
            ASSERT_EQ(seteuid(65534), 0);
        }
        // The save has to be tried inside click(), because the user id and the folder's
        // permissions are restored right after it.
        loaded->ui.button->click();
        if (root) {
            ASSERT_EQ(seteuid(0), 0);
        }
        fs::permissions(dir.file("run"), fs::perms::owner_all);
    }
    // Everything the window and standard output say, for the look for a file that is not the
    // route's.
    std::string everything() const {
        // out is filled only after the test's switch, so a call made before that returns the
        // window's texts alone.
        return loaded->ui.status->accessibleDescription().toStdString() + "\n" +
               loaded->ui.saveLine->accessibleName().toStdString() + "\n" +
               loaded->ui.button->toolTip().toStdString() + "\n" + out;
    }
    // The reason is the system's own text for the error number, so callers pass strerror of the
    // error they provoke: EACCES for a closed folder, EISDIR for a folder in the lock's place.
    std::string problem(const std::string &why) const {
        return "There was some problem with " + routeFile + ": cannot open the lock file " +
               places.lock + ": " + why + ".";
    }

    // Members are initialised in this order and destroyed in reverse: places needs dir to exist,
    // and the window in loaded goes before the display and the temporary folder it uses.
    TempDir dir;
    config_save::ConfigPlaces places = config_save::configPlacesUnder(dir.path().string(), "box");
    std::string routeFile;
    std::string serverRead; // the file the running server's log says it read, if another
    // Stays empty if DISPLAY was not set, which TearDown reads as an order to unset it.
    std::optional<std::string> savedDisplay;
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();
    std::unique_ptr<shell::LoadedInterface> loaded;
    std::string out;
};

TEST_P(RouteFailure, NamesTheRoutesFile) {
    const RouteCase &c = GetParam();
    const bool noGamma = c.failure == Failure::NoGamma;
    StandInXgamma xgamma(noGamma ? kNoVidMode : "-> Red  1.300, Green  0.900, Blue  0.700\n",
                         noGamma ? 2 : 0);
    StandInPkexec pkexec("",
                         "Error executing command as another user: No authentication agent "
                         "found.\n",
                         127);
    // Only NoAgent hands the window a pkexec and a helper. An empty PrivilegedSaver leaves no way
    // to ask for a password, and the description must then not mention one.
    const bool asks = c.failure == Failure::NoAgent;
    // Here the rights are taken away before loading, so the window can see that Save would fail.
    // NoRoot loads with the folders still writable and loses the lock's folder only at the press,
    // which keeps Save on until then.
    if (c.failure == Failure::BuildTreeNormalUser)
        loadAsANormalUser(xgamma);
    else
        load(c.failure == Failure::LockRefused,
             asks ? save_client::PrivilegedSaver{pkexec.path(), pkexec.helper()}
                  : save_client::PrivilegedSaver{});
    const std::string description = loaded->ui.button->toolTip().toStdString();
    EXPECT_EQ(description, "Write the red, green and blue gamma into " + routeFile +
                               ", for every user" +
                               (asks ? " (asks for an administrator's password)" : ""));
    // Taken before the press, so it is what the user reads while deciding whether to save.
    const std::string line = loaded->ui.saveLine->accessibleName().toStdString();
    ::testing::internal::CaptureStdout();
    switch (c.failure) {
    case Failure::NoRoot:
        EXPECT_EQ(line, "Save writes " + routeFile + "." + readsAnother());
        // Searching for an empty string succeeds at position 0, so this check has force only on
        // the route whose server read another file.
        EXPECT_NE(loaded->ui.status->accessibleDescription().toStdString().find(readsAnother()),
                  std::string::npos)
            << "the start says it too";
        pressSaveAsANormalUser();
        EXPECT_EQ(loaded->ui.status->accessibleName().toStdString(),
                  problem(std::strerror(EACCES)));
        // The name holds the problem alone, while the description adds the way out, with the
        // command as it is typed from the clone.
        EXPECT_EQ(loaded->ui.status->accessibleDescription().toStdString(),
                  problem(std::strerror(EACCES)) +
                      " Saving needs root: start the program with sudo build/gammatune. Installed "
                      "from its package, gammatune saves with an administrator's password "
                      "instead.");
        break;
    case Failure::NoAgent:
        EXPECT_EQ(line, "Save writes " + routeFile +
                            ", after asking for an administrator's password." + readsAnother());
        loaded->ui.button->click();
        // The helper's result arrives through the event loop after click() has returned, so the
        // test lets events run until no save is pending, for at most five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded->controller.savePending(); }, 5000));
        EXPECT_EQ(loaded->ui.status->accessibleName().toStdString(),
                  "Nothing was saved: no authentication agent is running to ask for an "
                  "administrator's password.");
        break;
    case Failure::NoGamma:
        EXPECT_FALSE(loaded->ui.button->isEnabled());
        EXPECT_EQ(line, "The sliders and Save are off: this display's gamma cannot be set. "
                        "Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and "
                        "most remote displays, have no gamma that can be set.");
        EXPECT_NE(loaded->ui.status->accessibleDescription().toStdString().find(
                      "Save stays off, so that the neutral 1.000 shown here never replaces a "
                      "gamma kept in " +
                      routeFile + "."),
                  std::string::npos)
            << everything();
        break;
    case Failure::BuildTreeNormalUser:
        EXPECT_FALSE(loaded->ui.button->isEnabled());
        EXPECT_EQ(line, "Save is off: it would write " + routeFile +
                            ", which only root may change here, and without pkexec and the "
                            "installed save helper it cannot ask for an administrator's password. "
                            "To save, start the program with sudo build/gammatune.");
        // click() does nothing on a disabled button, so the captured output must stay empty.
        loaded->ui.button->click();
        break;
    case Failure::LockRefused:
        // A folder where the lock file belongs cannot be opened for writing even by root, whom
        // permission bits would not stop. As the window was loaded as root, the description must
        // be the problem alone, without advice to use sudo.
        fs::create_directory(places.lock);
        loaded->ui.button->click();
        EXPECT_EQ(loaded->ui.status->accessibleDescription().toStdString(),
                  problem(std::strerror(EISDIR)));
        break;
    }
    out = ::testing::internal::GetCapturedStdout();
    if (c.failure == Failure::BuildTreeNormalUser) {
        EXPECT_EQ(out, "") << "Save is off: nothing was tried";
    } else if (!noGamma) {
        // Standard output gets one short line with the file. The reason, such as the missing agent
        // or the lock, is told in the window only.
        EXPECT_EQ(out, "There was some problem with " + routeFile + "\n");
    }
    // The XF86Config-4 routes are left out because there that file is the right one to name.
    if (c.route == Route::MainFile || c.route == Route::Snippets) {
        EXPECT_EQ(everything().find(places.xf86Config4), std::string::npos) << everything();
    }
    // A failed save on a route with a main file must not fall back to creating the program's own
    // snippet.
    EXPECT_FALSE(fs::exists(places.ownSnippet) && c.route != Route::Snippets);
}

// Each name becomes the end of a test's name, so it must be unique and hold only letters, digits
// and underscores. The route whose server reads another file has no BuildTreeNormalUser case: the
// line expected there does not include readsAnother().
const RouteCase kCases[] = {
    {"XF86Config4NoRoot", Route::XF86Config4, Failure::NoRoot},
    {"XF86Config4NoAgent", Route::XF86Config4, Failure::NoAgent},
    {"XF86Config4NoGamma", Route::XF86Config4, Failure::NoGamma},
    {"XF86Config4LockRefused", Route::XF86Config4, Failure::LockRefused},
    {"XF86Config4BuildTreeNormalUser", Route::XF86Config4, Failure::BuildTreeNormalUser},
    {"XF86Config4ServerReadsAnotherNoRoot", Route::XF86Config4ServerReadsAnother,
     Failure::NoRoot},
    {"XF86Config4ServerReadsAnotherNoAgent", Route::XF86Config4ServerReadsAnother,
     Failure::NoAgent},
    {"XF86Config4ServerReadsAnotherNoGamma", Route::XF86Config4ServerReadsAnother,
     Failure::NoGamma},
    {"XF86Config4ServerReadsAnotherLockRefused", Route::XF86Config4ServerReadsAnother,
     Failure::LockRefused},
    {"MainFileNoRoot", Route::MainFile, Failure::NoRoot},
    {"MainFileNoAgent", Route::MainFile, Failure::NoAgent},
    {"MainFileNoGamma", Route::MainFile, Failure::NoGamma},
    {"MainFileLockRefused", Route::MainFile, Failure::LockRefused},
    {"MainFileBuildTreeNormalUser", Route::MainFile, Failure::BuildTreeNormalUser},
    {"SnippetsNoRoot", Route::Snippets, Failure::NoRoot},
    {"SnippetsNoAgent", Route::Snippets, Failure::NoAgent},
    {"SnippetsNoGamma", Route::Snippets, Failure::NoGamma},
    {"SnippetsLockRefused", Route::Snippets, Failure::LockRefused},
    {"SnippetsBuildTreeNormalUser", Route::Snippets, Failure::BuildTreeNormalUser},
};

INSTANTIATE_TEST_SUITE_P(Routes, RouteFailure, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
