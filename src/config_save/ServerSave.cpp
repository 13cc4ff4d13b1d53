// SPDX-License-Identifier: MIT
#include "config_save/ServerSave.h"

#include "config_reader/ConfigScanner.h"
#include "config_reader/NameKey.h"
#include "config_reader/RewritePlan.h"
#include "config_reader/TargetChoice.h"
#include "config_save/SaveLock.h"
#include "config_save/SaveTransaction.h"
#include "safe_file/FolderSync.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace config_save {

namespace {
using config_reader::ConfigIndex;
using Change = SectionChange::Kind;

// Both the planning read and the save itself scan with these options, so a section found while
// planning is looked up later in an index built the same way.
config_reader::ScanOptions withOutputOptions() {
    config_reader::ScanOptions options;
    options.outputOptions = true;
    return options;
}

// The index of a file the server reads, through any link, as the server opens it; the error
// number where it cannot be read.
int readIndex(const std::string &path, ConfigIndex &index) {
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a named pipe.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    config_reader::ConfigScanner scanner(withOutputOptions());
    const int error = feedWhole(fd, scanner);
    close(fd);
    // The index is filled even after a failed read, so the caller must look at the returned error
    // before it uses the index.
    index = scanner.finish();
    return error;
}

// The file goes into both config and path, and stays empty where the refusal concerns no
// particular file.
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

// What the planning helpers share for one planSave call. They return nothing: each either appends
// a change to `plan` or sets its refusal, and the caller checks the refusal after each gamma. The
// references must outlive the call, and `files` is the copy inside the plan.
struct PlanContext {
    const ConfigPlaces &places;
    const ServerFiles &files;
    const ConfigIndex &merged;
    SavePlan &plan;
};

// The change of an existing section, or the refusal where a save must not write it.
void changeSection(PlanContext &context, const GammaFor &gamma,
                   const config_reader::MonitorSection &section) {
    // section.file is a position in the list of files, which holds only because the indexes were
    // merged in that same order.
    const std::string &file = context.files.files[section.file];
    const std::string &identifier = section.identifier.written;
    if (belongsToPackage(context.places, file)) {
        context.plan.refusal = refusalFor(SaveOutcome::Kind::PackageFile, gamma, file, identifier);
        return;
    }
    // A section is removed only if it is in the program's own snippet, belongs to a named output
    // and would get the neutral gamma. Anywhere else, and for the screen's gamma, the neutral
    // value is written as a Gamma line like any other, so a section the user wrote stays.
    const bool backToDefault = !gamma.output.empty() && file == context.places.ownSnippet &&
                               gamma_values::isNeutral(gamma.triple);
    context.plan.changes.push_back({backToDefault ? Change::Remove : Change::Gamma, gamma, file,
                                    identifier, section.identifier.key});
}

// The gamma without an output name goes to the section found for the screen. Unlike planOutput
// this never adds a section: without a target the save is refused.
void planScreen(PlanContext &context, const GammaFor &gamma) {
    const config_reader::TargetSearch search = config_reader::findScreenTarget(context.merged);
    // Gathered over the gammas with "or", so a later one cannot clear it, and set before the test
    // for a target.
    context.plan.dependsOnSeat = context.plan.dependsOnSeat || search.dependsOnSeat;
    if (!search.target) {
        // The refusal needs a place to name: the main file, or on the snippet route the first
        // snippet folder, so snippetFolders must not be empty there.
        const std::string where = context.files.route != SaveRoute::Snippets
                                      ? context.files.mainFile
                                      : context.places.snippetFolders.front();
        context.plan.refusal = noTarget(search, where);
        context.plan.refusal->config = where;
        return;
    }
    changeSection(context, gamma, *search.target);
}

// The order of the tests matters: a choice that hangs on the driver and a section shared with the
// screen are refused before an existing section is changed, and only an output that has none of
// these gets a new section.
void planOutput(PlanContext &context, const GammaFor &gamma) {
    const config_reader::OutputTarget target =
        config_reader::findOutputTarget(context.merged, gamma.output);
    if (target.deviceChoice) {
        // No file is named, as the refusal is about the choice of section; the other candidate
        // goes into `monitor`.
        SaveOutcome outcome =
            refusalFor(SaveOutcome::Kind::DriverDependent, gamma, {}, target.identifier);
        outcome.monitor = *target.deviceChoice;
        context.plan.refusal = outcome;
        return;
    }
    if (target.sharedWithScreen) {
        // Relies on findOutputTarget setting `target` whenever it sets sharedWithScreen.
        const std::string &file = context.files.files[target.target->file];
        context.plan.refusal =
            refusalFor(SaveOutcome::Kind::SharedSection, gamma, file, target.identifier);
        return;
    }
    if (target.target) {
        changeSection(context, gamma, *target.target);
        return;
    }
    const std::string file = context.files.route != SaveRoute::Snippets ? context.files.mainFile
                                                                        : context.places.ownSnippet;
    if (belongsToPackage(context.places, file)) {
        context.plan.refusal =
            refusalFor(SaveOutcome::Kind::PackageFile, gamma, file, target.identifier);
        return;
    }
    // On the snippet route an output without a section already has the default, so a neutral gamma
    // needs no write. On the other routes the section is added even for a neutral gamma.
    const bool nothing =
        context.files.route == SaveRoute::Snippets && gamma_values::isNeutral(gamma.triple);
    context.plan.changes.push_back({nothing ? Change::Nothing : Change::Add, gamma, file,
                                    target.identifier, config_reader::nameKey(target.identifier)});
}

// The place of a file among those the server reads, the program's snippet last where it is
// not there yet.
std::size_t placeOf(const ServerFiles &files, const std::string &file) {
    // A file that is not in the list gives the list's size, one past the last place, and so sorts
    // behind all the others.
    return std::size_t(std::find(files.files.begin(), files.files.end(), file) -
                       files.files.begin());
}
} // namespace

