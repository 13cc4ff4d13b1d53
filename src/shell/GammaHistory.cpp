// SPDX-License-Identifier: MIT
#include "GammaHistory.h"

namespace {
bool same(gammactl::GammaTriple a, gammactl::GammaTriple b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
} // namespace

void GammaHistory::record(gammactl::GammaTriple now, bool continuesStep) {
    const bool extends = continuesStep && stepOpen_ && !back_.empty();
    stepOpen_ = continuesStep;
    if (!extends && same(now, current_))
        return;
    if (!extends)
        back_.push_back(current_);
    current_ = now;
    forward_.clear();
}

std::optional<gammactl::GammaTriple> GammaHistory::undo() {
    return step(back_, forward_);
}

std::optional<gammactl::GammaTriple> GammaHistory::redo() {
    return step(forward_, back_);
}

// Takes the last gamma of `from` as the current one, keeping the current one on `to`.
std::optional<gammactl::GammaTriple> GammaHistory::step(std::vector<gammactl::GammaTriple> &from,
                                                        std::vector<gammactl::GammaTriple> &to) {
    stepOpen_ = false;
    if (from.empty())
        return std::nullopt;
    to.push_back(current_);
    current_ = from.back();
    from.pop_back();
    return current_;
}
