// SPDX-License-Identifier: MIT
#pragma once

// A plain in-memory model of the save's rewrite, written from the rules alone, to check the
// production reader against: the whole text is cut into tokens and lines at once, the sections
// are read from the token list, and the edits are worked out by looking around each token.
//  - The bytes are those the server's line reader hands its scanner (serverView): a zero byte
//    drops the rest of its read and joins the next line on; a read with a CR ends its line
//    where the read ends, and no token goes on past such an end. Lines end at LF, CR or CR LF.
//  - Tokens: a `#` outside a string starts a comment up to the next LF or CR; a string runs from
//    `"` to the next `"` or line break; a number starts with a digit and goes on through digits,
//    ".", "x", "X" (and a-f, A-F after "0x"); "," and "-" not followed by a letter stand alone;
//    anything else is a word, up to a blank, line break, zero byte or `#`. Words and names
//    compare without case, blanks and "_" (an empty name only equals an empty one).
//  - Sections: `Section` and the string after it up to `EndSection`. In a Monitor section each
//    keyword takes the tokens its grammar allows (see takes()); a token it does not take starts
//    the next entry.
//  - The target: as TargetChoice.h describes, for the seat "seat0".
//  - The Gamma line goes after the first line break behind the last token of the section's
//    first VertRefresh entry (else its first Identifier entry) that no entry goes on past, or
//    right before EndSection on a line of its own when the section ends first. Every Gamma
//    token goes: a line holding only Gamma tokens (and a comment) goes whole, else the run of
//    Gamma tokens alone (leaving a space where tokens would touch). Comment lines mentioning
//    "Gamma" go where they stand before the new line, or right after it.
//  - An output's section: the "Monitor-<output>" option names it, the first of the screen's
//    Display subsection (any subsection: the first whose Depth and FbBpp are the screen's,
//    DefaultDepth or DefaultColorDepth else 24, DefaultFbBpp else 32 for a depth above 16; or
//    that names one of the two and not the other; else the first that names neither), its
//    Screen section, the Monitor section the Screen names, that has one; else the section named
//    after the output; without one, a new section is added at the end, after the LFs it needs
//    to start a line buffer of its own. An option without a value names the section of an
//    empty Identifier. The Device section's option (the Device the Screen names, else the first
//    without a MatchSeat for another seat) counts where no later place has one; where both
//    have one and they name different sections, nothing is written (the driver decides). Nor
//    is anything written where the section (made or not) is the one the Screen's Monitor entry
//    names, where another output's option names it too, or where a valueless option names a
//    section that is not there.

#include "gamma_values/GammaTriple.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace model {

enum class Kind { Word, String, Number, Comma, Dash };

struct Tok {
    Kind kind;
    std::size_t begin, end;
    std::string text; // a word lower-cased without "_"; a string's bytes
};

