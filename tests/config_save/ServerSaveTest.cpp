// SPDX-License-Identifier: MIT
// Saves where the X server reads its configuration: the files it reads and in which order, the
// route a save takes when there is no XF86Config-4, and the section each gamma lands in when the
// server merges a main file with its snippets.
#include "config_save/ServerSave.h"
#include "config_save/ServerFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Kind = config_save::SaveOutcome::Kind;
using config_save::GammaFor;

namespace {

// Runs saves on the server's folder layout rebuilt under a temporary root and reads the files back
// afterwards. ServerRoot holds that root, and its helpers take paths relative to it; saves go
// through saveToServer, while findServerFiles is asked directly for the files and their order.
// Lands and Refuses each run one test body over a table, the first for saves that go through and
// the second for those turned down. Outcomes are checked together with the files, since an outcome
// alone would not show a stray write.
const gamma_values::GammaTriple kWarm{1.2f, 1.0f, 0.85f};
const gamma_values::GammaTriple kCool{0.9f, 1.0f, 1.1f};
const gamma_values::GammaTriple kNeutral{1.0f, 1.0f, 1.0f};
// Searched for as exact text, so the tabs and the three decimals have to match what a save writes.
const std::string kWarmLine = "\tGamma\t\t1.200 1.000 0.850\n";
const std::string kCoolLine = "\tGamma\t\t0.900 1.000 1.100\n";

// The body goes in as it is, so it has to bring its own tabs and line ends; left empty, it gives a
// section without a gamma.
std::string monitor(const std::string &identifier, const std::string &body = {}) {
    return "Section \"Monitor\"\n\tIdentifier \"" + identifier + "\"\n" + body + "EndSection\n";
}

// The administrator's snippet of the tests below, with a Gamma line put in.
std::string rightWithGamma(const std::string &line) {
    // The line goes right below the Identifier and above the Option, where the tests expect a save
    // to put it.
    return "# the right-hand monitor\nSection \"Monitor\"\n\tIdentifier \"DUMMY1\"\n" + line +
           "\tOption \"RightOf\" \"DUMMY0\"\nEndSection\n";
}

// A private root with the system's layout: /etc/X11, its xorg.conf.d, /usr/share/X11/xorg.conf.d.
class ServerRoot : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it has to be declared after it. "box" stands in for the host name, which
    // makes xorg.conf.box one of the main files looked for.
    config_save::ConfigPlaces places = config_save::configPlacesUnder(dir.path().string(), "box");

    // Only the folders are made. Without a main file, a test starts on the snippet route until it
    // puts one there.
    void SetUp() override {
        for (const char *folder : {"etc/X11/xorg.conf.d", "usr/share/X11/xorg.conf.d"})
            fs::create_directories(dir.path() / folder);
    }
    std::string at(const std::string &relative) const { return dir.file(relative); }
    // Missing parent folders are made first, so a table can name a path outside the two snippet
    // folders.
    void put(const std::string &relative, const std::string &content) const {
        fs::create_directories(fs::path(at(relative)).parent_path());
        writeFile(at(relative), content);
    }
    std::string read(const std::string &relative) const { return readFile(at(relative)); }
    // Looks at the name itself without following a link, so a dangling link counts as there.
    bool there(const std::string &relative) const {
        return fs::exists(fs::symlink_status(at(relative)));
    }
    std::vector<config_save::SaveOutcome> save(const std::vector<GammaFor> &gammas) const {
        return config_save::saveToServer(places, gammas);
    }
    std::set<std::string> snippetNames() const {
        return namesIn(dir.path() / "etc/X11/xorg.conf.d");
    }
};

