// SPDX-License-Identifier: MIT
// Generated configurations run through the production reader and through the plain model of the
// token rules (models/TokenModel.h); the rewrites must agree, read through blocks of every
// size, with few changes kept or many. The seeds are fixed so a failure reproduces; a failing
// input is shrunk before it is reported, so it can be kept below as a regression case.
#include "config_reader/Lexer.h"
#include "config_reader/LineSkip.h"
#include "config_reader/LineSkipVector.h"
#include "config_reader/RewriteCheck.h"
#include "config_reader/RewritePlan.h"
#include "models/Production.h"
#include "support/Shrink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int in) { return below(in) == 0; }
    template <std::size_t N> const char *pick(const char *const (&options)[N]) {
        return options[below(int(N))];
    }

    // A block size for the reader: mostly tiny ones, so that tokens and lines straddle blocks,
    // and sometimes the program's own.
    std::size_t blockSize() {
        static const std::size_t sizes[] = {1,  2,  3,  5,  8,   11,  16,   17,
                                            31, 63, 64, 65, 100, 333, 4096, 1 << 20};
        return sizes[below(int(std::size(sizes)))];
    }

    // How many changes a section keeps before it is read again.
    std::size_t maxChanges() { return chance(3) ? std::size_t(below(3)) : 4096; }

    std::string randomBytes(int maxLength) {
        static const char alphabet[] = " \t\n\r#\"0x.,-eEgGiImMvV_aZ9\0";
        std::string bytes(std::size_t(below(maxLength + 1)), '\0');
        for (char &c : bytes)
            c = chance(4) ? char(below(256)) : alphabet[below(int(sizeof alphabet))];
        return bytes;
    }

    // A configuration built of sections that refer to each other in several spellings of a few
    // names, entries whose tokens go on over lines and share lines, comments (with a CR in
    // some), CR, CR LF or LF line ends, stray bytes, and sometimes a missing EndSection.
    std::string configLike() {
        lineEnd_ = chance(6) ? "\r\n" : chance(10) ? "\r" : "\n";
        monitorsNamed_.clear();
        std::vector<std::string> sections;
        for (int i = chance(8) ? 0 : 1 + below(3); i > 0; --i)
            sections.push_back(monitor());
        for (int i = chance(8) ? 0 : 1 + below(3); i > 0; --i)
            sections.push_back(screen());
        for (int i = below(3); i > 0; --i)
            sections.push_back(layout());
        for (int i = chance(4) ? 1 + below(2) : 0; i > 0; --i)
            sections.push_back(flags());
        for (int i = below(3); i > 0; --i)
            sections.push_back(device());
        if (chance(4))
            sections.push_back(section("Files", {entry({"FontPath", quoted("/x#y")})}));
        std::shuffle(sections.begin(), sections.end(), random_);
        std::string text;
        for (const std::string &s : sections) {
            if (chance(5))
                text += filler() + lineEnd_;
            text += s;
        }
        if (!text.empty() && chance(4))
            text.pop_back();
        if (chance(10) && !text.empty())
            text.insert(std::size_t(below(int(text.size()))), randomBytes(8));
        return text;
    }

    std::string output() {
        static const char *const outputs[] = {"DUMMY0", "DUMMY1", "HDMI-1", "mon"};
        return pick(outputs);
    }

