// SPDX-License-Identifier: MIT
#include "config_save/SaveCommit.h"

namespace config_save {

namespace {
// Commits several file writes in order, so that an early stop leaves as little done as possible.
// commitFiles has prepareAll make each write ready, asks sameFiles once, and then commits one
// write at a time; an early exit hands the writes still waiting to discardFrom.
void discardFrom(std::vector<FileWrite> &writes, std::size_t first, const FileOps &ops) {
    for (std::size_t i = first; i < writes.size(); ++i)
        discardWrite(writes[i], ops);
}

Committed startOver() {
    Committed committed;
    committed.startOver = true;
    return committed;
}

// Every file checked and made ready; false where one was not, and `committed` tells why.
bool prepareAll(std::vector<FileWrite> &writes, const ChangeWatch &watch, const FileOps &ops,
                Committed &committed) {
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Attempt prepared = prepareWrite(writes[i], watch, ops);
        if (prepared.changed || !prepared.outcome.saved()) {
            // Discards from the first write on, so discardWrite is also called for the one that
            // failed and for those never prepared.
            discardFrom(writes, 0, ops);
            if (prepared.changed)
                committed = startOver();
            else
                committed.outcomes = {prepared.outcome};
            return false;
        }
    }
    return true;
}
} // namespace

Committed commitFiles(std::vector<FileWrite> &writes, const ChangeWatch &watch, const FileOps &ops,
                      const std::function<bool()> &sameFiles) {
    Committed committed;
    if (!prepareAll(writes, watch, ops, committed))
        return committed;
    // Asked after the preparation, to leave little time between this answer and the first commit.
    if (!sameFiles()) {
        discardFrom(writes, 0, ops);
        return startOver();
    }
    for (std::size_t i = 0; i < writes.size(); ++i) {
        // Asked before each file: a signal before the third of four leaves two saved outcomes,
        // then the interrupted one, and discards the last two writes.
        if (const int signal = ops.interruption()) {
            discardFrom(writes, i, ops);
            committed.outcomes.push_back(
                failedStep(SaveStep::Interrupted, signal, writes[i].paths.config));
            return committed;
        }
        const Attempt attempt = commitWrite(writes[i], watch, ops);
        // Only the first file may start the save over; later, the files already in place would be
        // written and backed up again.
        if (attempt.changed && i == 0) {
            discardFrom(writes, 0, ops);
            return startOver();
        }
        committed.outcomes.push_back(attempt.changed
                                         ? failedStep(SaveStep::Changed, 0, writes[i].paths.config)
                                         : attempt.outcome);
        if (!committed.outcomes.back().saved()) {
            discardFrom(writes, i + 1, ops);
            return committed;
        }
    }
    return committed;
}

} // namespace config_save