struct Line {
    std::size_t begin, end; // end: after its line break
    bool tokens = false;
    bool gammaComment = false;
};

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::string key(const std::string &name) {
    if (name.empty())
        return "";
    std::string k = "=";
    for (char c : name)
        if (c != ' ' && c != '\t' && c != '_')
            k += (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    return k;
}

struct Lexed {
    std::vector<Tok> tokens;
    std::vector<Line> lines;
};

// A byte the server's scanner sees, at its offset in the file; `last`: the last of its line
// buffer, which ends there without a line break of its own.
struct Seen {
    char c;
    std::size_t at;
    bool last = false;
};

// A line buffer the server's reader cut by its size: [begin, end) of the file, read by fgets up
// to the room it had, with a CR and no zero byte in its last read, and more of the file after it.
struct CutLine {
    std::size_t begin, end;
};

// The X server's line reader, step by step as it goes: fgets into a buffer of 1024 bytes, read
// on (from the buffer's first zero byte) into a buffer 1024 bytes larger while no LF or CR
// comes before a zero byte; an LF added at the end of a file that does not end in one. Its
// scanner sees each buffer up to the first zero byte in it. Where `cuts` is given, the buffers
// cut by their size go there.
inline std::vector<Seen> serverView(const std::string &s, std::vector<CutLine> *cuts = nullptr) {
    std::vector<Seen> seen;
    std::size_t filePos = 0;
    // Reused from line to line: only what a line writes into them is read back.
    std::vector<char> buf(1024, 0);
    std::vector<std::size_t> from(1024, s.size());
    for (;;) {
        std::size_t len = 1024, pos = 0;
        bool eol = false, gotLine = true, full = false, zero = false;
        const std::size_t lineBegin = filePos;
        while (!eol) {
            if (filePos >= s.size()) {
                if (pos == 0) {
                    gotLine = false;
                    break;
                }
                buf[pos] = '\n';
                buf[pos + 1] = '\0';
                from[pos] = s.size();
            } else {
                std::size_t n = 0;
                zero = false;
                while (n < len - pos - 2 && filePos < s.size()) {
                    buf[pos + n] = s[filePos];
                    from[pos + n] = filePos++;
                    zero = zero || buf[pos + n] == '\0';
                    if (buf[pos + n++] == '\n')
                        break;
                }
                full = n == len - pos - 2 && buf[pos + n - 1] != '\n';
                buf[pos + n] = '\0';
            }
            std::size_t i = pos;
            for (; i < len - 1; ++i) {
                if (buf[i] == '\0')
                    break;
                if (buf[i] == '\n' || buf[i] == '\r') {
                    eol = true;
                    break;
                }
            }
            if (!eol) {
                len += 1024;
                if (buf.size() < len) {
                    buf.resize(len, 0);
                    from.resize(len, s.size());
                }
                pos = i;
            }
        }
        if (!gotLine)
            return seen;
        if (cuts && full && !zero && filePos < s.size())
            cuts->push_back({lineBegin, filePos});
        const std::size_t first = seen.size();
        for (std::size_t k = 0; buf[k] != '\0'; ++k)
            if (from[k] < s.size()) // not the LF the server adds
                seen.push_back({buf[k], from[k]});
        if (seen.size() > first && seen.back().c != '\n')
            seen.back().last = true;
    }
}

// The fewest LFs after which a byte appended to the file starts a line buffer of its own in
// the server's reader.
inline std::size_t lineFeedsBeforeAppending(const std::string &s) {
    for (std::size_t n = 0;; ++n) {
        const std::string probe = s + std::string(n, '\n') + "x";
        const std::vector<Seen> v = serverView(probe);
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].at == probe.size() - 1 && (i == 0 || v[i - 1].c == '\n' || v[i - 1].last))
                return n;
    }
}

inline Lexed lex(const std::string &file) {
    const std::vector<Seen> v = serverView(file);
    Lexed out;
    const std::size_t n = v.size();
    // Where the bytes before v[i] end in the file.
    const auto after = [&](std::size_t i) { return i == 0 ? 0 : v[i - 1].at + 1; };
    std::size_t i = 0, lineBegin = 0;
    Line line{0, 0};
    const auto endLine = [&](std::size_t end) {
        line.begin = lineBegin;
        line.end = end;
        out.lines.push_back(line);
        line = {end, end};
        lineBegin = end;
    };
    // Whether v[j] goes on with what v[j - 1] began: in the same line buffer.
    const auto joined = [&](std::size_t j) { return j < n && !v[j - 1].last; };
    while (i < n) {
        const char c = v[i].c;
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '\n') {
            ++i;
            endLine(after(i));
        } else if (c == '\r') {
            i += (i + 1 < n && v[i + 1].c == '\n') ? 2 : 1;
            endLine(after(i));
        } else if (c == '#') {
            std::string text(1, c);
            std::size_t j = i + 1;
            while (joined(j) && v[j].c != '\n' && v[j].c != '\r')
                text += v[j++].c;
            if (text.find("Gamma") != std::string::npos)
                line.gammaComment = true;
            i = j;
        } else {
            Tok t{Kind::Word, v[i].at, v[i].at, ""};
            const auto isLetter = [](char d) {
                return (d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z');
            };
            const bool letterNext = joined(i + 1) && isLetter(v[i + 1].c);
            std::size_t j = i + 1;
            std::string text(1, c);
            if (c == '"') {
                t.kind = Kind::String;
                text.clear();
                while (joined(j) && v[j].c != '"' && v[j].c != '\n' && v[j].c != '\r')
                    text += v[j++].c;
                if (joined(j) && v[j].c == '"')
                    ++j;
                t.text = text;
            } else if (isDigit(c)) {
                t.kind = Kind::Number;
                const bool hex =
                    c == '0' && joined(i + 1) && (v[i + 1].c == 'x' || v[i + 1].c == 'X');
                while (joined(j)) {
                    const char d = v[j].c;
                    const bool hexLetter = (d >= 'a' && d <= 'f') || (d >= 'A' && d <= 'F');
                    if (!(isDigit(d) || d == '.' || d == 'x' || d == 'X' || (hex && hexLetter)))
                        break;
                    text += v[j++].c;
                }
                t.text = text;
            } else if ((c == ',' || c == '-') && !letterNext) {
                t.kind = c == ',' ? Kind::Comma : Kind::Dash;
            } else {
                while (joined(j) && v[j].c != ' ' && v[j].c != '\t' && v[j].c != '\n' &&
                       v[j].c != '\r' && v[j].c != '#')
                    text += v[j++].c;
                t.text = key(text).substr(1);
            }
            i = j;
            t.end = after(i);
            out.tokens.push_back(t);
            line.tokens = true;
        }
    }
    if (lineBegin < file.size())
        endLine(file.size());
    return out;
}

