// SPDX-License-Identifier: MIT
#include "LoginKeeping.h"

#include "StatusText.h"

namespace shell {

login_entry::LoginEntryState LoginKeeping::start() {
    const login_entry::LoginEntryState state = login_entry::loginEntryState(user_);
    applies_ = state == login_entry::LoginEntryState::Present;
    return state;
}

bool LoginKeeping::entryApplies(const std::string &chosen) const {
    return !chosen.empty()
               ? login_entry::readLoginEntry(user_).valuesFor(chosen).has_value()
               : login_entry::loginEntryState(user_) == login_entry::LoginEntryState::Present;
}

void LoginKeeping::lookFor(const std::string &chosen) {
    applies_ = entryApplies(chosen);
}

// The login entry keeps what each monitor shows, as Save does: for the chosen output, the own
// gamma that gives it that under the screen-wide gamma of the login (the entry's own, else the
// server's from its configuration, else today's); for all displays, the screen-wide gamma, and
// each output's own beside it where it is not neutral, or the entry kept one for it before.
StatusMessage LoginKeeping::apply(const ScreenLayers &layers,
                                  const std::vector<std::string> &outputs,
                                  gamma_values::GammaTriple shown, const std::string &chosen,
                                  gamma_values::GammaTriple screenAtStart) {
    login_entry::LoginGamma entry = login_entry::readLoginEntry(user_);
    if (!chosen.empty()) {
        entry.keep(chosen, gamma_values::over(shown, entry.allDisplays ? *entry.allDisplays
                                                                       : screenAtStart));
    } else {
        entry.keep({}, shown);
        for (const std::string &name : outputs) {
            const gamma_values::GammaTriple own = gamma_values::over(layers.shownOn(name), shown);
            if (!gamma_values::isNeutral(own) || entry.valuesFor(name))
                entry.keep(name, own);
        }
    }
    const login_entry::LoginOutcome outcome = login_entry::writeLoginEntry(user_, entry);
    lookFor(chosen);
    return StatusText::afterLoginChange(outcome, shown, user_, chosen);
}

StatusMessage LoginKeeping::dontApply(gamma_values::GammaTriple shown, const std::string &chosen) {
    login_entry::LoginGamma entry = login_entry::readLoginEntry(user_);
    entry.drop(chosen);
    if (entry.empty()) {
        const login_entry::LoginOutcome outcome = login_entry::removeLoginEntry(user_);
        lookFor(chosen);
        return StatusText::afterLoginChange(outcome, shown, user_, chosen);
    }
    const login_entry::LoginOutcome outcome = login_entry::writeLoginEntry(user_, entry);
    lookFor(chosen);
    return outcome.kind == login_entry::LoginOutcome::Kind::Written
               ? StatusText::loginKeptForOthers(user_, chosen)
               : StatusText::afterLoginChange(outcome, shown, user_, chosen);
}

} // namespace shell
