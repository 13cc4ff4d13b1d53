// SPDX-License-Identifier: MIT
#include "GammaHistory.h"

namespace shell {

namespace {
// Keeps the gammas of one target as two stacks around a current value: a recorded change pushes
// the old current one onto the back stack and empties the forward stack, while undo and redo are
// one shared move with the stacks swapped.
bool same(gamma_values::GammaTriple a, gamma_values::GammaTriple b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
} // namespace

void GammaHistory::record(gamma_values::GammaTriple now, bool continuesStep) {
    // A drag from 1.0 through 1.1 to 1.2 pushes 1.0 once; the second move only replaces the
    // current gamma, so one undo returns to 1.0.
    const bool extends = continuesStep && stepOpen_ && !back_.empty();
    stepOpen_ = continuesStep;
    if (!extends && same(now, current_))
        return;
    if (!extends)
        back_.push_back(current_);
    current_ = now;
    forward_.clear();
}

std::optional<gamma_values::GammaTriple> GammaHistory::undo() {
    return step(back_, forward_);
}

std::optional<gamma_values::GammaTriple> GammaHistory::redo() {
    return step(forward_, back_);
}

// Takes the last gamma of `from` as the current one, keeping the current one on `to`.
std::optional<gamma_values::GammaTriple>
GammaHistory::step(std::vector<gamma_values::GammaTriple> &from,
                   std::vector<gamma_values::GammaTriple> &to) {
    stepOpen_ = false;
    if (from.empty())
        return std::nullopt;
    to.push_back(current_);
    current_ = from.back();
    from.pop_back();
    return current_;
}

} // namespace shell