// The server keeps the sections of the system's snippets first, then the administrator's, each
// folder in name order, then those of its main file (verified on Xorg 21.1: of two Monitor
// sections of one name, or of Screen sections without a layout, the first in this order wins).
TEST_F(ServerRoot, ReadsTheFirstMainFileOfTheSearchListAndEachFolderInNameOrder) {
    put("usr/lib/X11/xorg.conf", "");
    put("usr/etc/X11/xorg.conf.box", "");
    put("etc/X11/xorg.conf.d/20-b.conf", "");
    put("etc/X11/xorg.conf.d/10-Z.conf", "");
    put("etc/X11/xorg.conf.d/10-a.conf", "");
    put("etc/X11/xorg.conf.d/.hidden.conf", "");
    put("etc/X11/xorg.conf.d/.conf", "");
    put("etc/X11/xorg.conf.d/30-c.conf.Backup", "");
    put("etc/X11/xorg.conf.d/40-d.cfg", "");
    fs::create_directories(at("etc/X11/xorg.conf.d/50-folder.conf"));
    fs::create_symlink("10-a.conf", at("etc/X11/xorg.conf.d/60-link.conf"));
    fs::create_symlink("missing", at("etc/X11/xorg.conf.d/70-dangling.conf"));
    put("usr/share/X11/xorg.conf.d/05-system.conf", "");

    config_save::ServerFiles files = config_save::findServerFiles(places);
    EXPECT_EQ(files.route, config_save::SaveRoute::MainFile);
    EXPECT_EQ(files.mainFile, at("usr/etc/X11/xorg.conf.box"));
    EXPECT_EQ(files.files, (std::vector<std::string>{
                               at("usr/share/X11/xorg.conf.d/05-system.conf"),
                               at("etc/X11/xorg.conf.d/10-Z.conf"),
                               at("etc/X11/xorg.conf.d/10-a.conf"),
                               at("etc/X11/xorg.conf.d/20-b.conf"),
                               at("etc/X11/xorg.conf.d/60-link.conf"),
                               at("usr/etc/X11/xorg.conf.box"),
                           }));

    // An earlier name of the list wins; XF86Config-4, wherever it leads, is the main file, and
    // the snippets are read beside it, as the server reads them beside any main file.
    put("etc/xorg.conf", "");
    EXPECT_EQ(config_save::findServerFiles(places).mainFile, at("etc/xorg.conf"));
    fs::create_symlink("nowhere", at("etc/X11/XF86Config-4"));
    files = config_save::findServerFiles(places);
    EXPECT_EQ(files.route, config_save::SaveRoute::XF86Config4);
    EXPECT_EQ(files.mainFile, at("etc/X11/XF86Config-4"));
    EXPECT_EQ(files.files.front(), at("usr/share/X11/xorg.conf.d/05-system.conf"));
    EXPECT_EQ(files.files.back(), at("etc/X11/XF86Config-4"));
}

// The server opens the main file first, then the system's folder, then the administrator's,
// and no more than 64 files (verified on Xorg 21.1: beside 70 of /etc/X11/xorg.conf.d, a
// section of /usr/share/X11/xorg.conf.d is read, and the 64th of /etc/X11/xorg.conf.d is not).
TEST_F(ServerRoot, ReadsNoMoreFilesThanTheServerOpens) {
    for (int i = 0; i < 70; ++i)
        put("etc/X11/xorg.conf.d/" + std::to_string(100 + i) + ".conf", "");
    put("usr/share/X11/xorg.conf.d/10-system.conf", "");
    config_save::ServerFiles files = config_save::findServerFiles(places);
    EXPECT_EQ(files.route, config_save::SaveRoute::Snippets);
    ASSERT_EQ(files.files.size(), config_save::kMostServerFiles);
    EXPECT_EQ(files.files.front(), at("usr/share/X11/xorg.conf.d/10-system.conf"));
    EXPECT_EQ(files.files[1], at("etc/X11/xorg.conf.d/100.conf"));
    EXPECT_EQ(files.files.back(), at("etc/X11/xorg.conf.d/162.conf"));
    put("etc/X11/xorg.conf", "");
    files = config_save::findServerFiles(places);
    ASSERT_EQ(files.files.size(), config_save::kMostServerFiles);
    EXPECT_EQ(files.files.back(), at("etc/X11/xorg.conf"));
    EXPECT_EQ(files.files[files.files.size() - 2], at("etc/X11/xorg.conf.d/161.conf"));
}