// The Monitor grammar: which kinds of tokens an entry begun by `keyword` takes at position n
// (0 for the first token after the keyword), given the tokens it has taken.
inline bool takes(const std::string &keyword, const std::vector<const Tok *> &taken, const Tok &t) {
    const std::size_t n = taken.size();
    const auto is = [&t](Kind k) { return t.kind == k; };
    if (keyword == "identifier" || keyword == "vendorname" || keyword == "modelname" ||
        keyword == "usemodes")
        return n == 0 && is(Kind::String);
    if (keyword == "option")
        return n < 2 && is(Kind::String);
    if (keyword == "displaysize")
        return n < 2 && is(Kind::Number);
    if (keyword == "gamma")
        return n < 3 && is(Kind::Number);
    if (keyword == "horizsync" || keyword == "vertrefresh") {
        if (n == 0)
            return is(Kind::Number);
        const Kind last = taken.back()->kind;
        if (last == Kind::Number) {
            // A number after a dash ends a range: only a comma may follow.
            const bool high = n >= 2 && taken[n - 2]->kind == Kind::Dash;
            return is(Kind::Comma) || (!high && is(Kind::Dash));
        }
        return is(Kind::Number);
    }
    if (keyword == "modeline") {
        if (n == 0)
            return is(Kind::String);
        if (n <= 9)
            return is(Kind::Number);
        const std::string &last = taken.back()->text;
        if (taken.back()->kind == Kind::Word && (last == "hskew" || last == "vscan"))
            return is(Kind::Number);
        static const char *const flags[] = {
            "interlace", "+hsync",    "-hsync",     "+vsync", "-vsync", "+csync", "-csync",
            "csync",     "composite", "doublescan", "bcast",  "hskew",  "vscan"};
        if (!is(Kind::Word))
            return false;
        for (const char *flag : flags)
            if (t.text == flag)
                return true;
        return false;
    }
    if (keyword == "mode") {
        // Everything up to and with EndMode.
        return n == 0 || !(taken.back()->kind == Kind::Word && taken.back()->text == "endmode");
    }
    // An unknown keyword, or a stray token: it takes anything but a word.
    return !is(Kind::Word);
}

struct Entry {
    std::string keyword;     // empty: a stray token
    std::size_t first, last; // token indices
};

struct Named {
    std::string written, k;
};

struct Section {
    std::string kind;                 // key of its name
    std::size_t beginToken, endToken; // Section .. EndSection (endToken == tokens.size(): unclosed)
    std::size_t begin, end;           // bytes
    std::size_t nameEnd = 0;          // after the string that names its kind
    std::vector<Entry> entries;       // Monitor sections only
    std::optional<Named> identifier, monitor, device, matchSeat, driver;
    // ServerFlags: whether DefaultServerLayout is set, and to what.
    std::optional<std::optional<Named>> defaultLayout;
    std::vector<std::pair<std::optional<long>, Named>> screens;
    std::vector<std::pair<Named, std::optional<Named>>> options; // the first of each name
    std::optional<long> defaultDepth, defaultFbBpp;              // Screen sections
    struct Display {
        std::optional<long> depth, fbBpp;
        std::vector<std::pair<Named, std::optional<Named>>> options;
    };
    std::vector<Display> displays; // Screen sections' Display subsections
};

// Keeps the option unless one of its name came before.
inline void keepFirst(std::vector<std::pair<Named, std::optional<Named>>> &options,
                      const Named &name, const std::optional<Named> &value) {
    for (const auto &option : options)
        if (option.first.k == name.k)
            return;
    options.push_back({name, value});
}

