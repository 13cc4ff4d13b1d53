// SPDX-License-Identifier: MIT
#include "SaveLine.h"

#include "GammaSlider.h"
#include "RouteText.h"
#include "SaveCoverage.h"
#include "SaveText.h"
#include "StatusText.h"
#include "TextPieces.h"
#include "config_save/SaveArguments.h"
#include "config_save/SaveTarget.h"

#include <QStringList>

namespace shell {

// Builds the text beside the Save button, and the button's description, from the facts passed in,
// keeping no state. The method `of` tests what keeps Save off in a fixed order and the first
// reason found is the one told: gamma not settable, XWayland, a problem with the configuration
// file, a gamma that cannot be kept, no right to write. Only past these does writes() name the
// destination, or the plan's refusal, and add where the server's log disagrees. File names come
// from files(), which gives at least one.
QString SaveLine::saveStaysOff(const config_save::ConfigPaths &routePaths) {
    return tr("Save stays off, so that the neutral 1.000 shown here never replaces a gamma "
              "kept in %1.")
        .arg(text(routePaths.config));
}

QString SaveLine::configUnusable(safe_file::OpenedFile::Problem problem, int error,
                                 const config_save::ConfigPaths &paths) {
    using Problem = safe_file::OpenedFile::Problem;
    const QString config = text(paths.config);
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::Link:
        return tr("Save is off: %1 is a symbolic link, which a save would replace by a file.")
                   .arg(config) +
               QLatin1Char(' ') + SaveText::keepConfigPlain(paths);
    case Problem::NotRegular:
        return tr("Save is off: %1 is not a regular file.").arg(config);
    case Problem::HardLinked:
        return tr("Save is off: %1 has more than one name (a hard link), and a save would split "
                  "them: the other name would keep the old file.")
                   .arg(config) +
               QLatin1Char(' ') + SaveText::linkInstead(paths);
    // Left to the return below, the one text that uses `error`.
    case Problem::Error:
        break;
    }
    // Both values go in with one arg() call, so a "%2" within the path is not taken for a place to
    // fill.
    return tr("Save is off: %1 cannot be read (%2).").arg(config, errorText(error));
}

std::vector<std::string> SaveLine::files(const SaveLineFacts &facts) {
    std::vector<std::string> found;
    if (facts.plan && !facts.plan->refusal)
        found = config_save::filesWritten(*facts.plan);
    // Reached without a plan, with a refused one, and with one that writes nothing: the route's
    // own file stands in, so that the texts have a name to show.
    if (found.empty())
        found.push_back(facts.routePaths.config);
    return found;
}

QString SaveLine::notKeepable(const SaveLineFacts &facts) {
    const QString output = text(facts.output);
    switch (facts.notKeepable) {
    case NotKeepable::No:
        break;
    case NotKeepable::Unreadable:
    // A ramp that cannot be read and one that is no plain gamma share a text, since a slider move
    // mends both.
    case NotKeepable::Curve:
        return tr("Save and Apply at login are off for %1 until a slider sets its gamma.")
            .arg(output);
    case NotKeepable::BeyondRange:
        return tr("Save and Apply at login are off for %1 until a move brings its gamma within %2 "
                  "to %3, which the X server and xgamma take.")
            .arg(output, StatusText::number(config_save::kLowestGamma),
                 StatusText::number(config_save::kHighestGamma));
    // This case and the next are for all displays, where `output` is empty, so their texts name no
    // output.
    case NotKeepable::CurvesOnAll:
        return tr("Save and Apply at login are off while a monitor has a curve that no plain "
                  "gamma is; a move gives every display the sliders' gamma.");
    case NotKeepable::OthersBeyond:
        return tr("Save is off until a move gives every display the sliders' gamma.");
    }
    return {};
}