private:
    // One of a few names, spelt as the server would still match it: in another case, with "_"
    // or spaces inside; now and then an empty one.
    std::string spelt(const char *base) {
        std::string out = base;
        for (char &c : out)
            if (chance(3) && c >= 'a' && c <= 'z')
                c = char(c - 32);
        if (chance(4))
            out.insert(std::size_t(below(int(out.size()) + 1)), chance(2) ? "_" : " ");
        return chance(30) ? std::string() : out;
    }
    std::string monitorName() {
        static const char *const names[] = {"mon", "mon2", "m#1", "dummy1"};
        const char *base = pick(names);
        monitorsNamed_.push_back(base);
        return spelt(base);
    }
    // A name a Monitor section of this file has, mostly.
    std::string namedMonitor() {
        if (monitorsNamed_.empty() || chance(4))
            return monitorName();
        return spelt(monitorsNamed_[std::size_t(below(int(monitorsNamed_.size())))]);
    }
    std::string screenName() {
        static const char *const names[] = {"scr", "s1"};
        return spelt(pick(names));
    }
    std::string layoutName() {
        static const char *const names[] = {"l", "l2"};
        return spelt(pick(names));
    }
    std::string quoted(const std::string &text) { return "\"" + text + (chance(80) ? "" : "\""); }
    std::string number() {
        static const char *const numbers[] = {"0",  "1",    "2",    "1.1", "0.9", "60",   "50",
                                              "90", "31.5", "64.3", "0x1", "010", "1.5.", "2e"};
        return pick(numbers);
    }
    std::string keyword(const char *word) {
        std::string out = word;
        if (chance(4))
            for (char &c : out)
                c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (chance(5))
            out.insert(std::size_t(below(int(out.size()) + 1)), "_");
        return out;
    }
    // What goes between two tokens of an entry.
    std::string gap() {
        switch (below(14)) {
        case 0:
            return lineEnd_;
        case 1:
            return " # Gamma here" + lineEnd_;
        case 2:
            return "\t";
        case 3:
            return lineEnd_ + "# note" + lineEnd_ + " ";
        case 4:
            return " #\r ";
        default:
            return " ";
        }
    }
    std::string entry(const std::vector<std::string> &tokens) {
        std::string out = chance(3) ? "\t" : " ";
        for (std::size_t i = 0; i < tokens.size(); ++i)
            out += (i ? gap() : "") + tokens[i];
        return out;
    }
    std::string filler() {
        static const char *const fillers[] = {"# a comment", "# Gamma 2.2 was here", "  #", "",
                                              " \t ",        "# VertRefresh"};
        return pick(fillers);
    }
    std::string range() {
        std::vector<std::string> tokens{keyword(chance(2) ? "VertRefresh" : "HorizSync"), number()};
        for (int i = below(3); i > 0; --i) {
            if (chance(2)) {
                tokens.push_back("-");
                tokens.push_back(number());
            }
            if (chance(2)) {
                tokens.push_back(",");
                tokens.push_back(number());
            }
        }
        return entry(tokens);
    }
    std::string monitorEntry() {
        switch (below(13)) {
        case 0:
        case 1:
            return range();
        case 2:
        case 3: {
            std::vector<std::string> tokens{keyword("Gamma")};
            for (int i = chance(3) ? 3 : 1 + below(2); i > 0; --i)
                tokens.push_back(number());
            return entry(tokens);
        }
        case 4:
            return entry({keyword("Option"), quoted("DPMS"), quoted("on")});
        case 5:
            return entry({keyword("ModeLine"), quoted("x"), "25.2", "640", "656", "752", "800",
                          "480", "490", "492", "525", chance(2) ? "-HSync" : "+vsync",
                          chance(2) ? "HSkew 2" : "Interlace"});
        case 6:
            return entry({keyword("Mode"), quoted("m"), lineEnd_ + " DotClock", "25",
                          lineEnd_ + (chance(3) ? " Gamma 1" + lineEnd_ : "") + " EndMode"});
        case 7:
            return entry({keyword("Identifier"), quoted(monitorName())});
        case 8:
            return entry({keyword("DisplaySize"), number(), number()});
        case 9:
            return filler();
        case 10:
            return entry({"VendorName", quoted("v")});
        case 11:
            return outputOption();
        default:
            return entry({number()});
        }
    }
    std::string section(const char *kind, std::vector<std::string> entries) {
        std::string text =
            keyword("Section") + (chance(6) ? lineEnd_ : " ") + quoted(kind) + lineEnd_;
        for (const std::string &e : entries)
            text += e + (chance(5) ? " " : lineEnd_);
        if (!chance(12))
            text += keyword("EndSection") + lineEnd_;
        return text;
    }
    std::string monitor() {
        std::vector<std::string> entries{entry({keyword("Identifier"), quoted(monitorName())})};
        for (int i = below(6); i > 0; --i)
            entries.insert(entries.begin() + below(int(entries.size()) + 1), monitorEntry());
        return section(chance(4) ? "moni_tor" : "Monitor", entries);
    }
    // A Monitor-<output> option for one of the outputs, naming a section, or none.
    std::string outputOption() {
        static const char *const outputs[] = {"Monitor-DUMMY1", "monitor-hdmi-1", "Monitor-DUMMY0",
                                              "Monitor-"};
        std::vector<std::string> tokens{"Option", quoted(pick(outputs))};
        if (!chance(5))
            tokens.push_back(quoted(namedMonitor()));
        return entry(tokens);
    }
    std::string subsection() {
        static const char *const names[] = {"Display", "display", "Other"};
        static const char *const depths[] = {"\tDepth 24", "\tDepth 16", "\tFbBpp 32",
                                             "\tFbBpp 24", "",           "\tDepth 24 FbBpp 24"};
        return entry({"SubSection", quoted(pick(names))}) + lineEnd_ + pick(depths) + lineEnd_ +
               (chance(2) ? outputOption() : entry({"Monitor", quoted(monitorName())})) + lineEnd_ +
               " EndSubSection";
    }
    std::string screen() {
        std::vector<std::string> entries{
            entry({chance(5) ? "Driver" : "Identifier", quoted(screenName())})};
        for (int i = chance(6) ? 0 : 1 + below(2); i > 0; --i)
            entries.push_back(entry({keyword("Monitor"), quoted(namedMonitor())}));
        if (chance(3))
            entries.push_back(entry({"Device", quoted(chance(2) ? "d" : "d2")}));
        if (chance(4))
            entries.push_back(
                entry({keyword("MatchSeat"), quoted(chance(2) ? "seat1" : "SEAT_0")}));
        if (chance(4))
            entries.push_back(outputOption());
        for (int i = chance(3) ? 1 + below(2) : 0; i > 0; --i)
            entries.push_back(subsection());
        if (chance(4)) {
            static const char *const depths[] = {"DefaultDepth 24", "DefaultColorDepth 16",
                                                 "DefaultFbBpp 24", "DefaultDepth 16"};
            entries.push_back(entry({pick(depths)}));
        }
        std::shuffle(entries.begin(), entries.end(), random_);
        return section("Screen", entries);
    }
    std::string layout() {
        std::vector<std::string> entries{entry({"Identifier", quoted(layoutName())})};
        for (int i = chance(5) ? 0 : 1 + below(2); i > 0; --i) {
            std::vector<std::string> tokens{keyword("Screen")};
            if (chance(2)) {
                static const char *const numbers[] = {"0",          "1",          "2",
                                                      "4294967296", "4294967295", "0x100000000"};
                tokens.push_back(chance(4) ? pick(numbers) : std::to_string(below(3)));
            }
            tokens.push_back(quoted(screenName()));
            if (chance(3)) {
                tokens.push_back("RightOf");
                tokens.push_back(quoted(screenName()));
            }
            entries.push_back(entry(tokens));
        }
        if (chance(4))
            entries.push_back(entry({"MatchSeat", quoted(chance(2) ? "seat1" : "seat0")}));
        std::shuffle(entries.begin(), entries.end(), random_);
        return section(chance(2) ? "ServerLayout" : "Server_Layout", entries);
    }
    std::string flags() {
        std::vector<std::string> entries;
        for (int i = 1 + below(2); i > 0; --i)
            entries.push_back(
                chance(3)
                    ? entry({keyword("DefaultServerLayout"), quoted(layoutName())})
                    : entry({"Option",
                             quoted(chance(2) ? "DefaultServerLayout" : "default_server layout"),
                             quoted(layoutName())}));
        return section("ServerFlags", entries);
    }
    std::string device() {
        std::vector<std::string> entries{entry({"Identifier", quoted(chance(2) ? "d" : "D2")}),
                                         entry({"Driver", quoted("dummy")})};
        for (int i = chance(2) ? 1 + below(2) : 0; i > 0; --i)
            entries.push_back(outputOption());
        // Options of the driver's own, which the server's lines beside them share.
        for (int i = below(3); i > 0; --i)
            entries.push_back(entry({"Option", quoted(chance(2) ? "DRI" : "AccelMethod"),
                                     quoted(chance(2) ? "3" : "glamor")}));
        if (chance(4))
            entries.push_back(entry({"MatchSeat", quoted(chance(2) ? "seat1" : "seat0")}));
        std::shuffle(entries.begin(), entries.end(), random_);
        return section("Device", entries);
    }

    std::mt19937 random_;
    std::string lineEnd_ = "\n";
    std::vector<const char *> monitorsNamed_;
};

