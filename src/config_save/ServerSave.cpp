// SPDX-License-Identifier: MIT
#include "config_save/ServerSave.h"

#include "config_reader/RewritePlan.h"
#include "config_reader/TargetChoice.h"
#include "config_save/SaveCommit.h"
#include "config_save/SaveLock.h"
#include "config_save/SaveTarget.h"
#include "config_save/SaveTransaction.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace config_save {

namespace {
using config_reader::ConfigIndex;
using Change = SectionChange::Kind;

using Setup = SaveSetup;

// The server's files, each read once; `watching` for a save, which must learn of an edit made
// meanwhile.
struct ReadFiles {
    explicit ReadFiles(bool watching = true) : watch(watching) {}
    ChangeWatch watch;
    // In the order of ServerFiles::files, which is the order that settles which section wins;
    // shorter than that list where the reading stopped early.
    std::vector<ReadConfig> files;
    Reading reading; // of the first that could not be read, or changed
};

// `saving`: for a save, which reads XF86Config-4, where it is the main file, as saves have
// always read it; else only to learn what the files hold.
void readAll(const Setup &setup, const ServerFiles &files,
             const config_reader::ScanOptions &options, const FileOps &ops, ReadFiles &read,
             bool saving = true) {
    // The first file that fails or changes ends the reading, and `read.reading` keeps what
    // happened. Callers must look at it before they use `read.files`, which then holds only the
    // files before that one.
    for (std::size_t at = 0; at < files.files.size(); ++at) {
        const std::string &file = files.files[at];
        ReadConfig config;
        const ConfigPaths paths = setup.pathsOf(file);
        const bool own = saving && files.route == SaveRoute::XF86Config4 && file == files.mainFile;
        // A file the save may write: not a package's, and not reached through a link, whose
        // new file would not be beside the file itself.
        const bool mayWrite = saving && at < files.resolved.size() && files.resolved[at] == file &&
                              !inPackageTree(files, file);
        read.reading = readConfig(file, options, read.watch, ops, config, own ? &paths : nullptr,
                                  mayWrite ? &paths : nullptr);
        if (read.reading.failure || read.reading.changed)
            return;
        read.files.push_back(std::move(config));
    }
}

// The pointers lead into `read.files`, so they are taken once all files are read: another file
// pushed later could move the configs and leave the pointers dangling. Their order is the
// server's.
std::vector<const ConfigIndex *> indexesOf(const ReadFiles &read) {
    std::vector<const ConfigIndex *> indexes;
    for (const ReadConfig &config : read.files)
        indexes.push_back(&config.index);
    return indexes;
}

config_reader::ScanOptions scanFor(const SaveRequest &request) {
    config_reader::ScanOptions options;
    options.outputOptions = needsOutputOptions(request);
    return options;
}

// The blanks that start the line of the entry a Gamma line follows in the section, so that the
// line lines up with the entries an administrator wrote; a tab, as XF86Config-4 has always had
// it, where they are not known or are not blanks alone.
std::string entryIndent(int fd, const config_reader::MonitorSection &section) {
    constexpr off_t kLongest = 32;
    const std::optional<config_reader::GammaPlace> &place = section.place;
    // An indent longer than 32 bytes is treated as unknown, which also bounds the read below.
    if (!place || !place->indentKnown || place->indentEnd - place->indentBegin > kLongest)
        return "\t";
    std::string indent(std::size_t(place->indentEnd - place->indentBegin), ' ');
    // pread takes its own offset and leaves the descriptor's position alone. With an entry's line
    // from 120 and its text from 124, the four bytes at 120 are read; fewer than four, or an
    // error, give the tab. An empty indent needs no read and is returned as it is, so the Gamma
    // line then starts at the margin too.
    if (!indent.empty() &&
        pread(fd, indent.data(), indent.size(), place->indentBegin) != ssize_t(indent.size()))
        return "\t";
    if (indent.find_first_not_of(" \t") != std::string::npos)
        return "\t";
    return indent;
}

// The edits of one file's changes, on what the file holds as the save read it; `fd` is open on
// it where its Gamma lines line up with the section's entries, -1 where they keep their tab.
FilePlan filePlan(const ConfigIndex &index, const std::vector<const SectionChange *> &changes,
                  bool ownSnippet, int fd) {
    FilePlan plan;
    std::vector<std::pair<off_t, config_reader::RewritePlan>> inSections;
    std::vector<config_reader::NewSection> added;
    std::size_t removed = 0;
    for (const SectionChange *change : changes) {
        const config_reader::MonitorSection *section =
            config_reader::monitorSection(index, change->key);
        // Add needs the section to be absent, every other kind needs it present. An Add of
        // "HDMI-1" where the index already has that section, or a Remove where it has none, does
        // not fit the file, so the plan comes back marked as changed and without edits. Past this
        // test `section` is null for Add alone, which is why the other cases may dereference it.
        if ((change->kind == Change::Add) == (section != nullptr)) {
            plan.changed = true;
            return plan;
        }
        // An added section has no entries to line up with, so it takes gammaLine's own form, as
        // does a file passed with fd -1.
        const std::string line =
            section && fd >= 0
                ? config_reader::gammaLine(change->gamma.triple, entryIndent(fd, *section))
                : config_reader::gammaLine(change->gamma.triple);
        switch (change->kind) {
        case Change::Add:
            // New sections are gathered instead of planned one by one, so that a single insertion
            // at the end of this function holds them all.
            added.push_back({change->identifier, line});
            continue;
        case Change::Remove:
            ++removed;
            inSections.emplace_back(section->begin, config_reader::planRemoval(*section));
            continue;
        case Change::ClearGamma:
            inSections.emplace_back(section->begin, config_reader::planForSection(*section, {}));
            continue;
        // The two kinds that need nothing are listed so that the switch names every kind;
        // changesByFile has sorted them out before the changes come here.
        case Change::Gamma:
        case Change::Nothing:
        case Change::NothingInSection:
            inSections.emplace_back(section->begin, config_reader::planForSection(*section, line));
            continue;
        }
    }
    // The program's own snippet goes as a whole when nothing would be left in it: with 2 sections
    // in the index, two removals and no addition remove the file, while one removal, or an
    // addition beside the two, keeps it. Other files stay, even when emptied of sections.
    plan.removeFile = ownSnippet && added.empty() && removed == index.sections;
    // The changes come in the plan's order, which need not be that of the sections in the file.
    // Sorting by where each section begins puts the edits in file order, and the insertion of new
    // sections follows them.
    std::sort(inSections.begin(), inSections.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[begin, sectionPlan] : inSections)
        plan.plans.push_back(std::move(sectionPlan));
    if (!added.empty())
        plan.plans.push_back(config_reader::planNewSections(index, added));
    return plan;
}

std::string newSnippetText(const std::vector<const SectionChange *> &changes) {
    std::vector<config_reader::NewSection> sections;
    for (const SectionChange *change : changes)
        sections.push_back({change->identifier, config_reader::gammaLine(change->gamma.triple)});
    // An empty index stands for the file that is not there yet, so the insertion's text, heading
    // included, is the whole content of the new snippet.
    return config_reader::planNewSections(ConfigIndex{}, sections, kOwnSnippetHeading)
        .insertion.text;
}

// Gamma leaves the switch for the return at the end; having no default lets a compiler warn when a
// new kind is not handled.
SectionFate fateOf(Change kind, bool fileRemoved) {
    switch (kind) {
    case Change::Gamma:
        break;
    case Change::Add:
        return SectionFate::SectionAdded;
    case Change::Remove:
        return fileRemoved ? SectionFate::FileRemoved : SectionFate::SectionRemoved;
    case Change::ClearGamma:
        return SectionFate::GammaRemoved;
    case Change::Nothing:
        return SectionFate::NoSection;
    case Change::NothingInSection:
        return SectionFate::SectionWithoutGamma;
    }
    return SectionFate::GammaWritten;
}

// One file's outcome is turned into one for each section changed in it. A failed outcome gets the
// file and the output only: no section was written, so it must name neither a section nor a fate.
SaveOutcome outcomeOf(const SaveOutcome &fileOutcome, const SectionChange &change) {
    SaveOutcome outcome = fileOutcome;
    outcome.config = change.file;
    outcome.output = change.gamma.output;
    if (!outcome.saved())
        return outcome;
    outcome.section = change.identifier;
    // The file's own fate is read from `fileOutcome`, as it tells whether a removed section took
    // the whole snippet with it.
    outcome.fate = fateOf(change.kind, fileOutcome.fate == SectionFate::FileRemoved);
    return outcome;
}

// The result of one attempt. With `changed` set there are no outcomes to tell, and saveUnderLock
// tries again.
struct Written {
    std::vector<SaveOutcome> outcomes;
    bool changed = false;
};

// The changes of the plan that write a file, file by file in the plan's order; those that need
// nothing go to `nothing`.
std::vector<std::vector<const SectionChange *>>
changesByFile(const SavePlan &plan, std::vector<const SectionChange *> &nothing) {
    std::vector<std::vector<const SectionChange *>> byFile;
    // The inner loop moves `at` past a whole run of changes to one file, so the outer loop has no
    // step of its own. It relies on the plan keeping a file's changes together: files A, A, B give
    // two groups, but A, B, A would give three, and A would be written twice. The pointers kept
    // here lead into the plan, which must outlive them.
    for (std::size_t at = 0; at < plan.changes.size();) {
        std::vector<const SectionChange *> inFile;
        const std::string &file = plan.changes[at].file;
        for (; at < plan.changes.size() && plan.changes[at].file == file; ++at)
            (plan.changes[at].kind == Change::Nothing ||
                     plan.changes[at].kind == Change::NothingInSection
                 ? nothing
                 : inFile)
                .push_back(&plan.changes[at]);
        // A file whose changes all need nothing gets no group, and so is not rewritten.
        if (!inFile.empty())
            byFile.push_back(std::move(inFile));
    }
    return byFile;
}

// What a file's changes make of it: its edits, or, for a file that was not there when the save
// read the server's files, all the text it is made with.
FileWrite fileWrite(const Setup &setup, const ServerFiles &files, ReadFiles &read,
                    const std::vector<const SectionChange *> &changes) {
    // The group is never empty, as changesByFile drops empty ones, and all its changes name the
    // same file.
    const std::string &file = changes.front()->file;
    FileWrite write;
    write.paths = setup.pathsOf(file);
    const auto config = std::find_if(read.files.begin(), read.files.end(),
                                     [&file](const ReadConfig &one) { return one.path == file; });
    // `write.read` is left unset on this path; attemptSave goes by that to tell the file as
    // created.
    if (config == read.files.end()) {
        write.text = newSnippetText(changes);
        return write;
    }
    // This points into `read.files`, so the list must neither grow nor go away until the files are
    // committed.
    write.read = &*config;
    write.plan = filePlan(config->index, changes, file == files.ownSnippet,
                          file == setup.xf86Config4 ? -1 : config->fd);
    return write;
}

// Whether the server, listed again, reads the files the save read.
bool readsTheSame(const ServerFiles &now, const ServerFiles &read) {
    // The order of the files counts as well as their names, so a snippet added, removed or renamed
    // meanwhile shows here. Changed content does not: that is for the ChangeWatch the files were
    // read with.
    return now.route == read.route && now.mainFile == read.mainFile && now.files == read.files &&
           now.ownSnippetRead == read.ownSnippetRead;
}

// One attempt at the whole save: the files read as they are now, the plan, then the files
// written as one transaction.
Written attemptSave(const Setup &setup, const SaveRequest &request, const FileOps &ops) {
    // This list serves the whole attempt: the reading, the plan and, just before the files are put
    // in place, the comparison with a fresh list.
    const ServerFiles files = setup.find();
    ReadFiles read;
    readAll(setup, files, scanFor(request), ops, read);
    Written all;
    // A change ends the attempt without an outcome, because the next attempt reads everything
    // anew; a failure is told at once and not tried again.
    if (read.reading.changed) {
        all.changed = true;
        return all;
    }
    if (read.reading.failure) {
        SaveOutcome failure = *read.reading.failure;
        failure.config = failure.path;
        all.outcomes.push_back(failure);
        return all;
    }
    // The plan is made on all files together, and a refusal returns here, before any write has
    // been prepared.
    const SavePlan plan = planSave(files, indexesOf(read), request);
    if (plan.refusal) {
        all.outcomes.push_back(*plan.refusal);
        return all;
    }
    // `nothing` and `byFile` hold pointers into `plan`, which therefore stays in place,
    // unmodified, to the end of the function.
    std::vector<const SectionChange *> nothing;
    const std::vector<std::vector<const SectionChange *>> byFile = changesByFile(plan, nothing);
    std::vector<FileWrite> writes;
    for (const std::vector<const SectionChange *> &changes : byFile)
        writes.push_back(fileWrite(setup, files, read, changes));
    // The callback lists the files afresh and compares them with those this attempt read. It
    // borrows `setup` and `files`, which both outlive the call.
    const Committed committed = commitFiles(
        writes, read.watch, ops, [&setup, &files] { return readsTheSame(setup.find(), files); });
    if (committed.startOver) {
        all.changed = true;
        return all;
    }
    // The outcomes run parallel to `writes` and `byFile`, so one index serves all three.
    for (std::size_t i = 0; i < committed.outcomes.size(); ++i) {
        const SaveOutcome &outcome = committed.outcomes[i];
        // A file that was not written is told once, by its first change, and ends the list; the
        // outcomes of the files written before it stay in front of it.
        if (!outcome.saved()) {
            all.outcomes.push_back(outcomeOf(outcome, *byFile[i].front()));
            return all;
        }
        for (const SectionChange *change : byFile[i]) {
            all.outcomes.push_back(outcomeOf(outcome, *change));
            // outcomeOf knows only the kind of change and would say SectionAdded; a file that was
            // not read has been made by this save, and the fate is put right here.
            if (!writes[i].read)
                all.outcomes.back().fate = SectionFate::FileCreated;
        }
    }
    // These changes touched no file, so there is no file's outcome to copy: they start from a
    // default one and come after those that were written.
    for (const SectionChange *change : nothing)
        all.outcomes.push_back(outcomeOf(SaveOutcome{}, *change));
    // The plan's dependence on the seat holds for the save as a whole, so it is spread to each
    // outcome, and one already set is kept.
    for (SaveOutcome &outcome : all.outcomes)
        outcome.dependsOnSeat = outcome.dependsOnSeat || plan.dependsOnSeat;
    return all;
}

std::vector<SaveOutcome> saveUnderLock(const Setup &setup, const SaveRequest &request,
                                       const FileOps &ops, std::chrono::milliseconds patience) {
    // The lock object lives to the end of the function, so all attempts, and the pauses between
    // them, fall under one lock; taking it anew each time would let another instance's save in
    // between.
    const SaveLock lock(setup.lock, patience, ops.interruption);
    if (lock.failure())
        return {*lock.failure()};
    // With kSaveAttempts at 3, the third attempt that meets a change is the last, and the save
    // then gives up.
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        Written written = attemptSave(setup, request, ops);
        if (!written.changed)
            return written.outcomes;
    }
    // Listed again only to name a place in the failure: the main file, or the snippet folder on
    // the route that has no main file.
    const ServerFiles files = setup.find();
    const std::string &where =
        files.route == SaveRoute::Snippets ? files.snippetFolder : files.mainFile;
    return {failedStep(SaveStep::Changed, 0, where)};
}

