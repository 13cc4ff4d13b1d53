// SPDX-License-Identifier: MIT
#include "LoginKeeping.h"

#include "KeeperStart.h"
#include "StatusText.h"

namespace shell {

login_entry::LoginEntryState LoginKeeping::start() {
    const login_entry::LoginEntryState state = login_entry::loginEntryState(user_);
    applies_ = state == login_entry::LoginEntryState::Present;
    if (applies_)
        missingProgram_ = login_entry::missingProgram(user_).value_or(std::string());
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

// What the entry keeps, as what each monitor must show.
login_entry::LoginGamma LoginKeeping::shownByEntry(gamma_values::GammaTriple screenAtStart) const {
    return gamma_layers::shownByEntry(login_entry::readLoginEntry(user_), screenAtStart);
}

StatusMessage LoginKeeping::apply(const ScreenLayers &layers,
                                  const std::vector<std::string> &outputs,
                                  gamma_values::GammaTriple shown, const std::string &chosen,
                                  gamma_values::GammaTriple screenAtStart) {
    const login_entry::LoginGamma entry = gamma_layers::forLoginEntry(
        layersOf(layers), outputs, {chosen, shown}, shownByEntry(screenAtStart));
    const login_entry::LoginOutcome outcome = login_entry::writeLoginEntry(user_, entry);
    // What the status line says of the session holds from now, not from the next login.
    if (outcome.kind == login_entry::LoginOutcome::Kind::Written)
        startKeeper(user_);
    lookFor(chosen);
    return StatusText::afterLoginChange(outcome, shown, user_, chosen);
}

// On all displays the entry goes, with what it keeps for single outputs; for one output, what it
// keeps for that output, and the entry with it where nothing else is left.
StatusMessage LoginKeeping::dontApply(gamma_values::GammaTriple shown, const std::string &chosen,
                                      gamma_values::GammaTriple screenAtStart) {
    login_entry::LoginGamma entry = shownByEntry(screenAtStart);
    entry.drop(chosen);
    if (chosen.empty() || entry.empty()) {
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
