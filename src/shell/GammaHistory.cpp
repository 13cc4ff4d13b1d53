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
    stepOpen_ = false;
    if (back_.empty())
        return std::nullopt;
    forward_.push_back(current_);
    current_ = back_.back();
    back_.pop_back();
    return current_;
}

std::optional<gammactl::GammaTriple> GammaHistory::redo() {
    stepOpen_ = false;
    if (forward_.empty())
        return std::nullopt;
    back_.push_back(current_);
    current_ = forward_.back();
    forward_.pop_back();
    return current_;
}