// The refusal a save of the plan would meet first among the files it read and would replace.
std::optional<SaveOutcome> refusalOfFilesRead(const SavePlan &plan, const ReadFiles &read) {
    for (const std::string &file : filesWritten(plan)) {
        const bool wasRead =
            std::any_of(read.files.begin(), read.files.end(),
                        [&file](const ReadConfig &one) { return one.path == file; });
        // A file that was not read would be made, not replaced, so there is nothing to ask about
        // it.
        if (!wasRead)
            continue;
        if (std::optional<SaveOutcome> refusal = refusalToReplace(file)) {
            refusal->config = file;
            return refusal;
        }
    }
    return std::nullopt;
}

Setup setupFor(const ConfigPlaces &places) {
    // Both functions keep their own copy of the places, so the setup does not depend on how long
    // the argument lives, and each call of `find` looks at the folders as they are then.
    return {[places] { return findServerFiles(places); },
            [places](const std::string &file) { return pathsIn(places, file); }, places.xf86Config4,
            places.lock};
}
} // namespace

std::vector<SaveOutcome> saveToServer(const ConfigPlaces &places, const SaveRequest &request,
                                      const FileOps &ops, std::chrono::milliseconds lockPatience) {
    return saveUnderLock(setupFor(places), request, ops, lockPatience);
}