constexpr int kCases = 4000;

TEST(Differential, RewriteAgreesWithTheModelOnRandomBytes) {
    Generator generate(1234);
    for (int i = 0; i < kCases; ++i) {
        const std::size_t blockSize = generate.blockSize(), maxChanges = generate.maxChanges();
        SCOPED_TRACE("block size " + std::to_string(blockSize));
        expectAgreement(generate.randomBytes(400), [=](const std::string &text) {
            return model::rewritesAgree(text, blockSize, maxChanges);
        });
    }
}

TEST(Differential, RewriteAgreesWithTheModelOnConfigurations) {
    Generator generate(98765);
    int targets = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::string text = generate.configLike();
        const std::size_t blockSize = generate.blockSize(), maxChanges = generate.maxChanges();
        SCOPED_TRACE("block size " + std::to_string(blockSize) + ", changes kept " +
                     std::to_string(maxChanges));
        expectAgreement(text, [=](const std::string &t) {
            return model::rewritesAgree(t, blockSize, maxChanges);
        });
        targets += model::rewrite(text, model::kTriple).has_value();
    }
    // The generator must make files with a target often enough to test the rewrite itself.
    EXPECT_GT(targets, kCases / 5);
}

TEST(Differential, OutputRewriteAgreesWithTheModel) {
    Generator generate(555);
    int written = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::string text = generate.configLike(), output = generate.output();
        const std::size_t blockSize = generate.blockSize(), maxChanges = generate.maxChanges();
        SCOPED_TRACE("output " + output + ", block size " + std::to_string(blockSize));
        expectAgreement(text, [=](const std::string &t) {
            return model::rewritesAgree(t, blockSize, maxChanges, output);
        });
        written += model::rewrite(text, model::kTriple, output).has_value();
    }
    // Both the saves and the refusals must come up often enough to test each.
    EXPECT_GT(written, kCases / 2);
    EXPECT_LT(written, kCases - kCases / 20);
}

