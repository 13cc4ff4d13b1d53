// SPDX-License-Identifier: MIT
// Which Monitor section the X server takes the screen's gamma from, as Xorg 21.1 chooses it for
// seat0: a table of layouts, seats, screen numbers and ServerFlags, each checked through every
// block size.
#include "config_reader/TargetChoice.h"
#include "config_reader/ConfigScanner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Result = config_reader::TargetSearch::Result;

// Builds a Monitor section holding just its Identifier, since these tests compare which section is
// chosen and not what it contains. The name goes between the quotes unescaped, so it must hold no
// quote or line break. An empty name is allowed and gives Identifier "", which OutputChoice needs.
std::string monitor(const std::string &name) {
    return "Section \"Monitor\"\n\tIdentifier \"" + name + "\"\nEndSection\n";
}

// The text in `more` lands after the Monitor entry and directly before EndSection, so each line in
// it must end in a line feed. The place matters: a second Monitor entry passed this way is the
// last of the section, and so the one the long-name case expects to count.
std::string screen(const std::string &name, const std::string &monitorName,
                   const std::string &more = "") {
    return "Section \"Screen\"\n\tIdentifier \"" + name + "\"\n\tMonitor \"" + monitorName +
           "\"\n" + more + "EndSection\n";
}

// The entries are whole lines, each with its own line feed, because EndSection follows them
// directly. An empty string gives a layout that names no screen, which is a case of its own below.
std::string layout(const std::string &name, const std::string &entries) {
    return "Section \"ServerLayout\"\n\tIdentifier \"" + name + "\"\n" + entries + "EndSection\n";
}

// Each call makes a section of its own. Two calls in a row therefore test one section replacing
// another, while two options in one call test the order within a section.
std::string flags(const std::string &entries) {
    return "Section \"ServerFlags\"\n" + entries + "EndSection\n";
}

// This and the strings below are built at start-up in the order they stand in the file, and
// kTwoLayouts and kChoices are built from them. They must stay above their users, which would
// otherwise copy strings not yet constructed.
const std::string kMonitors = monitor("ma") + monitor("mb") + monitor("mc");
// Each screen has a monitor of its own, so the Monitor section found tells which screen was taken:
// "ma" means SA, the first in the file, and "mb" or "mc" means that something led past it to SB or
// SC.
const std::string kScreens = screen("SA", "ma") + screen("SB", "mb") + screen("SC", "mc");
// Fits both the `more` of a screen and the entries of a layout. The search is for seat0, so a
// section with this line is passed over where the seat decides, yet still taken where another
// entry names it.
const std::string kSeat1 = "\tMatchSeat \"seat1\"\n";
// Three screens, and two layouts: L1 of screen SC (monitor mc), then L2 of SB (mb).
const std::string kTwoLayouts =
    kMonitors + kScreens + layout("L1", "\tScreen \"SC\"\n") + layout("L2", "\tScreen \"SB\"\n");

struct ChoiceCase {
    // Becomes the last part of the test's name, so it must be unique within its table and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char *name;
    std::string config;
    Result result;
    std::string names; // the Monitor section's Identifier; for a refusal, the layout or screen
    // True where a MatchSeat entry had to be compared on the way to the answer, even if it
    // matched, as with "SEAT_0". It stays false where the only MatchSeat is in a section reached
    // by its name: a layout that DefaultServerLayout names, or a screen that a layout names.
    bool dependsOnSeat;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ChoiceCase.
// Without it a failure would print the bytes of the struct instead of the case's name.
void PrintTo(const ChoiceCase &c, std::ostream *os) {
    *os << c.name;
}

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, IsTheServers) {
    const ChoiceCase &c = GetParam();
    // The answer must not depend on where a block ends. With 1 every word is split at each byte, 5
    // and 64 put the ends at other places, and 1 << 20 is larger than any configuration in the
    // table, so that it fits in one block.
    for (std::size_t blockSize : {1, 5, 64, 1 << 20}) {
        const config_reader::ConfigIndex index =
            config_reader::scanConfiguration(c.config, blockSize);
        const config_reader::TargetSearch search = config_reader::findScreenTarget(index);
        // An assertion that stops the test, because the result decides which field is read next:
        // going on with a wrong one would compare a name of another kind.
        ASSERT_EQ(search.result, c.result) << "block size " << blockSize;
        // The target is followed only for Found. A missing screen is reported by its own name, and
        // the other refusals by the layout: the name that was looked for, or an empty one in the
        // NoScreen case.
        const std::string named = search.result == Result::Found ? search.target->identifier.written
                                  : search.result == Result::ScreenNotFound ? search.screen
                                                                            : search.layout;
        EXPECT_EQ(named, c.names);
        EXPECT_EQ(search.dependsOnSeat, c.dependsOnSeat);
    }
}

