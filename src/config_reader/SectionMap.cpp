// SPDX-License-Identifier: MIT
#include "config_reader/SectionMap.h"

#include "config_reader/ConfigEntry.h"

#include <deque>
#include <optional>
#include <vector>

namespace config {

namespace {
// Follows a configuration's entries one by one and works out which Monitor section the first
// screen leads to. take() opens a section, passes it the entries outside subsections and closes it
// at EndSection; finish() closes one that the input left open. Closing files the section by its
// kind, and resolve() walks from layout to screen to monitor over what was filed, so a section
// still open does not count yet. Names are compared in normalized form and reported as written.
struct Named {
    std::string written;
    std::string normal;
};

std::optional<Named> nameOf(const EntryParser &entry) {
    // A name of kMaxName bytes or more counts as no name at all, just like a missing argument.
    if (!entry.hasArgument() || entry.argument().size() >= EntryParser::kMaxName)
        return std::nullopt;
    return Named{entry.argument(), normalizedName(entry.argument())};
}

std::string written(const std::optional<Named> &name) {
    return name ? name->written : std::string();
}

struct ScreenSection {
    std::optional<Named> identifier;
    std::optional<Named> monitor;
};

struct LayoutSection {
    std::optional<Named> identifier;
    std::optional<Named> firstScreen;
};
} // namespace

struct SectionMap::State {
    enum class Kind { None, Monitor, Screen, Layout, Other };

    Kind kind = Kind::None;
    // How many subsections are open within the section; entries count only at 0.
    int depth = 0;
    MonitorSection monitor;
    std::optional<Named> monitorName;
    // Where the first such entry of the open Monitor section ends; -1 until there is one, since 0
    // is a valid offset.
    off_t vertRefreshEnd = -1, identifierEnd = -1;
    ScreenSection screen;
    LayoutSection layout;

    // Only the first Monitor section of each name counts, as in the server. A deque keeps the
    // sections where they are as more are added.
    std::deque<std::pair<std::string, MonitorSection>> monitors;
    std::vector<ScreenSection> screens;
    std::optional<LayoutSection> firstLayout;

    // Starts with nothing left over from the section before. A section without a usable type
    // becomes Other, so its entries are passed over up to its EndSection.
    void open(const EntryParser &entry, off_t begin) {
        const std::optional<Named> name = nameOf(entry);
        const std::string type = name ? name->normal : std::string();
        kind = type == "monitor"        ? Kind::Monitor
               : type == "screen"       ? Kind::Screen
               : type == "serverlayout" ? Kind::Layout
                                        : Kind::Other;
        depth = 0;
        monitor = {};
        monitor.start = begin;
        monitorName.reset();
        vertRefreshEnd = identifierEnd = -1;
        screen = {};
        layout = {};
    }

    void takeEntry(Keyword keyword, const EntryParser &entry, off_t end) {
        switch (kind) {
        case Kind::Monitor:
            // The first Identifier with a usable name counts; one without is skipped and leaves
            // the place to a later one.
            if (keyword == Keyword::Identifier && !monitorName && nameOf(entry)) {
                monitorName = nameOf(entry);
                identifierEnd = end;
            } else if (keyword == Keyword::VertRefresh && vertRefreshEnd < 0) {
                vertRefreshEnd = end;
            }
            break;
        case Kind::Screen:
            if (keyword == Keyword::Identifier && !screen.identifier)
                screen.identifier = nameOf(entry);
            else if (keyword == Keyword::Monitor && nameOf(entry))
                screen.monitor = nameOf(entry); // a later Monitor entry wins, as in the server
            break;
        case Kind::Layout:
            if (keyword == Keyword::Identifier && !layout.identifier)
                layout.identifier = nameOf(entry);
            else if (keyword == Keyword::Screen && !layout.firstScreen)
                layout.firstScreen = nameOf(entry);
            break;
        case Kind::Other:
        case Kind::None:
            break;
        }
    }