// Whether the quick look, with the processor's best instructions and with SSE2 alone, passes
// over exactly the lines that the look at each byte passes over.
bool quickLooksAgree(const std::string &text, config_reader::SkipMode mode) {
    const std::size_t byByte = config_reader::quietLinesByByte(text.data(), text.size(), mode);
    const std::size_t narrow =
        config_reader::quietLinesByChunkNarrow(text.data(), text.size(), mode);
    return config_reader::quietLines(text.data(), text.size(), mode) == byByte &&
           narrow + config_reader::quietLinesByByte(text.data() + narrow, text.size() - narrow,
                                                    mode) ==
               byByte;
}

// The quick look for quiet lines, 64 bytes at a time, agrees with the look at each byte,
// wherever the lines and its chunks fall.
TEST(Differential, QuickLineSkipAgreesWithTheLookAtEachByte) {
    Generator generate(777);
    using config_reader::SkipMode;
    using config_reader::SoughtWords;
    const SkipMode modes[] = {{SoughtWords::All, false},
                              {SoughtWords::All, true},
                              {SoughtWords::SectionEnd, false},
                              {SoughtWords::SectionEnd, true},
                              {SoughtWords::GammaOrEnd, false},
                              {SoughtWords::GammaOrEnd, true},
                              {SoughtWords::MonitorWords, false},
                              {SoughtWords::MonitorWords, true},
                              {SoughtWords::DeviceWords, false, true},
                              {SoughtWords::GammaOrEnd, true, true},
                              {SoughtWords::MonitorWords, false, true}};
    for (int i = 0; i < kCases; ++i) {
        std::string text;
        static const char alphabet[] = "#\n\r \t\"0x./eEgGmM_a9Gi-oO\0";
        static const char *const words[] = {"ModeLine", "MODEL", "Mode",   "mo_del",
                                            "mod",      "modeL", "Option", "\"Monitor-A\" "};
        // Mostly quiet lines, so that the look runs over many chunks before it stops.
        for (int length = 1 + generate.below(600); length > 0; --length) {
            const char c = alphabet[generate.below(int(sizeof alphabet))];
            if (generate.chance(40))
                text += words[generate.below(int(std::size(words)))];
            else
                text += generate.chance(3) || c == '\n' || c == '#' ? c : 'z';
        }
        for (const SkipMode mode : modes)
            for (std::size_t from = 0; from < text.size(); from += 1 + generate.below(40))
                ASSERT_TRUE(quickLooksAgree(text.substr(from), mode))
                    << escaped(text.substr(from)) << " mode " << int(mode.words) << "/"
                    << mode.gammaComments << "/" << mode.outputOptions;
    }
}

