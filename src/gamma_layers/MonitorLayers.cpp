// SPDX-License-Identifier: MIT
#include "gamma_layers/MonitorLayers.h"

#include <algorithm>
#include <cmath>

namespace gamma_layers {

using gamma_values::over;
using gamma_values::sameToThreeDecimals;
using gamma_values::times;

// Works out how a gamma splits over two layers that multiply, the screen-wide one and each
// output's own, for three ends: what a save writes, what the login entry keeps and what the keeper
// sets. The functions take the layers as arguments and return new values, so setting or writing
// them is left to the caller. A shown gamma comes from shownOn, rounded to three decimals; an own
// gamma comes from dividing the shown one by the screen's. A ramp read back passes as the wanted
// gamma within 0.002 a channel.
bool readsAs(GammaTriple read, GammaTriple set) {
    constexpr float kReadingSlack = 0.002f;
    return std::abs(read.red - set.red) <= kReadingSlack &&
           std::abs(read.green - set.green) <= kReadingSlack &&
           std::abs(read.blue - set.blue) <= kReadingSlack;
}

OwnLayer Layers::layer(const std::string &output) const {
    const auto found = outputs.find(output);
    return found == outputs.end() ? OwnLayer{} : found->second;
}

GammaTriple Layers::own(const std::string &output) const {
    return layer(output).gamma;
}

// Rounds only after multiplying: a screen at 1.2 with an own gamma of 0.83333 gives 0.999996,
// returned as 1.0.
GammaTriple shownBy(GammaTriple screen, GammaTriple own) {
    const GammaTriple product = times(screen, own);
    return {float(gamma_values::toThreeDecimals(product.red)),
            float(gamma_values::toThreeDecimals(product.green)),
            float(gamma_values::toThreeDecimals(product.blue))};
}

GammaTriple Layers::shownOn(const std::string &output) const {
    return shownBy(screen, own(output));
}

SaveLayers forSave(const Layers &now, const Layers &atStart,
                   const std::vector<std::string> &outputs, const Asked &asked) {
    SaveLayers save;
    if (!asked.output.empty()) {
        // Divided by the screen's gamma at start, not the present one: 1.2 asked over 1.5 at start
        // gives 0.8. save.screen stays empty on this path.
        save.own = {{asked.output, over(asked.shown, atStart.screen)}};
        save.shown = {{asked.output, asked.shown}};
        return save;
    }
    save.screen = asked.shown;
    for (const std::string &name : outputs) {
        const GammaTriple shown = now.shownOn(name);
        // With the sliders at 1.2, a monitor that shows 1.5 gets 1.25, and one that shows 1.2 gets
        // 1.0.
        save.own.emplace_back(name, over(shown, asked.shown));
        save.shown.emplace_back(name, shown);
    }
    return save;
}

login_entry::LoginGamma forLoginEntry(const Layers &now, const std::vector<std::string> &outputs,
                                      const Asked &asked, login_entry::LoginGamma entry) {
    if (!asked.output.empty()) {
        entry.keep(asked.output, asked.shown);
        return entry;
    }
    entry.keep({}, asked.shown);
    for (const std::string &name : outputs) {
        const GammaTriple shown = now.shownOn(name);
        // An output the entry named before is written even where it now equals the sliders, or its
        // older value would stay in force.
        if (!sameToThreeDecimals(shown, asked.shown) || entry.valuesFor(name))
            entry.keep(name, shown);
    }
    return entry;
}

login_entry::LoginGamma shownByEntry(const login_entry::LoginGamma &entry,
                                     GammaTriple screenAtStart) {
    // An entry that is not layered holds shown values already; multiplying again would count the
    // screen's gamma twice. The cleared flag below keeps a second pass from doing so.
    if (!entry.layered)
        return entry;
    login_entry::LoginGamma shown = entry;
    shown.layered = false;
    const GammaTriple screen = entry.allDisplays.value_or(screenAtStart);
    for (auto &[name, values] : shown.outputs)
        values = times(screen, values);
    return shown;
}

namespace {
// The own gamma an output is to get under `screen`, and whether that is to be set even over a
// ramp another program set (the entry's), or only where the ramp is still neutral (the
// configuration's, which the server gives only the outputs on at its start).
struct OwnWanted {
    GammaTriple gamma;
    bool overAnyRamp;
};
// The first source that knows the output wins: its own kept value, then the one for all displays,
// then the configuration's. The entry's two are shown gammas and are divided by `screen`; the
// saved one is an own gamma already and is passed on as it is.
std::optional<OwnWanted> ownWanted(const Kept &kept, const std::string &output,
                                   GammaTriple screen) {
    if (const auto named = kept.outputs.find(output); named != kept.outputs.end())
        return OwnWanted{over(named->second, screen), true};
    if (kept.allDisplays)
        return OwnWanted{over(*kept.allDisplays, screen), true};
    if (const auto saved = kept.saved.find(output); saved != kept.saved.end())
        return OwnWanted{saved->second, false};
    return std::nullopt;
}

// A ramp that is not plain never holds, even where the gamma nearest to it matches.
bool holds(const OwnLayer &now, GammaTriple wanted) {
    return now.plain && readsAs(now.gamma, wanted);
}

bool neutral(const OwnLayer &now) {
    return now.plain && gamma_values::isNeutral(now.gamma);
}

bool showsWhatIsKept(const Layers &now, const Kept &kept, const std::string &output) {
    const std::optional<OwnWanted> wanted = ownWanted(kept, output, now.screen);
    return !wanted || !wanted->overAnyRamp || holds(now.layer(output), wanted->gamma);
}
} // namespace

KeeperSets forKeeper(const Layers &now, const Kept &kept, const std::vector<std::string> &outputs,
                     bool screenToo) {
    KeeperSets sets;
    // Where every monitor shows what the entry keeps already (a saved gamma the server gave one
    // layer or the other), neither layer changes.
    const bool allHold =
        !outputs.empty() && std::all_of(outputs.begin(), outputs.end(), [&](const auto &name) {
            return showsWhatIsKept(now, kept, name);
        });
    // The loop below divides by this value, so it must be settled first. With 1.2 kept for all
    // displays and set here, a monitor named at 1.5 gets 1.25.
    GammaTriple screen = now.screen;
    if (screenToo && !allHold && kept.allDisplays &&
        !sameToThreeDecimals(*kept.allDisplays, now.screen)) {
        screen = *kept.allDisplays;
        sets.screen = screen;
    }
    for (const std::string &name : outputs) {
        const std::optional<OwnWanted> wanted = ownWanted(kept, name, screen);
        if (!wanted)
            continue;
        const OwnLayer layer = now.layer(name);
        // A configured gamma gives way to any ramp that is not neutral, a calibration curve
        // included; the entry's replaces it.
        if (holds(layer, wanted->gamma) || (!wanted->overAnyRamp && !neutral(layer)))
            continue;
        sets.outputs.emplace_back(name, wanted->gamma);
    }
    return sets;
}

} // namespace gamma_layers
