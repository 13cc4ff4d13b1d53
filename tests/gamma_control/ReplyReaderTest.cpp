// SPDX-License-Identifier: MIT
#include "gamma_control/GammaQuery.h"
#include "support/StandInXgamma.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

using gamma_values::GammaTriple;

namespace {

// Tables of replies and of shell commands drive the reader, first on plain bytes through
// readGammaReply and then through queryCurrentGamma with a real command. Each row becomes a named
// test, and a channel for which no number was read is expected to be 1.0. A command that fails, is
// killed or runs out of time must give the neutral triple even if it printed numbers, while its
// text goes into the message. The closing tests call the query without arguments, with a
// StandInXgamma created first and kept in scope until the checks are done.
struct ReplyCase {
    const char *name;
    std::string reply;
    GammaTriple expected;
};

std::string padTo199(const std::string &tail) {
    return std::string(199 - tail.size(), 'x') + tail;
}

GammaTriple readFromBytes(const std::string &bytes) {
    return gamma_control::readGammaReply(bytes);
}

// Equality is exact, without a tolerance, so a channel must come out as the same float as the
// literal in the table.
void expectTriple(const GammaTriple &actual, const GammaTriple &expected) {
    EXPECT_EQ(actual.red, expected.red);
    EXPECT_EQ(actual.green, expected.green);
    EXPECT_EQ(actual.blue, expected.blue);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReplyCase. Failures then show the case name.
void PrintTo(const ReplyCase &c, std::ostream *os) {
    *os << c.name;
}

class ReplyReader : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyReader, TakesTheFirstThreeNumbersAsRedGreenBlue) {
    expectTriple(readFromBytes(GetParam().reply), GetParam().expected);
}

// In CutAfterFullStop byte 199 is the full stop of "1.", so blue is 1.0 and the "250" behind it is
// lost. TwoFullStops splits "1.000.5" into 1.000 and .5. In SentenceEndingInNumber the second full
// stop of "1.0." begins no number, so reading ends there and 2.0 and 3.0 are not taken, whereas
// the one in "2. 0.5" belongs to the 2. ZeroByteEndsTheText passes the length 12 because the
// string would otherwise be built only up to its zero byte.
const ReplyCase kReplies[] = {
    {"MadeUpReplyWithSigns", "red=1.10; green=0.90; blue=-1.25\n", {1.10f, 0.90f, 1.25f}},
    {"XgammaReport", "-> Red  1.300, Green  0.900, Blue  0.700\n", {1.3f, 0.9f, 0.7f}},
    {"Empty", "", {1.0f, 1.0f, 1.0f}},
    {"NoDigits", "Gamma: unknown. Sorry.\n", {1.0f, 1.0f, 1.0f}},
    {"MoreThanThree", "1.1 1.2 1.3 1.4 1.5", {1.1f, 1.2f, 1.3f}},
    {"Exactly199Bytes", padTo199("1.5 1.25 0.755"), {1.5f, 1.25f, 0.755f}},
    {"CutAfterFullStop", padTo199("0.5 0.6 1.") + "250 2.0 2.0", {0.5f, 0.6f, 1.0f}},
    {"NumbersOnlyPastTheLimit", padTo199("") + " 1.5 1.5 1.5", {1.0f, 1.0f, 1.0f}},
    {"ZeroByteEndsTheText", std::string("1.5\0 2.0 3.0", 12), {1.5f, 1.0f, 1.0f}},
    {"TwoFullStops", "1.000.5 2", {1.0f, 0.5f, 2.0f}},
    {"SignsDropAway", "-0.8 +1.2 -1", {0.8f, 1.2f, 1.0f}},
    {"ExponentReadsAsTwoNumbers", "1e2 3", {1.0f, 2.0f, 3.0f}},
    {"SentenceEndingInNumber", "Gamma is 1.0. Then 2.0 3.0", {1.0f, 1.0f, 1.0f}},
    {"WholeNumberWithFullStop", "Gamma 2. 0.5 0.25", {2.0f, 0.5f, 0.25f}},
    {"HighBytesSeparate",
     "1.5\xc3\xa9"
     "2.5\xff"
     "3.5",
     {1.5f, 2.5f, 3.5f}},
    {"TwoNumbers", "red 1.2 green 0.8", {1.2f, 0.8f, 1.0f}},
    {"OneNumber", "red 1.2", {1.2f, 1.0f, 1.0f}},
};

// The name becomes part of the test name, so it must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReplyReader, ::testing::ValuesIn(kReplies),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReplyReaderText, FilterKeepsOnlyDigitsAndFullStopsAndTheLength) {
    char text[] = "a1.5,\t-2\xe9:3.\n";
    gamma_control::filterReply(text);
    // Each dropped byte leaves one space, so the comma, tab and minus sign become three spaces and
    // numbers never run together. The byte e9 is negative where char is signed and must still be
    // replaced.
    EXPECT_STREQ(text, " 1.5   2  3. ");
}

TEST(ReplyReaderText, ReadStopsAt199BytesAndTerminates) {
    const std::string bytes(300, '7');
    char buffer[gamma_control::kReplyBufferSize];
    // The filler makes sure that a terminator found at index 199 was written by readReply and was
    // not there before.
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(gamma_control::readReply(bytes, buffer), 199u);
    EXPECT_EQ(buffer[198], '7');
    EXPECT_EQ(buffer[199], '\0');
}