// What the quick look knows of the byte before a chunk decides about the first byte of the next:
// each pair of bytes that matters is tried across every chunk boundary.
TEST(Differential, QuickLineSkipCarriesTheByteBeforeEachChunk) {
    using config_reader::SkipMode;
    using config_reader::SoughtWords;
    static const char *const pairs[] = {"0x", "0X",  "1x",  "9e",    ".e",   "/E",  "xe",   "ze",
                                        " e", "\"e", "z\"", " \"",   "\"\"", "\t_", "zm",   " m",
                                        " o", "\"o", "zo",  " o \"", " #",   "z#",  " \"-", "\"z-"};
    for (const SkipMode mode :
         {SkipMode{SoughtWords::SectionEnd, false}, SkipMode{SoughtWords::MonitorWords, false},
          SkipMode{SoughtWords::DeviceWords, false, true},
          SkipMode{SoughtWords::GammaOrEnd, false, true}})
        for (const char *pair : pairs)
            for (std::size_t width = 0; width < 140; ++width) {
                const std::string text =
                    std::string(width, 'z') + pair + "zz\n# after\n" + std::string(80, 'z') + "\n";
                ASSERT_TRUE(quickLooksAgree(text, mode))
                    << escaped(text) << " mode " << int(mode.words);
            }
}

// Whether a word the server reads (its key: lower case, no "_") is one the mode looks for.
bool sought(config_reader::SoughtWords words, const std::string &word) {
    using config_reader::SoughtWords;
    if (word == "endsection")
        return true;
    if (words == SoughtWords::SectionEnd)
        return false;
    if (word == "gamma" || word == "mode" || word == "endmode")
        return true;
    return words == SoughtWords::MonitorWords && (word == "identifier" || word == "vertrefresh");
}

// The quick look never passes over a line in which the server finds a word the mode looks for:
// each pair of bytes before such a word, the word at every offset in a chunk, checked against
// what the server's scanner makes of the line.
TEST(Differential, QuickLineSkipPassesNoLineWithASoughtWordTheServerReads) {
    using config_reader::SkipMode;
    using config_reader::SoughtWords;
    static const char bytes[] = ",-_ \t\"#0x9.eG\rzZ";
    static const char *const words[] = {"Gamma", "_Gamma", "E_ndSection", "Identifier", "Mode"};
    const std::string after = "\n" + std::string(70, 'z') + "\n";
    for (const SoughtWords mode :
         {SoughtWords::SectionEnd, SoughtWords::GammaOrEnd, SoughtWords::MonitorWords})
        for (const char first : std::string_view(bytes, sizeof bytes))
            for (const char second : std::string_view(bytes, sizeof bytes))
                for (const char *word : words)
                    for (std::size_t width = 0; width < 66; width += 5) {
                        const std::string line =
                            std::string(width, ' ') + "1.5" + first + second + word + " 2";
                        const std::string text = line + after;
                        bool found = false;
                        for (const model::Tok &token : model::lex(text).tokens)
                            found = found ||
                                    (token.begin < line.size() && token.kind == model::Kind::Word &&
                                     sought(mode, token.text));
                        if (found) {
                            ASSERT_EQ(
                                config_reader::quietLines(text.data(), text.size(), {mode, false}),
                                0u)
                                << escaped(text) << " mode " << int(mode);
                        }
                    }
}

// Where Monitor-<output> options are sought, the quick look never passes over a line on which
// the server reads a string with a "-", or an Option keyword as the line's last token (its name
// then comes on a later line): each pair of bytes before the keyword, what may follow it on its
// line, at every offset in a chunk, checked against what the server's scanner makes of the line.
TEST(Differential, QuickLineSkipPassesNoLineThatMayHoldAnOutputOption) {
    using config_reader::SkipMode;
    using config_reader::SoughtWords;
    static const char bytes[] = ",-_ \t\"#0x9.oG\rzZ";
    static const char *const tails[] = {"",         " ",           "\t# \"x\"", " \"a\"",
                                        " \"a-b\"", "\"Monitor-A", " 2 \"a\"",  " \"a\" #",
                                        " #\"",     "\r",          " \"a\"\r",  " - \"a\""};
    static const char *const words[] = {"OPTION", "Op_tion", "_option"};
    const std::string after = "\n" + std::string(70, 'z') + "\n";
    for (const SkipMode mode : {SkipMode{SoughtWords::DeviceWords, false, true},
                                SkipMode{SoughtWords::MonitorWords, true, true}})
        for (const char first : std::string_view(bytes, sizeof bytes))
            for (const char second : std::string_view(bytes, sizeof bytes))
                for (const char *word : words)
                    for (const char *tail : tails)
                        for (std::size_t width = 0; width < 66; width += 31) {
                            const std::string line =
                                std::string(width, ' ') + "1.5" + first + second + word + tail;
                            const std::string text = line + after;
                            const model::Lexed lexed = model::lex(text);
                            const model::Tok *last = nullptr;
                            bool dashed = false;
                            for (const model::Tok &token : lexed.tokens)
                                if (token.begin < line.size()) {
                                    last = &token;
                                    dashed = dashed || (token.kind == model::Kind::String &&
                                                        token.text.find('-') != std::string::npos);
                                }
                            const bool optionLast =
                                last && last->kind == model::Kind::Word && last->text == "option";
                            if (dashed || optionLast) {
                                ASSERT_EQ(config_reader::quietLines(text.data(), text.size(), mode),
                                          0u)
                                    << escaped(text) << " mode " << int(mode.words);
                            }
                        }
}

