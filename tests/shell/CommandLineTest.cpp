// SPDX-License-Identifier: MIT
// What the command line asks before a window is made, and what the program answers without a
// display: its help, its version, and which display it could not open.
#include "CommandLine.h"
#include "support/CommandOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using shell::CommandLine;

// Tests the command line at two levels. The ReadCommandLine tests call readCommandLine in this
// process, passing the arguments and the two environment values directly, so the test run's own
// environment plays no part in what they pass. The ProgramWithoutADisplay tests run the built
// program through runProgram, which clears the display variables, and judge its output, error
// text, exit status and time.
struct LineCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    std::vector<const char *> arguments; // after the program's name
    // Null here and in waylandDisplay stands for a variable that is not set.
    const char *platformVariable;
    const char *waylandDisplay;
    shell::CommandLine::Ask ask;
    // Empty where the command line names no display; the environment's choice is not filled in
    // here.
    const char *display;
    // The rows fix an order of precedence. A -platform option beats the platform variable:
    // xcb:nograb with the variable at wayland gives true. The variable beats a Wayland session:
    // xcb with wayland-0 gives true. With neither, wayland-0 gives false, unless a display option
    // is given, as with --display :1.
    bool opensX;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of LineCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << c.name;
}

const LineCase kLines[] = {
    {"Nothing", {}, nullptr, nullptr, shell::CommandLine::Ask::Window, "", true},
    {"Help", {"--help"}, nullptr, nullptr, shell::CommandLine::Ask::Help, "", true},
    {"ShortHelp", {"-h"}, nullptr, nullptr, shell::CommandLine::Ask::Help, "", true},
    {"Version", {"--version"}, nullptr, nullptr, shell::CommandLine::Ask::Version, "", true},
    {"Keeper",
     {"--keep", "-display", ":2"},
     nullptr,
     nullptr,
     shell::CommandLine::Ask::Keep,
     ":2",
     true},
    {"HelpAmongQtOptions",
     {"-style", "fusion", "-h"},
     nullptr,
     nullptr,
     shell::CommandLine::Ask::Help,
     "",
     true},
    {"QtsDisplay",
     {"-display", ":3"},
     nullptr,
     nullptr,
     shell::CommandLine::Ask::Window,
     ":3",
     true},
    {"DisplayWithTwoDashes",
     {"--display", "host:1.0"},
     nullptr,
     nullptr,
     shell::CommandLine::Ask::Window,
     "host:1.0",
     true},
    {"DisplayAfterAnEqualsSign",
     {"--display=:4"},
     nullptr,
     nullptr,
     shell::CommandLine::Ask::Window,
     ":4",
     true},
    {"AnotherPlatform",
     {"-platform", "offscreen"},
     nullptr,
     nullptr,
     shell::CommandLine::Ask::Window,
     "",
     false},
    {"PlatformFromTheEnvironment",
     {},
     "offscreen",
     nullptr,
     shell::CommandLine::Ask::Window,
     "",
     false},
    {"X11PlatformWithOptions",
     {"-platform", "xcb:nograb"},
     "wayland",
     nullptr,
     shell::CommandLine::Ask::Window,
     "",
     true},
    {"WaylandSessionWithoutAPlatform",
     {},
     nullptr,
     "wayland-0",
     shell::CommandLine::Ask::Window,
     "",
     false},
    {"WaylandSessionAskedForX11",
     {},
     "xcb",
     "wayland-0",
     shell::CommandLine::Ask::Window,
     "",
     true},
    {"WaylandSessionGivenAnXDisplay",
     {"--display", ":1"},
     nullptr,
     "wayland-0",
     shell::CommandLine::Ask::Window,
     ":1",
     true},
};