inline Named named(const Tok &t) {
    return {t.text, key(t.text)};
}

// A number as the server keeps it: strtoul's value cut to an int.
inline long serverInt(const std::string &text) {
    return long(int(unsigned(std::strtoul(text.c_str(), nullptr, 0) & 0xffffffffUL)));
}

inline std::vector<Section> sections(const std::string &s, const std::vector<Tok> &tokens) {
    std::vector<Section> out;
    std::size_t i = 0;
    while (i < tokens.size()) {
        if (!(tokens[i].kind == Kind::Word && tokens[i].text == "section")) {
            ++i;
            continue;
        }
        Section sec;
        sec.beginToken = i;
        sec.begin = tokens[i].begin;
        ++i;
        sec.kind = i < tokens.size() && tokens[i].kind == Kind::String ? key(tokens[i].text) : "";
        sec.nameEnd = i < tokens.size() ? tokens[i].end : s.size();
        ++i;
        std::size_t j = i;
        while (j < tokens.size() &&
               !(tokens[j].kind == Kind::Word && tokens[j].text == "endsection"))
            ++j;
        sec.endToken = j;
        sec.end = j < tokens.size() ? tokens[j].end : s.size();
        if (sec.kind == "=monitor") {
            std::size_t k = i;
            while (k < j) {
                Entry e{tokens[k].kind == Kind::Word ? tokens[k].text : std::string(), k, k};
                std::vector<const Tok *> taken;
                std::size_t m = k + 1;
                while (m < j && takes(e.keyword, taken, tokens[m]))
                    taken.push_back(&tokens[m++]);
                e.last = m - 1;
                if (e.keyword == "identifier" && !sec.identifier && !taken.empty())
                    sec.identifier = named(*taken[0]);
                if (e.keyword == "option" && !taken.empty())
                    keepFirst(sec.options, named(*taken[0]),
                              taken.size() > 1 ? std::optional<Named>(named(*taken[1]))
                                               : std::nullopt);
                sec.entries.push_back(e);
                k = m;
            }
        } else {
            bool inDisplay = false;
            for (std::size_t k = i; k < j; ++k) {
                const Tok &t = tokens[k];
                if (t.kind != Kind::Word)
                    continue;
                const bool isScreen = sec.kind == "=screen", isLayout = sec.kind == "=serverlayout",
                           isDevice = sec.kind == "=device", isFlags = sec.kind == "=serverflags";
                const bool string1 = k + 1 < j && tokens[k + 1].kind == Kind::String;
                const bool number1 = k + 1 < j && tokens[k + 1].kind == Kind::Number;
                // Every subsection of a Screen section is a Display subsection.
                if (isScreen && !inDisplay && t.text == "subsection" && string1) {
                    inDisplay = true;
                    sec.displays.emplace_back();
                    ++k;
                    continue;
                }
                if (inDisplay) {
                    if (t.text == "endsubsection")
                        inDisplay = false;
                    else if (t.text == "depth" && number1)
                        sec.displays.back().depth = serverInt(tokens[k + 1].text);
                    else if (t.text == "fbbpp" && number1)
                        sec.displays.back().fbBpp = serverInt(tokens[k + 1].text);
                    else if (t.text == "option" && string1)
                        keepFirst(sec.displays.back().options, named(tokens[k + 1]),
                                  k + 2 < j && tokens[k + 2].kind == Kind::String
                                      ? std::optional<Named>(named(tokens[k + 2]))
                                      : std::nullopt);
                    continue;
                }
                if (isScreen && (t.text == "defaultdepth" || t.text == "defaultcolordepth") &&
                    number1)
                    sec.defaultDepth = serverInt(tokens[k + 1].text);
                if (isScreen && t.text == "defaultfbbpp" && number1)
                    sec.defaultFbBpp = serverInt(tokens[k + 1].text);
                if (t.text == "option" && string1) {
                    // The first option of a name counts, with its value or without one.
                    const bool string2 = k + 2 < j && tokens[k + 2].kind == Kind::String;
                    const Named name = named(tokens[k + 1]);
                    std::optional<Named> value;
                    if (string2)
                        value = named(tokens[k + 2]);
                    bool seen = false;
                    for (const auto &option : sec.options)
                        seen = seen || option.first.k == name.k;
                    if (!seen) {
                        sec.options.push_back({name, value});
                        if (isFlags && name.k == key("DefaultServerLayout") && !sec.defaultLayout)
                            sec.defaultLayout = value;
                    }
                } else if (isFlags && t.text == "defaultserverlayout" && string1) {
                    // The old keyword sets the option anew.
                    sec.defaultLayout = std::optional<Named>(named(tokens[k + 1]));
                } else if (t.text == "identifier" && string1 && !isFlags) {
                    if (!sec.identifier)
                        sec.identifier = named(tokens[k + 1]);
                } else if (isScreen && t.text == "driver" && string1) {
                    if (!sec.driver)
                        sec.driver = named(tokens[k + 1]);
                } else if (t.text == "matchseat" && string1 && (isScreen || isLayout || isDevice)) {
                    sec.matchSeat = named(tokens[k + 1]);
                } else if (isScreen && t.text == "monitor" && string1) {
                    sec.monitor = named(tokens[k + 1]);
                } else if (isScreen && t.text == "device" && string1) {
                    sec.device = named(tokens[k + 1]);
                } else if (isLayout && t.text == "screen") {
                    std::optional<long> number;
                    std::size_t n = k + 1;
                    if (n < j && tokens[n].kind == Kind::Number) {
                        const long value = serverInt(tokens[n++].text);
                        if (value >= 0)
                            number = value;
                    }
                    if (n < j && tokens[n].kind == Kind::String)
                        sec.screens.push_back({number, named(tokens[n])});
                }
            }
            if (sec.kind == "=screen" && !sec.identifier)
                sec.identifier = sec.driver;
        }
        out.push_back(sec);
        i = j + 1;
    }
    return out;
}