std::vector<SaveOutcome> saveToServer(const ConfigPlaces &places,
                                      const std::vector<GammaFor> &gammas, const FileOps &ops,
                                      std::chrono::milliseconds lockPatience) {
    return saveToServer(places, SaveRequest{gammas, {}, 0}, ops, lockPatience);
}

std::vector<SaveOutcome> saveWithSetup(const SaveSetup &setup, const SaveRequest &request,
                                       const FileOps &ops, std::chrono::milliseconds lockPatience) {
    return saveUnderLock(setup, request, ops, lockPatience);
}

SavePlan planSave(const ConfigPlaces &places, const std::vector<GammaFor> &gammas) {
    return planSave(places, SaveRequest{gammas, {}, 0});
}

SavePlan planSave(const ConfigPlaces &places, const SaveRequest &request) {
    const Setup setup = setupFor(places);
    const ServerFiles files = setup.find();
    // Only a plan is wanted, so nothing is watched, and the `false` given to readAll keeps the
    // save's companion paths out of the reading. No lock is taken either: the files may differ by
    // the time Save runs.
    ReadFiles read(false);
    readAll(setup, files, scanFor(request), posixFileOps(), read, false);
    if (read.reading.failure) {
        SavePlan plan;
        plan.files = files;
        plan.refusal = read.reading.failure;
        plan.refusal->config = read.reading.failure->path;
        return plan;
    }
    SavePlan plan = config_save::planSave(files, indexesOf(read), request);
    // A refusal from the plan itself comes first; only a plan that could go ahead is checked
    // against the files it would replace.
    if (!plan.refusal)
        plan.refusal = refusalOfFilesRead(plan, read);
    return plan;
}