TEST(CombinedGamma, IsTheSinglePrecisionMeanOfTheChannels) {
    // The channels add up to 3.25, and a third of that is 1.0833334 in single precision.
    EXPECT_EQ(gamma_values::combinedGamma({1.10f, 0.90f, 1.25f}), 1.0833334f);
    EXPECT_EQ(gamma_values::combinedGamma({1.2f, 0.8f, 1.0f}), 1.0f);
}

// The code is the exit status for Exited, the signal number for Signalled and 0 for TimedOut. The
// message is empty in the rows that succeed.
struct QueryCase {
    const char *name;
    const char *command;
    GammaTriple expected;
    gamma_control::CommandStatus::Kind ended;
    int code;
    const char *message;
};

void PrintTo(const QueryCase &c, std::ostream *os) {
    *os << c.command;
}

class GammaQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(GammaQuery, ReadsOnlyTheReplyOfACommandThatSucceeded) {
    const QueryCase &c = GetParam();
    // The limit must leave the ordinary commands time to finish, and the rows that never end take
    // all of it.
    const gamma_control::QueryOutcome outcome =
        gamma_control::queryCurrentGamma(c.command, std::chrono::milliseconds(1500));
    expectTriple(outcome.gamma, c.expected);
    EXPECT_EQ(outcome.status.kind, c.ended);
    EXPECT_EQ(outcome.status.code, c.code);
    EXPECT_EQ(outcome.message, c.message);
}

using Ended = gamma_control::CommandStatus::Kind;

// Failure texts hold digits on purpose: read as a reply, "XFree86 ... :57" would give 86 and 57 as
// channels. FailsAfterXlibsNote expects the Xlib line to be left out and the double space to
// shrink to one. IsMissing expects the wording of dash, so another shell as sh would word it
// differently. In NeverClosesItsOutput the shell itself ends at once, but the background sleep
// keeps the pipe open, so the end of the output never comes within the limit.
const QueryCase kQueries[] = {
    {"ReportsOnUncapturedStderr",
     "printf -- '-> Red  1.300, Green  0.900, Blue  0.700\\n' >&2",
     {1.0f, 1.0f, 1.0f},
     Ended::Exited,
     0,
     ""},
    {"SucceedsOnStdout",
     "printf -- '-> Red  1.300, Green  0.900, Blue  0.700\\n'",
     {1.3f, 0.9f, 0.7f},
     Ended::Exited,
     0,
     ""},
    {"FailsWithDigitsInItsMessage",
     "echo 'Unable to query XFree86-VidModeExtension on display :57'; exit 2",
     {1.0f, 1.0f, 1.0f},
     Ended::Exited,
     2,
     "Unable to query XFree86-VidModeExtension on display :57"},
    {"FailsAfterXlibsNote",
     "printf 'Xlib:  extension \"XFree86-VidModeExtension\" missing on display \":99\".\\n'"
     "; printf '\\nUnable to  query video extension version\\n'; exit 2",
     {1.0f, 1.0f, 1.0f},
     Ended::Exited,
     2,
     "Unable to query video extension version"},
    {"IsMissing",
     "gammatune-no-such-command-4711 2>&1",
     {1.0f, 1.0f, 1.0f},
     Ended::Exited,
     127,
     "sh: 1: gammatune-no-such-command-4711: not found"},
    {"IsKilled",
     "echo 1.5 1.5 1.5; kill -9 $$",
     {1.0f, 1.0f, 1.0f},
     Ended::Signalled,
     9,
     "1.5 1.5 1.5"},
    {"SaysNothing", "true", {1.0f, 1.0f, 1.0f}, Ended::Exited, 0, ""},
    // The report comes a byte a write, and 10 KB follow in many writes: all is read, so the
    // command is never left writing into a closed pipe.
    {"LongReplyInManyWrites",
     "for c in 1 . 3 ' ' 0 . 9 ' ' 0 . 7; do printf '%s' \"$c\"; done; echo;"
     " i=0; while [ $i -lt 100 ]; do printf '%0100d' 0; i=$((i+1)); done",
     {1.3f, 0.9f, 0.7f},
     Ended::Exited,
     0,
     ""},
    {"NeverReturns",
     "echo 1.3 0.9 0.7; exec sleep 60",
     {1.0f, 1.0f, 1.0f},
     Ended::TimedOut,
     0,
     "1.3 0.9 0.7"},
    {"NeverClosesItsOutput",
     "echo 1.3 0.9 0.7; sleep 60 &",
     {1.0f, 1.0f, 1.0f},
     Ended::TimedOut,
     0,
     "1.3 0.9 0.7"},
};

INSTANTIATE_TEST_SUITE_P(Commands, GammaQuery, ::testing::ValuesIn(kQueries),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GammaQueryDefault, JoinsXgammasStandardErrorIntoTheReply) {
    StandInXgamma xgamma("-> Red  1.300, Green  0.900, Blue  0.700\n");
    const gamma_control::QueryOutcome outcome = gamma_control::queryCurrentGamma();
    EXPECT_TRUE(outcome.read());
    expectTriple(outcome.gamma, {1.3f, 0.9f, 0.7f});
}

TEST(GammaQueryDefault, ErrorFromXgammaGivesNeutralGamma) {
    StandInXgamma xgamma("xgamma: unable to query video extension version on :57\n", 2);
    const gamma_control::QueryOutcome outcome = gamma_control::queryCurrentGamma();
    // A display really set to 1.0 gives the same triple as a failed query, so read() is what tells
    // them apart.
    EXPECT_FALSE(outcome.read());
    expectTriple(outcome.gamma, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(outcome.message, "xgamma: unable to query video extension version on :57");
}

} // namespace
