// SPDX-License-Identifier: MIT
#include "ScreenLayers.h"

#include "GammaHistory.h"

#include <algorithm>

namespace shell {

// Answers questions about a ScreenLayers value without changing it: what a monitor shows, whether
// a save could keep it, and whether two states are the same. An output missing from the map counts
// as having no ramp of its own, so it shows the screen's gamma and passes as plain. shownOn
// supplies the gamma that showingOtherwise compares, while layersOf passes the two layers on
// without their curves.
gamma_values::GammaTriple ScreenLayers::shownOn(const std::string &output) const {
    const auto own = outputs.find(output);
    return own == outputs.end() ? screen : gamma_layers::shownBy(screen, own->second.gamma);
}

bool ScreenLayers::allPlain(const std::vector<std::string> &names) const {
    return std::all_of(names.begin(), names.end(), [this](const std::string &name) {
        const auto own = outputs.find(name);
        return own == outputs.end() || own->second.plain;
    });
}

gamma_layers::Layers layersOf(const ScreenLayers &layers) {
    gamma_layers::Layers plain{layers.screen, {}};
    for (const auto &[name, own] : layers.outputs)
        plain.outputs[name] = {own.gamma, own.plain};
    return plain;
}

bool alike(const ScreenLayers &a, const ScreenLayers &b) {
    return alike(a.screen, b.screen) &&
           std::equal(a.outputs.begin(), a.outputs.end(), b.outputs.begin(), b.outputs.end(),
                      [](const auto &x, const auto &y) {
                          // Curves are compared as pointers, not by content, so two separate
                          // readings of one ramp count as different layers.
                          return x.first == y.first && alike(x.second.gamma, y.second.gamma) &&
                                 x.second.plain == y.second.plain &&
                                 x.second.curve == y.second.curve;
                      });
}

std::vector<OutputShown> showingOtherwise(const ScreenLayers &layers,
                                          const std::vector<std::string> &names,
                                          gamma_values::GammaTriple shown) {
    std::vector<OutputShown> others;
    for (const std::string &name : names) {
        const gamma_values::GammaTriple own = layers.shownOn(name);
        if (!gamma_values::sameToThreeDecimals(own, shown))
            others.push_back({name, own});
    }
    return others;
}

} // namespace shell
