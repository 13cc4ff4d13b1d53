// SPDX-License-Identifier: MIT
#pragma once

#include "ScreenLayers.h"

#include "config_save/ConfigPaths.h"
#include "config_save/SaveOutcome.h"
#include "config_save/ServerSave.h"

#include <optional>
#include <string>
#include <vector>

namespace shell {

// What the window shows and sets when Save or Apply at login is pressed: the layers, the
// outputs that are on, the channel sliders, and the output chosen (empty: all displays).
struct ShownGamma {
    const ScreenLayers &layers;
    std::vector<std::string> outputs;
    gamma_values::GammaTriple sliders;
    std::string chosen;
    // For a save: all the server's outputs, on or off, whose sections it must not change unseen.
    std::vector<std::string> serverOutputs = {};
};

// What a save of the gammas asks, for the window's X screen.
config_save::SaveRequest saveRequest(const ShownGamma &shown,
                                     const std::vector<config_save::GammaFor> &gammas,
                                     unsigned screen);

// The gammas a save keeps, so that at the next start each monitor shows what it shows now, and
// where it was made, the plan of their save.
struct SaveChoice {
    std::vector<config_save::GammaFor> gammas;
    std::optional<config_save::SavePlan> plan;
};

// For the chosen output: the own gamma that gives it what it shows under the screen-wide gamma
// the server gives at its start (`screenAtStart`). For all displays: the screen's gamma, and each
// output's own beside it (what it shows over the screen's: the neutral 1.000 once a move has
// evened them, which saves nothing where the output's section gives no gamma). Where the server's
// configuration gives the screen no Monitor section, which XF86Config-4 always does, each output
// that is on gets what it shows in a section of its own instead; XF86Config-4 is kept as it
// always was, for the screen alone. `withPlan` adds the plan; a
// save made in the window plans again itself, under its lock, and needs none.
SaveChoice chooseSave(const config_save::ConfigPlaces &places, config_save::SaveRoute route,
                      const ShownGamma &shown, gamma_values::GammaTriple screenAtStart,
                      bool withPlan);

// Where a save for the target would write, for the window to say before Save is pressed: made
// for a gamma off the default, so that it shows the sections a save keeps, not those 1.000
// takes out.
config_save::SavePlan planForTarget(const config_save::ConfigPlaces &places,
                                    config_save::SaveRoute route,
                                    const std::vector<std::string> &outputs,
                                    const std::string &chosen, unsigned screen = 0);

// Whether the plan refuses the save, whatever it would keep, for a reason the user can mend (then
// to save again). A file the window could not read is no refusal: the save, as root, may read it.
bool planRefuses(const std::optional<config_save::SavePlan> &plan);
// Whether no save can ever write what the plan would: the section is in a package's file, where
// only the user's own hand adds the line, or in a file the save would not replace (a symbolic
// link, no regular file, a file of two names) until the user's hand makes it a plain file.
bool planNeverSaves(const std::optional<config_save::SavePlan> &plan);

// The values a save keeps for the output, or for the screen where `output` is empty; else the
// first it keeps.
gamma_values::GammaTriple savedFor(const std::vector<config_save::GammaFor> &gammas,
                                   const std::string &output);

// The outcomes worth telling: beside the screen's gamma, an output that needed nothing of its
// own is not worth a word, and the sections written for outputs not asked about, so that they
// keep what they show, are told together (see filesKeptForOthers).
std::vector<config_save::SaveOutcome> toldOf(const std::vector<config_save::SaveOutcome> &outcomes,
                                             const std::vector<config_save::GammaFor> &gammas);

// Whether what the sliders show can be kept by Save and Apply at login: for one output, a plain
// gamma (`chosenPlain`) within the range the X server and xgamma take; for all displays, the
// display's gamma as read, and on every monitor a plain gamma whose own part beside the
// sliders' is within that range.
// The files of the sections a save wrote for outputs it was not asked about.
std::vector<std::string> filesKeptForOthers(const std::vector<config_save::SaveOutcome> &outcomes,
                                            const std::vector<config_save::GammaFor> &gammas);

bool keepable(const ShownGamma &shown, bool chosenPlain, bool screenRead);

} // namespace shell
