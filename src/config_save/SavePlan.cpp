// SPDX-License-Identifier: MIT
#include "config_save/SavePlan.h"

#include "config_reader/NameKey.h"
#include "config_save/SectionGammas.h"

#include <algorithm>

namespace config_save {

namespace {
using config_reader::ConfigIndex;
using Change = SectionChange::Kind;

SaveOutcome refusalFor(SaveOutcome::Kind kind, const GammaFor &gamma, const std::string &file,
                       const std::string &section) {
    SaveOutcome outcome;
    outcome.kind = kind;
    outcome.output = gamma.output;
    outcome.config = file;
    outcome.path = file;
    outcome.section = section;
    return outcome;
}

bool asked(const std::vector<GammaFor> &gammas, const std::string &output) {
    return std::any_of(gammas.begin(), gammas.end(), [&output](const GammaFor &gamma) {
        return config_reader::nameKey(gamma.output) == config_reader::nameKey(output);
    });
}

// What the plan is made on: the files, their sections merged, the gammas asked, and the plan.
struct Planning {
    const ServerFiles &files;
    const ConfigIndex &merged;
    const std::vector<GammaFor> &gammas;
    SavePlan &plan;

    void refuse(SaveOutcome outcome) { plan.refusal = std::move(outcome); }
    bool inPackage(std::size_t file) const { return inPackageTree(files, files.resolved[file]); }
};

// The change of an existing section, or the refusal where a save must not write it. 1.000 for
// an output takes the program's section out where nothing else is in it and no later section
// of its name would stand in for it; else only its Gamma entries.
void changeSection(Planning &planning, const GammaFor &gamma,
                   const config_reader::MonitorSection &section) {
    const std::string &file = planning.files.files[section.file];
    const std::string &identifier = section.identifier.written;
    if (planning.inPackage(section.file)) {
        planning.refuse(refusalFor(SaveOutcome::Kind::PackageFile, gamma, file, identifier));
        return;
    }
    Change kind = Change::Gamma;
    if (!gamma.output.empty() && file == planning.files.ownSnippet &&
        gamma_values::isNeutral(gamma.triple))
        kind = section.holdsOther || section.repeated ? Change::ClearGamma : Change::Remove;
    planning.plan.changes.push_back({kind, gamma, file, identifier, section.identifier.key});
}

void planScreen(Planning &planning, const GammaFor &gamma) {
    const config_reader::TargetSearch search = config_reader::findScreenTarget(planning.merged);
    planning.plan.dependsOnSeat = planning.plan.dependsOnSeat || search.dependsOnSeat;
    if (!search.target) {
        const std::string where = planning.files.route != SaveRoute::Snippets
                                      ? planning.files.mainFile
                                      : planning.files.snippetFolder;
        SaveOutcome outcome = noTarget(search, where);
        outcome.config = where;
        planning.refuse(outcome);
        return;
    }
    changeSection(planning, gamma, *search.target);
}

// Where a section for the output is made: at the end of the main file, else in the program's
// snippet; the refusal where that file is a package's or would not be read.
void addSection(Planning &planning, const GammaFor &gamma,
                const config_reader::OutputTarget &target) {
    const ServerFiles &files = planning.files;
    const bool inMainFile = files.route != SaveRoute::Snippets;
    const std::string &file = inMainFile ? files.mainFile : files.ownSnippet;
    if (inPackageTree(files, inMainFile ? files.mainFileResolved : files.ownSnippetResolved)) {
        planning.refuse(refusalFor(SaveOutcome::Kind::PackageFile, gamma, file, target.identifier));
        return;
    }
    if (!inMainFile && !files.ownSnippetRead) {
        SaveOutcome outcome =
            refusalFor(SaveOutcome::Kind::TooManyFiles, gamma, file, target.identifier);
        outcome.path = files.snippetFolder;
        planning.refuse(outcome);
        return;
    }
    planning.plan.changes.push_back({Change::Add, gamma, file, target.identifier, target.key});
}

// The file a refusal about the output's section names: the one that holds it, else the one
// that would.
std::string fileOfTarget(const Planning &planning, const config_reader::OutputTarget &target) {
    if (target.target)
        return planning.files.files[target.target->file];
    return planning.files.route != SaveRoute::Snippets ? planning.files.mainFile
                                                       : planning.files.ownSnippet;
}

const GammaFor *screenGamma(const std::vector<GammaFor> &gammas) {
    const auto found = std::find_if(gammas.begin(), gammas.end(),
                                    [](const GammaFor &gamma) { return gamma.output.empty(); });
    return found == gammas.end() ? nullptr : &*found;
}

void planOutput(Planning &planning, const GammaFor &gamma) {
    const config_reader::OutputTarget target =
        config_reader::findOutputTarget(planning.merged, gamma.output);
    if (target.deviceChoice) {
        SaveOutcome outcome =
            refusalFor(SaveOutcome::Kind::DriverDependent, gamma, {}, target.identifier);
        outcome.monitor = *target.deviceChoice;
        planning.refuse(outcome);
        return;
    }
    const bool neutral = gamma_values::isNeutral(gamma.triple);
    // Saved with the screen's gamma, a section that is both the screen's and the output's has
    // it twice on that output: neither can be what the output shows, unless both are neutral.
    if (const GammaFor *screen = screenGamma(planning.gammas);
        screen && target.sharedWithScreen &&
        !(neutral && gamma_values::isNeutral(screen->triple))) {
        planning.refuse(refusalFor(SaveOutcome::Kind::AppliedTwice, gamma,
                                   fileOfTarget(planning, target), target.identifier));
        return;
    }
    // An output without a section, or whose section holds no Gamma, has the server's default
    // already.
    if (neutral && (!target.target || !target.target->holdsGamma)) {
        planning.plan.changes.push_back({target.target ? Change::NothingInSection : Change::Nothing,
                                         gamma, fileOfTarget(planning, target), target.identifier,
                                         target.key});
        return;
    }
    if (target.optionWithoutValue && !target.target) {
        planning.refuse(refusalFor(SaveOutcome::Kind::OptionWithoutValue, gamma,
                                   planning.files.files[target.optionFile], {}));
        return;
    }
    if (target.sharedWithScreen) {
        planning.refuse(refusalFor(SaveOutcome::Kind::SharedSection, gamma,
                                   fileOfTarget(planning, target), target.identifier));
        return;
    }
    for (const std::string &other : target.sharedWith)
        if (!asked(planning.gammas, other)) {
            SaveOutcome outcome = refusalFor(SaveOutcome::Kind::SharedWithOutput, gamma,
                                             fileOfTarget(planning, target), target.identifier);
            outcome.monitor = other;
            planning.refuse(outcome);
            return;
        }
    if (target.target)
        changeSection(planning, gamma, *target.target);
    else
        addSection(planning, gamma, target);
}

// Two outputs may take one section: with one gamma it is written once, with two it cannot
// keep both.
std::optional<SaveOutcome> writeEachSectionOnce(std::vector<SectionChange> &changes) {
    std::vector<SectionChange> once;
    for (const SectionChange &change : changes) {
        const auto same = std::find_if(once.begin(), once.end(), [&](const SectionChange &kept) {
            return kept.file == change.file && kept.key == change.key;
        });
        if (same == once.end()) {
            once.push_back(change);
            continue;
        }
        if (!gamma_values::sameToThreeDecimals(same->gamma.triple, change.gamma.triple)) {
            SaveOutcome outcome = refusalFor(SaveOutcome::Kind::SharedSection, change.gamma,
                                             change.file, change.identifier);
            outcome.monitor = same->gamma.output;
            return outcome;
        }
    }
    changes = std::move(once);
    return std::nullopt;
}

// The place of a file among those the server reads, the program's snippet last where it is
// not there yet.
std::size_t placeOf(const ServerFiles &files, const std::string &file) {
    return std::size_t(std::find(files.files.begin(), files.files.end(), file) -
                       files.files.begin());
}

// The gammas, as they are given, each planned into the section it is for.
void planSections(SavePlan &plan, const ConfigIndex &merged, const std::vector<GammaFor> &gammas) {
    const ServerFiles &files = plan.files;
    Planning planning{plan.files, merged, gammas, plan};
    for (const GammaFor &gamma : gammas) {
        if (gamma.output.empty())
            planScreen(planning, gamma);
        else
            planOutput(planning, gamma);
        if (plan.refusal) {
            plan.changes.clear();
            return;
        }
    }
    if (std::optional<SaveOutcome> refusal = writeEachSectionOnce(plan.changes)) {
        plan.refusal = std::move(refusal);
        plan.changes.clear();
        return;
    }
    std::stable_sort(plan.changes.begin(), plan.changes.end(),
                     [&files](const SectionChange &a, const SectionChange &b) {
                         return placeOf(files, a.file) < placeOf(files, b.file);
                     });
}

// The layout's other X screens take sections by the same rules, from places of their own: a
// section this save writes that one of them takes too would change that screen, which the
// window does not work on. Their outputs are taken to have the names of the first screen's, as
// screens of one driver have.
void refuseWhatReachesOtherScreens(SavePlan &plan, const ConfigIndex &merged,
                                   const std::vector<GammaFor> &gammas) {
    const std::vector<const config_reader::ScreenSection *> others =
        config_reader::otherScreens(merged);
    if (others.empty())
        return;
    std::vector<std::string> outputs = config_reader::optionOutputs(merged);
    for (const GammaFor &gamma : gammas)
        if (!gamma.output.empty())
            outputs.push_back(gamma.output);
    for (const SectionChange &change : plan.changes) {
        if (change.kind == Change::Nothing || change.kind == Change::NothingInSection)
            continue;
        for (const config_reader::ScreenSection *screen : others) {
            std::optional<std::string> by;
            if (screen->monitor && screen->monitor->key == change.key)
                by = std::string();
            for (const std::string &output : outputs)
                if (!by && config_reader::sectionKeyOn(merged, *screen, output) == change.key)
                    by = output;
            if (!by)
                continue;
            SaveOutcome outcome = refusalFor(SaveOutcome::Kind::ReachesOtherScreen, change.gamma,
                                             change.file, change.identifier);
            outcome.screen = screen->identifier ? screen->identifier->written : std::string();
            outcome.monitor = *by;
            plan.refusal = outcome;
            plan.changes.clear();
            return;
        }
    }
}
} // namespace

SavePlan planSave(const ServerFiles &files, const std::vector<const ConfigIndex *> &indexes,
                  const SaveRequest &request) {
    SavePlan plan;
    plan.files = files;
    if (request.screen != 0) {
        SaveOutcome outcome;
        outcome.kind = SaveOutcome::Kind::OtherScreen;
        outcome.screen = std::to_string(request.screen);
        outcome.config = outcome.path =
            files.route != SaveRoute::Snippets ? files.mainFile : files.snippetFolder;
        plan.refusal = outcome;
        return plan;
    }
    const ConfigIndex merged = config_reader::mergeIndexes(indexes);
    SectionGammas solved = sectionGammas(merged, request, files.files);
    if (solved.refusal) {
        plan.refusal = std::move(solved.refusal);
        return plan;
    }
    planSections(plan, merged, solved.gammas);
    if (!plan.refusal)
        refuseWhatReachesOtherScreens(plan, merged, solved.gammas);
    return plan;
}

SavePlan planSaveAsGiven(const ServerFiles &files, const std::vector<const ConfigIndex *> &indexes,
                         const std::vector<GammaFor> &gammas) {
    SavePlan plan;
    plan.files = files;
    planSections(plan, config_reader::mergeIndexes(indexes), gammas);
    return plan;
}

SaveOutcome noTarget(const config_reader::TargetSearch &search, const std::string &path) {
    using Result = config_reader::TargetSearch::Result;
    using Why = SaveOutcome::Why;
    SaveOutcome outcome;
    outcome.kind = SaveOutcome::Kind::NoTarget;
    outcome.path = path;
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
    case Result::NoScreen:
    case Result::Found:
        outcome.why = Why::NoScreen;
        break;
    }
    outcome.layout = search.layout;
    outcome.screen = search.screen;
    outcome.monitor = search.monitor;
    outcome.dependsOnSeat = search.dependsOnSeat;
    return outcome;
}

bool needsOutputOptions(const SaveRequest &request) {
    // The screen's section may be an output's own, named by an option.
    return !request.gammas.empty();
}

bool needsOutputOptions(const std::vector<GammaFor> &gammas) {
    return std::any_of(gammas.begin(), gammas.end(),
                       [](const GammaFor &gamma) { return !gamma.output.empty(); });
}

} // namespace config_save
