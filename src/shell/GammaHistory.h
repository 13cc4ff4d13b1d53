// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <optional>
#include <vector>

namespace shell {

// The gammas one target (all displays, or one output) went through, for Undo and Redo: from the
// gamma it had when the window first showed it, each change a step. A change may continue the
// step before it (the moves of one drag), which it then only extends.
class GammaHistory {
public:
    explicit GammaHistory(gamma_values::GammaTriple start) : current_(start) {}

    gamma_values::GammaTriple current() const { return current_; }

    // A change to `now`; a change to what the target already has is no step. Any step undone
    // is dropped.
    void record(gamma_values::GammaTriple now, bool continuesStep);
    // The step open for continuing is complete (the drag ended).
    void closeStep() { stepOpen_ = false; }

    // The gamma before the last step, or after the last one undone; nothing where there is none.
    std::optional<gamma_values::GammaTriple> undo();
    std::optional<gamma_values::GammaTriple> redo();
    bool canUndo() const { return !back_.empty(); }
    bool canRedo() const { return !forward_.empty(); }

private:
    std::optional<gamma_values::GammaTriple> step(std::vector<gamma_values::GammaTriple> &from,
                                                  std::vector<gamma_values::GammaTriple> &to);

    gamma_values::GammaTriple current_;
    std::vector<gamma_values::GammaTriple> back_, forward_;
    bool stepOpen_ = false; // the last step may still be continued
};

} // namespace shell