// The instantiation below names its suite Lines/ReadCommandLine, so it does not clash with the
// plain ReadCommandLine suite further down, which has another fixture class.
class ReadCommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadCommandLine, TellsWhatItAsksAndWhichDisplay) {
    const LineCase &c = GetParam();
    // As in main, the first entry is the program's name and is counted in the size. No null
    // follows the last entry, so the reader has to stop by the count.
    std::vector<const char *> argv{"gammatune"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const shell::CommandLine line =
        shell::readCommandLine(int(argv.size()), argv.data(), c.platformVariable, c.waylandDisplay);
    EXPECT_EQ(line.ask, c.ask);
    EXPECT_EQ(line.display, c.display);
    EXPECT_EQ(line.opensX, c.opensX);
}

INSTANTIATE_TEST_SUITE_P(Lines, ReadCommandLine, ::testing::ValuesIn(kLines),
                         [](const auto &info) { return std::string(info.param.name); });

// Qt takes its own options out of the command line when the application is made; every other
// option, an option without its value and a word that is no option are errors, told in one line.
TEST(ReadCommandLine, TakesQtsOptionsAndTellsOfAnyOther) {
    struct Case {
        std::vector<const char *> arguments;
        // Empty where the whole line is accepted. An option written with an equals sign is named
        // without its value: -bogus=1 is told as "-bogus".
        std::string problem;
    } const cases[] = {
        {{"-style", "fusion", "-reverse", "-qwindowtitle", "t", "-nograb", "--stylesheet=a.qss",
          "-name", "n", "-geometry", "10x10", "-display", ":1"},
         ""},
        {{"--bogus"}, "gammatune: unknown option \"--bogus\"; see gammatune --help."},
        {{"-style", "fusion", "-bogus=1"},
         "gammatune: unknown option \"-bogus\"; see gammatune --help."},
        {{"-display"}, "gammatune: the option \"-display\" needs a value; see gammatune --help."},
        {{"-reverse", "--platform"},
         "gammatune: the option \"--platform\" needs a value; see gammatune --help."},
        {{"file.conf"},
         "gammatune: unexpected argument \"file.conf\": gammatune takes options "
         "only; see gammatune --help."},
    };
    for (const Case &c : cases) {
        std::vector<const char *> argv{"gammatune"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const shell::CommandLine line =
            shell::readCommandLine(int(argv.size()), argv.data(), nullptr, nullptr);
        // front() needs at least one argument in every case; an empty list belongs in kLines
        // instead.
        EXPECT_EQ(line.problem, c.problem) << c.arguments.front();
        // A refused line still asks for Window, so ask alone does not tell a good line from a bad
        // one; problem has to be looked at too.
        EXPECT_EQ(line.ask, shell::CommandLine::Ask::Window);
    }
}

struct ProgramRun {
    std::string out, err;
    int status;
    // Wall time of the whole command, with the start of the shell and env in it.
    double seconds;
};

// The program itself, without a display unless the environment given names one.
ProgramRun runProgram(const std::string &environment, const std::string &arguments) {
    // mkstemp replaces the six X's in place, so from the next line on this string is the real
    // file's name.
    std::string err = ::testing::TempDir() + "/gammatune-stderr-XXXXXX";
    // Only the name is needed: the descriptor is closed at once and the shell opens the file again
    // for the program's errors.
    close(mkstemp(err.data()));
    // env drops the three variables first and then applies the assignments in environment, so
    // DISPLAY=/nonexistent/x:7 takes effect although DISPLAY was just removed. Both parameters go
    // in unquoted: the shell splits "-display /nonexistent/x:8" into two arguments, and a value
    // with spaces would need its own quotes.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                environment + " '" GAMMATUNE_PROGRAM "' " + arguments + " 2>'" +
                                err + "'";
    const auto start = std::chrono::steady_clock::now();
    const CommandOutput run = runShell(command);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string error = readFile(err);
    std::remove(err.c_str());
    return {run.out, error, run.status, seconds};
}

TEST(ProgramWithoutADisplay, AnswersHelpAndVersionAtOnce) {
    const ProgramRun help = runProgram("", "--help");
    EXPECT_EQ(help.status, 0);
    // rfind from position 0 can match only at the very start, so 0 means that the output begins
    // with this line.
    EXPECT_EQ(help.out.rfind("Usage: gammatune [options]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--display <display>"), std::string::npos);
    EXPECT_EQ(help.err, "");
    EXPECT_LT(help.seconds, 0.5);
    const ProgramRun version = runProgram("", "-v");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "gammatune " GAMMATUNE_VERSION "\n");
    EXPECT_LT(version.seconds, 0.5);
}

// A command line it cannot read is told before any display is looked for, with the status of a
// usage error; help is still answered.
TEST(ProgramWithoutADisplay, RefusesAnOptionItDoesNotTake) {
    const ProgramRun bogus = runProgram("", "--bogus");
    // Status 2 sets a usage error apart from a display that could not be opened, which ends with
    // 1.
    EXPECT_EQ(bogus.status, 2);
    EXPECT_EQ(bogus.err, "gammatune: unknown option \"--bogus\"; see gammatune --help.\n");
    EXPECT_EQ(bogus.out, "");
    // The unknown option comes first here, yet the help after it still wins.
    const ProgramRun help = runProgram("", "--bogus --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: gammatune [options]\n", 0), 0u);
}

// The message tells where the name came from: "(from DISPLAY)" appears for the variable and is
// left out for the option. With neither, it says that both are missing.
TEST(ProgramWithoutADisplay, SaysWhichDisplayItCouldNotOpenInOneLine) {
    struct Case {
        const char *environment, *arguments, *said;
    } const cases[] = {
        {"", "",
         "gammatune: no X display to open: DISPLAY is not set and no --display was given; "
         "gammatune needs an X display.\n"},
        {"DISPLAY=/nonexistent/x:7", "",
         "gammatune: cannot open the X display \"/nonexistent/x:7\" (from DISPLAY); gammatune "
         "needs an X display.\n"},
        {"", "-display /nonexistent/x:8",
         "gammatune: cannot open the X display \"/nonexistent/x:8\"; gammatune needs an X "
         "display.\n"},
        // The keeper, which the program runs in its place, says the same of its display.
        {"", "--keep",
         "gammatune: no X display to open: DISPLAY is not set and no --display was given; the "
         "keeper needs one\n"},
        {"", "--keep --display /nonexistent/x:9",
         "gammatune: cannot open the X display \"/nonexistent/x:9\"; the keeper needs one\n"},
    };
    for (const Case &c : cases) {
        const ProgramRun run = runProgram(c.environment, c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        // The whole error text is compared, its final newline included, so one more line from a
        // library would fail the case.
        EXPECT_EQ(run.err, c.said);
        EXPECT_EQ(run.out, "");
        EXPECT_LT(run.seconds, 0.5);
    }
}

} // namespace