inline const Section *firstNamed(const std::vector<Section> &all, const std::string &kind,
                                 const std::string &k) {
    for (const Section &s : all)
        if (s.kind == kind && s.identifier && s.identifier->k == k)
            return &s;
    return nullptr;
}

inline bool forSeat0(const Section &s) {
    return !s.matchSeat || s.matchSeat->k == key("seat0");
}

// The Screen section of the server's first screen; nullptr when there is none or it would not
// start.
inline const Section *screenOf(const std::vector<Section> &all) {
    std::vector<const Section *> layouts, screens;
    std::optional<Named> dsl;
    for (const Section &s : all) {
        if (s.kind == "=serverlayout")
            layouts.push_back(&s);
        if (s.kind == "=screen")
            screens.push_back(&s);
        if (s.kind == "=serverflags")
            dsl = s.defaultLayout ? *s.defaultLayout
                                  : std::nullopt; // a later section replaces an earlier one
    }
    std::size_t first = 0;
    while (first < layouts.size() && !forSeat0(*layouts[first]))
        ++first;
    const Section *layout = first < layouts.size() ? layouts[first] : nullptr;
    if (layout && dsl) {
        layout = nullptr;
        for (std::size_t i = first; i < layouts.size() && !layout; ++i)
            if (layouts[i]->identifier && layouts[i]->identifier->k == dsl->k)
                layout = layouts[i];
        if (!layout)
            return nullptr;
    }
    if (!layout || layout->screens.empty()) {
        for (const Section *s : screens)
            if (forSeat0(*s))
                return s;
        return nullptr;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < layout->screens.size(); ++i) {
        const auto number = [&](std::size_t n) {
            return layout->screens[n].first.value_or(long(n));
        };
        if (number(i) < number(best))
            best = i;
    }
    return firstNamed(all, "=screen", layout->screens[best].second.k);
}

inline std::string gammaLine(gamma_values::GammaTriple t) {
    char line[200];
    std::snprintf(line, sizeof line, "\tGamma\t\t%0.3f %0.3f %0.3f\n", double(t.red),
                  double(t.green), double(t.blue));
    return line;
}

