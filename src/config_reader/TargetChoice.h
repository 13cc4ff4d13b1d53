// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config_reader {

// The seat the X server is taken to run for: the one display managers start it for.
inline constexpr std::string_view kSeat = "seat0";

// Which Monitor section the X server takes its first screen's gamma from, as Xorg 21.1 finds it:
//  - the layout: among the ServerLayout sections, the first whose MatchSeat (if any) names the
//    seat; a ServerFlags section's DefaultServerLayout option then names one, looked for from
//    that one on; without a layout, the screen is the first Screen section for the seat;
//  - the layout's screen 0: its Screen entries numbered as written (an entry without a number
//    takes its place in the list), the lowest first, the earlier of two alike; a layout without
//    Screen entries takes the first Screen section for the seat;
//  - that Screen section's last Monitor entry names the Monitor section, the first with that
//    Identifier.
// Names match as the server matches them (see nameKey).
struct TargetSearch {
    enum class Result {
        Found,
        NoScreen,             // no Screen section for the seat: the server uses a default monitor
        ScreenWithoutMonitor, // `screen` has no Monitor entry: the same
        ScreenNotFound,       // the layout names a `screen` that is not there: it would not start
        MonitorNotFound,      // `screen` names a `monitor` that no Monitor section is
        LayoutNotFound,       // DefaultServerLayout names a `layout` the server does not find
    };
    Result result = Result::NoScreen;
    const MonitorSection *target = nullptr; // for Found
    std::string layout, screen, monitor;    // as written
    // The key of the Monitor section the screen names, whether or not there is one.
    std::optional<std::string> monitorKey;
    // A section with a MatchSeat entry was passed over or taken: the choice holds for the seat.
    bool dependsOnSeat = false;
};

TargetSearch findScreenTarget(const ConfigIndex &index);

// The Monitor section of an Identifier's key (see nameKey): the first of that name, as the
// server takes it; null where there is none.
const MonitorSection *monitorSection(const ConfigIndex &index, const std::string &key);

// Which Monitor section the X server gives one RandR output's own gamma from: the one named by
// the "Monitor-<output>" option of the screen's sections, merged in the order Device, the
// Screen's Monitor section, the Screen, its Display subsection, a later place replacing an
// earlier one; without such an option, the one whose Identifier is the output's name. The
// Device is the one the Screen names, else the first for the seat; the Display subsection the
// one for the screen's depth and framebuffer bits per pixel. An option without a value names
// the section of an empty Identifier. `target` is null where there is none: then a section of
// that `identifier` is to be made. Drivers differ in whether the Device's options come once
// more at the end: where the Device's option and a later place's name different sections,
// which the server takes depends on the driver, and `deviceChoice` holds the Device's
// (`identifier` then is the later place's). Needs an index scanned with outputOptions.
struct OutputTarget {
    const MonitorSection *target = nullptr;
    std::string identifier;
    std::string key; // the identifier's, as the server compares names
    bool namedByOption = false;
    // The option that names the section has no value, or an empty one; it stands in the file of
    // that place.
    bool optionWithoutValue = false;
    std::size_t optionFile = 0;
    std::optional<std::string> deviceChoice;
    // The section, made or not, is also the one the screen's gamma comes from: a Gamma there
    // reaches every display, and this output twice.
    bool sharedWithScreen = false;
    // The other outputs whose Monitor-<output> options give them the same section.
    std::vector<std::string> sharedWith;
};

OutputTarget findOutputTarget(const ConfigIndex &index, std::string_view output);

// The outputs the screen's places name in Monitor-<output> options, as written after
// "Monitor-", each once. Needs an index scanned with outputOptions.
std::vector<std::string> optionOutputs(const ConfigIndex &index);

// The Screen sections of the layout's screens other than the first that have a Device section
// of their own, each once (a screen on the first one's Device gets no driver of its own); none
// where the layout has one screen, or the server takes none.
std::vector<const ScreenSection *> otherScreens(const ConfigIndex &index);

// The key of the Monitor section an output of that name takes on that screen (by its places'
// Monitor-<output> option, else by its name). Needs an index scanned with outputOptions.
std::string sectionKeyOn(const ConfigIndex &index, const ScreenSection &screen,
                         std::string_view output);

} // namespace config_reader