std::optional<gamma_values::GammaTriple> screenGammaAtStart(const ConfigPlaces &places) {
    const Setup setup = setupFor(places);
    const ServerFiles files = setup.find();
    ReadFiles read(false);
    readAll(setup, files, {}, posixFileOps(), read, false);
    if (read.reading.failure || read.reading.changed)
        return std::nullopt;
    // The indexes are merged in the server's order, so that the search sees the files as one
    // configuration in which the first section of an identifier wins.
    const ConfigIndex merged = config_reader::mergeIndexes(indexesOf(read));
    const config_reader::TargetSearch search = config_reader::findScreenTarget(merged);
    const gamma_values::GammaTriple neutral{
        gamma_values::kNeutralGamma, gamma_values::kNeutralGamma, gamma_values::kNeutralGamma};
    // Neutral is an answer here, for a screen without a section or a section without a Gamma; only
    // files that could not be read give no value.
    return search.target && search.target->gamma ? *search.target->gamma : neutral;
}

std::map<std::string, gamma_values::GammaTriple>
outputGammasAtStart(const ConfigPlaces &places, const std::vector<std::string> &outputs) {
    const Setup setup = setupFor(places);
    const ServerFiles files = setup.find();
    ReadFiles read(false);
    config_reader::ScanOptions options;
    // The search by output needs the options that tie outputs to Monitor sections, which the
    // screen-wide search above does without.
    options.outputOptions = true;
    readAll(setup, files, options, posixFileOps(), read, false);
    std::map<std::string, gamma_values::GammaTriple> gammas;
    if (read.reading.failure || read.reading.changed)
        return gammas;
    const ConfigIndex merged = config_reader::mergeIndexes(indexesOf(read));
    for (const std::string &output : outputs) {
        const config_reader::OutputTarget found = config_reader::findOutputTarget(merged, output);
        // An output left out of the map has no section, no Gamma in it, or a neutral one. A name
        // given twice only sets the same entry again.
        if (found.target && found.target->gamma && !gamma_values::isNeutral(*found.target->gamma))
            gammas[output] = *found.target->gamma;
    }
    return gammas;
}

} // namespace config_save