    // Ends the open section; returns the Monitor section it recorded, if any.
    const MonitorSection *close(off_t end) {
        const MonitorSection *recorded = nullptr;
        // A section without a name, or with one already recorded, is dropped: after "My Monitor",
        // a section called "my_monitor" is a duplicate.
        if (kind == Kind::Monitor && monitorName && !findMonitor(monitorName->normal)) {
            monitor.identifier = monitorName->written;
            monitor.end = end;
            // VertRefresh wins wherever it stands. With the Identifier entry ending at 120 and
            // VertRefresh at 180 the place is 180; without VertRefresh it is 120. The name checked
            // above guarantees that identifierEnd is set.
            monitor.place = vertRefreshEnd >= 0 ? vertRefreshEnd : identifierEnd;
            monitors.emplace_back(monitorName->normal, monitor);
            recorded = &monitors.back().second;
        } else if (kind == Kind::Screen) {
            // Kept even without an Identifier: no layout can name it, but it may still be the
            // first Screen section, which resolve() falls back on.
            screens.push_back(screen);
        } else if (kind == Kind::Layout && !firstLayout) {
            // The first layout takes this place even when it names no screen; later ones are not
            // looked at.
            firstLayout = layout;
        }
        kind = Kind::None;
        return recorded;
    }

    const MonitorSection *findMonitor(const std::string &normal) const {
        for (const auto &[name, section] : monitors)
            if (name == normal)
                return &section;
        return nullptr;
    }

    const ScreenSection *findScreen(const std::string &normal) const {
        for (const ScreenSection &candidate : screens)
            if (candidate.identifier && candidate.identifier->normal == normal)
                return &candidate;
        return nullptr;
    }
};

SectionMap::SectionMap() : state_(std::make_unique<State>()) {}
SectionMap::~SectionMap() = default;

SectionMap::Event SectionMap::take(const EntryParser &entry, off_t begin, off_t end) {
    State &s = *state_;
    // The pointer holds for one call only, so a caller has to ask for closedMonitor() before it
    // passes the next entry.
    closedMonitor_ = nullptr;
    const Keyword keyword = entry.keyword();
    if (s.kind == State::Kind::None) {
        // Between sections everything but a Section entry is ignored. Within one, a further
        // Section entry opens nothing: takeEntry has no case for it.
        if (keyword != Keyword::Section)
            return Event::None;
        s.open(entry, begin);
        return s.kind == State::Kind::Monitor ? Event::OpenedMonitor : Event::None;
    }
    // Tested before the depth, so EndSection ends the section even when a subsection was left
    // open.
    if (keyword == Keyword::EndSection) {
        closedMonitor_ = s.close(end);
        return Event::Closed;
    }
    if (keyword == Keyword::SubSection)
        ++s.depth;
    else if (keyword == Keyword::EndSubSection && s.depth > 0)
        --s.depth;
    else if (s.depth == 0)
        s.takeEntry(keyword, entry, end);
    return Event::None;
}

// Closes the open section as EndSection would, so it can still be recorded and chosen. Call it
// before resolve().
SectionMap::Event SectionMap::finish(off_t end) {
    closedMonitor_ = nullptr;
    if (state_->kind == State::Kind::None)
        return Event::None;
    closedMonitor_ = state_->close(end);
    return Event::Closed;
}

TargetSearch SectionMap::resolve() const {
    const State &s = *state_;
    TargetSearch search;
    const ScreenSection *screen = nullptr;
    // Only a layout without a Screen entry falls back on the first Screen section. One that names
    // an unknown screen is an error, with both names kept for the message.
    if (s.firstLayout && s.firstLayout->firstScreen) {
        screen = s.findScreen(s.firstLayout->firstScreen->normal);
        if (!screen) {
            search.result = TargetSearch::Result::ScreenNotFound;
            search.layout = written(s.firstLayout->identifier);
            search.screen = s.firstLayout->firstScreen->written;
            return search;
        }
    } else if (!s.screens.empty()) {
        screen = &s.screens.front();
    } else {
        search.result = TargetSearch::Result::NoScreen;
        return search;
    }
    // The names are filled in along the way, so a search that fails further on still tells how far
    // it came.
    search.screen = written(screen->identifier);
    if (!screen->monitor) {
        search.result = TargetSearch::Result::ScreenWithoutMonitor;
        return search;
    }
    search.monitor = screen->monitor->written;
    const MonitorSection *monitor = s.findMonitor(screen->monitor->normal);
    if (!monitor) {
        search.result = TargetSearch::Result::MonitorNotFound;
        return search;
    }
    search.result = TargetSearch::Result::Found;
    // A copy, so the result does not depend on the map living on.
    search.target = *monitor;
    return search;
}

} // namespace config
