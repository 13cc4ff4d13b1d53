// SPDX-License-Identifier: MIT
#pragma once

#include "ScreenLayers.h"
#include "StatusMessage.h"

#include "gamma_values/GammaTriple.h"
#include "login_entry/LoginEntry.h"

#include <string>
#include <vector>

namespace shell {

// Apply at login and Don't apply at login: what the user's login entry keeps for all displays
// and for each output, and whether it applies a gamma to the target (all displays, or the output
// chosen), which Don't apply at login needs. The entry is read where it or the target changes,
// not at each move, which changes neither.
class LoginKeeping {
public:
    explicit LoginKeeping(login_entry::UserContext user) : user_(std::move(user)) {}

    const login_entry::UserContext &user() const { return user_; }
    // What is at the entry's path at start.
    login_entry::LoginEntryState start();
    // The program the entry runs where it is gone, as looked at start; empty where it is there.
    const std::string &missingProgram() const { return missingProgram_; }
    // Whether the entry applies a gamma to the output (empty: to all displays, where it applies
    // anything at all), as last looked at.
    bool applies() const { return applies_; }
    void lookFor(const std::string &chosen);

    // Keeps what each monitor must show: `shown`, what the sliders show, for the chosen output
    // (empty: all displays, each monitor on with what it shows), beside what the entry keeps for
    // the others; `layers` are the display's, `outputs` those on, and `screenAtStart` the
    // screen-wide gamma the server gives at its start, which an entry of an earlier version kept
    // an output's own gamma over.
    StatusMessage apply(const ScreenLayers &layers, const std::vector<std::string> &outputs,
                        gamma_values::GammaTriple shown, const std::string &chosen,
                        gamma_values::GammaTriple screenAtStart);
    // Stops keeping a gamma for the chosen output, where what the entry keeps for the others
    // stays; for all displays (`chosen` empty) the entry goes.
    StatusMessage dontApply(gamma_values::GammaTriple shown, const std::string &chosen,
                            gamma_values::GammaTriple screenAtStart);

private:
    login_entry::LoginGamma shownByEntry(gamma_values::GammaTriple screenAtStart) const;
    bool entryApplies(const std::string &chosen) const;

    login_entry::UserContext user_;
    bool applies_ = false;
    std::string missingProgram_;
};

} // namespace shell