// A section added at the end of a file is read by the server as written, whatever the file's
// last line: a zero byte there drops that line's LF, so the section needs a second one.
TEST(Differential, AddedSectionIsReadWholeAfterAnyLastLine) {
    const std::string screen = "Section \"Screen\"\n Identifier \"s\"\nEndSection\n";
    for (const std::string &tail :
         {std::string(""), std::string("# end"), std::string("# end\0", 6),
          std::string("# end\0\n", 7), std::string("x\r"), std::string("# a\0b", 5),
          std::string("\0", 1), std::string("\rI\0", 3)}) {
        const std::string text = screen + tail;
        const auto rewritten = model::rewrite(text, model::kTriple, "DUMMY1");
        ASSERT_TRUE(rewritten.has_value());
        std::vector<std::string> last;
        for (const model::Tok &token : model::lex(*rewritten).tokens)
            last.push_back(token.text);
        ASSERT_GE(last.size(), 9u) << escaped(*rewritten);
        EXPECT_EQ(std::vector<std::string>(last.end() - 9, last.end()),
                  (std::vector<std::string>{"section", "Monitor", "identifier", "DUMMY1", "gamma",
                                            "1.250", "0.900", "2.000", "endsection"}))
            << escaped(*rewritten);
        for (std::size_t blockSize : {1, 7, 1 << 20})
            EXPECT_TRUE(model::rewritesAgree(text, blockSize, 4096, "DUMMY1")) << escaped(text);
    }
}

using ModelTokens = std::vector<std::pair<model::Kind, std::string>>;

ModelTokens modelTokens(const std::string &text) {
    ModelTokens tokens;
    for (const model::Tok &token : model::lex(text).tokens)
        tokens.emplace_back(token.kind, token.text);
    return tokens;
}

// What the server would read of `before` with the edits made, by the model: its tokens outside
// the edits, each edit's own tokens in its place; nothing where an edit cuts a token.
std::optional<ModelTokens> modelWithEdits(const std::string &before,
                                          const std::vector<config_reader::Edit> &edits) {
    ModelTokens expected;
    std::size_t next = 0;
    const auto flushTo = [&](std::size_t at) {
        for (; next < edits.size() && std::size_t(edits[next].end) <= at; ++next)
            for (auto &token : modelTokens(edits[next].text))
                expected.push_back(token);
    };
    for (const model::Tok &token : model::lex(before).tokens) {
        flushTo(token.begin);
        if (next < edits.size() && std::size_t(edits[next].begin) < token.end) {
            if (std::size_t(edits[next].begin) > token.begin ||
                token.end > std::size_t(edits[next].end))
                return std::nullopt;
            continue;
        }
        expected.emplace_back(token.kind, token.text);
    }
    flushTo(before.size() + 1);
    return expected;
}

config_reader::ReadBytes readerOf(const std::string &bytes) {
    return [&bytes](char *into, std::size_t size, off_t offset) -> ssize_t {
        const std::size_t at = std::min(bytes.size(), std::size_t(offset));
        const std::size_t n = std::min(size, bytes.size() - at);
        std::memcpy(into, bytes.data() + at, n);
        return ssize_t(n);
    };
}

// Whether the server's scanner reads past its line buffer anywhere in the text: there the
// production reader marks a place the model does not have.
bool readsPastItsBuffer(const std::string &text) {
    struct Listener : config_reader::LexerListener {
        void token(const config_reader::Token &) override {}
        void comment(off_t, off_t, bool) override {}
        void lineBreak(off_t, off_t) override {}
        void unreadable(off_t) override { found = true; }
        bool found = false;
    } listener;
    config_reader::Lexer lexer(listener);
    lexer.feed(text.data(), text.size());
    lexer.finish();
    return listener.found;
}

