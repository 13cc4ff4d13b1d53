// SPDX-License-Identifier: MIT
// The keeper on a Wayland session, against the tests' own compositor: each case on a socket and
// in a runtime folder of its own. The tables the compositor holds are read back and compared
// with tables built here by the formula; no case may make a protocol error.
#include "TestCompositor.h"

#include "login_entry/LoginGamma.h"
#include "wayland_gamma/GammaSession.h"

#include <wayland-client.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using wayland_test::Program;
using wayland_test::TestCompositor;
using wayland_test::waitFor;
using wayland_test::WindowEnd;

// Runs a real keeper process against a scripted compositor and checks it from three sides: the
// gamma tables the compositor holds, the lines a connected window receives, and the keeper's own
// output and exit status. A row of the case table supplies the outputs, the compositor's
// behaviour, the login entry and a function that plays the scenario. The shared test body starts
// the compositor, writes the entry, runs that function and then looks for protocol errors. As the
// keeper is a separate process, the scenarios poll with a time limit for a table or line before
// they go on to what depends on it.
struct Gamma {
    double red, green, blue;
};

// The table by the formula, channel after channel.
std::vector<std::uint16_t> expectedTable(std::uint32_t size, Gamma gamma) {
    // The result is one flat run of 3 * size entries, so green starts at index size and blue at 2
    // * size. With size 256 and gamma 2, entry 64 is 65535 * sqrt(64 / 255), rounded to 32832. The
    // size must be at least 2, because size - 1 is the divisor.
    std::vector<std::uint16_t> table;
    for (const double g : {gamma.red, gamma.green, gamma.blue})
        for (std::uint32_t i = 0; i < size; ++i)
            table.push_back(
                std::uint16_t(std::lround(65535.0 * std::pow(double(i) / (size - 1), 1.0 / g))));
    return table;
}

using Kept = std::vector<std::pair<std::string, gamma_values::GammaTriple>>;
// Stands for an entry that keeps nothing for all displays. It comes before kCases because the rows
// there copy it while statics are initialised.
const std::optional<gamma_values::GammaTriple> kNoAllDisplays;

// The login entry as Apply at login writes it, replaced at once.
void writeEntry(const TestCompositor &session, const login_entry::LoginGamma &kept) {
    const std::string path = session.home() + "/.config/autostart/org.gammatune.apply.desktop";
    const std::string part = path + ".part";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the rename. A named stream still open at the rename could put a partly written entry in
    // place.
    std::ofstream(part) << login_entry::loginEntryText(kept);
    // A rename within one folder swaps the file in one step, so a keeper watching the entry finds
    // either the old text or the whole new one.
    std::filesystem::rename(part, path);
}

// Starting does not mean ready: callers wait for a table, a socket or the process's end before
// they rely on the keeper.
Program &startKeeper(TestCompositor &session) {
    return session.run({GAMMATUNE_KEEPER});
}

// Waits for the keeper's socket, then connects as a window does.
std::unique_ptr<WindowEnd> connectWindow(TestCompositor &session) {
    waitFor([&] { return std::filesystem::exists(session.keeperSocket()); });
    return std::make_unique<WindowEnd>(session.keeperSocket());
}

bool hasTable(TestCompositor &session, const std::string &output, std::uint32_t size, Gamma gamma,
              std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    // Built once, outside the polling. The comparison is exact, which works because the gammas
    // compared, such as 1.25 or 0.5, are the same number as float in the entry and as double here.
    const std::vector<std::uint16_t> wanted = expectedTable(size, gamma);
    // Returns at the first match, so a true result shows that the table was reached, not that it
    // will stay. Cases that need it to stay do something or sleep before they ask again.
    return waitFor([&] { return session.table(output) == wanted; }, limit);
}

// An empty table is how the test compositor reports an output that shows its own gamma, with no
// client's table on it.
bool ownTable(TestCompositor &session, const std::string &output) {
    return waitFor([&] { return session.table(output).empty(); });
}