// Plans without touching the disk: indexes[i] must be the index of files.files[i]. The plan that
// comes back has either a refusal and no changes, or changes for the whole set of gammas, at most
// one per section.
SavePlan planSave(const ConfigPlaces &places, const ServerFiles &files,
                  const std::vector<ConfigIndex> &indexes, const std::vector<GammaFor> &gammas) {
    SavePlan plan;
    plan.files = files;
    std::vector<const ConfigIndex *> each;
    for (const ConfigIndex &index : indexes)
        each.push_back(&index);
    const ConfigIndex merged = config_reader::mergeIndexes(each);
    PlanContext context{places, plan.files, merged, plan};
    for (const GammaFor &gamma : gammas) {
        if (gamma.output.empty())
            planScreen(context, gamma);
        else
            planOutput(context, gamma);
        // One refused gamma drops the changes planned for those before it, so a save never starts
        // on a part of the request.
        if (plan.refusal) {
            plan.changes.clear();
            return plan;
        }
    }
    // Two outputs may take one section: with one gamma it is written once, with two it cannot
    // keep both.
    std::vector<SectionChange> once;
    // Sections are matched by file and key, not by the written identifier, whose spelling may
    // differ for the same name. If two outputs lead to one section with the same gamma, the first
    // change stays and the second is dropped, so the save later reports that section once, under
    // the first output.
    for (const SectionChange &change : plan.changes) {
        const auto same = std::find_if(once.begin(), once.end(), [&](const SectionChange &kept) {
            return kept.file == change.file && kept.key == change.key;
        });
        if (same == once.end()) {
            once.push_back(change);
            continue;
        }
        if (!gamma_values::sameToThreeDecimals(same->gamma.triple, change.gamma.triple)) {
            // The refusal carries the later output in `output` and the earlier one, whose gamma it
            // contradicts, in `monitor`.
            SaveOutcome outcome = refusalFor(SaveOutcome::Kind::SharedSection, change.gamma,
                                             change.file, change.identifier);
            outcome.monitor = same->gamma.output;
            plan.refusal = outcome;
            plan.changes.clear();
            return plan;
        }
    }
    plan.changes = std::move(once);
    // Puts the changes of one file next to each other, which attemptServerSave needs to save each
    // file once. The stable sort keeps the order of the gammas within a file.
    std::stable_sort(plan.changes.begin(), plan.changes.end(),
                     [&files](const SectionChange &a, const SectionChange &b) {
                         return placeOf(files, a.file) < placeOf(files, b.file);
                     });
    return plan;
}

