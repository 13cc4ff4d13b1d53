// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <optional>
#include <vector>

// The gammas one target (all displays, or one output) went through, for Undo and Redo: from the
// gamma it had when the window first showed it, each change a step. A change may continue the
// step before it (the moves of one drag), which it then only extends.
class GammaHistory {
public:
    explicit GammaHistory(gammactl::GammaTriple start) : current_(start) {}

    gammactl::GammaTriple current() const { return current_; }

    // A change to `now`; a change to what the target already has is no step. Any step undone
    // is dropped.
    void record(gammactl::GammaTriple now, bool continuesStep);
    // The step open for continuing is complete (the drag ended).
    void closeStep() { stepOpen_ = false; }

    // The gamma before the last step, or after the last one undone; nothing where there is none.
    std::optional<gammactl::GammaTriple> undo();
    std::optional<gammactl::GammaTriple> redo();
    bool canUndo() const { return !back_.empty(); }
    bool canRedo() const { return !forward_.empty(); }

private:
    std::optional<gammactl::GammaTriple> step(std::vector<gammactl::GammaTriple> &from,
                                              std::vector<gammactl::GammaTriple> &to);

    gammactl::GammaTriple current_;
    std::vector<gammactl::GammaTriple> back_, forward_;
    bool stepOpen_ = false; // the last step may still be continued
};
