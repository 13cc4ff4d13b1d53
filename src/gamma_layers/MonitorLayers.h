// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"
#include "login_entry/LoginGamma.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gamma_layers {

using gamma_values::GammaTriple;

// One output's own layer: its CRTC's ramp read as a gamma, and whether it is a plain gamma
// curve (a calibration curve is not, and counts as the gamma nearest to it).
struct OwnLayer {
    GammaTriple gamma{gamma_values::kNeutralGamma, gamma_values::kNeutralGamma,
                      gamma_values::kNeutralGamma};
    bool plain = true;
};

// What a monitor shows under the screen's gamma with its own: their product, taken at the full
// precision of both (an own ramp read back gives the gamma its curve fits, to five decimals or
// so) and written as the window writes a gamma, to three decimals, so that a save keeps the
// three the monitor shows and no reading's noise.
GammaTriple shownBy(GammaTriple screen, GammaTriple own);

// The display's gamma in its two layers, which multiply: the screen-wide gamma (xgamma's) and
// each output's own. An output not named has the neutral ramp.
struct Layers {
    GammaTriple screen{gamma_values::kNeutralGamma, gamma_values::kNeutralGamma,
                       gamma_values::kNeutralGamma};
    std::map<std::string, OwnLayer> outputs;

    // The output's own layer, the neutral ramp where it is not named.
    OwnLayer layer(const std::string &output) const;
    // The output's own gamma, neutral where it has none.
    GammaTriple own(const std::string &output) const;
    // What the output's monitor shows: the screen's gamma times its own (see shownBy).
    GammaTriple shownOn(const std::string &output) const;
};

// What the user asks: that the monitors of all displays (`output` empty) or the output's show
// `shown`, the sliders' gamma. On all displays a monitor that shows another gamma than the
// sliders (no move has evened them yet) goes on showing it, as the layers now tell.
struct Asked {
    std::string output;
    GammaTriple shown;
};

using Named = std::vector<std::pair<std::string, GammaTriple>>;

// Whether a layer read back from the server (`read`) holds `set`: a ramp reads back within a
// thousandth or two of the gamma that made it, the server's own ramp too.
bool readsAs(GammaTriple read, GammaTriple set);

// What a save must write for each monitor to show at the server's next start what it shows
// now: the screen's section's gamma (for all displays), each output's own section's gamma over
// it, and what each monitor is to show, for a configuration whose sections do not split that way
// (no section for the screen, or one section that two layers take).
struct SaveLayers {
    std::optional<GammaTriple> screen;
    Named own;
    Named shown;
};
// `outputs` are those on, in the server's order; `atStart` what the server's configuration
// gives each layer at its start (the screen's is what a chosen output's own section sits on).
SaveLayers forSave(const Layers &now, const Layers &atStart,
                   const std::vector<std::string> &outputs, const Asked &asked);

// The login entry after Apply at login: it keeps what each monitor must show. For all displays,
// the sliders' gamma for every monitor not named, and what each output on shows where that is
// another gamma, or the entry named it before; for one output, what it is to show. What the entry
// keeps for the others stays.
login_entry::LoginGamma forLoginEntry(const Layers &now, const std::vector<std::string> &outputs,
                                      const Asked &asked, login_entry::LoginGamma entry);

// The entry as what each monitor must show. An entry of an earlier version kept the layers
// themselves (xgamma's gamma, and each output's own over it, or over the screen-wide gamma the
// server gives at start where it kept none for all displays).
login_entry::LoginGamma shownByEntry(const login_entry::LoginGamma &entry,
                                     GammaTriple screenAtStart);

// What the keeper sets: the screen-wide gamma where it must change, and each output's own where
// it must change, so that each monitor shows what the entry keeps for it (its own value, else
// the entry's value for all displays), and a monitor the entry says nothing of gets the gamma
// the server's configuration gives it where its ramp is still neutral. Nothing is set that
// already holds, so that a login never stacks on a gamma the server gave at its start.
struct KeeperSets {
    std::optional<GammaTriple> screen;
    Named outputs;
};
// What the keeper keeps: from the entry, what the monitors must show (see shownByEntry), for all
// displays and by output; from the server's configuration, the own gamma each output's section
// gives it.
struct Kept {
    std::optional<GammaTriple> allDisplays;
    std::map<std::string, GammaTriple> outputs;
    std::map<std::string, GammaTriple> saved;
};
// `outputs` are those to give their gamma (all that are on, at the start; one that came on);
// `screenToo`: the screen-wide gamma may be set (not while a monitor comes on: the others keep
// what they show).
KeeperSets forKeeper(const Layers &now, const Kept &kept, const std::vector<std::string> &outputs,
                     bool screenToo);

} // namespace gamma_layers