// The lowest number wins, and an entry without one takes its place, counted from 0. 4294967296 is
// 2^32, whose low 32 bits are 0, so SB comes before SA at 1. 4294967295 becomes -1, so SB gets its
// place, 1, and comes before SA at 2. Octal 010 is 8 and comes before 9, where a decimal 10 would
// not. "Screen 1" followed by an unnumbered second entry is a tie at 1, and the first written
// stays ahead.
const ChoiceCase kChoices[] = {
    {"WithoutALayoutTheFirstScreen", kMonitors + kScreens, Result::Found, "ma", false},
    {"TheLayoutsScreen", kMonitors + kScreens + layout("L", "\tScreen \"SB\"\n"), Result::Found,
     "mb", false},
    {"TheFirstLayout", kTwoLayouts, Result::Found, "mc", false},
    {"DefaultServerLayoutInAnotherSpelling",
     flags("\tOption \"default_server layout\" \"L_2\"\n") + kMonitors + kScreens +
         layout("L1", "\tScreen \"SC\"\n") + layout("l2", "\tScreen \"SB\"\n"),
     Result::Found, "mb", false},
    {"DefaultServerLayoutNamingNothingStopsTheServer",
     flags("\tOption \"DefaultServerLayout\" \"nowhere\"\n") + kMonitors + kScreens +
         layout("L1", "\tScreen \"SC\"\n"),
     Result::LayoutNotFound, "nowhere", false},
    {"ALaterServerFlagsSectionReplacesAnEarlier",
     flags("\tOption \"DefaultServerLayout\" \"L2\"\n") + flags("\tOption \"DPMS\" \"on\"\n") +
         kTwoLayouts,
     Result::Found, "mc", false},
    {"TheFirstDefaultServerLayoutOfASectionCounts",
     flags("\tOption \"DefaultServerLayout\" \"L2\"\n\tOption \"DefaultServerLayout\" \"L1\"\n") +
         kTwoLayouts,
     Result::Found, "mb", false},
    {"DefaultServerLayoutWithoutAValueCountsForNothing",
     flags("\tOption \"DefaultServerLayout\"\n") + kTwoLayouts, Result::Found, "mc", false},
    {"ABareDefaultServerLayoutEntryNamesTheLayout",
     flags("\tDefaultServerLayout \"L2\"\n") + kTwoLayouts, Result::Found, "mb", false},
    {"ABareDefaultServerLayoutEntrySetsTheOptionAnew",
     flags("\tOption \"DefaultServerLayout\" \"L2\"\n\tDefaultServerLayout \"L1\"\n"
           "\tOption \"DefaultServerLayout\" \"L2\"\n") +
         kTwoLayouts,
     Result::Found, "mc", false},
    {"AScreenNamedByItsOldDriverEntry",
     kMonitors + "Section \"Screen\"\n\tDriver \"SB\"\n\tMonitor \"mb\"\nEndSection\n" +
         layout("L", "\tScreen \"SB\"\n"),
     Result::Found, "mb", false},
    // The server keeps a screen's number in an int: the low 32 bits of what is written; a
    // negative one numbers the entry by its place.
    {"ScreenNumbersWrapAroundAsAnInt",
     kMonitors + kScreens + layout("L", "\tScreen 1 \"SA\"\n\tScreen 4294967296 \"SB\"\n"),
     Result::Found, "mb", false},
    {"AHexadecimalScreenNumberWrapsToo",
     kMonitors + kScreens + layout("L", "\tScreen 1 \"SA\"\n\tScreen 0x100000000 \"SC\"\n"),
     Result::Found, "mc", false},
    {"ANegativeScreenNumberIsThePlace",
     kMonitors + kScreens + layout("L", "\tScreen 2 \"SA\"\n\tScreen 4294967295 \"SB\"\n"),
     Result::Found, "mb", false},
    {"AValuelessDefaultServerLayoutHidesALaterOne",
     flags("\tOption \"DefaultServerLayout\"\n\tOption \"DefaultServerLayout\" \"L2\"\n") +
         kTwoLayouts,
     Result::Found, "mc", false},
    // The server takes a name of any length; the screen's last Monitor entry counts.
    {"AMonitorNameLongerThanAnyBufferCounts",
     kMonitors + monitor(std::string(5000, 'n') + "x") +
         screen("SA", "ma", "\tMonitor \"" + std::string(5000, 'n') + "x\"\n"),
     Result::Found, std::string(5000, 'n') + "x", false},
    {"ALayoutForAnotherSeatIsPassedOver",
     kMonitors + kScreens + layout("L1", kSeat1 + "\tScreen \"SC\"\n") +
         layout("L2", "\tScreen \"SB\"\n"),
     Result::Found, "mb", true},
    {"ALayoutForSeat0InAnotherSpellingIsTaken",
     kMonitors + kScreens + layout("L1", "\tMatchSeat \"SEAT_0\"\n\tScreen \"SC\"\n") +
         layout("L2", "\tScreen \"SB\"\n"),
     Result::Found, "mc", true},
    {"DefaultServerLayoutIsLookedForFromTheFirstLayoutForTheSeat",
     flags("\tOption \"DefaultServerLayout\" \"L1\"\n") + kMonitors + kScreens +
         layout("L1", kSeat1 + "\tScreen \"SC\"\n") + layout("L2", "\tScreen \"SB\"\n"),
     Result::LayoutNotFound, "L1", true},
    {"DefaultServerLayoutMayNameALaterLayoutOfAnotherSeat",
     flags("\tOption \"DefaultServerLayout\" \"L2\"\n") + kMonitors + kScreens +
         layout("L1", "\tScreen \"SC\"\n") + layout("L2", kSeat1 + "\tScreen \"SB\"\n"),
     Result::Found, "mb", false},
    {"WithEveryLayoutForAnotherSeatTheFirstScreenForTheSeat",
     flags("\tOption \"DefaultServerLayout\" \"L1\"\n") + kMonitors + screen("SA", "ma", kSeat1) +
         screen("SB", "mb") + layout("L1", kSeat1 + "\tScreen \"SA\"\n"),
     Result::Found, "mb", true},
    {"AScreenForAnotherSeatIsPassedOverWithoutALayout",
     kMonitors + screen("SA", "ma", kSeat1) + screen("SB", "mb"), Result::Found, "mb", true},
    {"ALayoutTakesItsScreenWhateverItsSeat",
     kMonitors + screen("SA", "ma", kSeat1) + screen("SB", "mb") + layout("L", "\tScreen \"SA\"\n"),
     Result::Found, "ma", false},
    {"ALayoutWithoutScreensTakesTheFirstScreenForTheSeat",
     kMonitors + screen("SA", "ma", kSeat1) + screen("SB", "mb") + layout("L", ""), Result::Found,
     "mb", true},
    {"NoScreenForTheSeat", kMonitors + screen("SA", "ma", kSeat1), Result::NoScreen, "", true},
    {"Screen0IsTheOneNumbered0",
     kMonitors + kScreens + layout("L", "\tScreen 1 \"SA\"\n\tScreen 0 \"SB\" RightOf \"SA\"\n"),
     Result::Found, "mb", false},
    {"AnEntryWithoutANumberIsNumberedByItsPlace",
     kMonitors + kScreens + layout("L", "\tScreen 2 \"SA\"\n\tScreen \"SB\"\n"), Result::Found,
     "mb", false},
    {"EqualNumbersKeepTheirOrder",
     kMonitors + kScreens + layout("L", "\tScreen 1 \"SC\"\n\tScreen \"SB\"\n"), Result::Found,
     "mc", false},
    {"AnOctalNumberIsReadAsTheServerReadsIt",
     kMonitors + kScreens + layout("L", "\tScreen 010 \"SA\"\n\tScreen 9 \"SB\"\n"), Result::Found,
     "ma", false},
    {"TheLayoutNamesAScreenThatIsNotThere", kMonitors + kScreens + layout("L", "\tScreen \"SD\"\n"),
     Result::ScreenNotFound, "SD", false},
    {"TheScreensLastMonitorEntry",
     kMonitors + "Section \"Screen\"\n\tIdentifier \"S\"\n\tMonitor \"ma\"  Monitor\n\"mc\"\n"
                 "EndSection\n",
     Result::Found, "mc", false},
};

