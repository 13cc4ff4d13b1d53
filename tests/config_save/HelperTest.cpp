// SPDX-License-Identifier: MIT
// The privileged save helper, run as pkexec runs it, in a private mount namespace whose /etc/X11
// and /run are fresh: its arguments, its refusal to run as anyone but root, and what it prints.
#include "config_save/SaveArguments.h"
#include "config_save/SaveOutcomeLine.h"
#include "support/Configurations.h"
#include "support/PrivateMount.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <set>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The path lies under /etc/X11, so it may be written only inside withPrivateSystemFolders, where a
// tmpfs covers that folder. Elsewhere runHelper's first step would overwrite the machine's own
// configuration.
const std::string kConfig = "/etc/X11/XF86Config-4";
// Its Gamma line is spelled with single spaces and whole numbers, while a saved line has two tabs
// and three decimals. A rewritten line therefore differs from this one even if the values were
// equal.
const std::string kBefore = monitorUsed("\tVertRefresh 50 - 90\n\tGamma 1 1 1\n");

struct HelperRun {
    // Stays -1 when a signal ended the helper, which no real exit status (0 to 255) can equal.
    int exit = -1;
    std::string out, err;
    bool untouched = false; // the configuration as before, and nothing else in /etc/X11 or /run
    std::string config;
};

// The order of a directory_iterator is unspecified, so callers compare against a single name or
// turn the result into a set first.
std::vector<std::string> names(const std::string &folder) {
    std::vector<std::string> found;
    for (const auto &entry : fs::directory_iterator(folder))
        found.push_back(entry.path().filename().string());
    return found;
}

// Runs the helper with the arguments, as the user `uid` (root when 0), in the namespace. For
// another user the helper is run from a copy in the scratch folder, which that user can reach
// wherever the build lies.
// `limits`: resource limits the caller sets before it runs the helper, soft and (`hardLimits`)
// hard.
HelperRun runHelper(const std::vector<std::string> &arguments, const TempDir &scratch,
                    uid_t uid = 0, const std::vector<std::pair<int, rlim_t>> &limits = {},
                    bool hardLimits = true) {
    writeFile(kConfig, kBefore);
    std::string program = HELPER_PATH;
    if (uid != 0) {
        program = scratch.file("gammatune-save");
        fs::copy_file(HELPER_PATH, program, fs::copy_options::overwrite_existing);
        fs::permissions(program, fs::perms::owner_all | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    }
    std::vector<char *> argv{program.data()};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!freopen(scratch.file("out").c_str(), "w", stdout) ||
            !freopen(scratch.file("err").c_str(), "w", stderr))
            _exit(113);
        // pkexec closes every other descriptor before it runs the helper; one inherited here
        // (the lock a caller of the tests holds, say) would count against a low limit.
        close_range(3, ~0U, 0);
        if (uid != 0 && (setgroups(0, nullptr) != 0 || setresgid(uid, uid, uid) != 0 ||
                         setresuid(uid, uid, uid) != 0))
            _exit(111);
        for (const auto &[resource, value] : limits) {
            struct rlimit lowered {};
            getrlimit(resource, &lowered);
            lowered.rlim_cur = value;
            if (hardLimits)
                lowered.rlim_max = value;
            if (setrlimit(resource, &lowered) != 0)
                _exit(114);
        }
        char pkexecUid[] = "PKEXEC_UID=1000";
        char *environment[] = {pkexecUid, nullptr};
        execve(program.c_str(), argv.data(), environment);
        _exit(112);
    }
    int status = 0;
    waitpid(child, &status, 0);
    HelperRun run;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(scratch.file("out"));
    run.err = readFile(scratch.file("err"));
    run.config = readFile(kConfig);
    run.untouched = run.config == kBefore &&
                    names("/etc/X11") == std::vector<std::string>{"XF86Config-4"} &&
                    names("/run").empty();
    return run;
}

