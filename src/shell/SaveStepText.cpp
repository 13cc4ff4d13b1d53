// SPDX-License-Identifier: MIT
#include "SaveStepText.h"

#include "TextPieces.h"

namespace shell {

// Each step's clause, with the file it worked on and the system's reason where it has them.
QString SaveStepText::of(config_save::SaveStep step, int error, const std::string &path,
                         const std::string &other) {
    using config_save::SaveStep;
    // Each argument is turned to text once, whatever the step. The clauses below fill their places
    // with one arg call for all values, which Qt does in a single pass, so a path that itself
    // holds "%2" is not filled a second time.
    const QString file = text(path), second = text(other), why = errorText(error);
    switch (step) {
    case SaveStep::None:
        return {};
    case SaveStep::OpenLock:
        return tr("cannot open the lock file %1: %2").arg(file, why);
    case SaveStep::Lock:
        return tr("cannot lock %1: %2").arg(file, why);
    case SaveStep::Busy:
        return tr("another save is still running; try again when it has finished");
    case SaveStep::Read:
        return tr("cannot read %1: %2").arg(file, why);
    case SaveStep::Create:
        return tr("cannot create %1: %2").arg(file, why);
    case SaveStep::Remove:
        return tr("cannot remove %1: %2").arg(file, why);
    // Here `path` is the file that receives the rights and `other` the one they are taken from;
    // for Copy, Link and Move below, `path` is the source and `other` the destination.
    case SaveStep::KeepRights:
        return tr("cannot give %1 the owner, mode and attributes of %2: %3").arg(file, second, why);
    case SaveStep::Write:
        return tr("cannot write %1: %2").arg(file, why);
    case SaveStep::Copy:
        return tr("cannot copy %1 to %2: %3").arg(file, second, why);
    case SaveStep::Link:
        return tr("cannot link %1 to %2: %3").arg(file, second, why);
    case SaveStep::Move:
        return tr("cannot move %1 to %2: %3").arg(file, second, why);
    case SaveStep::SyncFolder:
        return tr("cannot sync the folder %1: %2").arg(file, why);
    case SaveStep::Changed:
        return tr("another program kept changing the file while it was being saved; try again");
    case SaveStep::Interrupted:
        return tr("the save was stopped before it replaced %1, which is as it was").arg(file);
    }
    // No default case stands above, so a compiler can warn about a step without a clause; a value
    // outside the list gives an empty clause.
    return {};
}

} // namespace shell