// Processor time a process took, in clock ticks.
long ticksOf(pid_t pid) {
    // Fields 14 and 15 of this file are the user and system time. Splitting at spaces counts them
    // rightly as long as the program name in field 2 has no space in it.
    std::istringstream stat(wayland_test::readText("/proc/" + std::to_string(pid) + "/stat"));
    std::string field;
    long user = 0, system = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i) {
        if (i == 14)
            user = std::stol(field);
        if (i == 15)
            system = std::stol(field);
    }
    return user + system;
}

// Another program, which holds an output's gamma control as a night-light tool would.
struct OtherClient {
    OtherClient(const TestCompositor &session, const std::string &output)
        : gamma(session.display(), output) {
        // Starting the session is what takes the control; a table is sent only if the case calls
        // set. The control is held for as long as this object lives, so a case picks the moment of
        // release by scope.
        gamma.start();
    }
    // Blocks until the compositor has handled the requests sent so far, so a table set before this
    // call is in place when it returns.
    void roundTrip() { wl_display_roundtrip(gamma.display()); }
    wayland_gamma::GammaSession gamma;
};

struct Case {
    const char *what;
    std::vector<TestCompositor::Output> outputs;
    bool knockOut; // the compositor behaves as wlroots before 0.17
    // When empty, no entry file is written, and the keeper starts without one.
    login_entry::LoginGamma entry;
    std::function<void(TestCompositor &)> run;
    // Last and defaulted, so that rows which don't need it can leave it out.
    bool olderOutputs = false; // wl_output of version 3, named by xdg-output
};