// Runs `check` in a child with fresh tmpfs over /etc/X11 and /run; false when there is none.
template <typename Check> ChildResult withPrivateSystemFolders(Check check) {
    // Because `check` runs in a child process, what it assigns to captured variables never reaches
    // the test. Its bool comes back as the ChildResult, and anything more has to travel through a
    // file in the scratch folder.
    return inPrivateMountNamespace([&] {
        // Failure of either mount counts as having no namespace, on which the tests skip. `check`
        // must not run then, since it would write to the real folders. The int casts give both
        // returns of the lambda one type.
        if (mount("tmpfs", "/etc/X11", "tmpfs", 0, "mode=0755") != 0 ||
            mount("tmpfs", "/run", "tmpfs", 0, "mode=0755") != 0)
            return int(kNoNamespace);
        return check() ? int(kChildPassed) : int(kChildFailed);
    });
}

// One row of the table below: arguments that the helper must refuse, and the words it must refuse
// them with.
struct ArgumentCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only letters
    // and digits.
    const char *name;
    std::vector<std::string> arguments;
    std::string complaint; // after "gammatune-save: "
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ArgumentCase &c, std::ostream *os) {
    *os << c.name;
}

class HelperArguments : public ::testing::TestWithParam<ArgumentCase> {};

const std::string kNotPlain = "is not a plain decimal number (digits and at most one full stop)";
const std::string kOutside = "is outside xgamma's range 0.100 to 10.000";

// A wrong argument of any kind: exit status 2, one line naming it and why, nothing touched.
TEST_P(HelperArguments, WrongArgumentsTouchNothing) {
    const ArgumentCase &c = GetParam();
    TempDir scratch;
    // Filled in the child; here in the parent it keeps its defaults, so the checks below read the
    // result file instead.
    HelperRun run;
    const ChildResult result = withPrivateSystemFolders([&] {
        run = runHelper(c.arguments, scratch);
        writeFile(scratch.file("result"), std::to_string(run.exit) + "|" + run.out + "|" + run.err +
                                              "|" + (run.untouched ? "untouched" : ""));
        return true;
    });
    if (result == kNoNamespace)
        GTEST_SKIP() << "no private mount namespace can be made here";
    ASSERT_EQ(result, kChildPassed);
    // The empty second field demands that nothing went to standard output. For OnlyAFullStop the
    // whole text is: 2||gammatune-save: argument 1 (red) "." has no digit, a newline, then
    // |untouched.
    EXPECT_EQ(readFile(scratch.file("result")),
              "2||gammatune-save: " + c.complaint + "\n|untouched");
}

const std::string kCount = "needs the red, green and blue gamma of the screen, or those of each "
                           "output followed by its name (at most 32), or both; got ";

// 33 outputs, one more than a save takes.
std::vector<std::string> tooManyOutputs() {
    std::vector<std::string> arguments;
    for (int i = 0; i < 33; ++i)
        for (const std::string &argument :
             std::vector<std::string>{"1", "1", "1", "DUMMY" + std::to_string(i)})
            arguments.push_back(argument);
    return arguments;
}
// 65 server outputs, one more than a save takes.
std::vector<std::string> tooManyServerOutputs() {
    std::vector<std::string> arguments;
    for (int i = 0; i < 65; ++i)
        arguments.insert(arguments.end(), {"--server-output", "DUMMY" + std::to_string(i)});
    arguments.insert(arguments.end(), {"1", "1", "1"});
    return arguments;
}

const std::string kNoOutput = " is no output name (1 to 64 bytes of printable ASCII, without a "
                              "space, a quote or a backslash)";

