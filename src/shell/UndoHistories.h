// SPDX-License-Identifier: MIT
#pragma once

#include "GammaHistory.h"
#include "ScreenLayers.h"

#include <map>
#include <optional>
#include <string>

namespace shell {

// What Undo and Redo go back and on to: for all displays, the layers and the combined slider
// before and after each change; for each output chosen, what its monitor showed, its own ramp
// (a curve as it was, byte for byte) and the combined slider.
// The combined slider is the user's own: a move of one channel leaves it where it was, and a
// step taken back shows it where it was then.
struct AllDisplaysStep {
    ScreenLayers layers;
    float combined = gamma_values::kNeutralGamma;
};
struct OutputStep {
    gamma_values::GammaTriple shown;
    float combined = gamma_values::kNeutralGamma;
    OwnRamp own;
};
inline bool alike(const AllDisplaysStep &a, const AllDisplaysStep &b) {
    return alike(a.layers, b.layers);
}
inline bool alike(const OutputStep &a, const OutputStep &b) {
    return alike(a.shown, b.shown) && a.own.plain == b.own.plain && a.own.curve == b.own.curve;
}

// Undo's histories: one for all displays, from the layers at start, and one for each output
// chosen, by its name, from what it showed when it was first chosen.
class UndoHistories {
public:
    void start(const AllDisplaysStep &atStart) { all_.emplace(atStart); }

    // A change of all displays, or of the output of that name; `dragging`: it may continue the
    // step before it. `before` is what was there right before it: Undo goes back to that, also
    // where it is not what the last change left (a monitor changed alone, or by another
    // program, in between).
    void changedAll(const AllDisplaysStep &now, bool dragging, const ScreenLayers &before);
    void changedOutput(const std::string &output, const OutputStep &now, bool dragging,
                       const std::optional<OutputStep> &before = std::nullopt);
    // The output is chosen and shows `shown`: its history goes on where it left off, unless
    // the output shows otherwise now (another program, or a move on all displays, changed it).
    void chosen(const std::string &output, const OutputStep &shown);

    // For the target: all displays where `output` is empty.
    bool canUndo(const std::string &output) const;
    bool canRedo(const std::string &output) const;
    void closeStep(const std::string &output);
    std::optional<AllDisplaysStep> undoAll() { return all_ ? all_->undo() : std::nullopt; }
    std::optional<AllDisplaysStep> redoAll() { return all_ ? all_->redo() : std::nullopt; }
    std::optional<OutputStep> undoOutput(const std::string &output);
    std::optional<OutputStep> redoOutput(const std::string &output);

private:
    std::optional<History<AllDisplaysStep>> all_;
    std::map<std::string, History<OutputStep>> outputs_;
};

} // namespace shell
