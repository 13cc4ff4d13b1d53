// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_layers/MonitorLayers.h"
#include "gamma_values/GammaTriple.h"
#include "output_gamma/OutputRamp.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shell {

// One output's own layer: its CRTC's ramp read as a gamma, and, where that ramp is no plain
// gamma curve (a calibration or night-light curve), the ramp itself, so that Undo can give it
// back whole.
struct OwnRamp {
    gamma_values::GammaTriple gamma{gamma_values::kNeutralGamma, gamma_values::kNeutralGamma,
                                    gamma_values::kNeutralGamma};
    bool plain = true;
    std::shared_ptr<const output_gamma::OutputRamp> curve;
};

// The display's gamma in its two layers, which multiply: the screen-wide gamma that xgamma
// reads and sets, and each output's own ramp. What a monitor shows is their product.
struct ScreenLayers {
    gamma_values::GammaTriple screen{gamma_values::kNeutralGamma, gamma_values::kNeutralGamma,
                                     gamma_values::kNeutralGamma};
    std::map<std::string, OwnRamp> outputs; // by output name

    // What the output's monitor shows: the screen's gamma, times the output's own where it has
    // one (a curve counts as the gamma nearest to it), as gamma_layers::shownBy gives it.
    gamma_values::GammaTriple shownOn(const std::string &output) const;
    // The own ramp that makes a monitor show `wanted` under the screen's gamma.
    gamma_values::GammaTriple rampShowing(gamma_values::GammaTriple wanted) const {
        return gamma_values::over(wanted, screen);
    }
    // Whether every named output has a plain gamma of its own, which a save can keep.
    bool allPlain(const std::vector<std::string> &names) const;
};

// The layers as the one place that works out what each layer must hold takes them.
gamma_layers::Layers layersOf(const ScreenLayers &layers);

// The same layers: a change from one to the other is no step.
bool alike(const ScreenLayers &a, const ScreenLayers &b);

// An output and what it shows, for the status line.
struct OutputShown {
    std::string name;
    gamma_values::GammaTriple gamma;
};

// Of the named outputs, those whose monitors show otherwise than `shown`, to three decimals.
std::vector<OutputShown> showingOtherwise(const ScreenLayers &layers,
                                          const std::vector<std::string> &names,
                                          gamma_values::GammaTriple shown);

} // namespace shell