// ValuesIn copies the table while the program starts, so the table must stand above this. A case
// then runs under a name such as Cases/Choice.IsTheServers/TheFirstLayout, which can be given to a
// test filter.
INSTANTIATE_TEST_SUITE_P(Cases, Choice, ::testing::ValuesIn(kChoices),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The section an output's own gamma comes from, where its "Monitor-<output>" option stands
// without a value: the server keeps the first option of a name, and looks for a section of an
// empty Identifier then; without one the output has none, whatever is named after it.
TEST(OutputChoice, AValuelessMonitorOptionNamesTheEmptySection) {
    // The configuration has Monitor sections for both "DUMMY0" and "other", so either wrong way
    // out would find a real section: falling back to the output's own name, or letting the second
    // option replace the first.
    const std::string options =
        "\tOption \"Monitor-DUMMY0\"\n\tOption \"Monitor-DUMMY0\" \"other\"\n";
    const std::string device =
        "Section \"Device\"\n\tIdentifier \"d\"\n" + options + "EndSection\n";
    config_reader::ScanOptions scan;
    // Each scan whose index goes to findOutputTarget sets this; the screen cases above scan with
    // the default options.
    scan.outputOptions = true;
    // The identifier looked for is empty in both rounds. Only the presence of a section with that
    // Identifier changes, and with it whether a target is found.
    for (const bool emptyOne : {false, true}) {
        const std::string config = monitor("DUMMY0") + monitor("other") +
                                   (emptyOne ? monitor("") : "") + screen("SA", "ma") + device;
        for (std::size_t blockSize : {1, 7, 1 << 20}) {
            const config_reader::ConfigIndex index =
                config_reader::scanConfiguration(config, blockSize, scan);
            const config_reader::OutputTarget target =
                config_reader::findOutputTarget(index, "DUMMY0");
            EXPECT_TRUE(target.optionWithoutValue);
            EXPECT_EQ(target.identifier, "");
            // Without the empty section the pointer must be null, although sections named "DUMMY0"
            // and "other" are there to be taken by mistake.
            ASSERT_EQ(target.target != nullptr, emptyOne) << "block size " << blockSize;
        }
    }
}

// Which Device section's options count: the one the Screen names, whatever its seat; else, for
// a screen that names none or no Screen at all, the first that is for seat0.
struct DeviceCase {
    const char *name;
    std::string config;
    // The name expected for DUMMY1. These configurations hold no Monitor section at all, so the
    // cases check the name that is chosen and not whether a section bears it.
    std::string section;
};

void PrintTo(const DeviceCase &c, std::ostream *os) {
    *os << c.name;
}

// An empty seat leaves the MatchSeat line out, which makes the device fit any seat. Each device
// gives the same option another value, so the value that comes back tells which device's options
// were used.
std::string device(const std::string &name, const std::string &seat, const std::string &section) {
    return "Section \"Device\"\n\tIdentifier \"" + name + "\"\n" +
           (seat.empty() ? "" : "\tMatchSeat \"" + seat + "\"\n") +
           "\tOption \"Monitor-DUMMY1\" \"" + section + "\"\nEndSection\n";
}

class DeviceChoice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceChoice, IsTheOneTheServerGivesTheDriver) {
    config_reader::ScanOptions scan;
    scan.outputOptions = true;
    const config_reader::ConfigIndex index =
        config_reader::scanConfiguration(GetParam().config, 1 << 20, scan);
    EXPECT_EQ(config_reader::findOutputTarget(index, "DUMMY1").identifier, GetParam().section);
}

