// SPDX-License-Identifier: MIT
// The edited copy of a configuration into a new file that already holds some of its first bytes,
// as a large save's copy made while reading leaves it: whatever was in place, the new file ends
// as the configuration with the edits made, byte for byte.
#include "config_save/EditedCopy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using config_reader::Edit;

std::string numberedLines() {
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "line " + std::to_string(line) + " of the configuration\n";
    return text;
}

const std::string kConfig = numberedLines();
const off_t kSize = off_t(kConfig.size());

struct CopyCase {
    const char *name;
    std::vector<Edit> edits;
    off_t copied; // bytes of the configuration the new file holds at the start
};

void PrintTo(const CopyCase &c, std::ostream *os) {
    *os << c.name;
}

std::string edited(const std::vector<Edit> &edits) {
    std::string text = kConfig;
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
        text.replace(std::size_t(edit->begin), std::size_t(edit->end - edit->begin), edit->text);
    return text;
}

class EditedCopyOver : public ::testing::TestWithParam<CopyCase> {};

TEST_P(EditedCopyOver, LeavesTheEditedConfigurationWhateverWasCopied) {
    const CopyCase &c = GetParam();
    TempDir dir;
    writeFile(dir.file("config"), kConfig);
    writeFile(dir.file("new"), kConfig.substr(0, std::size_t(c.copied)));
    const int in = open(dir.file("config").c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(dir.file("new").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);

    config_save::EditedCopy copy(in, out, c.copied);
    for (const Edit &edit : c.edits)
        ASSERT_TRUE(copy.apply(edit));
    ASSERT_TRUE(copy.finish(kSize));
    close(out);
    close(in);
    EXPECT_EQ(readFile(dir.file("new")), edited(c.edits));
}

const Edit kSameLength{40, 46, "LINE 1"};
const Edit kLonger{100, 104, "a longer text"};
const Edit kShorter{200, 230, "cut"};
const Edit kNearEnd{kSize - 10, kSize - 5, "the end"};

const CopyCase kCases[] = {
    {"NothingToEditAllCopied", {}, kSize},
    {"NothingToEditNoneCopied", {}, 0},
    {"SameLengthOverTheCopy", {kSameLength}, kSize},
    {"LongerOverTheCopy", {kLonger}, kSize},
    {"ShorterOverTheCopyCutsItsEnd", {kShorter}, kSize},
    {"SameLengthThenShorterThenLonger", {kSameLength, kShorter, kNearEnd}, kSize},
    {"CopyEndsBeforeTheFirstEdit", {kLonger, kShorter}, 20},
    {"CopyEndsInsideAnEdit", {kSameLength, kShorter}, 210},
    {"CopyEndsBetweenTwoEdits", {kSameLength, kLonger}, 70},
    {"InsertionAtTheStart", {{0, 0, "# first\n"}}, kSize},
    {"InsertionAtTheEnd", {{kSize, kSize, "# last\n"}}, kSize},
    {"EditsWithoutACopy", {kSameLength, kLonger, kShorter}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, EditedCopyOver, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
