// SPDX-License-Identifier: MIT
#include "config_reader/TargetChoice.h"

#include "config_reader/NameKey.h"

#include <algorithm>
#include <vector>

namespace config_reader {

namespace {
// Follows the X server's choices through a scanned index, to the Monitor section of its first
// screen or to that of one output. Both searches start from chooseScreen, which also records why
// there is no screen and whether a seat condition played a part. Names are compared by key and
// reported as written, and among sections of one name the first counts. The results point into the
// index, so it has to outlive them and stay unchanged.
template <typename Section> bool forSeat(const Section &section, bool &dependsOnSeat) {
    if (!section.matchSeat)
        return true;
    // Set whether or not the seat matches, since another seat could lead to another choice.
    // Sections after the chosen one are not asked and do not set it.
    dependsOnSeat = true;
    return section.matchSeat->key == nameKey(kSeat);
}

// Sections without an Identifier are skipped: no key can name them.
template <typename Section>
const Section *named(const std::vector<Section> &sections, const std::string &key) {
    for (const Section &section : sections)
        if (section.identifier && section.identifier->key == key)
            return &section;
    return nullptr;
}

const ScreenSection *firstScreenForSeat(const ConfigIndex &index, bool &dependsOnSeat) {
    for (const ScreenSection &screen : index.screens)
        if (forSeat(screen, dependsOnSeat))
            return &screen;
    return nullptr;
}

// The layout's screen 0: the entries in the order of their numbers, an entry without one
// numbered by its place.
const LayoutScreen &screenZero(const LayoutSection &layout) {
    // The layout must have at least one screen, or front() below has nothing to return;
    // chooseScreen checks this first.
    std::vector<std::size_t> order(layout.screens.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Entries numbered 2, none, none count as 2, 1, 2, so the second is screen 0.
    const auto number = [&layout](std::size_t i) { return layout.screens[i].number.value_or(i); };
    // Stable, so that of two entries with the same number the earlier one wins: none, 0 counts as
    // 0, 0 and gives the first.
    std::stable_sort(order.begin(), order.end(),
                     [&number](std::size_t a, std::size_t b) { return number(a) < number(b); });
    return layout.screens[order.front()];
}

// The Screen section of the server's first screen; null, with the reason in `search`, where
// there is none.
const ScreenSection *chooseScreen(const ConfigIndex &index, TargetSearch &search) {
    using Result = TargetSearch::Result;
    const auto &layouts = index.layouts;
    auto layout = layouts.begin();
    while (layout != layouts.end() && !forSeat(*layout, search.dependsOnSeat))
        ++layout;
    // The default layout matters only once some layout suits the seat. The search for its name
    // starts at that layout, and the seat is not asked about again for those that follow.
    if (layout != layouts.end() && index.defaultLayout) {
        const std::string &wanted = index.defaultLayout->key;
        const auto found =
            std::find_if(layout, layouts.end(), [&wanted](const LayoutSection &candidate) {
                return candidate.identifier && candidate.identifier->key == wanted;
            });
        // A default layout that is not found ends the search; the first layout does not stand in
        // for it.
        if (found == layouts.end()) {
            search.result = Result::LayoutNotFound;
            search.layout = index.defaultLayout->written;
            return nullptr;
        }
        layout = found;
    }
    const ScreenSection *screen = nullptr;
    // Without a layout, or with one that lists no screens, the first Screen section for the seat
    // counts. A screen that a layout names is taken without asking about its seat.
    if (layout == layouts.end() || layout->screens.empty()) {
        screen = firstScreenForSeat(index, search.dependsOnSeat);
        if (!screen) {
            search.result = Result::NoScreen;
            return nullptr;
        }
    } else {
        const LayoutScreen &zero = screenZero(*layout);
        screen = named(index.screens, zero.name.key);
        if (!screen) {
            search.result = Result::ScreenNotFound;
            search.layout = layout->identifier ? layout->identifier->written : std::string();
            search.screen = zero.name.written;
            return nullptr;
        }
    }
    search.screen = screen->identifier ? screen->identifier->written : std::string();
    return screen;
}

// The first option of that name: the one the server keeps.
const OptionEntry *monitorOption(const std::vector<OptionEntry> &options, const std::string &key) {
    for (const OptionEntry &option : options)
        if (option.name.key == key)
            return &option;
    return nullptr;
}
} // namespace

// Returns null when no section has the key. The callers treat that as an answer of its own:
// MonitorNotFound for a screen, no existing section for an output.
const MonitorSection *monitorSection(const ConfigIndex &index, const std::string &key) {
    for (const MonitorSection &monitor : index.monitors)
        if (monitor.identifier.key == key)
            return &monitor;
    return nullptr;
}

TargetSearch findScreenTarget(const ConfigIndex &index) {
    using Result = TargetSearch::Result;
    TargetSearch search;
    const ScreenSection *screen = chooseScreen(index, search);
    if (!screen)
        return search;
    // Set before the Monitor entry is looked at, so the caller has the Screen section even when
    // its monitor is missing.
    search.screenSection = screen;
    if (!screen->monitor) {
        search.result = Result::ScreenWithoutMonitor;
        return search;
    }
    search.monitor = screen->monitor->written;
    search.target = monitorSection(index, screen->monitor->key);
    search.result = search.target ? Result::Found : Result::MonitorNotFound;
    return search;
}

namespace {
// The Display subsection the server takes for the screen: the first of the screen's depth (its
// DefaultDepth, else the drivers' usual 24), else the first that names no depth.
const DisplaySubsection *displayOf(const ScreenSection &screen) {
    // With DefaultDepth 16 and subsections of depth 24 and of no depth, the second is taken; with
    // one of depth 24 alone, none is. An unset depth never equals a number, so the first loop
    // passes over it.
    const unsigned long depth = screen.defaultDepth.value_or(24);
    for (const DisplaySubsection &display : screen.displays)
        if (display.depth == depth)
            return &display;
    for (const DisplaySubsection &display : screen.displays)
        if (!display.depth)
            return &display;
    return nullptr;
}

// The option of that name in each place the server merges for the screen, in its order: the
// Device, the Screen's Monitor section, the Screen, its Display subsection.
struct OptionPlaces {
    const OptionEntry *device = nullptr;
    const OptionEntry *later = nullptr; // the last of the other three that has one
};

OptionPlaces optionPlaces(const ConfigIndex &index, const std::string &optionKey) {
    TargetSearch search;
    const ScreenSection *screen = chooseScreen(index, search);
    const DeviceSection *device = nullptr;
    // A screen that names an unknown Device gets none. The first Device section stands in only
    // when there is no screen, or when the screen names no device.
    if (screen && screen->device)
        device = named(index.devices, screen->device->key);
    else if (!index.devices.empty())
        device = &index.devices.front();
    OptionPlaces places;
    if (device)
        places.device = monitorOption(device->monitorOptions, optionKey);
    if (!screen)
        return places;
    const MonitorSection *monitor =
        screen->monitor ? monitorSection(index, screen->monitor->key) : nullptr;
    const DisplaySubsection *display = displayOf(*screen);
    // Each place that has the option replaces the one before, so the Display subsection beats the
    // Screen, and the Screen beats the Monitor section. Within one place the first option of the
    // name counts.
    for (const std::vector<OptionEntry> *options :
         {monitor ? &monitor->monitorOptions : nullptr, &screen->monitorOptions,
          display ? &display->monitorOptions : nullptr})
        if (options)
            if (const OptionEntry *option = monitorOption(*options, optionKey))
                places.later = option;
    return places;
}
} // namespace

OutputTarget findOutputTarget(const ConfigIndex &index, std::string_view output) {
    // For the output "HDMI-1" the option looked up is "monitor-HDMI-1", compared by key like other
    // names.
    const OptionPlaces places = optionPlaces(index, nameKey("monitor-" + std::string(output)));
    // An option without a value names no section: the output's own name counts.
    const auto sectionKey = [&output](const OptionEntry *option) {
        return option && option->value ? option->value->key : nameKey(output);
    };
    // A later place beats the Device even when its option has no value; the output's own name then
    // counts, not the Device's value.
    const OptionEntry *option = places.later ? places.later : places.device;
    const Name *chosen = option && option->value ? &*option->value : nullptr;
    OutputTarget target;
    target.namedByOption = chosen != nullptr;
    // The name for a new section, should none exist: the option's value, else the output's name.
    target.identifier = chosen ? chosen->written : std::string(output);
    target.target = monitorSection(index, sectionKey(option));
    // An existing section is reported by its own spelling, which may differ from the option's in
    // ways the key ignores.
    if (target.target)
        target.identifier = target.target->identifier.written;
    // Notes the Device's choice only where it leads to another section. If the Device says "A" and
    // the Screen "B", the target is B and deviceChoice is "A"; if both say "A", deviceChoice stays
    // as it was.
    if (places.later && places.device && sectionKey(places.later) != sectionKey(places.device)) {
        const MonitorSection *other = monitorSection(index, sectionKey(places.device));
        target.deviceChoice = other                  ? other->identifier.written
                              : places.device->value ? places.device->value->written
                                                     : std::string(output);
    }
    const TargetSearch screenTarget = findScreenTarget(index);
    // True when the first screen takes its gamma from the same section, so that a change for this
    // output reaches the screen as well. It stays false when either section is missing.
    target.sharedWithScreen = target.target && screenTarget.target &&
                              screenTarget.target->identifier.key == target.target->identifier.key;
    return target;
}

} // namespace config_reader