SavePlan planSave(const ConfigPlaces &places, const std::vector<GammaFor> &gammas) {
    const ServerFiles files = findServerFiles(places);
    // Sized up front so that each index lands at its file's position, as the other planSave
    // expects. The first file that cannot be read ends the planning, since a merge without it
    // could pick the wrong section.
    std::vector<ConfigIndex> indexes(files.files.size());
    for (std::size_t i = 0; i < files.files.size(); ++i)
        if (const int error = readIndex(files.files[i], indexes[i])) {
            SavePlan plan;
            plan.files = files;
            plan.refusal = failedStep(SaveStep::Read, error, files.files[i]);
            plan.refusal->config = files.files[i];
            return plan;
        }
    return planSave(places, files, indexes, gammas);
}

namespace {

// The edits of one file's changes, on what the file holds as the save reads it.
FilePlan filePlan(const ConfigIndex &index, const std::vector<const SectionChange *> &changes,
                  bool ownSnippet) {
    // Runs inside the save, on an index of the file as it is then. If the file no longer fits the
    // plan, `changed` is set and the edits are dropped, which makes saveToServer plan anew.
    FilePlan plan;
    std::vector<std::pair<off_t, config_reader::RewritePlan>> inSections;
    std::vector<config_reader::NewSection> added;
    std::size_t removed = 0;
    for (const SectionChange *change : changes) {
        const config_reader::MonitorSection *section =
            config_reader::monitorSection(index, change->key);
        const std::string line = config_reader::gammaLine(change->gamma.triple);
        if (change->kind == Change::Add) {
            // The plan found no such section, but there is one now: adding would make a second
            // with the same name.
            if (section) {
                plan.changed = true;
                return plan;
            }
            added.push_back({change->identifier, line});
            continue;
        }
        // The reverse case: the section to edit or remove has gone since the plan was made.
        if (!section) {
            plan.changed = true;
            return plan;
        }
        if (change->kind == Change::Remove)
            ++removed;
        // The section's offset is kept beside its edit only for the sort below.
        inSections.emplace_back(section->begin,
                                change->kind == Change::Remove
                                    ? config_reader::planRemoval(*section)
                                    : config_reader::planForSection(*section, line));
    }
    // The file itself goes only if it is the program's snippet and no section would be left. With
    // index.sections at 2, two removals delete the file, while one removal and one new gamma keep
    // it.
    plan.removeFile = ownSnippet && added.empty() && removed == index.sections;
    // The changes come in the order of the gammas, so the edits are put in the order of their
    // sections in the file; the new sections follow as the last edit.
    std::sort(inSections.begin(), inSections.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[begin, sectionPlan] : inSections)
        plan.plans.push_back(std::move(sectionPlan));
    if (!added.empty())
        plan.plans.push_back(config_reader::planNewSections(index, added));
    return plan;
}

// The text is planned as an addition to an empty index, with the heading in front. Each change is
// written as a section, so none that needs no write may get here.
std::string newSnippetText(const std::vector<const SectionChange *> &changes) {
    std::vector<config_reader::NewSection> sections;
    for (const SectionChange *change : changes)
        sections.push_back({change->identifier, config_reader::gammaLine(change->gamma.triple)});
    return config_reader::planNewSections(ConfigIndex{}, sections, kOwnSnippetHeading)
        .insertion.text;
}

// Turns the outcome of a whole file into that of one section. After a failure only the file is
// filled in, as no section was changed.
SaveOutcome outcomeOf(const SaveOutcome &fileOutcome, const SectionChange &change) {
    SaveOutcome outcome = fileOutcome;
    outcome.config = change.file;
    if (!outcome.saved())
        return outcome;
    outcome.section = change.identifier;
    outcome.output = change.gamma.output;
    outcome.sectionAdded = change.kind == Change::Add;
    // Nothing is reported like a removal, since both leave the output without a section and on the
    // server's default.
    outcome.sectionRemoved = change.kind == Change::Remove || change.kind == Change::Nothing;
    return outcome;
}

// The result of saving one file or all of them. With `changed` set the outcomes do not count, and
// the whole save is tried again.
struct Written {
    std::vector<SaveOutcome> outcomes;
    bool changed = false;
};

// One file's save: its changes made, or, for a file that is not there, the file made with them.
Written saveFile(const ConfigPlaces &places, const std::vector<const SectionChange *> &changes,
                 const FileOps &ops) {
    // The changes must not be empty and must all be for the same file.
    const std::string &file = changes.front()->file;
    const ConfigPaths paths = pathsIn(places, file);
    struct stat status {};
    // Only ENOENT means absent; after another error the normal save runs and reports the failure.
    // lstat does not follow links, so a link whose target is gone counts as present.
    const bool absent = lstat(file.c_str(), &status) != 0 && errno == ENOENT;
    const Attempt attempt =
        absent ? createFile(paths, newSnippetText(changes), ops)
               : attemptFileSave(
                     paths, withOutputOptions(),
                     [&](const ConfigIndex &index) {
                         // Called with the index read during the save, not the one from planning,
                         // so offsets fit the bytes being rewritten.
                         return filePlan(index, changes, file == places.ownSnippet);
                     },
                     ops);
    Written written;
    written.changed = attempt.changed;
    if (attempt.changed)
        return written;
    if (!attempt.outcome.saved()) {
        // The whole file failed as one, so a single outcome stands for all its changes.
        written.outcomes.push_back(outcomeOf(attempt.outcome, *changes.front()));
        return written;
    }
    for (const SectionChange *change : changes) {
        written.outcomes.push_back(outcomeOf(attempt.outcome, *change));
        written.outcomes.back().fileCreated = absent;
    }
    return written;
}

// One attempt at the whole save: the plan on the files as they are now, then each file.
Written attemptServerSave(const ConfigPlaces &places, const std::vector<GammaFor> &gammas,
                          const FileOps &ops) {
    // Planned afresh on each attempt, because another program may have changed the files since the
    // last one.
    const SavePlan plan = planSave(places, gammas);
    Written all;
    if (plan.refusal) {
        all.outcomes.push_back(*plan.refusal);
        return all;
    }
    std::vector<const SectionChange *> nothing;
    // Takes one file's run of changes per round; the inner loop moves `at` past the run. Changes
    // that need no write are set aside, and the pointers stay good because the plan is const.
    for (std::size_t at = 0; at < plan.changes.size();) {
        std::vector<const SectionChange *> inFile;
        const std::string &file = plan.changes[at].file;
        for (; at < plan.changes.size() && plan.changes[at].file == file; ++at)
            (plan.changes[at].kind == Change::Nothing ? nothing : inFile)
                .push_back(&plan.changes[at]);
        // A file with nothing to write is not opened or created.
        if (inFile.empty())
            continue;
        Written written = saveFile(places, inFile, ops);
        // Files saved earlier in this attempt stay as written, and the next attempt plans from
        // them.
        if (written.changed)
            return written;
        all.outcomes.insert(all.outcomes.end(), written.outcomes.begin(), written.outcomes.end());
        // The first failure ends the save, with the outcomes of the files already written in front
        // of it. saveFile gives at least one outcome unless the file changed, so back() has
        // something to return.
        if (!all.outcomes.back().saved())
            return all;
    }
    // These come after the written sections, and only when each write succeeded.
    for (const SectionChange *change : nothing)
        all.outcomes.push_back(outcomeOf(SaveOutcome{}, *change));
    for (SaveOutcome &outcome : all.outcomes)
        outcome.dependsOnSeat = outcome.dependsOnSeat || plan.dependsOnSeat;
    return all;
}
} // namespace