// Where Save writes, and where the running server read another file, that too: before Save.
QString SaveLine::writes(const SaveLineFacts &facts) {
    const QString where = destination(facts);
    // A refusal is told alone. A plan refused as Failed passes this test, so the log's
    // disagreement can still follow it.
    if (!facts.plan || planRefuses(facts.plan))
        return where;
    const QString other = RouteText::logDisagrees(*facts.plan, facts.serverLog);
    return other.isEmpty() ? where : where + QLatin1Char(' ') + other;
}

QString SaveLine::destination(const SaveLineFacts &facts) {
    const QString where = joined(files(facts));
    if (planRefuses(facts.plan)) {
        const config_save::SaveOutcome &refusal = *facts.plan->refusal;
        // A refusal that names no file is told with the route's file.
        const config_save::ConfigPaths paths = config_save::pathsFor(
            refusal.config.empty() ? facts.routePaths.config : refusal.config);
        // The two flags are serverReadsIt and asRoot, in the order SaveState::outcomeFacts fills
        // them; as root, the text gives no advice to become root.
        const OutcomeText told = SaveText::of({refusal, facts.values, paths, true, true});
        const QString cannot = tr("Save cannot keep the gamma here: %1.").arg(told.clause);
        return told.remedy.isEmpty() ? cannot : cannot + QLatin1Char(' ') + told.remedy;
    }
    // Files the window cannot read, as a normal user, the save can, as root.
    if (facts.plan && facts.plan->refusal)
        return facts.asksForPassword
                   ? tr("Save keeps the gamma in the X server's configuration, after asking for "
                        "an administrator's password.")
                   : tr("Save keeps the gamma in the X server's configuration.");
    // Here the plan is accepted or there is none; without one, `where` is the route's file.
    if (!facts.output.empty())
        return facts.asksForPassword
                   ? tr("Save writes the gamma of %1 into %2, after asking for an "
                        "administrator's password.")
                         .arg(text(facts.output), where)
                   : tr("Save writes the gamma of %1 into %2.").arg(text(facts.output), where);
    return facts.asksForPassword
               ? tr("Save writes %1, after asking for an administrator's password.").arg(where)
               : tr("Save writes %1.").arg(where);
}

QString SaveLine::of(const SaveLineFacts &facts) {
    if (!facts.gammaSettable) {
        const QString why = StatusText::whyNoGamma(facts.query);
        const QString off = tr("The sliders and Save are off: this display's gamma cannot be set.");
        return why.isEmpty() ? off : off + QLatin1Char(' ') + why;
    }
    // Comes before the file's problems: under XWayland Save stays off whatever state the
    // configuration file is in.
    if (facts.onXWayland)
        return saveStaysOff(facts.routePaths);
    if (facts.configProblem != safe_file::OpenedFile::Problem::None)
        return configUnusable(facts.configProblem, facts.configError, facts.routePaths);
    if (facts.notKeepable != NotKeepable::No)
        return notKeepable(facts);
    // Being root does not lift a refusal, so a section in a package's file goes on to writes(),
    // which tells the refusal. A plan that Failed counts as no refusal here and gets this text,
    // naming the route's file.
    if (!facts.rootCommand.empty() && !planRefuses(facts.plan))
        return tr("Save is off: it would write %1, which only root may change here, and without "
                  "pkexec and the installed save helper it cannot ask for an administrator's "
                  "password. To save, start the program with %2.")
            .arg(joined(files(facts)), text(facts.rootCommand));
    return writes(facts);
}

QString SaveLine::buttonDescription(const SaveLineFacts &facts) {
    // Looks at none of the reasons that keep Save off, so the button is described by its file even
    // while the line beside it says that Save is off.
    const QString where = joined(files(facts));
    return facts.asksForPassword
               ? tr("Write the red, green and blue gamma into %1, for every user (asks for an "
                    "administrator's password)")
                     .arg(where)
               : tr("Write the red, green and blue gamma into %1, for every user").arg(where);
}

} // namespace shell