// In the screen's case d0 stands first and fits the seat, so "right" can only come from the screen
// naming d1. In the last case no device is left to give options, and the output falls back to its
// own name, DUMMY1.
const DeviceCase kDevices[] = {
    {"NoScreenTheFirstForTheSeat", device("d1", "seat1", "right") + device("d0", "", "left"),
     "left"},
    {"ASeat0DeviceCounts", device("d1", "SEAT_0", "right") + device("d0", "", "left"), "right"},
    {"ScreenWithoutDeviceTheFirstForTheSeat",
     device("d1", "seat1", "right") + device("d0", "", "left") + screen("s", "m"), "left"},
    {"TheScreensDeviceWhateverItsSeat",
     device("d0", "", "left") + device("d1", "seat1", "right") +
         screen("s", "m", "\tDevice \"d1\"\n"),
     "right"},
    {"EveryDeviceForAnotherSeat", device("d1", "seat1", "right"), "DUMMY1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DeviceChoice, ::testing::ValuesIn(kDevices),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// Where the "Monitor-<output>" option stands among the places the server merges for the screen
// (Device, the Screen's Monitor section, the Screen, its Display subsection for its depth), and
// the section it names for DUMMY0; a later place replaces an earlier one, and where the Device's
// and a later one's name different sections the driver decides: `deviceChoice` names the
// Device's.
struct Place {
    const char *name;
    // Text put into the section of that name, each empty or made of whole lines; `display` holds
    // complete subsections. `screenEnd` follows them, so a DefaultDepth there is read after the
    // subsections it chooses between, and the choice cannot be made before the Screen section
    // ends.
    std::string device, monitor, screen, display, screenEnd;
    std::string section;
    // Empty unless the Device and a later place name different sections. An empty optional is not
    // the same as an empty name, which is what a valueless option gives.
    std::optional<std::string> deviceChoice;
};

// Ends in a blank so that a case adds only the quoted name and a line feed. The case without a
// value writes its option out in full instead.
const std::string kOption = "\tOption \"Monitor-DUMMY0\" ";

class OptionPlace : public ::testing::TestWithParam<Place> {};

TEST_P(OptionPlace, NamesTheSectionTheServerTakes) {
    const Place &c = GetParam();
    // The Screen names both its Device and its Monitor section, so all four places belong to the
    // one screen. "a", "b" and "DUMMY0" exist as sections of their own, apart from "screens",
    // which only carries the option under test.
    const std::string config =
        "Section \"Device\"\n\tIdentifier \"d\"\n" + c.device + "EndSection\n" + monitor("a") +
        monitor("b") + monitor("DUMMY0") + "Section \"Monitor\"\n\tIdentifier \"screens\"\n" +
        c.monitor + "EndSection\n" +
        "Section \"Screen\"\n\tIdentifier \"s\"\n\tDevice \"d\"\n\tMonitor \"screens\"\n" +
        c.screen + c.display + c.screenEnd + "EndSection\n";
    config_reader::ScanOptions options;
    options.outputOptions = true;
    for (std::size_t blockSize : {3, 1 << 20}) {
        const config_reader::ConfigIndex index =
            config_reader::scanConfiguration(config, blockSize, options);
        const config_reader::OutputTarget target = config_reader::findOutputTarget(index, "DUMMY0");
        EXPECT_EQ(target.identifier, c.section) << config;
        // Checked beside the section because the later place wins in `identifier` either way; only
        // this field shows that the Device had named another one.
        EXPECT_EQ(target.deviceChoice, c.deviceChoice) << config;
    }
}

// `depth` takes any lines that select the subsection, Depth, FbBpp or both, and may be empty,
// which matches whatever the screen uses.
std::string display(const std::string &depth, const std::string &option,
                    const std::string &name = "Display") {
    return "\tSubSection \"" + name + "\"\n" + depth + option + "\tEndSubSection\n";
}

// With nothing set the screen is at depth 24 and 32 bits per pixel, and a subsection must agree
// with each value it states. "FbBpp 32" alone therefore matches, while "Depth 24" with "FbBpp 24"
// does not, leaving DUMMY0. Where there are two subsections and a default, the first would match
// 24 and 32, so "b" shows that the default written after them was used.
const Place kPlaces[] = {
    {"NoneNamesTheOutputsOwn", "", "", "", "", "", "DUMMY0", std::nullopt},
    {"DeviceAlone", kOption + "\"a\"\n", "", "", "", "", "a", std::nullopt},
    {"ScreensMonitorSectionAlone", "", kOption + "\"a\"\n", "", "", "", "a", std::nullopt},
    {"ScreenAlone", "", "", kOption + "\"a\"\n", "", "", "a", std::nullopt},
    {"DisplayAlone", "", "", "", display("\t\tDepth 24\n", kOption + "\"a\"\n"), "", "a",
     std::nullopt},
    {"DisplayOfAnotherDepth", "", "", "", display("\t\tDepth 16\n", kOption + "\"a\"\n"), "",
     "DUMMY0", std::nullopt},
    {"DisplayOfTheDefaultDepth", "", "", "",
     display("\t\tDepth 24\n", kOption + "\"a\"\n") +
         display("\t\tDepth 16\n", kOption + "\"b\"\n"),
     "\tDefaultDepth 16\n", "b", std::nullopt},
    {"DisplayWithoutDepth", "", "", "", display("", kOption + "\"a\"\n"), "", "a", std::nullopt},
    {"MonitorSectionThenScreen", "", kOption + "\"a\"\n", kOption + "\"b\"\n", "", "", "b",
     std::nullopt},
    {"ScreenThenDisplay", "", "", kOption + "\"a\"\n",
     display("\t\tDepth 24\n", kOption + "\"b\"\n"), "", "b", std::nullopt},
    {"DeviceAgainstScreen", kOption + "\"a\"\n", "", kOption + "\"b\"\n", "", "", "b", "a"},
    {"DeviceAgainstMonitorSection", kOption + "\"a\"\n", kOption + "\"b\"\n", "", "", "", "b", "a"},
    {"DeviceAgainstDisplay", kOption + "\"a\"\n", "", "",
     display("\t\tDepth 24\n", kOption + "\"b\"\n"), "", "b", "a"},
    {"DeviceAndScreenAgree", kOption + "\"a\"\n", "", kOption + "\"a\"\n", "", "", "a",
     std::nullopt},
    {"AValuelessLaterOneAgainstTheDevice", kOption + "\"a\"\n", "", "\tOption \"Monitor-DUMMY0\"\n",
     "", "", "", "a"},
    // The server reads every subsection of a Screen section as a Display subsection, and takes
    // the one for the screen's depth and bits per pixel (24 and 32 unless the screen says).
    {"ASubsectionOfAnyName", "", "", "", display("\t\tDepth 24\n", kOption + "\"a\"\n", "Other"),
     "", "a", std::nullopt},
    {"DefaultColorDepthIsDefaultDepth", "", "", "",
     display("\t\tDepth 24\n", kOption + "\"a\"\n") +
         display("\t\tDepth 16\n", kOption + "\"b\"\n"),
     "\tDefaultColorDepth 16\n", "b", std::nullopt},
    {"FbBppAloneMatchesDepth24", "", "", "",
     display("\t\tDepth 16\n", kOption + "\"b\"\n") +
         display("\t\tFbBpp 32\n", kOption + "\"a\"\n"),
     "", "a", std::nullopt},
    {"OtherFbBppDoesNot", "", "", "", display("\t\tDepth 24\n\t\tFbBpp 24\n", kOption + "\"a\"\n"),
     "", "DUMMY0", std::nullopt},
    {"DefaultFbBpp", "", "", "",
     display("\t\tFbBpp 32\n", kOption + "\"a\"\n") +
         display("\t\tFbBpp 24\n", kOption + "\"b\"\n"),
     "\tDefaultFbBpp 24\n", "b", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, OptionPlace, ::testing::ValuesIn(kPlaces),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