std::vector<SaveOutcome> saveToServer(const ConfigPlaces &places,
                                      const std::vector<GammaFor> &gammas, const FileOps &ops,
                                      std::chrono::milliseconds lockPatience) {
    // This route skips the plan and the lock below; the patience is passed on with each gamma. The
    // loop stops at the first failure, and the gammas saved before it stay saved.
    if (findServerFiles(places).route == SaveRoute::XF86Config4) {
        const ConfigPaths paths = xf86Config4Paths(places);
        std::vector<SaveOutcome> outcomes;
        for (const GammaFor &gamma : gammas) {
            outcomes.push_back(
                gamma.output.empty()
                    ? saveGamma(paths, gamma.triple, ops, lockPatience)
                    : saveOutputGamma(paths, gamma.output, gamma.triple, ops, lockPatience));
            if (!outcomes.back().saved())
                break;
        }
        return outcomes;
    }
    // Held over all attempts, until the function returns.
    const SaveLock lock(places.lock, lockPatience);
    if (lock.failure())
        return {*lock.failure()};
    // Only a file that changed under the save leads to another round; refusals and failures return
    // at once.
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        Written written = attemptServerSave(places, gammas, ops);
        if (!written.changed)
            return written.outcomes;
    }
    // The error number is 0 because no system call failed. The result of an attempt does not tell
    // which file changed, so the first snippet folder stands in for it.
    return {failedStep(SaveStep::Changed, 0, places.snippetFolders.front())};
}

} // namespace config_save