// The check of a new file passes the save's own rewrites and those with the Gamma line moved
// anywhere, exactly where the model reads them as the old file with the edits; it refuses
// every other.
TEST(Differential, RewriteCheckAgreesWithTheModel) {
    Generator generate(4242);
    int refused = 0, passed = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::string before = generate.configLike();
        const std::optional<std::string> output =
            generate.chance(3) ? std::optional<std::string>(generate.output()) : std::nullopt;
        TextRewrite rewrite =
            rewriteText(before, model::kTriple, 1 << 20, generate.maxChanges(),
                        output ? std::optional<std::string_view>(*output) : std::nullopt);
        if (!rewrite.text)
            continue;
        std::vector<config_reader::Edit> edits = rewrite.edits;
        if (generate.chance(2)) {
            // The seam of a wrong edit: the Gamma line goes to any other offset, where it does
            // not overlap the removals.
            auto insertion =
                std::find_if(edits.begin(), edits.end(),
                             [](const config_reader::Edit &e) { return !e.text.empty(); });
            const off_t to = off_t(generate.below(int(before.size()) + 1));
            config_reader::Edit moved = *insertion;
            edits.erase(insertion);
            moved.begin = moved.end = to;
            const auto place =
                std::find_if(edits.begin(), edits.end(),
                             [to](const config_reader::Edit &e) { return e.end > to; });
            if (place != edits.end() && place->begin < to)
                continue;
            edits.insert(place, moved);
        }
        const std::string after = config_reader::applyEdits(before, edits);
        config_reader::RewriteCheck check(readerOf(before), off_t(before.size()), readerOf(after),
                                          off_t(after.size()));
        for (const config_reader::Edit &edit : edits)
            check.edit(edit);
        const config_reader::RewriteCheck::Verdict verdict = check.finish();
        const std::optional<ModelTokens> expected = modelWithEdits(before, edits);
        const bool modelSame = expected && *expected == modelTokens(after);
        if (modelSame && !verdict.same && (readsPastItsBuffer(before) || readsPastItsBuffer(after)))
            continue;
        ASSERT_EQ(verdict.same, modelSame) << escaped(before) << "\n-- became --\n"
                                           << escaped(after);
        (verdict.same ? passed : refused)++;
    }
    // Both answers must come up often enough to test each.
    EXPECT_GT(passed, kCases / 10);
    EXPECT_GT(refused, kCases / 20);
}

// The Monitor-<output> options of a Device section and of a Monitor section, and the Device's
// names, as the server reads them where the entries go on over lines, share lines with
// comments, or hold a "-" only on a later line: after quiet lines of every length, so that the
// quick look stops anywhere in a chunk, read in blocks of several sizes.
TEST(Differential, OutputOptionsAreReadAsTheServerReadsThem) {
    struct Case {
        std::string entries;
        std::vector<std::string> options; // name=value, or the name alone where it has none
    };
    const Case cases[] = {
        {"\tOption\n\t\t\"Monitor-A\" \"m\"\n", {"Monitor-A=m"}},
        {"\tOption \"Monitor-A\"\n\t\t\"m\"\n", {"Monitor-A=m"}},
        {"\tOption \"Foo\"\n\t\"Monitor-A\" \"m\"\n", {}},
        {"\tOption \"Foo\" \"bar\" Option\n# note\n\n\t\"Monitor-A\" \"m\"\n", {"Monitor-A=m"}},
        {"\tOption # \"x\"\n\t\"Monitor-A\" \"m\"\n", {"Monitor-A=m"}},
        {"# Option \"Monitor-A\" \"m\"\n", {}},
        {"\tOption \"Foo\" \"b\" # Option \"Monitor-B\" \"m\"\n", {}},
        {"\t_OPTION\n\"Monitor-A\"\n", {"Monitor-A"}},
        {"\tOption \"Monitor\"\n\t\"-A\" \"m\"\n", {}},
        {"\tOption \"Monitor\n-A\" \"m\"\n", {}},
        {"\tOption \"mon_itor-A\" \"m\"\r\n", {"mon_itor-A=m"}},
        {"\tOption \"x\" \"y\" 0x1 Option\n\"Monitor-A\" \"m\"\n", {"Monitor-A=m"}},
    };
    const auto written = [](const std::vector<config_reader::OptionEntry> &options) {
        std::vector<std::string> out;
        for (const config_reader::OptionEntry &option : options)
            out.push_back(option.name.written + (option.value ? "=" + option.value->written : ""));
        return out;
    };
    config_reader::ScanOptions scan;
    scan.outputOptions = true;
    const std::string quiet = "\tOption \"DRI\" \"3\"\n\tOption \"TearFree\" \"true\"\n"
                              "\tDriver \"modesetting\"\n";
    for (const Case &c : cases)
        for (std::size_t width = 0; width < 70; width += 9) {
            const std::string body = quiet + "#" + std::string(width, 'z') + "\n" + c.entries +
                                     "\tOption \"After\" \"x\"\n";
            const std::string text = "Section \"Device\"\n\tIdentifier \"d\"\n" + body +
                                     "\tMatchSeat \"seat1\"\nEndSection\n" +
                                     "Section \"Monitor\"\n\tIdentifier \"m\"\n" +
                                     "\tVertRefresh 50 - 90\n" + body + "EndSection\n";
            for (std::size_t blockSize : {1, 7, 64, 1 << 20}) {
                const config_reader::ConfigIndex index =
                    config_reader::scanConfiguration(text, blockSize, scan);
                ASSERT_EQ(index.devices.size(), 1u);
                ASSERT_EQ(index.monitors.size(), 1u);
                EXPECT_EQ(written(index.devices[0].monitorOptions), c.options) << escaped(text);
                EXPECT_EQ(written(index.monitors[0].monitorOptions), c.options) << escaped(text);
                ASSERT_TRUE(index.devices[0].identifier && index.devices[0].matchSeat);
                EXPECT_EQ(index.devices[0].identifier->written, "d");
                EXPECT_EQ(index.devices[0].matchSeat->written, "seat1");
            }
        }
}

