// SPDX-License-Identifier: MIT
#include "gamma_keeper/KeptGamma.h"

#include "config_save/SaveArguments.h"
#include "gamma_layers/MonitorLayers.h"
#include "gamma_values/CNumericLocale.h"

namespace gamma_keeper {

namespace {
// Turns a login entry into the values the keeper may apply, and picks the one an output gets.
// keptByEntry converts the entry to what each monitor shows, then keeps the values that pass its
// checks and adds a sentence to refused for each other one. It leaves saved empty for the caller
// to fill; where both maps name an output, the entry's value wins.
std::string refusal(const std::string &target, gamma_values::GammaTriple values) {
    return "the login entry keeps " + gamma_values::threeDecimals(values.red) + " " +
           gamma_values::threeDecimals(values.green) + " " +
           gamma_values::threeDecimals(values.blue) + " for " + target +
           ", beyond what the X server takes (0.100 to 10.000): it is not applied";
}
} // namespace

std::optional<gamma_values::GammaTriple> KeptGamma::forOutput(const std::string &output) const {
    if (const auto kept = outputs.find(output); kept != outputs.end())
        return kept->second;
    if (const auto found = saved.find(output); found != saved.end())
        return found->second;
    return std::nullopt;
}

// The text has names and sources but no values. runKeeper compares it before and after the entry
// changes, so a new value for the same output does not repeat the line.
std::string KeptGamma::describe() const {
    std::string said;
    const auto add = [&said](const std::string &output, const char *from) {
        said += (said.empty() ? "" : ", ") + output + " (" + from + ")";
    };
    for (const auto &[output, values] : outputs)
        add(output, "login entry");
    // With DUMMY1 in both maps and DUMMY2 in saved alone, DUMMY1 is named once, as the login
    // entry's.
    for (const auto &[output, values] : saved)
        if (!outputs.count(output))
            add(output, "saved");
    return said;
}

KeptGamma keptByEntry(const login_entry::LoginGamma &layeredOrNot,
                      std::vector<std::string> &refused, gamma_values::GammaTriple screenAtStart) {
    // Converted first, so that the range is checked on what a monitor shows, not on the numbers as
    // the entry has them.
    const login_entry::LoginGamma entry = gamma_layers::shownByEntry(layeredOrNot, screenAtStart);
    KeptGamma kept;
    if (entry.allDisplays) {
        if (config_save::withinGammaRange(*entry.allDisplays))
            kept.allDisplays = entry.allDisplays;
        else
            refused.push_back(refusal("all displays", *entry.allDisplays));
    }
    for (const auto &[output, values] : entry.outputs) {
        if (config_save::withinGammaRange(values) && config_save::isOutputName(output))
            kept.outputs[output] = values;
        else
            refused.push_back(refusal(output, values));
    }
    return kept;
}

} // namespace gamma_keeper