// The text with the Gamma line put into the Monitor section `sec`.
inline std::string rewriteSection(const std::string &s, const Lexed &lx, const Section &sec,
                                  const std::string &gamma) {
    const std::vector<Tok> &tokens = lx.tokens;
    // The anchor: the first VertRefresh entry, else the first Identifier entry.
    const Entry *anchor = nullptr;
    for (const Entry &e : sec.entries)
        if (!anchor && e.keyword == "vertrefresh")
            anchor = &e;
    for (const Entry &e : sec.entries)
        if (!anchor && e.keyword == "identifier")
            anchor = &e;
    // The entry each token of the section belongs to.
    std::vector<int> entryOf(tokens.size(), -1);
    for (std::size_t e = 0; e < sec.entries.size(); ++e)
        for (std::size_t t = sec.entries[e].first; t <= sec.entries[e].last; ++t)
            entryOf[t] = int(e);
    std::size_t place = 0;
    bool lineBreakFirst = false;
    const std::size_t lastEnd = tokens[anchor->last].end;
    const bool closed = sec.endToken < tokens.size();
    bool found = false;
    std::size_t next = 0; // the first token after the line being looked at
    for (const Line &line : lx.lines) {
        while (next < tokens.size() && tokens[next].begin < line.end)
            ++next;
        const bool hasBreak =
            line.end > line.begin && (s[line.end - 1] == '\n' || s[line.end - 1] == '\r');
        if (line.end <= lastEnd || !hasBreak)
            continue;
        if (closed && tokens[sec.endToken].begin < line.end)
            break; // the section ends first
        const bool startsEntry =
            next >= sec.endToken ||
            (entryOf[next] >= 0 && sec.entries[std::size_t(entryOf[next])].first == next);
        if (startsEntry) {
            place = line.end;
            found = true;
            break;
        }
    }
    if (!found) {
        place = closed ? tokens[sec.endToken].begin : s.size();
        lineBreakFirst = true;
    }
    // The server's line buffers cut by their size that hold some of the section: an LF at each
    // cut keeps it where it was, and a Gamma line in one starts after an LF of its own.
    std::vector<CutLine> cuts;
    serverView(s, &cuts);
    std::vector<std::size_t> cutBreaks;
    for (const CutLine &cut : cuts)
        if (cut.end > sec.begin && cut.begin < sec.end) {
            cutBreaks.push_back(cut.end);
            lineBreakFirst = lineBreakFirst || (cut.begin <= place && place < cut.end);
        }
    struct E {
        std::size_t begin, end;
        std::string text;
        bool insertion;
        bool cut = false;
    };
    std::vector<E> edits{{place, place, (lineBreakFirst ? "\n" : "") + gamma, true}};
    const auto isGamma = [&](std::size_t t) {
        return entryOf[t] >= 0 && sec.entries[std::size_t(entryOf[t])].keyword == "gamma";
    };
    std::size_t first = 0; // the first token of the line being looked at
    for (const Line &line : lx.lines) {
        std::vector<std::size_t> on;
        while (first < tokens.size() && tokens[first].begin < line.begin)
            ++first;
        for (std::size_t t = first; t < tokens.size() && tokens[t].begin < line.end; ++t)
            on.push_back(t);
        const bool inside = line.begin >= sec.nameEnd && line.begin > sec.begin &&
                            (!closed || line.end <= tokens[sec.endToken].begin);
        if (on.empty()) {
            if (line.gammaComment && inside && (line.end <= place || line.begin == place))
                edits.push_back({line.begin, line.end, "", false});
            continue;
        }
        if (!std::any_of(on.begin(), on.end(), isGamma))
            continue;
        if (std::all_of(on.begin(), on.end(), isGamma)) {
            edits.push_back({line.begin, line.end, "", false});
            continue;
        }
        for (std::size_t k = 0; k < on.size();) {
            if (!isGamma(on[k])) {
                ++k;
                continue;
            }
            std::size_t m = k;
            while (m + 1 < on.size() && isGamma(on[m + 1]))
                ++m;
            const std::size_t b = tokens[on[k]].begin, e = tokens[on[m]].end;
            const bool before = k > 0 && tokens[on[k - 1]].end == b;
            const bool after = m + 1 < on.size() && tokens[on[m + 1]].begin == e;
            edits.push_back({b, e, before && after ? " " : "", false});
            k = m + 1;
        }
    }
    for (const std::size_t at : cutBreaks)
        if (std::none_of(edits.begin(), edits.end(),
                         [at](const E &e) { return e.begin < at && at < e.end; }))
            edits.push_back({at, at, "\n", true, true});
    std::stable_sort(edits.begin(), edits.end(), [](const E &a, const E &b) {
        if (a.begin != b.begin)
            return a.begin < b.begin;
        if (a.cut != b.cut)
            return a.cut;
        return a.insertion > b.insertion;
    });
    std::string out;
    std::size_t at = 0;
    for (const E &e : edits) {
        out += s.substr(at, e.begin - at) + e.text;
        at = e.end;
    }
    return out + s.substr(at);
}