// The rewrite for an output whose Monitor-<output> option stands in a Device section among
// lines the server reads in pieces of its own (a CR alone, a zero byte), or beside comments
// that mention one, agrees with the model.
TEST(Differential, OutputOptionsBesideOddBytesAgreeWithTheModel) {
    using namespace std::string_literals;
    const std::string head = "Section \"Monitor\"\n\tIdentifier \"mon\"\nEndSection\n"
                             "Section \"Monitor\"\n\tIdentifier \"DUMMY1\"\nEndSection\n"
                             "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"mon\"\n"
                             "EndSection\nSection \"Device\"\n\tIdentifier \"d\"\n"
                             "\tOption \"DRI\" \"3\"\n\tOption \"TearFree\" \"true\"\n";
    const std::string bodies[] = {
        "\tOption \"DRI\" \"3\"\r\tOption \"Monitor-DUMMY1\" \"mon\"\r",
        "\tOption\r\"Monitor-DUMMY1\" \"mon\"\n",
        "\tOption \"Monitor-DUMMY1\"\r\"mon\"\r\n",
        "\tOption \"DRI\" \"3\"\0\n\tOption \"Monitor-DUMMY1\" \"mon\"\n"s,
        "\tOption \"Monitor-DUMMY1\"\0 \"mon\"\n"s,
        "\tOption\0\n\"Monitor-DUMMY1\" \"mon\"\n"s,
        "\tOp\0tion \"Monitor-DUMMY1\" \"mon\"\n"s,
        "# Option \"Monitor-DUMMY1\" \"mon\"\n",
        "\tOption \"Foo\" # \"Monitor-DUMMY1\" \"mon\"\n\"Monitor-DUMMY1\" \"mon\"\n",
        "\tOption # Monitor-DUMMY1\n\"Monitor-DUMMY1\" \"mon\"\n",
    };
    for (const std::string &body : bodies) {
        const std::string text = head + body + "EndSection\n";
        for (std::size_t blockSize : {1, 7, 64, 1 << 20})
            EXPECT_TRUE(model::rewritesAgree(text, blockSize, 4096, "DUMMY1")) << escaped(text);
    }
}

// Inputs the generators once found disagreeing, kept once fixed.
TEST(Differential, RegressionCases) {
    const std::vector<std::string> cases = {
        // A quote inside a word opens no string: the EndSection after it counts.
        std::string("Section \"Device\"\n  n\" EndSection\nSection \"Monitor\"\n Identifier "
                    "\"m\"\nEndSection\nSection \"Screen\"\n Identifier \"s\"\n Monitor \"m\"\n"
                    "EndSection\n"),
    };
    for (const std::string &text : cases)
        for (std::size_t blockSize : {1, 7, 8, 64, 1 << 20})
            EXPECT_TRUE(model::rewritesAgree(text, blockSize)) << escaped(text);
}

} // namespace
