// SPDX-License-Identifier: MIT
#pragma once

// A Wayland session of the tests' own: a runtime folder (0700) and a home made for it, the
// tests' compositor on a socket there (test_compositor, tests/wayland/Compositor.cpp), the
// programs run against it, and a window's end of the keeper's socket.

#include "keeper_link/LineReader.h"
#include "keeper_link/Socket.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace wayland_test {

inline std::string readText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits up to `limit` for `ready`, looking every 5 ms; the limit is generous, as a loaded
// machine can be slow, and a wait that succeeds ends at once.
inline bool waitFor(const std::function<bool()> &ready,
                    std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A program started with its own environment, its standard error kept in a file.
struct Program {
    pid_t pid = -1;
    std::string errors;
    int status = -1; // its exit status once it ended, -1 before or where it was killed

    bool ended() {
        if (pid < 0)
            return true;
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) != pid)
            return false;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        pid = -1;
        return true;
    }
    void stop() {
        if (pid < 0)
            return;
        kill(pid, SIGTERM);
        waitFor([this] { return ended(); });
        if (pid >= 0) {
            kill(pid, SIGKILL);
            waitFor([this] { return ended(); });
        }
    }
    std::string said() const { return readText(errors); }
};

class TestCompositor {
public:
    struct Output {
        std::string name;
        std::uint32_t size;
    };
    static constexpr const char *kSocket = "wl-test";

    // knockOut: a second client is answered as wlroots before 0.17 does; olderOutputs: the
    // outputs are named through xdg-output alone.
    TestCompositor(const std::string &compositor, const std::vector<Output> &outputs, bool knockOut,
                   bool olderOutputs = false) {
        char pattern[] = "/tmp/gammatune-wayland.XXXXXX";
        root_ = mkdtemp(pattern);
        runtime_ = root_ + "/run";
        state_ = root_ + "/state";
        home_ = root_ + "/home";
        std::filesystem::create_directories(state_);
        std::filesystem::create_directories(home_ + "/.config/autostart");
        mkdir(runtime_.c_str(), 0700);
        std::vector<std::string> args{compositor, "--socket", kSocket, "--state", state_};
        if (knockOut)
            args.emplace_back("--knock-out");
        if (olderOutputs)
            args.emplace_back("--older-outputs");
        for (const Output &output : outputs) {
            args.emplace_back("--output");
            args.push_back(output.name + ":" + std::to_string(output.size));
        }
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        compositor_.errors = root_ + "/compositor.err";
        posix_spawn_file_actions_addopen(&actions, 2, compositor_.errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        compositor_.pid = spawn(args, {"XDG_RUNTIME_DIR=" + runtime_}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        commands_ = in[1];
        replies_ = out[0];
        up_ = reply() == "ready";
    }
    ~TestCompositor() {
        for (Program *program : started_)
            program->stop();
        if (commands_ >= 0)
            close(commands_);
        compositor_.stop();
        if (replies_ >= 0)
            close(replies_);
        std::filesystem::remove_all(root_);
    }
    TestCompositor(const TestCompositor &) = delete;
    TestCompositor &operator=(const TestCompositor &) = delete;

    bool up() const { return up_; }
    const std::string &runtime() const { return runtime_; }
    const std::string &home() const { return home_; }
    // Where the compositor keeps the tables it holds, NAME.table each.
    const std::string &state() const { return state_; }
    std::string display() const { return runtime_ + "/" + kSocket; }
    std::string keeperSocket() const { return runtime_ + "/gammatune-keeper-wl-test.sock"; }

    // "add NAME SIZE" or "remove NAME", done once this returns.
    bool command(const std::string &line) {
        const std::string text = line + "\n";
        return write(commands_, text.data(), text.size()) == ssize_t(text.size()) &&
               reply() == "ok";
    }
    // Ends the compositor, as a session's end does.
    void end() {
        close(commands_);
        commands_ = -1;
        compositor_.stop();
    }

    // The table an output has from a client, its 16-bit values; none while it has its own.
    std::vector<std::uint16_t> table(const std::string &output) const {
        const std::string bytes = readText(state_ + "/" + output + ".table");
        std::vector<std::uint16_t> values(bytes.size() / 2);
        if (!values.empty())
            std::memcpy(values.data(), bytes.data(), values.size() * 2);
        return values;
    }
    std::string log() const { return readText(state_ + "/log"); }
    // The protocol errors the compositor raised, and the faults it saw.
    std::string errors() const { return readText(state_ + "/errors"); }

    // Runs `args` on this session, with WAYLAND_DISPLAY set and DISPLAY not, the home made
    // here and `more` in its environment; stopped at the end where it still runs.
    Program &run(const std::vector<std::string> &args, const std::vector<std::string> &more = {}) {
        programs_.emplace_back(std::make_unique<Program>());
        Program &program = *programs_.back();
        program.errors = root_ + "/program" + std::to_string(programs_.size()) + ".err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, program.errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> env{"XDG_RUNTIME_DIR=" + runtime_,
                                     std::string("WAYLAND_DISPLAY=") + kSocket, "HOME=" + home_};
        env.insert(env.end(), more.begin(), more.end());
        program.pid = spawn(args, env, &actions);
        posix_spawn_file_actions_destroy(&actions);
        started_.push_back(&program);
        return program;
    }

private:
    static pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &env,
                       posix_spawn_file_actions_t *actions) {
        std::vector<char *> argv, envp;
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        const std::string path =
            std::string("PATH=") + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
        envp.push_back(const_cast<char *>(path.c_str()));
        for (const std::string &variable : env)
            envp.push_back(const_cast<char *>(variable.c_str()));
        envp.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0)
            return -1;
        return pid;
    }
    std::string reply() {
        std::string line;
        char c = 0;
        pollfd wait{replies_, POLLIN, 0};
        while (poll(&wait, 1, 20000) == 1 && read(replies_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    std::string root_, runtime_, state_, home_;
    Program compositor_;
    int commands_ = -1, replies_ = -1;
    bool up_ = false;
    std::vector<std::unique_ptr<Program>> programs_;
    std::vector<Program *> started_;
};

// A window's end of the keeper's socket: the lines it sent, as they come.
class WindowEnd {
public:
    explicit WindowEnd(const std::string &socket) : fd_(keeper_link::connectTo(socket, getuid())) {}
    ~WindowEnd() {
        if (fd_ >= 0)
            close(fd_);
    }
    WindowEnd(const WindowEnd &) = delete;
    WindowEnd &operator=(const WindowEnd &) = delete;
    bool connected() const { return fd_ >= 0; }

    bool send(const std::string &text) {
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
    }
    // Waits for a line that is `line`, keeping all read; true where it came.
    bool waitLine(const std::string &line, int milliseconds = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;) {
            for (; seen_ < lines_.size(); ++seen_)
                if (lines_[seen_] == line) {
                    ++seen_;
                    return true;
                }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(int(left.count())))
                return false;
        }
    }
    // Every line read so far, joined, for a failure's message.
    std::string all() const {
        std::string text;
        for (const std::string &line : lines_)
            text += line + "\n";
        return text;
    }

private:
    bool readSome(int milliseconds) {
        pollfd wait{fd_, POLLIN, 0};
        if (poll(&wait, 1, milliseconds) != 1)
            return false;
        char buffer[4096];
        const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        for (auto &line : reader_.feed(std::string_view(buffer, std::size_t(got))))
            lines_.push_back(line.text);
        return true;
    }

    int fd_;
    keeper_link::LineReader reader_;
    std::vector<std::string> lines_;
    std::size_t seen_ = 0;
};

} // namespace wayland_test
