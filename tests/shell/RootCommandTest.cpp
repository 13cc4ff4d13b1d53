// SPDX-License-Identifier: MIT
#include "RootCommand.h"

#include <gtest/gtest.h>

namespace {

// One call of shell::rootCommand, with the program's path and the folder it is run from, and the
// exact text it must return.
struct CommandCase {
    const char *program;
    const char *folder;
    const char *command;
};

void PrintTo(const CommandCase &c, std::ostream *os) {
    *os << c.program << " from " << c.folder;
}

class RootCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(RootCommand, StartsThisProgramFromWhereItRuns) {
    const CommandCase &c = GetParam();
    EXPECT_EQ(shell::rootCommand(c.program, c.folder), c.command);
}

// A program below the folder is named relative to it, and one in the folder itself gets "./" so
// that the shell does not search PATH. /home/ann/clone2 begins with the text /home/ann/clone but
// is not below it, so its path stays whole. A space or a quote needs single quotes, and a quote
// inside them is written as '\''.
const CommandCase kCases[] = {
    {"", "/home/ann", "sudo gammatune"},
    {"/usr/bin/gammatune", "/home/ann", "sudo gammatune"},
    {"/usr/local/bin/gammatune", "/", "sudo gammatune"},
    {"/home/ann/clone/build/gammatune", "/home/ann/clone", "sudo build/gammatune"},
    {"/home/ann/clone/build/gammatune", "/home/ann/clone/build", "sudo ./gammatune"},
    {"/home/ann/clone/build/gammatune", "/tmp", "sudo /home/ann/clone/build/gammatune"},
    {"/home/ann/clone2/build/gammatune", "/home/ann/clone", "sudo /home/ann/clone2/build/gammatune"},
    {"/home/ann/clone/build/gammatune", "", "sudo /home/ann/clone/build/gammatune"},
    {"/usr/bin/other/gammatune", "/home/ann", "sudo /usr/bin/other/gammatune"},
    {"/home/ann/my clone/build/gammatune", "/home/ann", "sudo 'my clone/build/gammatune'"},
    {"/home/ann/it's/gammatune", "/", "sudo '/home/ann/it'\\''s/gammatune'"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RootCommand, ::testing::ValuesIn(kCases));

} // namespace