const ArgumentCase kArguments[] = {
    {"None", {}, kCount + "0 arguments"},
    {"Two", {"1.0", "1.0"}, kCount + "2 arguments"},
    {"Five", {"1", "1", "1", "DUMMY1", "DUMMY2"}, kCount + "5 arguments"},
    // Seven are the screen's three, then an output's four: here the name stands first.
    {"SecondOutputWithoutName",
     {"1", "1", "1", "DUMMY0", "1", "1", "1"},
     "argument 4 (red) \"DUMMY0\" " + kNotPlain},
    {"ScreenThenAnOutputWithoutName", {"1", "1", "1", "1", "1", "1"}, kCount + "6 arguments"},
    {"TooManyOutputs", tooManyOutputs(), kCount + "132 arguments"},
    {"OutputTwice",
     {"1", "1", "1", "DUMMY0", "1.2", "1", "1", "DUMMY0"},
     "argument 8 (output) \"DUMMY0\" names an output a second time"},
    {"SecondOutputsValue",
     {"1", "1", "1", "DUMMY0", "1", "1x", "1", "DUMMY1"},
     "argument 6 (green) \"1x\" " + kNotPlain},
    {"SecondOutputsName",
     {"1", "1", "1", "DUMMY0", "1", "1", "1", "a b"},
     "argument 8 (output) \"a b\"" + kNoOutput},
    {"EmptyOutput", {"1", "1", "1", ""}, "argument 4 (output) \"\"" + kNoOutput},
    {"OutputWithASpace", {"1", "1", "1", "HDMI 1"}, "argument 4 (output) \"HDMI 1\"" + kNoOutput},
    {"OutputWithAQuote", {"1", "1", "1", "a\"b"}, "argument 4 (output) \"a\"b\"" + kNoOutput},
    {"OutputWithASingleQuote", {"1", "1", "1", "a'b"}, "argument 4 (output) \"a'b\"" + kNoOutput},
    {"OutputWithABackslash", {"1", "1", "1", "a\\b"}, "argument 4 (output) \"a\\b\"" + kNoOutput},
    {"OutputWithANewline", {"1", "1", "1", "a\nb"}, "argument 4 (output) \"a?b\"" + kNoOutput},
    {"OutputOfNonAscii", {"1", "1", "1", "\xc3\xa9"}, "argument 4 (output) \"??\"" + kNoOutput},
    {"OutputTooLong",
     {"1", "1", "1", std::string(65, 'A')},
     "argument 4 (output) \"AAAAAAAAAAAAAAAA...\"" + kNoOutput},
    {"Empty", {"1.0", "", "1.0"}, "argument 2 (green) \"\" is empty"},
    {"Minus", {"-1.0", "1", "1"}, "argument 1 (red) \"-1.0\" " + kNotPlain},
    {"Plus", {"1", "1", "+1.0"}, "argument 3 (blue) \"+1.0\" " + kNotPlain},
    {"Exponent", {"1e0", "1", "1"}, "argument 1 (red) \"1e0\" " + kNotPlain},
    {"NotANumber", {"1", "nan", "1"}, "argument 2 (green) \"nan\" " + kNotPlain},
    {"Infinity", {"1", "1", "inf"}, "argument 3 (blue) \"inf\" " + kNotPlain},
    {"Hexadecimal", {"0x1", "1", "1"}, "argument 1 (red) \"0x1\" " + kNotPlain},
    {"Comma", {"1,2", "1", "1"}, "argument 1 (red) \"1,2\" " + kNotPlain},
    {"TrailingBytes", {"1", "1.2x", "1"}, "argument 2 (green) \"1.2x\" " + kNotPlain},
    {"TrailingNewline", {"1", "1", "1.2\n"}, "argument 3 (blue) \"1.2?\" " + kNotPlain},
    {"LeadingBlank", {" 1.2", "1", "1"}, "argument 1 (red) \" 1.2\" " + kNotPlain},
    {"TwoFullStops", {"1..2", "1", "1"}, "argument 1 (red) \"1..2\" " + kNotPlain},
    {"OnlyAFullStop", {".", "1", "1"}, "argument 1 (red) \".\" has no digit"},
    {"TerminalEscape", {"\x1b[2J", "1", "1"}, "argument 1 (red) \"?[2J\" " + kNotPlain},
    {"TooLong",
     {"1", "00000000000000001", "1"},
     "argument 2 (green) \"0000000000000000...\" is too long"},
    {"BelowTheRange", {"0.099", "1", "1"}, "argument 1 (red) \"0.099\" " + kOutside},
    {"AboveTheRange", {"1", "10.001", "1"}, "argument 2 (green) \"10.001\" " + kOutside},
    {"Zero", {"1", "1", "0"}, "argument 3 (blue) \"0\" " + kOutside},
    // The options before the gammas: the X screen and the outputs the server has.
    {"UnknownOption",
     {"--config", "/tmp/x", "1", "1", "1"},
     "argument 1 \"--config\" is no option of the helper's (--screen, --server-output)"},
    {"OptionWithoutValue", {"--screen"}, "argument 1 \"--screen\" needs a value"},
    {"ScreenNotANumber",
     {"--screen", "x", "1", "1", "1"},
     "argument 2 (--screen) \"x\" is no X screen number (0 to 15)"},
    {"ScreenNegative",
     {"--screen", "-1", "1", "1", "1"},
     "argument 2 (--screen) \"-1\" is no X screen number (0 to 15)"},
    {"ScreenBeyondTheServers",
     {"--screen", "16", "1", "1", "1"},
     "argument 2 (--screen) \"16\" is no X screen number (0 to 15)"},
    {"ScreenWithBlank",
     {"--screen", "1 ", "1", "1", "1"},
     "argument 2 (--screen) \"1 \" is no X screen number (0 to 15)"},
    {"ScreenTwice",
     {"--screen", "0", "--screen", "0", "1", "1", "1"},
     "argument 4 (--screen) \"0\" gives the screen a second time"},
    {"ServerOutputWithAQuote",
     {"--server-output", "a\"b", "1", "1", "1"},
     "argument 2 (--server-output) \"a\"b\"" + kNoOutput},
    {"ServerOutputEmpty",
     {"--server-output", "", "1", "1", "1"},
     "argument 2 (--server-output) \"\"" + kNoOutput},
    {"ServerOutputTwice",
     {"--server-output", "DUMMY0", "--server-output", "DUMMY0", "1", "1", "1"},
     "argument 4 (--server-output) \"DUMMY0\" names a server output a second time"},
    {"TooManyServerOutputs", tooManyServerOutputs(),
     "argument 130 (--server-output) \"DUMMY64\" is one server output more than the 64 a save "
     "takes"},
    {"OptionAfterTheGammas",
     {"1", "1", "1", "--screen", "1", "1", "DUMMY0"},
     "argument 4 (red) \"--screen\" " + kNotPlain},
    {"OptionsWithoutGammas", {"--screen", "0"}, kCount + "0 arguments"},
};

