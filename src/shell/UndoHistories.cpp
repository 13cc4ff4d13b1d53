// SPDX-License-Identifier: MIT
#include "UndoHistories.h"

namespace shell {

// Sends each change, undo and redo to the history it belongs to: all_, which is empty until
// start(), or the one in outputs_ under the output's name. Only changedOutput and chosen create an
// output's history; the other methods just look it up, so an unknown name has nothing to undo or
// redo.
void UndoHistories::changedAll(const AllDisplaysStep &now, bool dragging,
                               const ScreenLayers &before) {
    if (all_)
        all_->record(now, dragging, AllDisplaysStep{before, all_->current().combined});
}

void UndoHistories::changedOutput(const std::string &output, const OutputStep &now, bool dragging,
                                  const std::optional<OutputStep> &before) {
    // An existing history is left as it is; a new one begins at `before`, or at `now` where that
    // is not given.
    History<OutputStep> &history = outputs_.try_emplace(output, before.value_or(now)).first->second;
    if (!before) {
        history.record(now, dragging);
        return;
    }
    // The combined slider comes from the history's current step, not from `before`.
    history.record(now, dragging,
                   OutputStep{before->shown, history.current().combined, before->own});
}

void UndoHistories::chosen(const std::string &output, const OutputStep &shown) {
    const auto kept = outputs_.find(output);
    // Only the shown gamma is compared, not the ramp or the combined slider. On a difference the
    // old steps are dropped and try_emplace below begins afresh; otherwise it changes nothing.
    if (kept != outputs_.end() &&
        !gamma_values::sameToThreeDecimals(kept->second.current().shown, shown.shown))
        outputs_.erase(kept);
    outputs_.try_emplace(output, shown);
}

bool UndoHistories::canUndo(const std::string &output) const {
    if (output.empty())
        return all_ && all_->canUndo();
    const auto kept = outputs_.find(output);
    return kept != outputs_.end() && kept->second.canUndo();
}

bool UndoHistories::canRedo(const std::string &output) const {
    if (output.empty())
        return all_ && all_->canRedo();
    const auto kept = outputs_.find(output);
    return kept != outputs_.end() && kept->second.canRedo();
}

void UndoHistories::closeStep(const std::string &output) {
    if (output.empty()) {
        if (all_)
            all_->closeStep();
    } else if (const auto kept = outputs_.find(output); kept != outputs_.end()) {
        kept->second.closeStep();
    }
}

std::optional<OutputStep> UndoHistories::undoOutput(const std::string &output) {
    const auto kept = outputs_.find(output);
    return kept != outputs_.end() ? kept->second.undo() : std::nullopt;
}

std::optional<OutputStep> UndoHistories::redoOutput(const std::string &output) {
    const auto kept = outputs_.find(output);
    return kept != outputs_.end() ? kept->second.redo() : std::nullopt;
}

} // namespace shell
