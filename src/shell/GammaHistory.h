// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <optional>
#include <vector>

namespace shell {

// Whether two states of a target are alike, so that a change from one to the other is no step.
inline bool alike(gamma_values::GammaTriple a, gamma_values::GammaTriple b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The states one target (all displays, or one output) went through, for Undo and Redo: from the
// state it had when the window first showed it, each change a step. A change may continue the
// step before it (the moves of one drag), which it then only extends. `State` is what the target
// shows: a gamma, or the gamma of each layer; `alike` tells two of them apart.
template <typename State> class History {
public:
    explicit History(State start) : current_(std::move(start)) {}

    const State &current() const { return current_; }

    // A change to `now`; a change to what the target already has is no step. Any step undone
    // is dropped. `before` is what the target had right before the change, where it may be
    // other than the state last recorded (another program, or a change of another target,
    // changed it in between): a new step goes back to it.
    void record(State now, bool continuesStep, std::optional<State> before = std::nullopt) {
        const bool extends = continuesStep && stepOpen_ && !back_.empty();
        stepOpen_ = continuesStep;
        if (!extends && before)
            current_ = std::move(*before);
        if (!extends && alike(now, current_))
            return;
        if (!extends)
            back_.push_back(current_);
        current_ = std::move(now);
        forward_.clear();
    }
    // The step open for continuing is complete (the drag ended).
    void closeStep() { stepOpen_ = false; }

    // The state before the last step, or after the last one undone; nothing where there is none.
    std::optional<State> undo() { return step(back_, forward_); }
    std::optional<State> redo() { return step(forward_, back_); }
    bool canUndo() const { return !back_.empty(); }
    bool canRedo() const { return !forward_.empty(); }

private:
    // Takes the last state of `from` as the current one, keeping the current one on `to`.
    std::optional<State> step(std::vector<State> &from, std::vector<State> &to) {
        stepOpen_ = false;
        if (from.empty())
            return std::nullopt;
        to.push_back(std::move(current_));
        current_ = std::move(from.back());
        from.pop_back();
        return current_;
    }

    State current_;
    std::vector<State> back_, forward_;
    bool stepOpen_ = false; // the last step may still be continued
};

using GammaHistory = History<gamma_values::GammaTriple>;

} // namespace shell
