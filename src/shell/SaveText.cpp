// SPDX-License-Identifier: MIT
#include "SaveText.h"

#include "SaveStepText.h"
#include "StatusText.h"
#include "TextPieces.h"
#include "config_reader/RewritePlan.h"
#include "config_save/SaveArguments.h"
#include "safe_file/FolderSync.h"

#include <QStringList>

#include <cerrno>

namespace shell {

namespace {
using Kind = config_save::SaveOutcome::Kind;

// The two errors for which failed() advises starting the program as root; another error, such as a
// full disk, would not go away with other rights.
bool isPermission(int error) {
    return error == EACCES || error == EPERM;
}

// The Gamma line a save would write, without its blanks, as a user types it.
QString lineOf(gamma_values::GammaTriple values) {
    // simplified() drops blanks and the line end at both ends and turns each run of blanks inside
    // into one space, so the line can stand between quotes in the middle of a sentence.
    return QString::fromStdString(config_reader::gammaLine(values)).simplified();
}

// Added to the full text of a save or of a missing target whose section was chosen for the seat.
// It calls SaveText::tr, as a free function has no translation context of its own.
QString seatNote() {
    return SaveText::tr("The X server takes this section when it runs for seat0, the seat display "
                        "managers start it for; the file has sections for other seats too.");
}

// Builds every refusal: the headline wraps the clause, so "X is a symbolic link" becomes "Nothing
// was saved: X is a symbolic link." A clause therefore starts in lower case where it can and has
// no full stop. The full text is passed whole and not derived from the clause, so a change to one
// needs the same change to the other. The remedy stays empty unless the caller has one to offer
// apart from the full text.
OutcomeText refused(const QString &clause, const QString &full, const QString &remedy = {}) {
    return {SaveText::tr("Nothing was saved: %1.", "the argument says why").arg(clause), full,
            clause, remedy};
}
} // namespace

// The advice for a link outside the server's main file and snippets: the file that the save
// replaces stays plain, and the name that the server reads becomes the link. A later save then
// replaces the file behind the link and leaves the link itself alone.
QString SaveText::keepConfigPlain(const config_save::ConfigPaths &paths) {
    return tr("Keep the configuration in %1 as a plain file and link %2 to it instead, as "
              "\"%3\" in %4 shows.")
        .arg(text(paths.config), text(paths.serverReads), StatusText::lastingSection(),
             StatusText::readme());
}

QString SaveText::linkInstead(const config_save::ConfigPaths &paths) {
    // Keeps what follows the last slash: "/etc/X11/a.conf" gives "a.conf". Without a slash,
    // find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string name = paths.config.substr(paths.config.find_last_of('/') + 1);
    // The target is a bare name, which a symbolic link resolves against its own folder, so the
    // command fits two names in the same folder. The f in -sf lets ln replace the second hard link
    // that is already there.
    return tr("Make the other name a symbolic link to it instead, as ln -sf %1 %2 does.")
        .arg(text(name), text(paths.serverReads));
}

// The step alone does not say what it worked on, so the error and both paths of the outcome go
// with it. The result is a clause without a full stop, meant to be set into a longer sentence.
QString SaveText::stepClause(const config_save::SaveOutcome &outcome) {
    return SaveStepText::of(outcome.step, outcome.error, outcome.path, outcome.other);
}

// Every kind of outcome, with its headline, its whole text, and for a refusal why and what to do.
OutcomeText SaveText::of(const OutcomeFacts &facts) {
    const config_save::SaveOutcome &outcome = facts.outcome;
    // The path this outcome was planned with. It can differ from outcome.config, which is empty
    // for some outcomes; the texts below that need a name in either case fall back from the second
    // to the first.
    const QString config = text(facts.paths.config);
    // Outcomes of a save among the server's main file and snippets.
    const bool amongServerFiles = !outcome.config.empty() && outcome.config != facts.xf86Config4;
    // The switch has no default, so a compiler can point out a kind that is not handled. Failed
    // leaves it and is told after it, as would a value outside the list.
    switch (outcome.kind) {
    case Kind::Saved:
        return saved(facts);
    case Kind::NoTarget:
        return noTarget(facts);
    case Kind::ConfigIsLink:
        return refused(tr("%1 is a symbolic link").arg(config),
                       tr("Nothing was saved: %1 is a symbolic link, which a save would replace by "
                          "a file.")
                               .arg(config) +
                           QLatin1Char(' ') +
                           (amongServerFiles
                                ? tr("Put the file itself in %1 instead of the link, then save "
                                     "again.")
                                      .arg(text(safe_file::directoryOf(outcome.config)))
                                : keepConfigPlain(facts.paths)));
    case Kind::NotRegularFile:
        return refused(tr("%1 is not a regular file").arg(config),
                       tr("Nothing was saved: %1 is not a regular file.").arg(config));
    // A hard link is refused because a save puts a new file under one name: the other name would
    // go on pointing to the old contents, and the two would differ from then on without notice.
    case Kind::HardLinked:
        return refused(
            tr("%1 has more than one name (a hard link)").arg(config),
            tr("Nothing was saved: %1 has more than one name (a hard link), and a save "
               "would split them: the other name would keep the old file.")
                    .arg(config) +
                QLatin1Char(' ') +
                (amongServerFiles
                     ? tr("Keep %1 under that one name, then save again.").arg(text(outcome.config))
                     : linkInstead(facts.paths)));
    // The line number comes from the outcome and is turned to a string first, so that it can go
    // into the same arg call as the path.
    case Kind::UnsafeShape:
        return refused(
            tr("from line %1 on, %2 has a shape that the save cannot write safely")
                .arg(QString::number(outcome.line), config),
            tr("Nothing was saved: from line %1 on, %2 has a shape that the save cannot write "
               "safely: with the new Gamma line, the X server would read more of the file "
               "otherwise than before. Look there for a zero byte or for lines that end in a "
               "carriage return alone, mend them, then save again.")
                .arg(QString::number(outcome.line), config));
    // The kinds sent on here must match the cases of refusedForSection(): one without a case there
    // falls to its last text, which says that the gamma would be applied twice.
    case Kind::PackageFile:
    case Kind::SharedSection:
    case Kind::DriverDependent:
    case Kind::SharedWithOutput:
    case Kind::AppliedTwice:
    case Kind::NoSolution:
    case Kind::OtherScreen:
    case Kind::ReachesOtherScreen:
        return refusedForSection(facts);
    // refusedForFile() tests for the first of these two alone and tells anything else as the
    // second, so a further kind sent there needs its own branch first.
    case Kind::OptionWithoutValue:
    case Kind::TooManyFiles:
        return refusedForFile(facts);
    case Kind::Failed:
        break;
    }
    return failed(facts);
}

OutcomeText SaveText::saved(const OutcomeFacts &facts) {
    const config_save::SaveOutcome &outcome = facts.outcome;
    OutcomeText told;
    told.headline = savedHeadline(facts);
    // savedChange() is asked first. When it has a text, that text is complete and returned as it
    // is, without the notes below; an empty one means that a Gamma line was written into a
    // section, and the text is put together from parts.
    told.full = savedChange(facts);
    if (!told.full.isEmpty())
        return told;
    // The order of the parts matters: savedWhere() names the gamma and its section first, and the
    // sentence of forOutput() then refers back to that gamma as "it".
    StatusMessage full(savedWhere(facts));
    if (!outcome.output.empty())
        full << forOutput(outcome);
    if (outcome.dependsOnSeat)
        full << seatNote();
    // A save can succeed in a file that the server does not read, so the user is told which file
    // it reads instead; otherwise the new gamma would seem lost at the next start.
    if (!facts.serverReadsConfig)
        full << tr("The X server reads %1, which is not this file: see \"%2\" in %3.")
                    .arg(text(facts.paths.serverReads), StatusText::lastingSection(),
                         StatusText::readme());
    told.full = full.full;
    return told;
}

QString SaveText::savedHeadline(const OutcomeFacts &facts) {
    const config_save::SaveOutcome &outcome = facts.outcome;
    // An outcome without a config of its own is told with the planned path, so the headline does
    // not end in an empty name. together() picks the file in the same way, and the two should stay
    // alike.
    const QString values = StatusText::channels(facts.values), output = text(outcome.output),
                  file = text(outcome.config.empty() ? facts.paths.config : outcome.config);
    // The tests run from the special to the general. An outcome that changed nothing must be
    // caught first, as the headlines further down all claim that something was saved; the return
    // to the default comes next, since there are no gamma values to name for it.
    if (outcome.neededNothing())
        return tr("Nothing needed saving for %1: the X server gives it its default gamma at its "
                  "next start already.")
            .arg(output);
    if (outcome.backToDefault())
        return tr("Saved the default gamma for %1: %2 no longer gives it one.").arg(output, file);
    // A saved outcome can still carry a step: the gamma is in the file, but something after that
    // went wrong. The headline says only so much, and the step's clause follows in the full text.
    if (outcome.step != config_save::SaveStep::None)
        return tr("Saved %1 to %2, but the save did not finish.").arg(values, file);
    if (!output.isEmpty())
        return tr("Saved %1 for %2 to %3.").arg(values, output, file);
    return tr("Saved %1 to %2.").arg(values, file);
}

// Where a save put the Gamma line, and where the previous file is now.
QString SaveText::savedWhere(const OutcomeFacts &facts) {
    const config_save::SaveOutcome &outcome = facts.outcome;
    const config_save::ConfigPaths &paths = facts.paths;
    const QString config = text(paths.config), section = text(outcome.section),
                  values = StatusText::channels(facts.values);
    // An empty previous path counts as the backup, so the usual text is the one used unless the
    // outcome names another place. A different path means that the old file never got to its
    // backup name, and the text must give the place where it still is.
    const bool previousIsBackup = outcome.previous.empty() || outcome.previous == paths.backup;
    if (!previousIsBackup)
        return tr("Saved %1 to the Monitor section \"%2\" of %3, but the save did not finish: "
                  "%4; the previous file is still %5.")
            .arg(values, section, config, stepClause(outcome), text(outcome.previous));
    StatusMessage status(tr("Saved %1 to the Monitor section \"%2\" of %3; the previous file is "
                            "now %4.")
                             .arg(values, section, config, text(paths.backup)));
    // The backup is where it belongs, yet a later step failed, for example the sync of the folder.
    // The first sentence stays true, so the failure is added to it and does not replace it.
    if (outcome.step != config_save::SaveStep::None)
        status << tr("The new configuration is in place, but the save did not finish: %1.")
                      .arg(stepClause(outcome));
    return status.full;
}

// A saved outcome that made, emptied or left a file, or took a section out; empty for the
// Gamma line written into a section, which savedWhere tells.
QString SaveText::savedChange(const OutcomeFacts &facts) {
    const config_save::SaveOutcome &outcome = facts.outcome;
    const QString output = text(outcome.output), section = text(outcome.section),
                  file = text(outcome.config), previous = text(outcome.previous);
    using config_save::SectionFate;
    // Each text here has to stand alone, as saved() adds nothing to it. A place such as %2 may
    // occur twice in one text: arg fills both with the same output name.
    switch (outcome.fate) {
    case SectionFate::FileCreated:
        return tr("Saved %1 for %2 to the new file %3, in a Monitor section \"%4\" of its own. "
                  "The X server gives it to %2 when that output is on at the server's start.")
            .arg(StatusText::channels(facts.values), output, file, section);
    // The section was the only content, so the file itself went; `previous` is the name it has
    // now, from which the user can get it back.
    case SectionFate::FileRemoved:
        return tr("Took the Monitor section \"%1\" for %2 out of %3, which held nothing else and "
                  "is now %4: the X server gives %2 its default gamma at its next start.")
            .arg(section, output, file, previous);
    // Nothing was written for this fate and the next one, so their texts name no previous file.
    case SectionFate::SectionWithoutGamma:
        return tr("The Monitor section \"%1\" that %2 takes gives it no gamma, so the X server "
                  "gives %2 its default gamma at its next start already: nothing needed saving.")
            .arg(section, output);
    case SectionFate::NoSection:
        return tr("%1 has no Monitor section of its own, so the X server gives it its default "
                  "gamma at its next start already: nothing needed saving.")
            .arg(output);
    case SectionFate::GammaRemoved:
        return tr("Took the Gamma line of the Monitor section \"%1\" for %2 out of %3, which "
                  "keeps the rest of the section, so the X server gives %2 its default gamma at "
                  "its next start; the previous file is now %4.")
            .arg(section, output, file, previous);
    case SectionFate::SectionRemoved:
        return tr("Took the Monitor section \"%1\" for %2 out of %3, so the X server gives %2 its "
                  "default gamma at its next start; the previous file is now %4.")
            .arg(section, output, file, previous);
    // These two fates return the empty text on purpose: it is the sign for saved() to build the
    // longer text with savedWhere(), forOutput() and the notes.
    case SectionFate::GammaWritten:
    case SectionFate::SectionAdded:
        break;
    }
    return {};
}

QString SaveText::forOutput(const config_save::SaveOutcome &outcome) {
    const QString output = text(outcome.output);
    // "It" is the gamma named by the sentence before, so this text cannot open a message.
    const QString when = tr("The X server gives it to %1 when that output is on at the server's "
                            "start.")
                             .arg(output);
    // A section that was there before needs no further word; a new one is announced first, so that
    // the user knows why the file has grown at its end.
    if (!outcome.sectionAdded())
        return when;
    return tr("The section is new, added at the end of the file for %1.").arg(output) +
           QLatin1Char(' ') + when;
}

OutcomeText SaveText::noTarget(const OutcomeFacts &facts) {
    using Why = config_save::SaveOutcome::Why;
    const config_save::SaveOutcome &outcome = facts.outcome;
    const QString config = text(facts.paths.config), screen = text(outcome.screen),
                  monitor = text(outcome.monitor), layout = text(outcome.layout);
    OutcomeText told;
    // Two groups of reasons: without a screen, a Monitor entry or the named monitor, the server
    // runs on its default monitor and ignores a Gamma line; with a layout or a screen missing, it
    // would not start at all. A new reason needs a case here, or the returned text stays empty.
    switch (outcome.why) {
    case Why::NoScreen:
        told = refused(tr("%1 has no Screen section").arg(config),
                       tr("Nothing was saved: %1 has no Screen section, so the X server uses its "
                          "default monitor and would ignore a Gamma line. Add a Screen section "
                          "whose Monitor entry names your Monitor section, then save again.")
                           .arg(config));
        break;
    case Why::ScreenWithoutMonitor:
        told =
            refused(tr("the Screen section \"%1\" of %2 has no Monitor entry").arg(screen, config),
                    tr("Nothing was saved: the Screen section \"%1\" of %2 has no Monitor "
                       "entry, so the X server uses its default monitor and would ignore a "
                       "Gamma line. Add a Monitor \"…\" entry that names your Monitor section "
                       "to it, then save again.")
                        .arg(screen, config));
        break;
    // The Identifier is given as %3 in both places of the full text, so the name the user is told
    // to enter is exactly the one the Screen section asks for.
    case Why::MonitorNotFound:
        told = refused(
            tr("the Screen section \"%1\" of %2 names the monitor \"%3\", which no Monitor "
               "section is")
                .arg(screen, config, monitor),
            tr("Nothing was saved: the Screen section \"%1\" of %2 names the monitor \"%3\", but "
               "no Monitor section has that Identifier, so the X server uses its default monitor "
               "and would ignore a Gamma line. Give your Monitor section the Identifier \"%3\", "
               "or name it in the Monitor entry, then save again.")
                .arg(screen, config, monitor));
        break;
    case Why::LayoutNotFound:
        told = refused(
            tr("the DefaultServerLayout option of %1 names the layout \"%2\", which is not there")
                .arg(config, layout),
            tr("Nothing was saved: the DefaultServerLayout option of %1 names the layout \"%2\", "
               "but no ServerLayout section the X server looks at has that Identifier, so the X "
               "server would not start with this file. Correct the option, then save again.")
                .arg(config, layout));
        break;
    case Why::ScreenNotFound:
        told = refused(
            tr("the ServerLayout section \"%1\" of %2 names the screen \"%3\", which is not there")
                .arg(layout, config, screen),
            tr("Nothing was saved: the ServerLayout section \"%1\" of %2 names the screen \"%3\", "
               "but no Screen section has that Identifier, so the X server would not start with "
               "this file. Correct its Screen entry, then save again.")
                .arg(layout, config, screen));
        break;
    }
    // Only the full text grows; the headline and the clause were built by refused() already and
    // stay short.
    if (outcome.dependsOnSeat)
        told.full += QLatin1Char(' ') + seatNote();
    return told;
}

OutcomeText SaveText::failed(const OutcomeFacts &facts) {
    const config_save::SaveOutcome &outcome = facts.outcome;
    // The headline holds the whole reason, as the step's clause names the file and the system's
    // error. It does not begin with "Nothing was saved", unlike a refusal.
    const QString headline = tr("There was some problem with %1: %2.")
                                 .arg(text(facts.paths.config), stepClause(outcome));
    StatusMessage told(headline);
    // The advice needs both conditions: a permission error, and a user who is not root. Root can
    // meet EACCES or EPERM too, on a read-only or protected file for instance, and starting the
    // program as root again would not help.
    if (isPermission(outcome.error) && !facts.root)
        told << tr("Saving needs root: start the program with %1.").arg(text(facts.rootCommand))
             << tr("Installed from its package, gammatune saves with an administrator's password "
                   "instead.");
    // The clause and the remedy stay empty: these two are filled for refusals alone.
    return {told.headline, told.full, {}, {}};
}

// Refusals for the section an output or the screen takes.
OutcomeText SaveText::refusedForSection(const OutcomeFacts &facts) {
    const config_save::SaveOutcome &outcome = facts.outcome;
    // outcome.monitor changes its meaning with the kind, hence the neutral name `other`. It is a
    // second output for SharedSection, SharedWithOutput and NoSolution, a Monitor section for
    // DriverDependent, and an output of another X screen, or empty, for ReachesOtherScreen.
    const QString output = text(outcome.output), section = text(outcome.section),
                  file = text(outcome.config), other = text(outcome.monitor),
                  line = lineOf(facts.values);
    switch (outcome.kind) {
    // An empty output means that the save was for the whole screen, and the text then leaves out
    // who takes the section. The Gamma line is %3 there but %4 in the other text and %1 in the
    // remedy, so the argument lists must not be merged. This is the one refusal with a remedy of
    // its own, since the user can still add the line by hand.
    case Kind::PackageFile:
        return refused(
            tr("the Monitor section \"%1\" is in %2, which belongs to a package")
                .arg(section, file),
            output.isEmpty()
                ? tr("Nothing was saved: the Monitor section \"%1\" that gives the screen its "
                     "gamma is in %2, which belongs to a package, and the X server takes a "
                     "package's section before any other of that name. Add the line \"%3\" to "
                     "that section yourself; an update of the package may undo it.")
                      .arg(section, file, line)
                : tr("Nothing was saved: the Monitor section \"%1\" that %2 takes is in %3, "
                     "which belongs to a package, and the X server takes a package's section "
                     "before any other of that name. Add the line \"%4\" to that section "
                     "yourself; an update of the package may undo it.")
                      .arg(section, output, file, line),
            tr("To keep the gamma, add the line \"%1\" to the Monitor section \"%2\" of %3 "
               "yourself; an update of the package may undo it.")
                .arg(line, section, file));
    // One kind covers two cases, told apart by the second name: with it, two outputs want
    // different gammas from one section; without it, the section is also the one of the screen,
    // and a line there would reach every display.
    case Kind::SharedSection:
        if (!outcome.monitor.empty())
            return refused(
                tr("%1 and %2 take the same Monitor section \"%3\"").arg(output, other, section),
                tr("Nothing was saved: %1 and %2 take the same Monitor section \"%3\" in %4, "
                   "which cannot keep two different gammas. Give each of them a Monitor section "
                   "of its own, then save again.")
                    .arg(output, other, section, file));
        return refused(
            tr("the Monitor section \"%1\" of %2 is also the screen's").arg(section, output),
            tr("Nothing was saved for %1: its Monitor section \"%2\" in %3 is also the one the "
               "Screen section names, so a Gamma line there would apply to every display, and to "
               "%1 twice. Save the gamma under All displays instead, or give %1 a Monitor "
               "section of its own, named in the Device section with Option \"Monitor-%1\", then "
               "save again.")
                .arg(output, section, file));
    // Here `other` is the section named in the Device section and `section` the one named in the
    // Screen section; swapping them would send the user to the wrong option.
    case Kind::DriverDependent:
        return refused(
            tr("which Monitor section %1 takes depends on the X server's driver").arg(output),
            tr("Nothing was saved for %1: the Device section's Option \"Monitor-%1\" names the "
               "Monitor section \"%2\", and the Screen section's names \"%3\"; which of the two "
               "the X server takes depends on its driver. Keep one of the two options, then save "
               "again.")
                .arg(output, other, section));
    case Kind::SharedWithOutput:
        return refused(
            tr("the Monitor section \"%1\" of %2 is also the one %3 takes")
                .arg(section, output, other),
            tr("Nothing was saved for %1: its Monitor section \"%2\" in %3 is also the one %4 "
               "takes, so a Gamma line there would change %4 too. Give %1 a Monitor section of "
               "its own, named in the Device section with Option \"Monitor-%1\", then save "
               "again.")
                .arg(output, section, file, other));
    // The clause counts the outputs first and the section third, while the full text starts with
    // the section and the file. Each list of arguments follows its own text, so a changed text
    // needs its list checked too.
    case Kind::NoSolution:
        return refused(
            tr("%1 and %2 take the screen's Monitor section \"%3\" and are to show different "
               "gammas")
                .arg(output, other, section),
            tr("Nothing was saved: the Monitor section \"%1\" in %2 gives the screen its gamma "
               "and is also the own section of %3 and of %4, so the X server gives both the "
               "same gamma twice, and no Gamma line there lets them show different ones. Give %3 "
               "a Monitor section of its own, named in the Device section with Option "
               "\"Monitor-%3\", then save again.")
                .arg(section, file, output, other));
    // This refusal is about the window's screen and not about a section, so it uses neither the
    // section nor the file, which the outcome need not have.
    case Kind::OtherScreen:
        return refused(
            tr("the window works on the X screen %1, and Save keeps the first screen's gamma "
               "alone")
                .arg(text(outcome.screen)),
            tr("Nothing was saved: the window works on the X screen %1, and Save keeps the gamma "
               "of the first X screen alone, as the sections of the other screens' monitors are "
               "not told apart from the first one's. The gamma set here lasts for this session; "
               "start the window on the first screen to save its gamma.")
                .arg(text(outcome.screen)));
    // Without an output name, the section belongs to the other screen as its monitor; with one, it
    // is that output's. Both texts number the section, file and screen alike and share the closing
    // advice. In "Monitor-<output>" the brackets are literal: the user puts the output's name
    // there.
    case Kind::ReachesOtherScreen:
        return refused(
            tr("the Monitor section \"%1\" is also taken on the X screen \"%2\"")
                .arg(section, text(outcome.screen)),
            (other.isEmpty()
                 ? tr("Nothing was saved: the Monitor section \"%1\" in %2 is also the monitor of "
                      "the X screen \"%3\", so a Gamma there would change that screen too.")
                       .arg(section, file, text(outcome.screen))
                 : tr("Nothing was saved: the Monitor section \"%1\" in %2 is also the one the "
                      "output %4 of the X screen \"%3\" takes, so a Gamma there would change "
                      "that screen too.")
                       .arg(section, file, text(outcome.screen), other)) +
                QLatin1Char(' ') +
                tr("Give each X screen's monitors sections of their own, named in each screen's "
                   "Device section with Option \"Monitor-<output>\", then save again."));
    // AppliedTwice has its text after the switch and shares it with the default.
    case Kind::AppliedTwice:
    default:
        break;
    }
    // Two equal gammas in a row multiply: with 1.2 in the section, the output would get it once
    // from the screen and once as its own, and show 1.2 × 1.2 = 1.44.
    return refused(
        tr("the Monitor section \"%1\" would give %2 the gamma twice").arg(section, output),
        tr("Nothing was saved: the Monitor section \"%1\" in %2 gives the screen its gamma and is "
           "also %3's own, so the X server would apply the gamma twice on %3, which would then "
           "not show what was saved. Let the Screen section's Monitor entry name another Monitor "
           "section, then save again.")
            .arg(section, file, output));
}

// Refusals for a file the output's section would be in.
OutcomeText SaveText::refusedForFile(const OutcomeFacts &facts) {
    const config_save::SaveOutcome &outcome = facts.outcome;
    const QString output = text(outcome.output), file = text(outcome.config);
    if (outcome.kind == Kind::OptionWithoutValue)
        return refused(
            tr("Option \"Monitor-%1\" in %2 has no value").arg(output, file),
            tr("Nothing was saved for %1: Option \"Monitor-%1\" in %2 has no value, so the X "
               "server gives %1 no Monitor section at all. Give the option the name of a Monitor "
               "section, or remove it, then save again.")
                .arg(output, file));
    // outcome.path is the place that holds the snippets and `file` the one the save would add.
    // With 64 files there already, a new one either comes too late to be read or pushes the last
    // one out, so the save is refused before it can switch off somebody's settings.
    return refused(
        tr("the X server reads at most 64 configuration files, and would not read %1").arg(file),
        tr("Nothing was saved for %1: the X server reads at most 64 configuration files, and "
           "with those in %2 it would not read %3, or a later one no longer. Remove a snippet "
           "you do not need, then save again.")
            .arg(output, text(outcome.path), file));
}

// Tells of files the user did not ask to change: a save for one output may have to write the
// sections of others to keep their gamma as it is shown.
QString SaveText::keptForOthers(const std::vector<std::string> &files) {
    return tr("So that every other output keeps the gamma it shows, its own Monitor section got "
              "the gamma it needs, in %1.")
        .arg(joined(files));
}

StatusMessage SaveText::together(const std::vector<OutcomeFacts> &outcomes) {
    QStringList full, files;
    const OutcomeText *firstRefused = nullptr;
    std::vector<OutcomeText> told;
    // told[i] belongs to outcomes[i], and firstRefused points into this vector. The pointer is
    // taken only after the loop has added the last text; adding one later could move the texts and
    // leave the pointer dangling.
    told.reserve(outcomes.size());
    for (const OutcomeFacts &facts : outcomes) {
        told.push_back(of(facts));
        full << told.back().full;
        const QString file =
            text(facts.outcome.config.empty() ? facts.paths.config : facts.outcome.config);
        // Several outcomes may share a file, and the headline should name it once: outcomes in a,
        // b and a again give "a, b", in the order in which they first appear.
        if (!files.contains(file))
            files << file;
    }
    // Looks for the first outcome that was not saved, be it refused or failed. The second
    // condition of the loop ends it at the first hit, so a later one is told in the full text
    // only.
    for (std::size_t i = 0; i < outcomes.size() && !firstRefused; ++i)
        if (!outcomes[i].outcome.saved())
            firstRefused = &told[i];
    const QString whole = full.join(QLatin1Char(' '));
    if (told.empty())
        return {};
    // One outcome that was not saved takes the headline even if the others were, so that a partial
    // save is not shown as a success. What did get saved is still told in the whole text.
    if (firstRefused)
        return {firstRefused->headline, whole};
    // A single outcome keeps its own headline, which is more exact than the summaries below: it
    // can say that nothing needed saving or that the save did not finish.
    if (told.size() == 1)
        return {told.front().headline, whole};
    // An outcome without an output is the one for the whole screen. Its values are what was chosen
    // for all displays, so they stand for the whole save in the headline, with every file that was
    // touched.
    const auto screen = std::find_if(outcomes.begin(), outcomes.end(), [](const auto &facts) {
        return facts.outcome.output.empty();
    });
    if (screen != outcomes.end())
        return {tr("Saved %1 to %2.")
                    .arg(StatusText::channels(screen->values), files.join(QStringLiteral(", "))),
                whole};
    // Each outcome was for an output of its own, possibly with a different gamma, so no single set
    // of values could be named here.
    return {tr("Saved the gamma of each display to %1.").arg(files.join(QStringLiteral(", "))),
            whole};
}

QString SaveText::waitingForAuthorisation(gamma_values::GammaTriple values,
                                            const std::vector<std::string> &files,
                                            const std::string &output) {
    const QString where = joined(files);
    // Tested before the output, because the longer texts need a file to name: without files, the
    // wait is told by the values alone, even when an output is given.
    if (files.empty())
        return tr("Waiting for authorisation to save %1…").arg(StatusText::channels(values));
    if (!output.empty())
        return tr("Waiting for authorisation to save %1 for %2 to %3…")
            .arg(StatusText::channels(values), text(output), where);
    return tr("Waiting for authorisation to save %1 to %2…").arg(StatusText::channels(values), where);
}

StatusMessage SaveText::afterPrivilegedSave(const save_client::PrivilegedResult &result,
                                              const config_save::ConfigPaths &paths) {
    using Kind = save_client::PrivilegedResult::Kind;
    const QString config = text(paths.config);
    // Every kind but Finished means that the helper gave no account of its work, so the text comes
    // from how the run ended. This Kind is the one of the privileged result and hides the Kind of
    // the save outcomes inside this function.
    switch (result.kind) {
    case Kind::Finished:
        break;
    case Kind::Cancelled:
        return tr("Nothing was saved: the authorisation was cancelled.");
    case Kind::NotAuthorised:
        return tr("Nothing was saved: you are not authorised to change the X server's "
                  "configuration.");
    // The only case with two texts: the headline states the reason, and the full text repeats it
    // with the two ways out. The other cases return one text for both.
    case Kind::NoAgent:
        return {tr("Nothing was saved: no authentication agent is running to ask for an "
                   "administrator's password."),
                tr("Nothing was saved: no authentication agent is running to ask for an "
                   "administrator's password. Start your desktop's authentication agent and save "
                   "again, or start the program with sudo gammatune.")};
    case Kind::PkexecFailed:
        return tr("There was some problem with %1: pkexec could not run the save helper: \"%2\".")
            .arg(config, text(result.message));
    case Kind::HelperFailed:
        // A negative status stands for an end by a signal, where there is no exit status to show;
        // zero or more is given as a number in the text below.
        if (result.exitStatus < 0)
            return tr("There was some problem with %1: the save helper was ended by a signal.")
                .arg(config);
        return tr("There was some problem with %1: the save helper ended with exit status %2 "
                  "without telling what it did.")
            .arg(config)
            .arg(result.exitStatus);
    }
    // Reached for Finished: the message is empty, as the outcomes that the helper reported are
    // told by together() and not here.
    return {};
}

} // namespace shell
