// SPDX-License-Identifier: MIT
// Where the keeper's socket and lock are, the runtime folders refused for them, the one lock a
// session, the socket's rights and a stale one replaced, and the peer's user checked.
#include "keeper_link/Places.h"
#include "keeper_link/Socket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace keeper_link;

// Tries the keeper's places, lock and socket on real files in a fresh folder for each test,
// removed afterwards. keeperPlaces turns a runtime folder, a display and a user id into the paths
// or a refusal, KeeperLock tells whether the lock was taken, and listenAt, connectTo and
// peerIsUser make the socket's two ends and check who is at the other one. The user id is a
// parameter, so another user is tried as getuid() + 1 without a second account.
class RuntimeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gammatune-link.XXXXXX";
        // mkdtemp writes the chosen name into the array, which is why it cannot be a literal, and
        // makes the folder with mode 0700, closed enough for keeperPlaces to accept.
        ASSERT_TRUE(mkdtemp(pattern));
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

TEST_F(RuntimeFolder, ThePlacesAreNamedForTheDisplaysSocket) {
    // Only the last part of the display's path goes into the names, with a trailing slash ignored,
    // and both files lie in the runtime folder even when the display's socket is elsewhere.
    for (const char *display : {"wayland-1", "/run/other/wayland-1", "/run/other/wayland-1/"}) {
        SCOPED_TRACE(display);
        const Places places = keeperPlaces(folder_.c_str(), display, getuid());
        ASSERT_TRUE(places.found()) << places.refusal;
        EXPECT_EQ(places.socket, folder_ + "/gammatune-keeper-wayland-1.sock");
        EXPECT_EQ(places.lock, folder_ + "/gammatune-keeper-wayland-1.lock");
        EXPECT_EQ(places.display, "wayland-1");
    }
    // An unset display falls back to wayland-0, the name Wayland clients use by default.
    EXPECT_EQ(keeperPlaces(folder_.c_str(), nullptr, getuid()).display, "wayland-0");
}

// A session is Wayland's where WAYLAND_DISPLAY names a socket that is there; one left over from
// an ended session, or naming another kind of file, is no Wayland session.
TEST_F(RuntimeFolder, AWaylandSessionIsOneWhoseCompositorsSocketIsThere) {
    // Any listening socket will do as the compositor, since what is checked is the kind of file at
    // the path.
    const int compositor = listenAt(folder_ + "/wayland-1");
    ASSERT_GE(compositor, 0) << std::strerror(errno);
    std::ofstream(folder_ + "/wayland-file") << "";
    const std::string absolute = folder_ + "/wayland-1";
    // An absolute display needs no runtime folder, while a bare name needs an absolute one. An
    // unset display is no session here, although keeperPlaces gives it a default name.
    const struct {
        const char *display, *runtime;
        bool session;
    } cases[] = {
        {"wayland-1", folder_.c_str(), true},    {absolute.c_str(), nullptr, true},
        {"wayland-9", folder_.c_str(), false},   {"wayland-file", folder_.c_str(), false},
        {"wayland-1", nullptr, false},           {"wayland-1", "relative", false},
        {"", folder_.c_str(), false},            {nullptr, folder_.c_str(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "(unset)") + " in " +
                     (c.runtime ? c.runtime : "(unset)"));
        EXPECT_EQ(waylandSession(c.display, c.runtime), c.session);
    }
    close(compositor);
}

