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
    std::vector<std::size_t> order(layout.screens.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto number = [&layout](std::size_t i) {
        return layout.screens[i].number.value_or(int(i));
    };
    std::stable_sort(order.begin(), order.end(),
                     [&number](std::size_t a, std::size_t b) { return number(a) < number(b); });
    return layout.screens[order.front()];
}

// The layout the server takes: the first for the seat, or the one DefaultServerLayout names from
// there on; null where there is none, and, with `search.result` LayoutNotFound, where the one
// named is not there.
const LayoutSection *chooseLayout(const ConfigIndex &index, TargetSearch &search) {
    const auto &layouts = index.layouts;
    auto layout = layouts.begin();
    while (layout != layouts.end() && !forSeat(*layout, search.dependsOnSeat))
        ++layout;
    if (layout != layouts.end() && index.defaultLayout) {
        const std::string &wanted = index.defaultLayout->key;
        const auto found =
            std::find_if(layout, layouts.end(), [&wanted](const LayoutSection &candidate) {
                return candidate.identifier && candidate.identifier->key == wanted;
            });
        if (found == layouts.end()) {
            search.result = TargetSearch::Result::LayoutNotFound;
            search.layout = index.defaultLayout->written;
            return nullptr;
        }
        layout = found;
    }
    return layout == layouts.end() ? nullptr : &*layout;
}

