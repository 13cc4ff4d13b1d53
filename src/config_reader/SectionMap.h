// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

namespace config {

// A Monitor section of the configuration: its Identifier as written, where it starts and ends
// (the Section line's first byte, the byte after its EndSection line), and where a Gamma line
// goes in it: right after its first VertRefresh entry, or after its Identifier entry when it has
// none.
struct MonitorSection {
    std::string identifier;
    off_t start = 0;
    off_t end = 0;
    off_t place = 0;
};

// Which Monitor section the X server takes the first screen's gamma from, as the server finds
// it: the first Screen entry of the first ServerLayout section names a Screen section (with no
// ServerLayout, or one without a Screen entry, the first Screen section counts); that section's
// Monitor entry (its last, as the server takes the last) names the Monitor section by its
// Identifier. Names match as the server matches them: case, spaces and "_" do not matter.
struct TargetSearch {
    enum class Result {
        Found,
        NoScreen,             // no Screen section: the server uses a default monitor
        ScreenWithoutMonitor, // `screen` has no Monitor entry: the same
        ScreenNotFound,       // the ServerLayout `layout` names a `screen` that is not there
        MonitorNotFound,      // `screen` names a `monitor` that no Monitor section is
    };
    Result result = Result::NoScreen;
    MonitorSection target; // for Found
    std::string layout, screen, monitor;
};

class EntryParser;

// The sections of a configuration as they go by, line after line, keeping only their names and
// places, never their text.
class SectionMap {
public:
    SectionMap();
    ~SectionMap();
    SectionMap(const SectionMap &) = delete;
    SectionMap &operator=(const SectionMap &) = delete;

    enum class Event { None, OpenedMonitor, Closed };
    // Takes the line [begin, end) whose start the parser has read.
    Event take(const EntryParser &entry, off_t begin, off_t end);
    // The input ended at `end`; a section left open ends with it.
    Event finish(off_t end);
    // After Closed: the Monitor section that just ended, when it has an Identifier and is the
    // first of that name; nullptr otherwise.
    const MonitorSection *closedMonitor() const { return closedMonitor_; }

    TargetSearch resolve() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    const MonitorSection *closedMonitor_ = nullptr;
};

} // namespace config
