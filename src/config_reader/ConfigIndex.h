// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace config_reader {

// A name as written in the configuration (a quoted string's bytes), and its key (nameKey).
struct Name {
    std::string written;
    std::string key;
};

// A change to the configuration's bytes: [begin, end) becomes `text`.
struct Edit {
    off_t begin = 0;
    off_t end = 0;
    std::string text;
};

// An Option entry's name and value; an option may stand without one, and then it still
// counts: the server keeps the first option of a name in a section, valued or not.
struct OptionEntry {
    Name name;
    std::optional<Name> value;
};

// Where the Gamma line goes in a Monitor section: at `at`, a line start, or, where the entry
// before it shares its line with the section's end, right before "EndSection", after a line
// break of its own.
struct GammaPlace {
    off_t at = 0;
    bool lineBreakFirst = false;
    // The blanks before the entry the line follows, where that entry starts its line: the new
    // line lines up with it. [indentBegin, indentEnd) of the file; unknown where that entry
    // shares its line with what is before it.
    bool indentKnown = false;
    off_t indentBegin = 0, indentEnd = 0;
};

// A Monitor section, the first of its Identifier: where it lies, where a Gamma line goes in it,
// and what else a save there changes (every Gamma entry, and the comment lines about gamma
// before the line and right after it). Where those are too many to keep, `overflowed` is set
// and the section is read again to find them.
struct MonitorSection {
    Name identifier;
    off_t begin = 0; // its "Section"
    off_t end = 0;   // after its "EndSection", or the end of the file
    std::optional<GammaPlace> place;
    std::vector<Edit> removals; // in order; the Gamma line itself is not among them
    bool overflowed = false;
    std::size_t file = 0; // which of the files read together holds it (see mergeIndexes)
    std::vector<OptionEntry> monitorOptions; // its "Monitor-<output>" options, where asked
    // It holds an entry besides its Identifier and Gamma entries (an Option, a VertRefresh...),
    // or lines that were passed over unread and may hold one.
    bool holdsOther = false;
    // It holds a Gamma entry: without one, it gives the server's default gamma; and the values of
    // the last whole one, which the server takes.
    bool holdsGamma = false;
    std::optional<gamma_values::GammaTriple> gamma;
    // Another Monitor section of its Identifier follows it, which the server takes in its
    // place once it is gone.
    bool repeated = false;
    // Where the server's line buffers that hold some of the section were cut by their size (see
    // LexerListener::cutLine): an edit there would move the cut, so an LF goes at each, which
    // ends the line where the cut did, and the server reads what follows as before. Whether its
    // Gamma line's place is in such a buffer: the line then starts after an LF of its own.
    std::vector<off_t> cutBreaks;
    bool placeInCutLine = false;
};

// A Screen section's subsection, which the server reads as a Display subsection whatever its
// name: it takes the one for the screen's depth and framebuffer bits per pixel.
struct DisplaySubsection {
    std::optional<int> depth;
    std::optional<int> fbBpp;
    std::vector<OptionEntry> monitorOptions;
};

struct ScreenSection {
    std::optional<Name> identifier;  // its Identifier, else its old Driver entry
    std::optional<int> defaultDepth; // DefaultDepth, or DefaultColorDepth
    std::optional<int> defaultFbBpp;
    std::vector<DisplaySubsection> displays;
    std::optional<Name> monitor;             // its last Monitor entry, as the server takes the last
    std::optional<Name> device;              // its last Device entry
    std::optional<Name> matchSeat;           // the seat it is for, if it names one
    std::vector<OptionEntry> monitorOptions; // its "Monitor-<output>" options
    std::size_t file = 0;
};

struct LayoutScreen {
    // The number written before the name, as the server keeps it, in an int; none where there is
    // none or it is negative: the entry then takes its place in the list.
    std::optional<int> number;
    Name name;
};

struct LayoutSection {
    std::optional<Name> identifier;
    std::optional<Name> matchSeat;
    std::vector<LayoutScreen> screens;
    std::size_t file = 0;
};

struct DeviceSection {
    std::optional<Name> identifier;
    std::optional<Name> matchSeat;
    std::vector<OptionEntry> monitorOptions; // its "Monitor-<output>" options
    std::size_t file = 0;
};

// What a save needs of a configuration, learnt in one pass over its bytes.
struct ConfigIndex {
    std::vector<MonitorSection> monitors; // each Identifier's first, in the file's order
    std::vector<ScreenSection> screens;
    std::vector<LayoutSection> layouts;
    // The layout the last ServerFlags section names, which replaces any before: its first
    // `Option "DefaultServerLayout"`, unless a bare `DefaultServerLayout` entry sets it anew;
    // none where the one that counts has no value.
    std::optional<Name> defaultLayout;
    bool hasServerFlags = false;
    std::vector<DeviceSection> devices;
    std::size_t sections = 0; // every section, of any kind
    off_t size = 0;
    bool endsInLineBreak = true; // an empty file counts as ending in one
    // The LFs that text appended to the file needs first, to start on a line of its own as the
    // server reads it: none after an LF, one after a line without one, two after a zero byte
    // whose line's LF the server drops.
    std::size_t lineFeedsBeforeAppending = 0;
};

// The sections of several files as the X server keeps them when it reads the files one after
// the other (its main file, then the snippets of its folders): in one list, each tagged with
// the place of its file; of Monitor sections with one Identifier, the first counts; the last
// ServerFlags section replaces those before it.
ConfigIndex mergeIndexes(const std::vector<const ConfigIndex *> &files);

} // namespace config_reader