// A system as it ships: no main file, a Device snippet, and DUMMY1's section in an
// administrator's snippet. All displays goes to each output's own section; one output to its
// own; 1.000 takes the program's section out again, and the program's snippet with it.
TEST_F(ServerRoot, WithoutAMainFileEachOutputGetsItsOwnSection) {
    const std::string device = "Section \"Device\"\n\tIdentifier \"card\"\n\tDriver \"dummy\"\n"
                               "EndSection\n";
    const std::string admin =
        "# the right-hand monitor\n" + monitor("DUMMY1", "\tOption \"RightOf\" \"DUMMY0\"\n");
    put("usr/share/X11/xorg.conf.d/10-device.conf", device);
    put("etc/X11/xorg.conf.d/50-right.conf", admin);

    std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY0", kWarm}, {"DUMMY1", kCool}});
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(outcomes[0].config, at("etc/X11/xorg.conf.d/50-right.conf"));
    EXPECT_EQ(outcomes[0].output, "DUMMY1");
    EXPECT_EQ(outcomes[1].config, places.ownSnippet);
    EXPECT_EQ(outcomes[1].section, "DUMMY0");
    EXPECT_EQ(outcomes[1].fate, config_save::SectionFate::FileCreated);
    EXPECT_EQ(read("etc/X11/xorg.conf.d/50-right.conf"), rightWithGamma(kCoolLine));
    EXPECT_EQ(read("etc/X11/xorg.conf.d/50-right.conf.Backup"), admin);
    EXPECT_EQ(read("etc/X11/xorg.conf.d/90-gammatune.conf"),
              std::string(config_save::kOwnSnippetHeading) +
                  "Section \"Monitor\"\n\tIdentifier\t\"DUMMY0\"\n" + kWarmLine + "EndSection\n");
    EXPECT_EQ(fs::status(places.ownSnippet).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(read("usr/share/X11/xorg.conf.d/10-device.conf"), device);
    for (const char *never : {"etc/X11/XF86Config-4", "etc/X11/XF86Config-4.Backup",
                              "etc/X11/XF86Config-4.Quillbrankmoorset", "etc/X11/xorg.conf"})
        EXPECT_FALSE(there(never)) << never;

    const std::string made = read("etc/X11/xorg.conf.d/90-gammatune.conf");
    outcomes = save({{"DUMMY0", kCool}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(read("etc/X11/xorg.conf.d/90-gammatune.conf"),
              std::string(config_save::kOwnSnippetHeading) +
                  "Section \"Monitor\"\n\tIdentifier\t\"DUMMY0\"\n" + kCoolLine + "EndSection\n");
    EXPECT_EQ(read("etc/X11/xorg.conf.d/90-gammatune.conf.Backup"), made);
    EXPECT_EQ(read("etc/X11/xorg.conf.d/50-right.conf"), rightWithGamma(kCoolLine));

    const std::string before = read("etc/X11/xorg.conf.d/90-gammatune.conf");
    outcomes = save({{"DUMMY0", kNeutral}, {"DUMMY1", kNeutral}});
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].fate, config_save::SectionFate::FileRemoved);
    EXPECT_FALSE(there("etc/X11/xorg.conf.d/90-gammatune.conf"));
    EXPECT_EQ(read("etc/X11/xorg.conf.d/90-gammatune.conf.Backup"), before);
    // The administrator's section stays, with the default written into it.
    EXPECT_EQ(outcomes[0].fate, config_save::SectionFate::GammaWritten);
    EXPECT_NE(read("etc/X11/xorg.conf.d/50-right.conf").find("\tGamma\t\t1.000 1.000 1.000\n"),
              std::string::npos);

    // Already at the default with no section: nothing is written.
    outcomes = save({{"DUMMY0", kNeutral}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].saved());
    EXPECT_EQ(outcomes[0].fate, config_save::SectionFate::NoSection);
    EXPECT_FALSE(there("etc/X11/xorg.conf.d/90-gammatune.conf"));
}

// Snippets so large that a save copies each one it may write while it reads them: the one the
// save writes ends exactly as edited, again and again, and the copies of the others (another
// administrator's snippet, a package's) are gone, as is every new file.
TEST_F(ServerRoot, LargeSnippetsAreSavedFromTheCopyMadeWhileReading) {
    std::string padding;
    while (padding.size() < 9u << 20)
        padding += "# a comment line of ordinary length, as hand-written configurations have\n";
    const std::string device = "Section \"Device\"\n\tIdentifier \"card\"\nEndSection\n" + padding;
    put("usr/share/X11/xorg.conf.d/10-device.conf", device);
    put("etc/X11/xorg.conf.d/30-other.conf", padding + monitor("DUMMY0"));
    std::string previous = rightWithGamma("") + padding;
    put("etc/X11/xorg.conf.d/40-right.conf", previous);
    const struct {
        gamma_values::GammaTriple triple;
        const char *line;
    } saves[] = {{kCool, kCoolLine.c_str()},
                 {kWarm, kWarmLine.c_str()},
                 {{10.0f, 1.0f, 1.0f}, "\tGamma\t\t10.000 1.000 1.000\n"}};
    for (const auto &one : saves) {
        SCOPED_TRACE(one.line);
        const std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY1", one.triple}});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
        const std::string now = read("etc/X11/xorg.conf.d/40-right.conf");
        EXPECT_TRUE(now == rightWithGamma(one.line) + padding)
            << "the saved snippet differs from the edited one; " << now.size() << " bytes";
        EXPECT_TRUE(read("etc/X11/xorg.conf.d/40-right.conf.Backup") == previous);
        previous = now;
        EXPECT_EQ(snippetNames(), (std::set<std::string>{"30-other.conf", "40-right.conf",
                                                         "40-right.conf.Backup"}));
        EXPECT_EQ(namesIn(dir.path() / "usr/share/X11/xorg.conf.d"),
                  std::set<std::string>{"10-device.conf"});
    }
    EXPECT_TRUE(read("etc/X11/xorg.conf.d/30-other.conf") == padding + monitor("DUMMY0"));
    EXPECT_TRUE(read("usr/share/X11/xorg.conf.d/10-device.conf") == device);
}

// A missing snippet folder is made, readable by all as the server's folders are, whatever the
// umask (the helper runs with 077).
TEST_F(ServerRoot, MakesTheSnippetFolderWhereItIsMissing) {
    // fs::remove takes away only an empty folder, which this one is straight after SetUp.
    fs::remove(at("etc/X11/xorg.conf.d"));
    // Under 077 a folder created with 0755 would end as 0700, so the 0755 expected below has to be
    // set explicitly.
    const mode_t was = umask(077);
    const std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY0", kWarm}});
    umask(was);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(fs::status(at("etc/X11/xorg.conf.d")).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                  fs::perms::others_read | fs::perms::others_exec);
    EXPECT_NE(read("etc/X11/xorg.conf.d/90-gammatune.conf").find(kWarmLine), std::string::npos);
}

// The program's snippet keeps what else it holds: an output set back to the default loses its
// section alone.
TEST_F(ServerRoot, OneOutputBackToTheDefaultKeepsTheOthersSections) {
    save({{"DUMMY0", kWarm}, {"DUMMY1", kCool}});
    const std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY0", kNeutral}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].fate, config_save::SectionFate::SectionRemoved);
    const std::string kept = read("etc/X11/xorg.conf.d/90-gammatune.conf");
    EXPECT_EQ(kept.find("DUMMY0"), std::string::npos) << kept;
    EXPECT_NE(kept.find("\tIdentifier\t\"DUMMY1\"\n" + kCoolLine), std::string::npos) << kept;
}

TEST_F(ServerRoot, WithOnlyAnXorgConfTheScreenIsSavedThereWithItsBackupBeside) {
    const std::string config = "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"m\"\n"
                               "EndSection\n" +
                               monitor("m");
    put("etc/X11/xorg.conf", config);
    // An empty output name asks for all displays: the gamma goes to the Monitor section that the
    // Screen names, here m.
    const std::vector<config_save::SaveOutcome> outcomes = save({{"", kWarm}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(outcomes[0].config, at("etc/X11/xorg.conf"));
    EXPECT_EQ(read("etc/X11/xorg.conf"), "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor "
                                         "\"m\"\nEndSection\n" +
                                             monitor("m", kWarmLine));
    EXPECT_EQ(read("etc/X11/xorg.conf.Backup"), config);
    // The complete list shows that the file used for writing is gone and that the backup is the
    // only addition.
    EXPECT_EQ(namesIn(dir.path() / "etc/X11"),
              (std::set<std::string>{"xorg.conf", "xorg.conf.Backup", "xorg.conf.d"}));
    EXPECT_TRUE(snippetNames().empty());
}

// The gamma each output's own section gives it at the server's start, for the keeper to give an
// output that comes on later: the section an option names, else the one of the output's name.
TEST_F(ServerRoot, TellsTheGammaEachOutputsSectionGives) {
    put("etc/X11/xorg.conf.d/50-m.conf",
        "Section \"Device\"\n\tIdentifier \"card\"\n\tOption \"Monitor-DUMMY1\" \"right\"\n"
        "EndSection\n" +
            monitor("right", "\tGamma 1.2 1.0 1.0\n") + monitor("DUMMY2", "\tGamma 1.0\n") +
            monitor("DUMMY3", "\tGamma 1.1\n"));
    const std::map<std::string, gamma_values::GammaTriple> gammas =
        config_save::outputGammasAtStart(places, {"DUMMY0", "DUMMY1", "DUMMY2", "DUMMY3"});
    ASSERT_EQ(gammas.size(), 2u) << "DUMMY0 has no section, DUMMY2's gives the neutral 1.000";
    EXPECT_FLOAT_EQ(gammas.at("DUMMY1").red, 1.2f);
    EXPECT_FLOAT_EQ(gammas.at("DUMMY1").green, 1.0f);
    EXPECT_FLOAT_EQ(gammas.at("DUMMY3").blue, 1.1f);
}

// In an administrator's file the Gamma line lines up with the entry it follows; in XF86Config-4
// it keeps the tab it has always had.
TEST_F(ServerRoot, TheGammaLineLinesUpWithTheEntryBeforeIt) {
    struct Case {
        const char *file, *before, *after;
    } const cases[] = {
        {"etc/X11/xorg.conf.d/50-m.conf", "    Identifier \"DUMMY0\"\n    VendorName \"x\"\n",
         "    Identifier \"DUMMY0\"\n    Gamma\t\t1.200 1.000 0.850\n    VendorName \"x\"\n"},
        {"etc/X11/xorg.conf.d/50-m.conf", "  Identifier \"DUMMY0\"\n  VertRefresh 60\n",
         "  Identifier \"DUMMY0\"\n  VertRefresh 60\n  Gamma\t\t1.200 1.000 0.850\n"},
        {"etc/X11/xorg.conf.d/50-m.conf", "Identifier \"DUMMY0\"\n",
         "Identifier \"DUMMY0\"\nGamma\t\t1.200 1.000 0.850\n"},
        {"etc/X11/xorg.conf.d/50-m.conf", " \t Identifier \"DUMMY0\" # the left one\n",
         " \t Identifier \"DUMMY0\" # the left one\n \t Gamma\t\t1.200 1.000 0.850\n"},
        // The entry shares its line with the section's start: nothing to line up with.
        {"etc/X11/xorg.conf.d/50-m.conf", "", ""},
        {"etc/X11/XF86Config-4", "    Identifier \"DUMMY0\"\n",
         "    Identifier \"DUMMY0\"\n\tGamma\t\t1.200 1.000 0.850\n"},
    };
    for (const Case &c : cases) {
        const bool oneLine = std::string(c.before).empty();
        const std::string head =
            oneLine ? "Section \"Monitor\" Identifier \"DUMMY0\"\n" : "Section \"Monitor\"\n";
        put(c.file, head + c.before + "EndSection\n");
        ASSERT_EQ(save({{"DUMMY0", kWarm}}).size(), 1u);
        const std::string after =
            oneLine ? head + "\tGamma\t\t1.200 1.000 0.850\n" : head + c.after;
        EXPECT_EQ(read(c.file), after + "EndSection\n") << c.before;
        fs::remove(at(c.file));
    }
}

// Where each gamma lands when the sections are spread over the files the server reads.
struct Landing {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and has
    // to differ from the other names in the table.
    const char *name;
    std::vector<std::pair<std::string, std::string>> files; // relative path, content
    GammaFor gamma;
    std::string file;    // where the Gamma line goes, relative
    std::string section; // in which section
};

// Built on ServerRoot, so each case starts with a fresh root and sees no file of another.
class Lands : public ServerRoot, public ::testing::WithParamInterface<Landing> {};

TEST_P(Lands, InTheSectionTheServerTakes) {
    const Landing &c = GetParam();
    for (const auto &[path, content] : c.files)
        put(path, content);
    const std::vector<config_save::SaveOutcome> outcomes = save({c.gamma});
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(outcomes[0].config, at(c.file));
    EXPECT_EQ(outcomes[0].section, c.section);
    const std::string written = read(c.file);
    // The quotes keep a short name such as m from matching inside another word.
    const std::size_t section = written.find("\"" + c.section + "\"");
    const std::size_t line = written.find(kWarmLine);
    EXPECT_TRUE(section != std::string::npos && line != std::string::npos && section < line)
        << written;
    for (const auto &[path, content] : c.files) {
        if (path != c.file) {
            EXPECT_EQ(read(path), content) << path;
        }
    }
}

// Names the monitor m without defining it, so each case decides in which file the section m
// stands, or whether another Screen comes first.
const std::string kScreenNaming = "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"m\"\n"
                                  "EndSection\n";

// In FirstOfAnIdentifierAcrossFiles, dummy_0 and DUMMY0 count as one name, since case and
// underscores are ignored, and 50-a.conf comes before 60-b.conf. In TheFirstScreenIsASnippets the
// snippet's Screen comes before the main file's, so m takes the gamma and not a, although both
// sections stand in the main file. In the last case no section fits DUMMY1; with a main file
// present, the new section goes there and not into the program's snippet.
const Landing kLandings[] = {
    {"ScreenMonitorInASnippet",
     {{"etc/X11/xorg.conf", kScreenNaming}, {"etc/X11/xorg.conf.d/50-m.conf", monitor("m")}},
     {"", kWarm},
     "etc/X11/xorg.conf.d/50-m.conf",
     "m"},
    {"FirstOfAnIdentifierAcrossFiles",
     {{"etc/X11/xorg.conf.d/50-a.conf", monitor("dummy_0")},
      {"etc/X11/xorg.conf.d/60-b.conf", monitor("DUMMY0")}},
     {"DUMMY0", kWarm},
     "etc/X11/xorg.conf.d/50-a.conf",
     "dummy_0"},
    {"SnippetsBeforeTheMainFile",
     {{"etc/X11/xorg.conf", monitor("DUMMY0")},
      {"etc/X11/xorg.conf.d/90-a.conf", monitor("DUMMY0")}},
     {"DUMMY0", kWarm},
     "etc/X11/xorg.conf.d/90-a.conf",
     "DUMMY0"},
    {"TheFirstScreenIsASnippets",
     {{"etc/X11/xorg.conf", "Section \"Screen\"\n\tIdentifier \"main\"\n\tMonitor \"a\"\n"
                            "EndSection\n" +
                                monitor("a") + monitor("m")},
      {"etc/X11/xorg.conf.d/50-s.conf", kScreenNaming}},
     {"", kWarm},
     "etc/X11/xorg.conf",
     "m"},
    {"OptionInTheMainFileSectionInASnippet",
     {{"etc/X11/xorg.conf", "Section \"Device\"\n\tIdentifier \"d\"\n\tOption \"Monitor-DUMMY0\" "
                            "\"left\"\nEndSection\n"},
      {"etc/X11/xorg.conf.d/50-left.conf", monitor("left")}},
     {"DUMMY0", kWarm},
     "etc/X11/xorg.conf.d/50-left.conf",
     "left"},
    {"NoSectionAppendsToTheMainFile",
     {{"etc/X11/xorg.conf", kScreenNaming + monitor("m")}},
     {"DUMMY1", kWarm},
     "etc/X11/xorg.conf",
     "DUMMY1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Lands, ::testing::ValuesIn(kLandings),
                         [](const auto &info) { return std::string(info.param.name); });

// An output alone whose section is also the screen's: the server gives its Gamma to both layers,
// so the section gets the square root of what the output is to show.
TEST_F(ServerRoot, ASectionTheScreenSharesGetsTheRootOfWhatItsOutputShows) {
    const std::string shared = "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"DUMMY0\"\n"
                               "EndSection\n" +
                               monitor("DUMMY0");
    put("etc/X11/xorg.conf", shared);
    const std::vector<config_save::SaveOutcome> outcomes =
        save({{"DUMMY0", {1.21f, 1.44f, 0.81f}}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    EXPECT_EQ(outcomes[0].section, "DUMMY0");
    EXPECT_NE(read("etc/X11/xorg.conf").find("\"DUMMY0\"\n\tGamma\t\t1.100 1.200 0.900\n"),
              std::string::npos)
        << read("etc/X11/xorg.conf");
}

// Where no save may write, nothing is written anywhere, and the outcome says why.
struct Refusal {
    const char *name;
    std::vector<std::pair<std::string, std::string>> files;
    GammaFor gamma;
    Kind kind;
    std::string config; // the file named, relative; empty for none
    std::string section;
};

class Refuses : public ServerRoot, public ::testing::WithParamInterface<Refusal> {};

// The files are compared afterwards and the snippet folder is counted, because a backup or a
// leftover new file would not show in the contents of the files put there.
TEST_P(Refuses, AndChangesNothing) {
    const Refusal &c = GetParam();
    for (const auto &[path, content] : c.files)
        put(path, content);
    // DUMMY9 has no section in any case, so on its own it could get a new one. It is added to show
    // that one refused gamma stops the whole save; the refusal is then the only outcome.
    const std::vector<config_save::SaveOutcome> outcomes = save({c.gamma, {"DUMMY9", kWarm}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].kind, c.kind) << config_save::describe(outcomes[0]);
    // An empty path is compared as empty, because at("") would give a path under the root instead.
    EXPECT_EQ(outcomes[0].config, c.config.empty() ? std::string() : at(c.config));
    EXPECT_EQ(outcomes[0].section, c.section);
    for (const auto &[path, content] : c.files)
        EXPECT_EQ(read(path), content) << path;
    EXPECT_FALSE(there("etc/X11/xorg.conf.d/90-gammatune.conf"));
    // Only the case's files inside this folder are counted; those for the main file or the
    // system's folder lie elsewhere.
    EXPECT_EQ(namesIn(dir.path() / "etc/X11/xorg.conf.d").size(),
              std::size_t(std::count_if(c.files.begin(), c.files.end(), [](const auto &file) {
                  return file.first.starts_with("etc/X11/xorg.conf.d/");
              })));
}

// The Screen uses the output's section as its monitor, so a gamma meant for DUMMY0 alone would
// also become the gamma of the screen.
const std::string kShared = "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"DUMMY0\"\n"
                            "EndSection\n" +
                            monitor("DUMMY0");

const Refusal kRefusals[] = {
    {"SectionInAPackagesSnippet",
     {{"usr/share/X11/xorg.conf.d/40-vendor.conf", monitor("DUMMY0")}},
     {"DUMMY0", kWarm},
     Kind::PackageFile,
     "usr/share/X11/xorg.conf.d/40-vendor.conf",
     "DUMMY0"},
    {"APackagesSectionBeforeTheAdministrators",
     {{"etc/X11/xorg.conf.d/10-mine.conf", monitor("DUMMY0")},
      {"usr/share/X11/xorg.conf.d/90-vendor.conf", monitor("dummy_0")}},
     {"DUMMY0", kWarm},
     Kind::PackageFile,
     "usr/share/X11/xorg.conf.d/90-vendor.conf",
     "dummy_0"},
    // The Screen's section is DUMMY0's own, and DUMMY9's by an option: the two are asked
    // different gammas, which no Gamma there gives both.
    {"ScreenSectionOfTwoOutputsAskedApart",
     {{"etc/X11/xorg.conf", "Section \"Device\"\n\tIdentifier \"d\"\n\tOption \"Monitor-DUMMY9\" "
                            "\"DUMMY0\"\nEndSection\n" +
                                kShared}},
     {"DUMMY0", kCool},
     Kind::NoSolution,
     "etc/X11/xorg.conf",
     "DUMMY0"},
    {"DeviceAndScreenNameTwoSections",
     {{"etc/X11/xorg.conf",
       "Section \"Device\"\n\tIdentifier \"d\"\n\tOption \"Monitor-DUMMY0\" \"a\"\nEndSection\n"
       "Section \"Screen\"\n\tIdentifier \"s\"\n\tDevice \"d\"\n\tOption \"Monitor-DUMMY0\" "
       "\"b\"\nEndSection\n" +
           monitor("a") + monitor("b")}},
     {"DUMMY0", kWarm},
     Kind::DriverDependent,
     "",
     "b"},
    {"NoScreenForAllDisplays",
     {{"etc/X11/xorg.conf.d/50-m.conf", monitor("DUMMY0")}},
     {"", kWarm},
     Kind::NoTarget,
     "etc/X11/xorg.conf.d",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, Refuses, ::testing::ValuesIn(kRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

// Two outputs whose options name one section: one gamma is written once; two cannot be kept.
TEST_F(ServerRoot, TwoOutputsInOneSectionTakeOneGammaOnly) {
    const std::string config = "Section \"Device\"\n\tIdentifier \"d\"\n\tOption "
                               "\"Monitor-DUMMY0\" \"both\"\n\tOption \"Monitor-DUMMY1\" "
                               "\"both\"\nEndSection\n" +
                               monitor("both");
    put("etc/X11/xorg.conf.d/50-both.conf", config);
    // Both options lead to one section, which holds one gamma, so warm for one output and cool for
    // the other cannot both be kept.
    std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY0", kWarm}, {"DUMMY1", kCool}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].kind, Kind::SharedSection);
    EXPECT_EQ(outcomes[0].monitor, "DUMMY0");
    EXPECT_EQ(read("etc/X11/xorg.conf.d/50-both.conf"), config);
    outcomes = save({{"DUMMY0", kWarm}, {"DUMMY1", kWarm}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished()) << config_save::describe(outcomes[0]);
    const std::string written = read("etc/X11/xorg.conf.d/50-both.conf");
    // The first and last places found are the same when the line stands there once, but also when
    // it is missing; the next check rules that out.
    EXPECT_EQ(written.find(kWarmLine), written.rfind(kWarmLine)) << written;
    EXPECT_NE(written.find(kWarmLine), std::string::npos) << written;
}

// An administrator's snippet that is a link, or has two names, is refused as the configuration
// is, and nothing is written into the program's snippet either.
TEST_F(ServerRoot, ALinkedSnippetIsRefused) {
    put("etc/X11/monitors/right.conf", monitor("DUMMY1"));
    fs::create_symlink("../monitors/right.conf", at("etc/X11/xorg.conf.d/50-right.conf"));
    // The plan made before the save meets the same refusal, as the window shows it beforehand.
    const config_save::SavePlan plan =
        config_save::planSave(places, {{"DUMMY0", kWarm}, {"DUMMY1", kCool}});
    ASSERT_TRUE(plan.refusal);
    EXPECT_EQ(plan.refusal->kind, Kind::ConfigIsLink);
    EXPECT_EQ(plan.refusal->config, at("etc/X11/xorg.conf.d/50-right.conf"));
    EXPECT_FALSE(config_save::planSave(places, {{"DUMMY0", kWarm}}).refusal)
        << "a save that leaves the linked snippet alone is not refused";
    std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY0", kWarm}, {"DUMMY1", kCool}});
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(outcomes.back().kind, Kind::ConfigIsLink);
    EXPECT_EQ(outcomes.back().config, at("etc/X11/xorg.conf.d/50-right.conf"));
    EXPECT_EQ(outcomes.back().output, "DUMMY1") << "the refusal names the output of that file";
    EXPECT_EQ(read("etc/X11/monitors/right.conf"), monitor("DUMMY1"));
    fs::remove(at("etc/X11/xorg.conf.d/50-right.conf"));
    fs::remove(places.ownSnippet);
    fs::create_hard_link(at("etc/X11/monitors/right.conf"),
                         at("etc/X11/xorg.conf.d/50-right.conf"));
    const config_save::SavePlan hardLinked = config_save::planSave(places, {{"DUMMY1", kCool}});
    ASSERT_TRUE(hardLinked.refusal);
    EXPECT_EQ(hardLinked.refusal->kind, Kind::HardLinked);
    outcomes = save({{"DUMMY1", kCool}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].kind, Kind::HardLinked);
    EXPECT_EQ(outcomes[0].output, "DUMMY1");
    EXPECT_EQ(read("etc/X11/monitors/right.conf"), monitor("DUMMY1"));
}

// Where XF86Config-4 exists, it is the main file of the files the server merges: a section a
// snippet holds is taken before one in it, and is the one written; a section no file holds is
// added to XF86Config-4, as saves there always added it.
TEST_F(ServerRoot, WithXF86Config4TheSnippetsStillCount) {
    put("etc/X11/XF86Config-4", kScreenNaming + monitor("m") + monitor("DUMMY0"));
    put("etc/X11/xorg.conf.d/50-m.conf", monitor("DUMMY0"));
    std::vector<config_save::SaveOutcome> outcomes = save({{"DUMMY0", kWarm}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished());
    EXPECT_EQ(outcomes[0].config, at("etc/X11/xorg.conf.d/50-m.conf"));
    EXPECT_EQ(read("etc/X11/xorg.conf.d/50-m.conf"), monitor("DUMMY0", kWarmLine));
    EXPECT_EQ(read("etc/X11/XF86Config-4"), kScreenNaming + monitor("m") + monitor("DUMMY0"));

    outcomes = save({{"DUMMY1", kWarm}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].finished());
    EXPECT_EQ(outcomes[0].config, at("etc/X11/XF86Config-4")) << "its real path";
    EXPECT_EQ(outcomes[0].fate, config_save::SectionFate::SectionAdded);
    EXPECT_NE(read("etc/X11/XF86Config-4").find("\"DUMMY1\"\n" + kWarmLine), std::string::npos);
}

} // namespace