// A case then appears as Cases/HelperArguments.WrongArgumentsTouchNothing/TwoFullStops, which a
// test filter can pick out.
INSTANTIATE_TEST_SUITE_P(Cases, HelperArguments, ::testing::ValuesIn(kArguments),
                         [](const auto &info) { return std::string(info.param.name); });

// Plain numbers within the range, at its ends and without a digit on one side of the full stop.
TEST(Helper, SavesAndTellsWhatItDid) {
    TempDir scratch;
    const ChildResult result = withPrivateSystemFolders([&] {
        const HelperRun run = runHelper({"0.1", "5.", "10.000"}, scratch);
        const HelperRun second = runHelper({".5", "1.31", "10"}, scratch);
        writeFile(scratch.file("result"), std::to_string(run.exit) + "|" + run.out + "|" + run.err +
                                              "|" + run.config + "|" + std::to_string(second.exit));
        return true;
    });
    if (result == kNoNamespace)
        GTEST_SKIP() << "no private mount namespace can be made here";
    ASSERT_EQ(result, kChildPassed);
    config_save::SaveOutcome saved;
    saved.section = "mon";
    saved.previous = kConfig + ".Backup";
    saved.config = kConfig;
    EXPECT_EQ(readFile(scratch.file("result")),
              "0|" + config_save::outcomeLine(saved) + "\n||" +
                  monitorUsed("\tVertRefresh 50 - 90\n\tGamma\t\t0.100 5.000 10.000\n") + "|0");
}

