// SPDX-License-Identifier: MIT
#include "SaveCoverage.h"

#include "config_save/SaveArguments.h"

#include <algorithm>

namespace shell {

namespace {
// Turns what the window shows into the gammas a save keeps and the plan of where they go, then
// sorts the outcomes a save brings back. For all displays, chooseSave and planForTarget first plan
// the screen's gamma, and move to one gamma per output only where that plan is refused for want of
// a target. The later functions read a plan's refusal, or match outcomes to gammas by output name,
// the empty name standing for the screen. No state is kept between calls, so outcomes must be
// judged with the gammas their save was given.
bool refusedForNoTarget(const config_save::SavePlan &plan) {
    return plan.refusal && plan.refusal->kind == config_save::SaveOutcome::Kind::NoTarget;
}
} // namespace

config_save::SaveRequest saveRequest(const ShownGamma &shown,
                                     const std::vector<config_save::GammaFor> &gammas,
                                     unsigned screen) {
    return {gammas, shown.serverOutputs, screen};
}

SaveChoice chooseSave(const config_save::ConfigPlaces &places, config_save::SaveRoute route,
                      const ShownGamma &shown, gamma_values::GammaTriple screenAtStart,
                      bool withPlan) {
    gamma_layers::Layers atStart;
    atStart.screen = screenAtStart;
    const gamma_layers::SaveLayers save = gamma_layers::forSave(
        layersOf(shown.layers), atStart, shown.outputs, {shown.chosen, shown.sliders});
    SaveChoice choice;
    if (!save.screen) {
        for (const auto &[name, own] : save.own)
            choice.gammas.push_back({name, own});
        if (withPlan)
            choice.plan = config_save::planSave(places, saveRequest(shown, choice.gammas, 0));
        return choice;
    }
    // The screen's entry has the empty name and goes first: toldOf knows it by that name, and
    // savedFor falls back to the first entry.
    choice.gammas = {{{}, *save.screen}};
    // An own gamma out of range is left out alone; the screen's gamma and the other outputs' are
    // still saved.
    for (const auto &[name, own] : save.own)
        if (config_save::withinGammaRange(own))
            choice.gammas.push_back({name, own});
    if (route == config_save::SaveRoute::XF86Config4) {
        if (withPlan)
            choice.plan = config_save::planSave(places, saveRequest(shown, choice.gammas, 0));
        return choice;
    }
    // With no output on there is nothing to fall back to. Otherwise the plan is made even without
    // `withPlan`, since its refusal decides which gammas are kept.
    if (!withPlan && shown.outputs.empty())
        return choice;
    choice.plan = config_save::planSave(places, saveRequest(shown, choice.gammas, 0));
    if (shown.outputs.empty() || !refusedForNoTarget(*choice.plan))
        return choice;
    // No section takes the screen's gamma here, so each output needs all it shows (`shown`), not
    // its part beside the screen's (`own`).
    choice.gammas.clear();
    for (const auto &[name, seen] : save.shown)
        choice.gammas.push_back({name, seen});
    // The refused plan was for the screen's gamma and must not go out with the new list.
    choice.plan.reset();
    if (withPlan)
        choice.plan = config_save::planSave(places, saveRequest(shown, choice.gammas, 0));
    return choice;
}

config_save::SavePlan planForTarget(const config_save::ConfigPlaces &places,
                                    config_save::SaveRoute route,
                                    const std::vector<std::string> &outputs,
                                    const std::string &chosen, unsigned screen) {
    const gamma_values::GammaTriple offDefault{2.0f, 2.0f, 2.0f};
    // The outputs that are on count as the server's, so that the plan names the files a save
    // writes for them where the screen's section is one of theirs.
    if (!chosen.empty())
        return config_save::planSave(places, {{{chosen, offDefault}}, outputs, screen});
    config_save::SavePlan plan =
        config_save::planSave(places, {{{{}, offDefault}}, outputs, screen});
    // The same fallback as in chooseSave, so that the window names the sections a save would turn
    // to.
    if (route == config_save::SaveRoute::XF86Config4 || !refusedForNoTarget(plan) ||
        outputs.empty())
        return plan;
    std::vector<config_save::GammaFor> gammas;
    for (const std::string &name : outputs)
        gammas.push_back({name, offDefault});
    return config_save::planSave(places, gammas);
}

// True only where both the plan and its refusal are there, so a caller may then read the refusal
// without another test.
bool planRefuses(const std::optional<config_save::SavePlan> &plan) {
    return plan && plan->refusal && plan->refusal->kind != config_save::SaveOutcome::Kind::Failed;
}

bool planNeverSaves(const std::optional<config_save::SavePlan> &plan) {
    using Kind = config_save::SaveOutcome::Kind;
    if (!plan || !plan->refusal)
        return false;
    switch (plan->refusal->kind) {
    case Kind::PackageFile:
    case Kind::OtherScreen:
    case Kind::ConfigIsLink:
    case Kind::NotRegularFile:
    case Kind::HardLinked:
        return true;
    // NoTarget and Failed end here, as does a kind not listed above: a later save may still
    // succeed.
    default:
        return false;
    }
}

gamma_values::GammaTriple savedFor(const std::vector<config_save::GammaFor> &gammas,
                                   const std::string &output) {
    const auto found = std::find_if(gammas.begin(), gammas.end(), [&output](const auto &gamma) {
        return gamma.output == output;
    });
    // With the screen at 1.2 and DP-1 at 0.9, DP-1 gets 0.9 and an unlisted HDMI-1 gets the
    // screen's 1.2. The test for an empty list must come before front().
    return found != gammas.end() ? found->triple
           : gammas.empty()      ? gamma_values::GammaTriple{1.0f, 1.0f, 1.0f}
                                 : gammas.front().triple;
}

namespace {
// A section the save wrote for an output the window did not ask about, so that it keeps what it
// shows (see config_save::sectionGammas).
bool keptForAnother(const config_save::SaveOutcome &outcome,
                    const std::vector<config_save::GammaFor> &gammas) {
    return outcome.saved() && !outcome.output.empty() &&
           std::none_of(gammas.begin(), gammas.end(),
                        [&outcome](const auto &gamma) { return gamma.output == outcome.output; });
}
} // namespace

std::vector<config_save::SaveOutcome> toldOf(const std::vector<config_save::SaveOutcome> &outcomes,
                                             const std::vector<config_save::GammaFor> &gammas) {
    const bool withScreen = std::any_of(gammas.begin(), gammas.end(),
                                        [](const auto &gamma) { return gamma.output.empty(); });
    std::vector<config_save::SaveOutcome> told;
    // Asked for the screen and DP-1, a DP-1 that needed nothing is dropped, and so is a section
    // saved for HDMI-1. Asked for DP-1 alone, its outcome is told even where it needed nothing.
    for (const config_save::SaveOutcome &outcome : outcomes)
        if (!(withScreen && !outcome.output.empty() && outcome.neededNothing()) &&
            !keptForAnother(outcome, gammas))
            told.push_back(outcome);
    return told;
}

std::vector<std::string> filesKeptForOthers(const std::vector<config_save::SaveOutcome> &outcomes,
                                            const std::vector<config_save::GammaFor> &gammas) {
    std::vector<std::string> files;
    for (const config_save::SaveOutcome &outcome : outcomes)
        if (keptForAnother(outcome, gammas) && !outcome.neededNothing() &&
            std::find(files.begin(), files.end(), outcome.config) == files.end())
            files.push_back(outcome.config);
    return files;
}

bool keepable(const ShownGamma &shown, bool chosenPlain, bool screenRead) {
    if (!shown.chosen.empty())
        return chosenPlain &&
               config_save::withinGammaRange(shown.layers.rampShowing(shown.sliders));
    if (!screenRead || !shown.layers.allPlain(shown.outputs))
        return false;
    // With no output on this is true, and the tests above decide alone.
    return std::all_of(shown.outputs.begin(), shown.outputs.end(), [&shown](const auto &name) {
        return config_save::withinGammaRange(
            gamma_values::over(shown.layers.shownOn(name), shown.sliders));
    });
}

} // namespace shell
