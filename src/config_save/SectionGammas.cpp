// SPDX-License-Identifier: MIT
#include "config_save/SectionGammas.h"

#include "config_reader/NameKey.h"
#include "config_reader/TargetChoice.h"
#include "gamma_values/GammaDigits.h"

#include <algorithm>

namespace config_save {

namespace {
using gamma_values::GammaTriple;

constexpr GammaTriple kNeutral{gamma_values::kNeutralGamma, gamma_values::kNeutralGamma,
                               gamma_values::kNeutralGamma};

// One output the save knows of: asked about, or not; the section it takes.
struct KnownOutput {
    std::string name;
    const GammaFor *asked = nullptr;
    config_reader::OutputTarget target;
};

// The outputs asked about, then those the server has, then those options name, each once.
std::vector<KnownOutput> knownOutputs(const config_reader::ConfigIndex &merged,
                                      const SaveRequest &request) {
    std::vector<KnownOutput> known;
    const auto add = [&](const std::string &name, const GammaFor *asked) {
        const std::string key = config_reader::nameKey(name);
        if (std::any_of(known.begin(), known.end(), [&key](const KnownOutput &one) {
                return config_reader::nameKey(one.name) == key;
            }))
            return;
        known.push_back({name, asked, config_reader::findOutputTarget(merged, name)});
    };
    for (const GammaFor &gamma : request.gammas)
        if (!gamma.output.empty())
            add(gamma.output, &gamma);
    for (const std::string &name : request.serverOutputs)
        add(name, nullptr);
    for (const std::string &name : config_reader::optionOutputs(merged))
        add(name, nullptr);
    return known;
}

// What an output's own section gives it now.
GammaTriple ownNow(const KnownOutput &output) {
    const config_reader::MonitorSection *section = output.target.target;
    return section && section->gamma ? *section->gamma : kNeutral;
}

// The output asked about that takes the same section, if any.
const KnownOutput *askedOnSameSection(const KnownOutput &output,
                                      const std::vector<KnownOutput> &known) {
    const auto found =
        std::find_if(known.begin(), known.end(), [&output](const KnownOutput &other) {
            return other.asked && other.target.key == output.target.key;
        });
    return found == known.end() ? nullptr : &*found;
}
} // namespace

SectionGammas sectionGammas(const config_reader::ConfigIndex &merged, const SaveRequest &request,
                            const std::vector<std::string> &files) {
    const config_reader::TargetSearch screenSearch = config_reader::findScreenTarget(merged);
    const auto screenAsked =
        std::find_if(request.gammas.begin(), request.gammas.end(),
                     [](const GammaFor &gamma) { return gamma.output.empty(); });
    const bool withScreen = screenAsked != request.gammas.end();
    // The screen-wide layer asked, else the one the configuration gives.
    const GammaTriple screen = withScreen ? screenAsked->triple
                               : screenSearch.target && screenSearch.target->gamma
                                   ? *screenSearch.target->gamma
                                   : kNeutral;
    const std::vector<KnownOutput> known = knownOutputs(merged, request);
    const auto shown = [&screen](const KnownOutput &output) {
        return gamma_values::times(screen, output.asked ? output.asked->triple : ownNow(output));
    };
    SectionGammas result;
    const auto onScreenSection = [&screenSearch](const KnownOutput &output) {
        return screenSearch.target && output.target.key == *screenSearch.monitorKey;
    };
    // Not asked, an output on the screen's section shows, with the screen's gamma asked, what
    // All displays shows (its own part is the screen's); else what it shows now, the square.
    const auto wanted = [&](const KnownOutput &output) {
        return output.asked || !withScreen ? shown(output) : screen;
    };
    // Where the screen's own section is also outputs': what they are to show decides its Gamma,
    // where the save asks the screen's gamma or one of theirs.
    const bool solving =
        withScreen || std::any_of(known.begin(), known.end(), [&](const KnownOutput &output) {
            return output.asked && onScreenSection(output);
        });
    // The outputs whose own section is the screen's, where it is solved for.
    std::vector<std::string> onScreenNames;
    const KnownOutput *first = nullptr;
    if (solving)
        for (const KnownOutput &output : known) {
            if (!onScreenSection(output))
                continue;
            onScreenNames.push_back(output.name);
            if (first && !gamma_values::sameToThreeDecimals(wanted(output), wanted(*first))) {
                SaveOutcome refusal;
                refusal.kind = SaveOutcome::Kind::NoSolution;
                refusal.output = first->name;
                refusal.monitor = output.name;
                refusal.section = screenSearch.target->identifier.written;
                refusal.config = refusal.path = files[screenSearch.target->file];
                result.refusal = refusal;
                return result;
            }
            if (!first)
                first = &output;
        }
    const bool shared = first != nullptr;
    const GammaTriple screenWritten = shared ? gamma_values::rootShowing(wanted(*first)) : screen;
    if (withScreen || shared)
        result.gammas.push_back({{}, screenWritten});
    const GammaTriple layer = gamma_values::screenLayer(screenWritten);
    for (const KnownOutput &output : known) {
        const bool onScreen = std::find(onScreenNames.begin(), onScreenNames.end(), output.name) !=
                              onScreenNames.end();
        if (onScreen)
            continue;
        const GammaTriple own = gamma_values::ownShowing(shown(output), layer);
        // Not asked, an output keeps what it shows: it is written where the screen's new root
        // changes it, or where it takes the section of one that is asked and would show the
        // same; where it would not, the plan refuses the one that is asked.
        if (!output.asked) {
            const KnownOutput *sharing = askedOnSameSection(output, known);
            if (!sharing ? !shared
                         : !gamma_values::sameToThreeDecimals(
                               own, gamma_values::ownShowing(shown(*sharing), layer)))
                continue;
        }
        result.gammas.push_back({output.name, own});
    }
    return result;
}

} // namespace config_save