// Whether this process may raise a hard resource limit (CAP_SYS_RESOURCE), as root on a
// desktop may; a container's root often may not.
bool mayRaiseHardLimits() {
    // The line holds the effective capabilities as a hexadecimal mask after "CapEff:" and a tab;
    // substr(7) drops the label and stoull skips the tab. CAP_SYS_RESOURCE is bit 24: 1000000
    // shifted right by 24 gives 1, so true, while a80425fb gives a8, whose lowest bit is 0, so
    // false.
    std::istringstream status(readFile("/proc/self/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("CapEff:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> 24) & 1;
    return false;
}

// pkexec passes the caller's resource limits on: the helper lifts those a save relies on and
// saves as it would without them, or, where a hard limit is lower than it needs and it may not
// raise it, refuses before it touches anything. No limit kills it.
TEST(Helper, SavesWhateverLimitsTheCallerSet) {
    struct Caller {
        const char *name;
        std::vector<std::pair<int, rlim_t>> limits;
        bool hard; // the hard limit is lowered too, as `ulimit -f 0` does
    };
    const Caller callers[] = {
        {"no file may grow", {{RLIMIT_FSIZE, 0}}, true},
        {"five open files", {{RLIMIT_NOFILE, 5}}, true},
        {"no file locks", {{RLIMIT_LOCKS, 0}}, true},
        {"a soft limit on file size alone", {{RLIMIT_FSIZE, 0}}, false},
        {"a soft limit on open files alone", {{RLIMIT_NOFILE, 5}}, false},
    };
    const bool mayRaise = mayRaiseHardLimits();
    for (const Caller &caller : callers) {
        TempDir scratch;
        const ChildResult result = withPrivateSystemFolders([&] {
            const HelperRun run =
                runHelper({"1.2", "1", "0.85"}, scratch, 0, caller.limits, caller.hard);
            writeFile(scratch.file("result"), std::to_string(run.exit) + "|" + run.out + "|" +
                                                  run.config + "|" +
                                                  (run.untouched ? "untouched" : "touched"));
            return true;
        });
        if (result == kNoNamespace)
            GTEST_SKIP() << "no private mount namespace can be made here";
        ASSERT_EQ(result, kChildPassed) << caller.name;
        config_save::SaveOutcome saved;
        saved.section = "mon";
        saved.previous = kConfig + ".Backup";
        saved.config = kConfig;
        if (mayRaise || !caller.hard)
            EXPECT_EQ(readFile(scratch.file("result")),
                      "0|" + config_save::outcomeLine(saved) + "\n|" +
                          monitorUsed("\tVertRefresh 50 - 90\n\tGamma\t\t1.200 1.000 0.850\n") +
                          "|touched")
                << caller.name;
        else
            EXPECT_EQ(readFile(scratch.file("result")),
                      std::to_string(config_save::kHelperFailed) + "||" + kBefore + "|untouched")
                << caller.name;
    }
}

TEST(Helper, RefusesToRunAsAnyoneButRoot) {
    TempDir scratch;
    // The other user has to pass through this folder to reach the copied helper.
    fs::permissions(scratch.path(), fs::perms::all);
    const ChildResult result = withPrivateSystemFolders([&] {
        // The arguments are valid and PKEXEC_UID is set, so the user id is the one thing left to
        // refuse.
        const HelperRun run = runHelper({"1.2", "1.0", "0.8"}, scratch, 65534);
        // 111 is runHelper's own status for a failed change of identity; the helper never started.
        if (run.exit == 111)
            return false; // no other user here: a user namespace maps only the caller
        writeFile(scratch.file("result"), std::to_string(run.exit) + "|" + run.out + "|" + run.err +
                                              "|" + (run.untouched ? "untouched" : ""));
        return true;
    });
    // A failed child is excused only when the test does not run as root. For root the change of
    // identity should work, so the failure goes on to the assertion below.
    if (result == kNoNamespace || (result == kChildFailed && getuid() != 0))
        GTEST_SKIP() << "running as another user needs root";
    ASSERT_EQ(result, kChildPassed);
    EXPECT_EQ(readFile(scratch.file("result")),
              "3||gammatune-save: only root may save the X server's configuration; it is run "
              "through pkexec\n|untouched");
}

// For one RandR output alone: the fourth argument names it, and its Monitor section takes the
// line (here a new one, at the end).
TEST(Helper, SavesForAnOutput) {
    TempDir scratch;
    const ChildResult result = withPrivateSystemFolders([&] {
        const HelperRun run = runHelper({"1.3", "0.9", "0.7", "DUMMY1"}, scratch);
        writeFile(scratch.file("result"),
                  std::to_string(run.exit) + "|" + run.err + "|" + run.config);
        const auto outcome = config_save::parseOutcomeLine(run.out);
        return outcome && outcome->output == "DUMMY1" && outcome->sectionAdded() &&
               outcome->section == "DUMMY1";
    });
    if (result == kNoNamespace)
        GTEST_SKIP() << "no private mount namespace can be made here";
    ASSERT_EQ(result, kChildPassed) << readFile(scratch.file("result"));
    EXPECT_EQ(readFile(scratch.file("result")),
              "0||" + kBefore +
                  "Section \"Monitor\"\n\tIdentifier\t\"DUMMY1\"\n"
                  "\tGamma\t\t1.300 0.900 0.700\nEndSection\n");
}

// Whether the process ignores SIGTSTP, as /proc shows its signal dispositions.
bool ignoresStopKey(pid_t process) {
    const std::string status = readFile("/proc/" + std::to_string(process) + "/status");
    const std::size_t at = status.find("SigIgn:\t");
    if (at == std::string::npos)
        return false;
    // The label is 8 characters long, tab included, and 16 hexadecimal digits follow. Signal n is
    // bit n - 1: where SIGTSTP is 20 its mask is 80000, and shifting that right by 19 leaves 1.
    const unsigned long long ignored = std::stoull(status.substr(at + 8, 16), nullptr, 16);
    return (ignored >> (SIGTSTP - 1)) & 1;
}

// The terminal's stop key (Ctrl+Z, SIGTSTP) and the signals a background read or write on a
// terminal draws do not stop a helper, which would then hold up every save: here it waits for
// another save's lock while they come, then saves.
TEST(Helper, TheTerminalsStopSignalsDoNotStopIt) {
    TempDir scratch;
    const ChildResult result = withPrivateSystemFolders([&] {
        // runHelper cannot serve here, as it waits for the helper to end, while this test must
        // hold the lock and send signals as the helper runs.
        writeFile(kConfig, kBefore);
        // An flock belongs to the open file, which fork shares with the child. O_CLOEXEC drops the
        // child's copy at execve; otherwise the helper would itself keep alive the lock it waits
        // for, and closing it here would not release it.
        const int lock = open("/run/gammatune-save.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0 || flock(lock, LOCK_EX) != 0)
            return false;
        std::fflush(nullptr);
        const pid_t helper = fork();
        if (helper == 0) {
            if (!freopen("/dev/null", "w", stdout))
                _exit(113);
            char *argv[] = {const_cast<char *>(HELPER_PATH), const_cast<char *>("1.2"),
                            const_cast<char *>("1.0"), const_cast<char *>("0.8"), nullptr};
            char *environment[] = {nullptr};
            execve(HELPER_PATH, argv, environment);
            _exit(112);
        }
        // Signals sent before the helper runs its own code would stop the program that is to
        // become it: they are sent once the system shows it ignores SIGTSTP, or after a second.
        for (int i = 0; i < 100 && !ignoresStopKey(helper); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto stopSignals = [helper] {
            for (const int signal : {SIGTSTP, SIGTTIN, SIGTTOU})
                kill(helper, signal);
        };
        // About 200 ms of signals while the lock is still held, so that they meet the helper
        // before it can save.
        for (int i = 0; i < 20; ++i) {
            stopSignals();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Closing the last descriptor of this open file releases the lock and lets the helper go
        // on.
        close(lock);
        int status = 0;
        bool ended = false;
        // Allows about three seconds for the save, with the signals still coming during it.
        for (int i = 0; i < 300 && !ended; ++i) {
            stopSignals();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // waitpid gives 0 while the helper runs. WUNTRACED makes it report a stop too, which
            // does not count as an end: nothing sends SIGCONT, so a stopped helper uses up the
            // loop and fails the test. Once the helper is reaped the loop ends, so no signal goes
            // to a process id that may be reused.
            ended = waitpid(helper, &status, WNOHANG | WUNTRACED) == helper && !WIFSTOPPED(status);
        }
        if (!ended) {
            // SIGKILL ends even a stopped process, and the wait after it reaps the helper so that
            // none outlives the test.
            kill(helper, SIGKILL);
            waitpid(helper, &status, 0);
            return false;
        }
        // Exit status 0 alone would not show a save; the backup next to the configuration does.
        // The set makes the listing order irrelevant.
        const std::vector<std::string> left = names("/etc/X11");
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
               std::set<std::string>(left.begin(), left.end()) ==
                   std::set<std::string>{"XF86Config-4", "XF86Config-4.Backup"};
    });
    if (result == kNoNamespace)
        GTEST_SKIP() << "no private mount namespace can be made here";
    EXPECT_EQ(result, kChildPassed) << "the helper was stopped, or did not save";
}

// What the helper prints is read back to the very outcome, names with tabs and backslashes too.
TEST(OutcomeLine, IsReadBackAsTheOutcome) {
    config_save::SaveOutcome noTarget;
    noTarget.kind = config_save::SaveOutcome::Kind::NoTarget;
    noTarget.why = config_save::SaveOutcome::Why::MonitorNotFound;
    noTarget.path = "/etc/X11/XF86Config-4";
    noTarget.screen = "scr\tone";
    noTarget.monitor = "back\\slash";
    config_save::SaveOutcome unfinished = config_save::unfinishedStep(
        config_save::SaveStep::Move, EIO, "/etc/X11/XF86Config-4.Quillbrankmoorset",
        "/etc/X11/XF86Config-4.Backup");
    unfinished.section = "m#1";
    unfinished.previous = "/etc/X11/XF86Config-4.Quillbrankmoorset";
    unfinished.dependsOnSeat = true;
    config_save::SaveOutcome unsafe;
    unsafe.kind = config_save::SaveOutcome::Kind::UnsafeShape;
    unsafe.path = "/etc/X11/XF86Config-4";
    unsafe.line = 4711;
    config_save::SaveOutcome inPackage;
    inPackage.kind = config_save::SaveOutcome::Kind::PackageFile;
    inPackage.config = "/usr/share/X11/xorg.conf.d/10-vendor.conf";
    inPackage.section = "panel";
    inPackage.output = "eDP-1";
    std::vector<config_save::SaveOutcome> outcomes = {
        noTarget, unfinished, unsafe, inPackage,
        config_save::failedStep(config_save::SaveStep::Changed, 0, "/etc/X11/XF86Config-4")};
    // Every word of every table, each in an outcome of its own.
    for (const auto &kind : config_save::kKindWords) {
        config_save::SaveOutcome outcome;
        outcome.kind = kind.value;
        outcome.config = "/etc/X11/xorg.conf.d/10-monitor.conf";
        outcome.output = "DP-2";
        outcomes.push_back(outcome);
    }
    for (const auto &step : config_save::kStepWords)
        outcomes.push_back(config_save::failedStep(step.value, EPERM, "a", "b"));
    for (const auto &why : config_save::kWhyWords) {
        config_save::SaveOutcome outcome = noTarget;
        outcome.why = why.value;
        outcomes.push_back(outcome);
    }
    for (const auto &fate : config_save::kFateWords) {
        config_save::SaveOutcome outcome;
        outcome.config = "/etc/X11/xorg.conf.d/90-gammatune.conf";
        outcome.section = outcome.output = "HDMI-1";
        outcome.previous = "/etc/X11/xorg.conf.d/90-gammatune.conf.Backup";
        outcome.fate = fate.value;
        outcomes.push_back(outcome);
    }
    for (const config_save::SaveOutcome &outcome : outcomes) {
        const std::string line = config_save::outcomeLine(outcome);
        const auto read = config_save::parseOutcomeLine(line + "\n");
        ASSERT_TRUE(read) << line;
        EXPECT_EQ(config_save::outcomeLine(*read), line);
        EXPECT_EQ(read->kind, outcome.kind);
        EXPECT_EQ(read->step, outcome.step);
        EXPECT_EQ(read->why, outcome.why);
        EXPECT_EQ(read->fate, outcome.fate) << line;
        EXPECT_EQ(read->screen, outcome.screen);
        EXPECT_EQ(read->monitor, outcome.monitor);
        EXPECT_EQ(read->previous, outcome.previous);
        EXPECT_EQ(read->output, outcome.output);
        EXPECT_EQ(read->dependsOnSeat, outcome.dependsOnSeat);
        EXPECT_EQ(read->line, outcome.line);
        EXPECT_EQ(read->config, outcome.config);
        EXPECT_EQ(config_save::helperStatusOf(*read), config_save::helperStatusOf(outcome));
        EXPECT_EQ(config_save::describe(*read), config_save::describe(outcome));
    }
}

// Each word stands for one value, and each kind has an exit status of its own, which is never
// pkexec's 126 or 127 nor the helper's own before any save.
TEST(OutcomeLine, EachWordAndStatusIsOnce) {
    const auto wordsOnce = [](const auto &table) {
        std::set<std::string_view> words;
        for (const auto &entry : table)
            words.insert(entry.word);
        return words.size() == std::size(table);
    };
    EXPECT_TRUE(wordsOnce(config_save::kKindWords));
    EXPECT_TRUE(wordsOnce(config_save::kStepWords));
    EXPECT_TRUE(wordsOnce(config_save::kWhyWords));
    EXPECT_TRUE(wordsOnce(config_save::kFateWords));
    std::set<int> statuses;
    for (const auto &kind : config_save::kKindWords) {
        statuses.insert(kind.status);
        EXPECT_NE(kind.status, 126);
        EXPECT_NE(kind.status, 127);
        EXPECT_NE(kind.status, config_save::kHelperBadArguments);
        EXPECT_NE(kind.status, config_save::kHelperNotRoot);
    }
    EXPECT_EQ(statuses.size(), std::size(config_save::kKindWords));
}

TEST(OutcomeLine, AnythingElseIsNoOutcome) {
    const std::string good = "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0\t";
    ASSERT_EQ(config_save::outcomeLine(config_save::SaveOutcome{}), good);
    ASSERT_TRUE(config_save::parseOutcomeLine(good));
    const std::vector<std::string> bad = {
        "",
        "saved",
        good + "\textra",
        "Saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0\t",
        "saved\tteleport\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0\t",
        "saved\tnone\t-1\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0\t",
        "saved\tnone\t1x\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0\t",
        "saved\tnone\t\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0\t",
        "saved\tnone\t0\t\\q\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0\t",
        "saved\tnone\t0\t\t\t\tno-reason\t\t\t\t0\t\t\tgamma-written\t0\t",
        "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t2\t\t\tgamma-written\t0\t",
        "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t-1\t",
        "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t3a\t",
        "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t\t",
        "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0\t\\q",
        "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\t4\t0\t",
        "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tGamma-Written\t0\t",
        "saved\tnone\t0\t\t\t\tno-screen\t\t\t\t0\t\t\tgamma-written\t0",
    };
    for (const std::string &line : bad)
        EXPECT_FALSE(config_save::parseOutcomeLine(line)) << line;
}

} // namespace

namespace {

// What the window asks is read back by the helper as it was asked: each value to every digit
// it has (0.33666667 stays, so that the save works out its decimals from it), the X screen and
// the server's outputs.
TEST(HelperArgumentsOfARequest, AreReadBackAsTheRequest) {
    const config_save::SaveRequest asked{
        {{{}, {1.5f, 1.0f, 10.0f}}, {"DUMMY1", {0.33666667f, 0.1f, 2.2f}}},
        {"DUMMY0", "DUMMY1", "HDMI-A-1"},
        1};
    std::vector<std::string> arguments = config_save::requestArguments(asked);
    EXPECT_EQ(arguments.front(), "--screen");
    arguments.insert(arguments.begin(), "gammatune-save");
    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    std::string problem;
    const auto read = config_save::saveArguments(int(argv.size()), argv.data(), problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->screen, asked.screen);
    EXPECT_EQ(read->serverOutputs, asked.serverOutputs);
    ASSERT_EQ(read->gammas.size(), asked.gammas.size());
    for (std::size_t i = 0; i < asked.gammas.size(); ++i) {
        EXPECT_EQ(read->gammas[i].output, asked.gammas[i].output);
        EXPECT_EQ(read->gammas[i].triple.red, asked.gammas[i].triple.red);
        EXPECT_EQ(read->gammas[i].triple.green, asked.gammas[i].triple.green);
        EXPECT_EQ(read->gammas[i].triple.blue, asked.gammas[i].triple.blue);
    }
    EXPECT_NE(std::find(arguments.begin(), arguments.end(), "1.500"), arguments.end());
    EXPECT_NE(std::find(arguments.begin(), arguments.end(), "0.33666667"), arguments.end());
}

} // namespace