// A row's position becomes its test name, so inserting one in the middle renames those after it.
const Case kCases[] = {
    {"each size gets its table, red then green then blue, what the entry keeps for the output, "
     "else for all displays",
     {{"DP-1", 256}, {"DP-2", 1024}, {"HDMI-A-1", 4096}},
     false,
     {gamma_values::GammaTriple{1, 2, 1}, Kept{{"DP-1", {1.25f, 0.5f, 2}}, {"DP-2", {0.5f, 1, 4}}}},
     [](TestCompositor &session) {
         Program &keeper = startKeeper(session);
         EXPECT_TRUE(hasTable(session, "DP-1", 256, {1.25, 0.5, 2.0}));
         EXPECT_TRUE(hasTable(session, "DP-2", 1024, {0.5, 1.0, 4.0}));
         EXPECT_TRUE(hasTable(session, "HDMI-A-1", 4096, {1.0, 2.0, 1.0}));
         const std::vector<std::uint16_t> table = session.table("HDMI-A-1");
         // Stops the case here on a wrong size, as the indexes below would otherwise run past the
         // end.
         ASSERT_EQ(table.size(), 3u * 4096);
         EXPECT_EQ(table[0], 0);
         EXPECT_EQ(table[4095], 65535);
         // Index 5120 is entry 1024 of the green channel, where gamma 2 gives 32772. It is worked
         // out apart from expectedTable, so a mistake in channel order or exponent there would
         // show.
         EXPECT_EQ(table[4096 + 1024], std::lround(65535.0 * std::sqrt(1024.0 / 4095)));
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("output DP-1 held 256 1.250 0.500 2.000"));
         EXPECT_TRUE(window->waitLine("output DP-2 held 1024 0.500 1.000 4.000"));
         EXPECT_TRUE(window->waitLine("output HDMI-A-1 held 4096 1.000 2.000 1.000"));
         EXPECT_TRUE(window->waitLine("ready")) << window->all();
         // Idle, it takes no processor time at all.
         const long before = ticksOf(keeper.pid);
         // The sleep starts after the window's "ready", so the work of starting and answering is
         // already counted in the first reading.
         std::this_thread::sleep_for(std::chrono::milliseconds(1500));
         EXPECT_EQ(ticksOf(keeper.pid), before);
     }},
    {"an output without a gamma table is told failed, the others are held",
     {{"HEADLESS-1", 0}, {"DP-1", 256}},
     false,
     {kNoAllDisplays, Kept{{"HEADLESS-1", {1.5f, 1.5f, 1.5f}}}},
     [](TestCompositor &session) {
         startKeeper(session);
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("output HEADLESS-1 failed no-gamma"));
         EXPECT_TRUE(window->waitLine("output DP-1 held 256 1.000 1.000 1.000"));
         EXPECT_TRUE(window->waitLine("ready")) << window->all();
         // The output is known but has no control, so the answer is not-held, unlike the
         // unknown-output given for a name the compositor doesn't have.
         window->send("set HEADLESS-1 2 2 2\n");
         EXPECT_TRUE(window->waitLine("error HEADLESS-1 not-held")) << window->all();
         // Nothing kept for DP-1: it keeps the compositor's own table.
         EXPECT_TRUE(session.table("DP-1").empty());
     }},
    {"an output another program holds stays that program's",
     {{"DP-1", 256}, {"DP-2", 256}},
     false,
     {kNoAllDisplays, Kept{{"DP-1", {2, 2, 2}}, {"DP-2", {0.5f, 0.5f, 0.5f}}}},
     [](TestCompositor &session) {
         OtherClient other(session, "DP-1");
         ASSERT_EQ(other.gamma.set("DP-1", {4, 4, 4}),
                   wayland_gamma::GammaSession::SetOutcome::Set);
         // The other program's table has to be in place before the keeper starts, or the two would
         // race for the control.
         other.roundTrip();
         ASSERT_TRUE(hasTable(session, "DP-1", 256, {4, 4, 4}));
         startKeeper(session);
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("output DP-1 failed no-gamma"));
         EXPECT_TRUE(window->waitLine("output DP-2 held 256 0.500 0.500 0.500")) << window->all();
         // Asked again after the keeper has reported both outputs, so its failed attempt has not
         // disturbed the table of gamma 4.
         EXPECT_TRUE(hasTable(session, "DP-1", 256, {4, 4, 4}));
     }},
    {"on older wlroots the keeper holds an output another program held, and says when one "
     "takes it",
     {{"DP-1", 256}},
     true,
     {kNoAllDisplays, Kept{{"DP-1", {2, 2, 2}}}},
     [](TestCompositor &session) {
         {
             // The inner block ends this client before the window connects, so the "held" line
             // below also shows that the keeper's hold outlasts the other's departure.
             OtherClient other(session, "DP-1");
             other.gamma.set("DP-1", {4, 4, 4});
             other.roundTrip();
             startKeeper(session);
             // Its first ask knocks the holder out unanswered; it asks again and holds it.
             EXPECT_TRUE(hasTable(session, "DP-1", 256, {2, 2, 2}));
             EXPECT_NE(session.log().find("knocked-out DP-1"), std::string::npos);
         }
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("output DP-1 held 256 2.000 2.000 2.000")) << window->all();
         // Taking the control is enough to push the keeper out; this client sets no table.
         OtherClient later(session, "DP-1");
         EXPECT_TRUE(window->waitLine("output DP-1 failed taken")) << window->all();
         window->send("set DP-1 1 1 1\n");
         EXPECT_TRUE(window->waitLine("error DP-1 not-held")) << window->all();
     }},
    {"a second keeper says so in one line and leaves the first one's outputs alone",
     {{"DP-1", 256}},
     false,
     {kNoAllDisplays, Kept{{"DP-1", {2, 2, 2}}}},
     [](TestCompositor &session) {
         startKeeper(session);
         // The first keeper must be settled before the second starts, otherwise either of them
         // could turn out to be the one that stays.
         ASSERT_TRUE(hasTable(session, "DP-1", 256, {2, 2, 2}));
         Program &second = startKeeper(session);
         ASSERT_TRUE(waitFor([&] { return second.ended(); }));
         EXPECT_EQ(second.status, 0);
         // Compares the whole output, so one extra line would fail it.
         EXPECT_EQ(second.said(),
                   "gammatune: another keeper already keeps the gamma of this session\n");
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("output DP-1 held 256 2.000 2.000 2.000")) << window->all();
         const std::string log = session.log();
         // The first and last match are the same place, so the log has no second "held DP-1" and
         // the second keeper took no control.
         EXPECT_EQ(log.find("held DP-1"), log.rfind("held DP-1")) << log;
         EXPECT_TRUE(hasTable(session, "DP-1", 256, {2, 2, 2}));
     }},
    {"an output unplugged is told gone; one plugged in gets its kept gamma within a second",
     {{"DP-1", 256}},
     false,
     {kNoAllDisplays, Kept{{"DP-1", {2, 1, 1}}, {"DP-3", {1.25f, 1.25f, 1.25f}}}},
     [](TestCompositor &session) {
         startKeeper(session);
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("ready"));
         ASSERT_TRUE(session.command("remove DP-1"));
         EXPECT_TRUE(window->waitLine("gone DP-1")) << window->all();
         EXPECT_TRUE(session.table("DP-1").empty());
         // It comes back with 1024 entries where it had 256, so the keeper has to build the table
         // anew for the new size; sending the old one again would not match.
         ASSERT_TRUE(session.command("add DP-1 1024"));
         EXPECT_TRUE(hasTable(session, "DP-1", 1024, {2, 1, 1}, std::chrono::seconds(1)));
         EXPECT_TRUE(window->waitLine("output DP-1 held 1024 2.000 1.000 1.000")) << window->all();
         ASSERT_TRUE(session.command("add DP-3 4096"));
         EXPECT_TRUE(hasTable(session, "DP-3", 4096, {1.25, 1.25, 1.25}, std::chrono::seconds(1)));
         // Nothing is kept for this name, so it is reported with gamma 1 while the compositor's
         // own table stays.
         ASSERT_TRUE(session.command("add DP-4 256"));
         EXPECT_TRUE(window->waitLine("output DP-4 held 256 1.000 1.000 1.000")) << window->all();
         EXPECT_TRUE(session.table("DP-4").empty());
     }},
    {"the keeper's end says bye and the compositor gives every output back its own",
     {{"DP-1", 256}, {"DP-2", 1024}},
     false,
     {gamma_values::GammaTriple{1.25f, 1.25f, 1.25f}, {}},
     [](TestCompositor &session) {
         Program &keeper = startKeeper(session);
         ASSERT_TRUE(hasTable(session, "DP-2", 1024, {1.25, 1.25, 1.25}));
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("ready"));
         // SIGTERM can be caught, which gives the keeper the chance to say bye, remove its socket
         // and exit with 0, as checked below.
         kill(keeper.pid, SIGTERM);
         EXPECT_TRUE(window->waitLine("bye")) << window->all();
         ASSERT_TRUE(waitFor([&] { return keeper.ended(); }));
         EXPECT_EQ(keeper.status, 0);
         EXPECT_TRUE(ownTable(session, "DP-1"));
         EXPECT_TRUE(ownTable(session, "DP-2"));
         EXPECT_FALSE(std::filesystem::exists(session.keeperSocket()));
         const std::string said = keeper.said();
         // The leading newline requires this message to start a line of its own after earlier
         // output.
         EXPECT_NE(said.find("\ngammatune: the keeper ends: each output of Wayland display "
                             "wl-test takes back its own gamma\n"),
                   std::string::npos)
             << said;
     }},
    {"the compositor's end ends the keeper, in one line",
     {{"DP-1", 256}},
     false,
     {},
     [](TestCompositor &session) {
         Program &keeper = startKeeper(session);
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("ready"));
         session.end();
         EXPECT_TRUE(window->waitLine("bye")) << window->all();
         ASSERT_TRUE(waitFor([&] { return keeper.ended(); }));
         // Losing the compositor counts as an ordinary end, so the status is 0, as it is after
         // SIGTERM.
         EXPECT_EQ(keeper.status, 0);
         EXPECT_NE(keeper.said().find("gammatune: the Wayland display wl-test is gone; the "
                                      "keeper ends\n"),
                   std::string::npos)
             << keeper.said();
     }},
    {"a window's set on one output and on all, and the entry changed, read back from the "
     "compositor",
     {{"DP-1", 256}, {"DP-2", 1024}},
     false,
     {},
     [](TestCompositor &session) {
         startKeeper(session);
         auto window = connectWindow(session);
         // A second window, which sends nothing, shows that a change made by one window is told to
         // the others.
         auto other = connectWindow(session);
         EXPECT_TRUE(window->waitLine("ready"));
         window->send("set DP-2 2 1 0.5\n");
         EXPECT_TRUE(hasTable(session, "DP-2", 1024, {2, 1, 0.5}));
         EXPECT_TRUE(session.table("DP-1").empty());
         EXPECT_TRUE(other->waitLine("output DP-2 held 1024 2.000 1.000 0.500")) << other->all();
         window->send("set * 0.5 0.5 0.5\n");
         EXPECT_TRUE(hasTable(session, "DP-1", 256, {0.5, 0.5, 0.5}));
         EXPECT_TRUE(hasTable(session, "DP-2", 1024, {0.5, 0.5, 0.5}));
         EXPECT_TRUE(window->waitLine("output DP-1 held 256 0.500 0.500 0.500"));
         EXPECT_TRUE(window->waitLine("output DP-2 held 1024 0.500 0.500 0.500"));
         // Four bad lines in one send: a gamma of 11 is refused as a value, DP-9 is no output
         // here, the third has two numbers instead of three, and the last is 5000 characters of no
         // command. The closing get shows that the connection survives them and the gammas are
         // still 0.5.
         window->send("set DP-1 11 1 1\nset DP-9 1 1 1\nset DP-1 1 1\n" + std::string(5000, 'x') +
                      "\nget\n");
         EXPECT_TRUE(window->waitLine("error DP-1 bad-value"));
         EXPECT_TRUE(window->waitLine("error DP-9 unknown-output"));
         EXPECT_TRUE(window->waitLine("error bad-line"));
         EXPECT_TRUE(window->waitLine("error bad-line"));
         EXPECT_TRUE(window->waitLine("output DP-2 held 1024 0.500 0.500 0.500"));
         EXPECT_TRUE(window->waitLine("ready")) << window->all();
         // Apply at login writes the entry anew: the keeper follows it where it changed.
         writeEntry(session, {kNoAllDisplays, Kept{{"DP-1", {1.25f, 1, 1}}}});
         EXPECT_TRUE(hasTable(session, "DP-1", 256, {1.25, 1, 1}));
         EXPECT_TRUE(other->waitLine("output DP-1 held 256 1.250 1.000 1.000")) << other->all();
         EXPECT_TRUE(hasTable(session, "DP-2", 1024, {0.5, 0.5, 0.5}));
         // Don't apply at login removes it: what each output shows stays, and the keeper too.
         std::filesystem::remove(session.home() + "/.config/autostart/org.gammatune.apply.desktop");
         window->send("get\n");
         EXPECT_TRUE(window->waitLine("output DP-1 held 256 1.250 1.000 1.000")) << window->all();
         EXPECT_TRUE(window->waitLine("ready"));
         // The tables already match, so the checks below would pass at once; the pause gives the
         // keeper time to react to the removal if it were going to.
         std::this_thread::sleep_for(std::chrono::milliseconds(200));
         EXPECT_TRUE(hasTable(session, "DP-1", 256, {1.25, 1, 1}));
         EXPECT_TRUE(hasTable(session, "DP-2", 1024, {0.5, 0.5, 0.5}));
         EXPECT_EQ(session.log().find("restored"), std::string::npos) << session.log();
     }},
    {"a burst of moves ends on the last one's table, the keeper sending one at a time",
     {{"DP-1", 4096}},
     false,
     {},
     [](TestCompositor &session) {
         Program &keeper = startKeeper(session);
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("ready"));
         std::string burst;
         // The moves run through 1.00 to 1.99 twenty times. None of them equals the final 0.25 4
         // 1, so finding that table proves the last move won.
         for (int move = 0; move < 2000; ++move)
             burst += "set DP-1 " + std::to_string(1 + (move % 100) / 100.0) + " 1 1\n";
         burst += "set DP-1 0.25 4 1\n";
         ASSERT_TRUE(window->send(burst));
         EXPECT_TRUE(window->waitLine("output DP-1 held 4096 0.250 4.000 1.000")) << keeper.said();
         EXPECT_TRUE(hasTable(session, "DP-1", 4096, {0.25, 4, 1}));
         EXPECT_FALSE(keeper.ended()) << keeper.said();
         // Fewer tables than moves reached the compositor: the newest replaced those waiting.
         const std::string log = session.log();
         std::size_t tables = 0;
         // Stepping one past a match lets the next find go on from there; without it the loop
         // would find the same place for ever.
         for (std::size_t at = 0; (at = log.find("set DP-1", at)) != std::string::npos; ++at)
             ++tables;
         // The burst holds 2000 moves and the final one, so anything below 2001 means that at
         // least one was skipped.
         EXPECT_LT(tables, 2001u);
     }},
    {"a compositor whose outputs have no name of their own names them through xdg-output",
     {{"DP-1", 256}, {"HEADLESS-1", 0}},
     false,
     {kNoAllDisplays, Kept{{"DP-1", {2, 2, 2}}}},
     [](TestCompositor &session) {
         startKeeper(session);
         EXPECT_TRUE(hasTable(session, "DP-1", 256, {2, 2, 2}));
         auto window = connectWindow(session);
         EXPECT_TRUE(window->waitLine("output DP-1 held 256 2.000 2.000 2.000"));
         EXPECT_TRUE(window->waitLine("output HEADLESS-1 failed no-gamma")) << window->all();
         // An output plugged in later must get its name through xdg-output too, not just those
         // present at the start.
         ASSERT_TRUE(session.command("add DP-2 1024"));
         EXPECT_TRUE(window->waitLine("output DP-2 held 1024 1.000 1.000 1.000")) << window->all();
     },
     true},
    {"a runtime folder others can reach ends the keeper in one line before it takes a control",
     {{"DP-1", 256}},
     false,
     {kNoAllDisplays, Kept{{"DP-1", {2, 2, 2}}}},
     [](TestCompositor &session) {
         // Mode 0750 lets the group list and enter the folder. It is set before the keeper starts,
         // because the refusal is expected at startup.
         ASSERT_EQ(chmod(session.runtime().c_str(), 0750), 0);
         Program &keeper = startKeeper(session);
         ASSERT_TRUE(waitFor([&] { return keeper.ended(); }));
         EXPECT_EQ(keeper.status, 1);
         EXPECT_EQ(keeper.said(), "gammatune: XDG_RUNTIME_DIR " + session.runtime() +
                                      " is open to other users: the keeper's socket has no place "
                                      "there; the keeper ends\n");
         // An empty log shows that the keeper gave up before asking for DP-1, although the entry
         // keeps a gamma for it.
         EXPECT_EQ(session.log(), "");
         EXPECT_FALSE(std::filesystem::exists(session.keeperSocket()));
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. A
// failure then shows the sentence instead of the raw bytes.
void PrintTo(const Case &c, std::ostream *out) {
    *out << c.what;
}

// Empty because the compositor is built from the row's own values, which the test body reads.
class WaylandKeeper : public ::testing::TestWithParam<Case> {};

TEST_P(WaylandKeeper, Case) {
    const Case &c = GetParam();
    TestCompositor session(TEST_COMPOSITOR, c.outputs, c.knockOut, c.olderOutputs);
    ASSERT_TRUE(session.up());
    // Written before run starts a keeper, so the entry is there at its first read.
    if (!c.entry.empty())
        writeEntry(session, c.entry);
    c.run(session);
    // An ASSERT that fails inside run returns from that function alone, so this check is still
    // made afterwards.
    EXPECT_EQ(session.errors(), "");
}

// Test names may hold only letters, digits and underscores, so the sentences can't serve; the
// first row becomes case0.
INSTANTIATE_TEST_SUITE_P(Cases, WaylandKeeper, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return "case" + std::to_string(info.index);
                         });

} // namespace
