// SPDX-License-Identifier: MIT
#include "config_save/SaveGamma.h"

#include "config_reader/RewritePlan.h"
#include "config_reader/TargetChoice.h"
#include "config_save/SaveLock.h"
#include "config_save/SaveTransaction.h"

#include <optional>
#include <string>

namespace config_save {

namespace {

// The gamma being saved, and for what.
struct SaveRequest {
    gamma_values::GammaTriple triple;
    // Points at the string the caller of saveOutputGamma passed, which has to outlive the save.
    const std::string *output = nullptr; // a RandR output; else the screen
};

// What the configuration's sections say of where the Gamma line goes.
struct Target {
    // When set, `plan` and `section` keep their defaults and nothing is to be written.
    std::optional<SaveOutcome> refusal;
    config_reader::RewritePlan plan;
    std::string section;
    bool added = false;
    bool dependsOnSeat = false;
};

// Chooses the section from the index of the content just read and plans the edit there. For the
// screen a section has to exist, else the target carries a refusal; for an output a missing
// section is planned as a new one, so that branch refuses nothing itself.
Target targetOf(const config_reader::ConfigIndex &index, const SaveRequest &request,
                const ConfigPaths &paths) {
    Target target;
    const std::string line = config_reader::gammaLine(request.triple);
    // Runs for an output too, since dependsOnSeat comes from this search; its other results count
    // only for the screen.
    const config_reader::TargetSearch search = config_reader::findScreenTarget(index);
    target.dependsOnSeat = search.dependsOnSeat;
    if (request.output) {
        const config_reader::OutputTarget output =
            config_reader::findOutputTarget(index, *request.output);
        target.section = output.identifier;
        target.added = !output.target;
        target.plan = output.target ? config_reader::planForSection(*output.target, line)
                                    : config_reader::planNewSection(index, output.identifier, line);
        return target;
    }
    if (search.result != config_reader::TargetSearch::Result::Found) {
        target.refusal = noTarget(search, paths.config);
        return target;
    }
    target.section = search.target->identifier.written;
    target.plan = config_reader::planForSection(*search.target, line);
    return target;
}

// Makes up to kSaveAttempts attempts and expects the caller to hold the lock. An attempt that
// found the configuration changed is thrown away whole, and the next one chooses its target anew.
SaveOutcome saveUnderLock(const ConfigPaths &paths, const SaveRequest &request,
                          const FileOps &ops) {
    config_reader::ScanOptions options;
    options.outputOptions = request.output != nullptr;
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        // Filled from inside the callback and read after attemptFileSave returns, so it has to be
        // declared outside the lambda. A fresh one for each attempt keeps a section found in older
        // content out of the outcome.
        Target target;
        const Attempt result = attemptFileSave(
            paths, options,
            [&](const config_reader::ConfigIndex &index) {
                target = targetOf(index, request, paths);
                FilePlan plan;
                // A refusal travels with the plan, and the single plan beside it is then only the
                // default one.
                plan.refusal = target.refusal;
                plan.plans = {target.plan};
                return plan;
            },
            ops);
        if (result.changed)
            continue;
        SaveOutcome outcome = result.outcome;
        // Also true where a step after the swap did not finish: the Gamma line is in place then,
        // so the section is still named.
        if (outcome.saved()) {
            outcome.section = target.section;
            outcome.sectionAdded = target.added;
            outcome.dependsOnSeat = target.dependsOnSeat;
            if (request.output)
                outcome.output = *request.output;
        }
        return outcome;
    }
    // Reached when the last attempt also met a change; the error is 0 because no system call
    // failed.
    return failedStep(SaveStep::Changed, 0, paths.config);
}

SaveOutcome save(const ConfigPaths &paths, const SaveRequest &request, const FileOps &ops,
                 std::chrono::milliseconds lockPatience) {
    // A named object, so that the lock is held until saveUnderLock has returned; a temporary would
    // let it go at the end of this statement.
    const SaveLock lock(paths.lock, lockPatience);
    if (lock.failure())
        return *lock.failure();
    return saveUnderLock(paths, request, ops);
}
} // namespace

SaveOutcome noTarget(const config_reader::TargetSearch &search, const std::string &configPath) {
    using Result = config_reader::TargetSearch::Result;
    using Why = SaveOutcome::Why;
    SaveOutcome outcome;
    outcome.kind = SaveOutcome::Kind::NoTarget;
    outcome.path = configPath;
    switch (search.result) {
    case Result::ScreenWithoutMonitor:
        outcome.why = Why::ScreenWithoutMonitor;
        break;
    case Result::ScreenNotFound:
        outcome.why = Why::ScreenNotFound;
        break;
    case Result::MonitorNotFound:
        outcome.why = Why::MonitorNotFound;
        break;
    case Result::LayoutNotFound:
        outcome.why = Why::LayoutNotFound;
        break;
    // Found shares this case only to complete the switch: targetOf calls this function for the
    // other results alone.
    case Result::NoScreen:
    case Result::Found:
        outcome.why = Why::NoScreen;
        break;
    }
    // The names are copied whatever the reason; describe() later uses those that its sentence
    // needs.
    outcome.layout = search.layout;
    outcome.screen = search.screen;
    outcome.monitor = search.monitor;
    outcome.dependsOnSeat = search.dependsOnSeat;
    return outcome;
}

SaveOutcome saveGamma(const ConfigPaths &paths, gamma_values::GammaTriple triple,
                      const FileOps &ops, std::chrono::milliseconds lockPatience) {
    // The null output makes this a save for the screen.
    return save(paths, {triple, nullptr}, ops, lockPatience);
}

SaveOutcome saveOutputGamma(const ConfigPaths &paths, const std::string &output,
                            gamma_values::GammaTriple triple, const FileOps &ops,
                            std::chrono::milliseconds lockPatience) {
    return save(paths, {triple, &output}, ops, lockPatience);
}

} // namespace config_save