// The rewrite of the whole text for the screen, or for the output when one is named; nothing
// where the screen's gamma comes from no Monitor section.
inline std::optional<std::string> rewrite(const std::string &s, gamma_values::GammaTriple triple,
                                          const std::string &output = "") {
    const Lexed lx = lex(s);
    const std::vector<Section> all = sections(s, lx.tokens);
    const std::string gamma = gammaLine(triple);
    const Section *screen = screenOf(all);
    if (!output.empty()) {
        // Where the options may stand, in the server's order: the Device, the Monitor section
        // the Screen names, the Screen, its Display subsection.
        std::vector<const std::vector<std::pair<Named, std::optional<Named>>> *> places;
        const Section *device = nullptr;
        if (screen && screen->device)
            device = firstNamed(all, "=device", screen->device->k);
        else
            for (const Section &sec : all)
                if (!device && sec.kind == "=device" && forSeat0(sec))
                    device = &sec;
        places.push_back(device ? &device->options : nullptr);
        if (screen) {
            places.push_back(screen->monitor
                                 ? [&]() -> const std::vector<std::pair<Named, std::optional<Named>>> * {
                                       const Section *m = firstNamed(all, "=monitor", screen->monitor->k);
                                       return m ? &m->options : nullptr;
                                   }()
                                 : nullptr);
            places.push_back(&screen->options);
            const long depth = screen->defaultDepth.value_or(0) > 0 ? *screen->defaultDepth : 24;
            const long bpp = screen->defaultFbBpp.value_or(0) > 0 ? *screen->defaultFbBpp
                             : depth <= 8                         ? 8
                             : depth <= 16                        ? 16
                                                                  : 32;
            const auto given = [](const std::optional<long> &v) { return v && *v > 0; };
            const Section::Display *display = nullptr;
            for (const Section::Display &d : screen->displays)
                if (!display && ((d.depth == depth && (d.fbBpp == bpp || !given(d.fbBpp))) ||
                                 (d.fbBpp == bpp && !given(d.depth))))
                    display = &d;
            for (const Section::Display &d : screen->displays)
                if (!display && !given(d.depth) && !given(d.fbBpp))
                    display = &d;
            places.push_back(display ? &display->options : nullptr);
        }
        // The key of the section each output's option names there, "" for one without a value;
        // none where no place has one. The Device's and the last later place's.
        struct Found {
            std::optional<std::string> device, later;
            std::string written;
        };
        const auto find = [&](const std::string &out) {
            Found found;
            for (std::size_t p = 0; p < places.size(); ++p) {
                if (!places[p])
                    continue;
                for (const auto &[name, value] : *places[p])
                    if (name.k == key("monitor-" + out)) {
                        (p == 0 ? found.device : found.later) = value ? value->k : std::string();
                        if (p > 0 || !found.later)
                            found.written = value ? value->written : std::string();
                    }
            }
            return found;
        };
        const Found mine = find(output);
        if (mine.device && mine.later && *mine.device != *mine.later)
            return std::nullopt;
        const std::optional<std::string> chosen = mine.later ? mine.later : mine.device;
        const std::string wanted = chosen ? *chosen : key(output);
        if (screen && screen->monitor && screen->monitor->k == wanted)
            return std::nullopt;
        for (const auto *place : places)
            if (place)
                for (const auto &[name, value] : *place) {
                    const std::string other = name.written.substr(
                        std::min(name.written.find('-') + 1, name.written.size()));
                    if (name.k.rfind("=monitor-", 0) != 0 || name.k == key("monitor-" + output) ||
                        other.empty())
                        continue;
                    const Found theirs = find(other);
                    const std::optional<std::string> taken =
                        theirs.later ? theirs.later : theirs.device;
                    if (taken && *taken == wanted)
                        return std::nullopt;
                }
        if (const Section *target = firstNamed(all, "=monitor", wanted))
            return rewriteSection(s, lx, *target, gamma);
        if (chosen && chosen->empty())
            return std::nullopt;
        return s + std::string(lineFeedsBeforeAppending(s), '\n') +
               "Section \"Monitor\"\n\tIdentifier\t\"" + (chosen ? mine.written : output) + "\"\n" +
               gamma + "EndSection\n";
    }
    if (!screen || !screen->monitor)
        return std::nullopt;
    const Section *target = firstNamed(all, "=monitor", screen->monitor->k);
    if (!target)
        return std::nullopt;
    return rewriteSection(s, lx, *target, gamma);
}

} // namespace model