// The Screen section of the server's first screen; null, with the reason in `search`, where
// there is none.
const ScreenSection *chooseScreen(const ConfigIndex &index, TargetSearch &search) {
    using Result = TargetSearch::Result;
    const LayoutSection *layout = chooseLayout(index, search);
    if (search.result == Result::LayoutNotFound)
        return nullptr;
    const ScreenSection *screen = nullptr;
    if (!layout || layout->screens.empty()) {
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
    if (!screen->monitor) {
        search.result = Result::ScreenWithoutMonitor;
        return search;
    }
    search.monitor = screen->monitor->written;
    search.monitorKey = screen->monitor->key;
    search.target = monitorSection(index, screen->monitor->key);
    search.result = search.target ? Result::Found : Result::MonitorNotFound;
    return search;
}

namespace {
// The framebuffer's bits per pixel for a depth, as the drivers choose it.
int bitsPerPixel(int depth) {
    return depth <= 8 ? 8 : depth <= 16 ? 16 : 32;
}

// The Display subsection the server takes for the screen, as xf86SetDepthBpp picks it: the first
// whose depth and bits per pixel are the screen's, or that names one of them and not the other;
// else the first that names neither. The depth is the screen's DefaultDepth, else the drivers'
// usual 24; the bits per pixel its DefaultFbBpp, else those of its depth.
const DisplaySubsection *displayOf(const ScreenSection &screen) {
    const int depth = screen.defaultDepth.value_or(0) > 0 ? *screen.defaultDepth : 24;
    const int bpp =
        screen.defaultFbBpp.value_or(0) > 0 ? *screen.defaultFbBpp : bitsPerPixel(depth);
    const auto named = [](const std::optional<int> &value) { return value.value_or(0) > 0; };
    for (const DisplaySubsection &display : screen.displays) {
        const bool sameDepth = display.depth == depth, sameBpp = display.fbBpp == bpp;
        if ((sameDepth && sameBpp) || (sameDepth && !named(display.fbBpp)) ||
            (sameBpp && !named(display.depth)))
            return &display;
    }
    for (const DisplaySubsection &display : screen.displays)
        if (!named(display.depth) && !named(display.fbBpp))
            return &display;
    return nullptr;
}

// The Device section the screen's driver gets: the one its Screen section names, whatever its
// seat; else, as for a default screen, the first for the seat.
const DeviceSection *deviceOf(const ConfigIndex &index, const ScreenSection *screen) {
    if (screen && screen->device)
        return named(index.devices, screen->device->key);
    bool dependsOnSeat = false;
    for (const DeviceSection &device : index.devices)
        if (forSeat(device, dependsOnSeat))
            return &device;
    return nullptr;
}

// An option found in one of the places the server merges, and the file of that place.
struct FoundOption {
    const OptionEntry *entry = nullptr;
    std::size_t file = 0;
};

// The option lists of the screen's places, in the server's order: the Device, the Screen's
// Monitor section, the Screen, its Display subsection.
struct Places {
    const std::vector<OptionEntry> *device = nullptr;
    std::size_t deviceFile = 0;
    struct Later {
        const std::vector<OptionEntry> *options;
        std::size_t file;
    };
    std::vector<Later> later;
};

Places placesFor(const ConfigIndex &index, const ScreenSection *screen) {
    Places places;
    if (const DeviceSection *device = deviceOf(index, screen)) {
        places.device = &device->monitorOptions;
        places.deviceFile = device->file;
    }
    if (!screen)
        return places;
    if (const MonitorSection *monitor =
            screen->monitor ? monitorSection(index, screen->monitor->key) : nullptr)
        places.later.push_back({&monitor->monitorOptions, monitor->file});
    places.later.push_back({&screen->monitorOptions, screen->file});
    if (const DisplaySubsection *display = displayOf(*screen))
        places.later.push_back({&display->monitorOptions, screen->file});
    return places;
}

Places placesOf(const ConfigIndex &index) {
    TargetSearch search;
    return placesFor(index, chooseScreen(index, search));
}

// The option of that name at the Device, and the last of the later places that has one.
struct OptionPlaces {
    FoundOption device;
    FoundOption later;
};

OptionPlaces optionPlaces(const Places &places, const std::string &optionKey) {
    OptionPlaces found;
    if (places.device)
        found.device = {monitorOption(*places.device, optionKey), places.deviceFile};
    for (const Places::Later &later : places.later)
        if (const OptionEntry *option = monitorOption(*later.options, optionKey))
            found.later = {option, later.file};
    return found;
}

std::string optionKeyOf(std::string_view output) {
    return nameKey("monitor-" + std::string(output));
}

// The key of the section an option names, or the output's own name where no option does; an
// option without a value names the empty one.
std::string sectionKeyOf(const FoundOption &option, std::string_view output) {
    if (!option.entry)
        return nameKey(output);
    return option.entry->value ? option.entry->value->key : std::string();
}

// The option that counts for the output, without the driver's choice: the later places'.
FoundOption counting(const OptionPlaces &places) {
    return places.later.entry ? places.later : places.device;
}

// The outputs whose options stand in the places, other than the one of `optionKey`, as written
// after "Monitor-".
std::vector<std::string> otherOptionOutputs(const Places &places, const std::string &optionKey) {
    std::vector<std::string> outputs, keys;
    const auto collect = [&](const std::vector<OptionEntry> &options) {
        for (const OptionEntry &option : options) {
            const std::string &written = option.name.written;
            if (option.name.key == optionKey ||
                std::find(keys.begin(), keys.end(), option.name.key) != keys.end())
                continue;
            keys.push_back(option.name.key);
            const std::string output =
                written.substr(std::min(written.find('-') + 1, written.size()));
            // "Monitor-" alone is no output's.
            if (!output.empty())
                outputs.push_back(output);
        }
    };
    if (places.device)
        collect(*places.device);
    for (const Places::Later &later : places.later)
        collect(*later.options);
    return outputs;
}
} // namespace

OutputTarget findOutputTarget(const ConfigIndex &index, std::string_view output) {
    const Places places = placesOf(index);
    const std::string optionKey = optionKeyOf(output);
    const OptionPlaces found = optionPlaces(places, optionKey);
    const FoundOption option = counting(found);
    OutputTarget target;
    target.key = sectionKeyOf(option, output);
    target.namedByOption = option.entry != nullptr;
    // An empty value is no value to the server either: both look for the empty Identifier.
    target.optionWithoutValue = option.entry && (!option.entry->value || target.key.empty());
    target.optionFile = option.file;
    target.identifier = option.entry
                            ? (option.entry->value ? option.entry->value->written : std::string())
                            : std::string(output);
    target.target = monitorSection(index, target.key);
    if (target.target)
        target.identifier = target.target->identifier.written;
    if (found.later.entry && found.device.entry &&
        sectionKeyOf(found.later, output) != sectionKeyOf(found.device, output)) {
        const std::string deviceKey = sectionKeyOf(found.device, output);
        const MonitorSection *other = monitorSection(index, deviceKey);
        target.deviceChoice = other                       ? other->identifier.written
                              : found.device.entry->value ? found.device.entry->value->written
                                                          : std::string();
    }
    const TargetSearch screenTarget = findScreenTarget(index);
    target.sharedWithScreen = screenTarget.monitorKey && *screenTarget.monitorKey == target.key;
    for (const std::string &other : otherOptionOutputs(places, optionKey))
        if (sectionKeyOf(counting(optionPlaces(places, optionKeyOf(other))), other) == target.key)
            target.sharedWith.push_back(other);
    return target;
}

std::vector<std::string> optionOutputs(const ConfigIndex &index) {
    return otherOptionOutputs(placesOf(index), {});
}

std::vector<const ScreenSection *> otherScreens(const ConfigIndex &index) {
    TargetSearch search;
    const LayoutSection *layout = chooseLayout(index, search);
    const ScreenSection *first = chooseScreen(index, search);
    std::vector<const ScreenSection *> others;
    if (!layout || !first)
        return others;
    // A screen on the first one's Device, or on none the files hold, gets no driver of its own.
    const DeviceSection *firstDevice = deviceOf(index, first);
    for (const LayoutScreen &entry : layout->screens) {
        const ScreenSection *screen = named(index.screens, entry.name.key);
        if (!screen || screen == first || !screen->device)
            continue;
        const DeviceSection *device = named(index.devices, screen->device->key);
        if (device && device != firstDevice &&
            std::find(others.begin(), others.end(), screen) == others.end())
            others.push_back(screen);
    }
    return others;
}

std::string sectionKeyOn(const ConfigIndex &index, const ScreenSection &screen,
                         std::string_view output) {
    return sectionKeyOf(counting(optionPlaces(placesFor(index, &screen), optionKeyOf(output))),
                        output);
}

} // namespace config_reader