TEST_F(RuntimeFolder, AFolderOthersCouldReachOrThatIsNotTheUsersIsRefused) {
    const std::string file = folder_ + "/file";
    // close fails on the -1 of a failed creat, so one assertion covers both calls.
    ASSERT_EQ(close(creat(file.c_str(), 0600)), 0);
    const std::string open = folder_ + "/open";
    ASSERT_EQ(mkdir(open.c_str(), 0700), 0);
    // The umask cuts the mode given to mkdir but not the one given to chmod, so 0710 is exact: the
    // group's search right alone is enough for a refusal.
    ASSERT_EQ(chmod(open.c_str(), 0710), 0);
    struct Case {
        const char *what;
        const char *folder;
        uid_t user;
        const char *said;
    } const cases[] = {
        {"unset", nullptr, getuid(), "XDG_RUNTIME_DIR is not set"},
        {"empty", "", getuid(), "XDG_RUNTIME_DIR is not set"},
        {"relative", "run/user", getuid(), "is not an absolute path"},
        {"missing", "/nonexistent/gammatune", getuid(), "is not a folder"},
        {"a file", file.c_str(), getuid(), "is not a folder"},
        {"open to its group", open.c_str(), getuid(), "is open to other users"},
        {"another user's", folder_.c_str(), getuid() + 1, "belongs to another user"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Places places = keeperPlaces(c.folder, "wayland-1", c.user);
        EXPECT_FALSE(places.found());
        EXPECT_NE(places.refusal.find(c.said), std::string::npos) << places.refusal;
        EXPECT_TRUE(places.socket.empty());
    }
    // A socket address on Linux holds 108 bytes for its path, so this folder is refused for its
    // length although its owner and rights are right.
    const std::string deep = folder_ + "/" + std::string(120, 'd');
    ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
    EXPECT_NE(keeperPlaces(deep.c_str(), "wayland-1", getuid()).refusal.find("too long"),
              std::string::npos);
}

TEST_F(RuntimeFolder, OneKeeperHoldsTheLockUntilItLetsGo) {
    const std::string lock = folder_ + "/keeper.lock";
    {
        KeeperLock first(lock);
        EXPECT_EQ(first.state(), KeeperLock::State::Taken);
        // Both locks are in one process, so the lock has to belong to the open file: a POSIX
        // record lock belongs to the process and would let the second one in.
        KeeperLock second(lock);
        EXPECT_EQ(second.state(), KeeperLock::State::Busy);
        struct stat status {};
        ASSERT_EQ(stat(lock.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    // Leaving the block destroyed the first lock, which lets a new one be taken.
    EXPECT_EQ(KeeperLock(lock).state(), KeeperLock::State::Taken);
    // The lock behind the link is free by now, so Failed comes from the link itself and not from
    // another holder.
    const std::string link = folder_ + "/link.lock";
    ASSERT_EQ(symlink(lock.c_str(), link.c_str()), 0);
    EXPECT_EQ(KeeperLock(link).state(), KeeperLock::State::Failed);
}

// The socket takes its name only once it listens, so nothing is left under the name it listened
// at first; what is no socket at its name is an administrator's or a user's, and stays.
TEST_F(RuntimeFolder, TheSocketTakesItsNameListeningAndReplacesNoOtherFile) {
    const std::string path = folder_ + "/keeper.sock";
    const int listening = listenAt(path);
    ASSERT_GE(listening, 0) << std::strerror(errno);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    close(listening);
    unlink(path.c_str());

    std::ofstream(path) << "not a socket\n";
    // Cleared so that EEXIST below is not left over from an earlier call.
    errno = 0;
    EXPECT_EQ(listenAt(path), -1);
    EXPECT_EQ(errno, EEXIST);
    std::ifstream kept(path);
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "not a socket");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(RuntimeFolder, TheSocketIsTheUsersAloneReplacesAStaleOneAndTellsItsPeer) {
    const std::string path = folder_ + "/keeper.sock";
    const int stale = listenAt(path);
    ASSERT_GE(stale, 0);
    // Closing a listening socket leaves its name in the folder, which is just the stale socket the
    // next listenAt has to replace.
    close(stale);
    // With an empty umask nothing else narrows the rights, so the 0600 below must come from
    // listenAt.
    const mode_t before = umask(0);
    const int listening = listenAt(path);
    umask(before);
    ASSERT_GE(listening, 0) << std::strerror(errno);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The kernel completes the connection while it waits in the queue, so one thread can connect
    // first and accept afterwards.
    const int window = connectTo(path, getuid());
    ASSERT_GE(window, 0) << std::strerror(errno);
    const int keeper = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(keeper, 0);
    EXPECT_TRUE(peerIsUser(keeper, getuid()));
    EXPECT_FALSE(peerIsUser(keeper, getuid() + 1));
    close(keeper);
    close(window);

    errno = 0;
    EXPECT_EQ(connectTo(path, getuid() + 1), -1);
    EXPECT_EQ(errno, EPERM);
    // The refused attempt had connected before the user was checked, so it still waits in the
    // queue and is taken out here.
    close(accept4(listening, nullptr, nullptr, SOCK_CLOEXEC));
    close(listening);
    // With the name gone the error is ENOENT; a name left without a listener would give
    // ECONNREFUSED.
    unlink(path.c_str());
    EXPECT_EQ(connectTo(path, getuid()), -1);
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
