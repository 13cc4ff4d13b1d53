// SPDX-License-Identifier: MIT
#include "RouteText.h"

#include "StatusText.h"
#include "config_reader/RewritePlan.h"
#include "safe_file/FolderSync.h"

#include <QFileInfo>
#include <QStringList>

namespace shell {

namespace {
QString text(const std::string &bytes) {
    return QString::fromStdString(bytes);
}

bool fileExists(const std::string &path) {
    return QFileInfo::exists(QString::fromStdString(path));
}
} // namespace

QString RouteText::whereSaveGoes(const config_save::SavePlan &plan) {
    using Change = config_save::SectionChange::Kind;
    if (plan.refusal)
        return {};
    QStringList said;
    if (plan.files.route == config_save::SaveRoute::Snippets)
        said << tr("There is no X server configuration file, so Save keeps the gamma of each "
                   "display in a Monitor section of its own, which the X server reads from its "
                   "folders of configuration snippets at its start.");
    for (const config_save::SectionChange &change : plan.changes) {
        const QString file = text(change.file), section = text(change.identifier),
                      output = text(change.gamma.output);
        if (change.kind == Change::Add && !fileExists(change.file))
            said << tr("Save writes the gamma of %1 into a new file, %2.").arg(output, file);
        else if (change.kind == Change::Add)
            said << tr("Save adds a Monitor section \"%1\" for %2 to %3.")
                        .arg(section, output, file);
        else if (output.isEmpty())
            said << tr("Save writes the gamma into the Monitor section \"%1\" of %2, which the X "
                       "server reads at its start.")
                        .arg(section, file);
        else
            said << tr("Save writes the gamma of %1 into its Monitor section \"%2\" of %3.")
                        .arg(output, section, file);
    }
    return said.join(QLatin1Char(' '));
}

QString RouteText::logDisagrees(const config_save::SavePlan &plan,
                                const std::optional<config_save::ServerLog> &log) {
    if (!log || !log->mainFile)
        return {};
    const QString logPath = text(log->path), read = text(*log->mainFile);
    if (plan.files.route == config_save::SaveRoute::Snippets)
        return tr("The running X server's log, %1, says it also read %2, which a server started "
                  "as the desktop starts it does not read: Save writes for such a start, so this "
                  "server may not use the saved gamma.")
            .arg(logPath, read);
    if (plan.files.mainFile.empty() || config_save::sameFile(*log->mainFile, plan.files.mainFile))
        return {};
    return tr("The running X server's log, %1, says it read %2, while a server started as the "
              "desktop starts it reads %3, where Save writes: this server may not use the saved "
              "gamma.")
        .arg(logPath, read, text(plan.files.mainFile));
}

std::optional<QString> RouteText::savedChange(const config_save::SaveOutcome &outcome,
                                              gamma_values::GammaTriple values) {
    const QString output = text(outcome.output), section = text(outcome.section),
                  file = text(outcome.config), previous = text(outcome.previous);
    if (outcome.fileCreated)
        return tr("Saved %1 for %2 to the new file %3, in a Monitor section \"%4\" of its own. "
                  "The X server gives it to %2 when that output is on at the server's start.")
            .arg(StatusText::channels(values), output, file, section);
    if (outcome.fileRemoved)
        return tr("Took the Monitor section \"%1\" for %2 out of %3, which held nothing else and "
                  "is now %4: the X server gives %2 its default gamma at its next start.")
            .arg(section, output, file, previous);
    if (outcome.sectionWithoutGamma)
        return tr("The Monitor section \"%1\" that %2 takes gives it no gamma, so the X server "
                  "gives %2 its default gamma at its next start already: nothing needed saving.")
            .arg(section, output);
    if (outcome.sectionRemoved && outcome.previous.empty())
        return tr("%1 has no Monitor section of its own, so the X server gives it its default "
                  "gamma at its next start already: nothing needed saving.")
            .arg(output);
    if (outcome.gammaRemoved)
        return tr("Took the Gamma line of the Monitor section \"%1\" for %2 out of %3, which "
                  "keeps the rest of the section, so the X server gives %2 its default gamma at "
                  "its next start; the previous file is now %4.")
            .arg(section, output, file, previous);
    if (outcome.sectionRemoved)
        return tr("Took the Monitor section \"%1\" for %2 out of %3, so the X server gives %2 its "
                  "default gamma at its next start; the previous file is now %4.")
            .arg(section, output, file, previous);
    return std::nullopt;
}

std::optional<QString> RouteText::refusal(const config_save::SaveOutcome &outcome,
                                          gamma_values::GammaTriple values) {
    using Kind = config_save::SaveOutcome::Kind;
    const QString output = text(outcome.output), section = text(outcome.section),
                  file = text(outcome.config);
    const QString line = QString::fromStdString(config_reader::gammaLine(values)).simplified();
    switch (outcome.kind) {
    case Kind::PackageFile:
        if (output.isEmpty())
            return tr("Nothing was saved: the Monitor section \"%1\" that gives the screen its "
                      "gamma is in %2, which belongs to a package, and the X server takes a "
                      "package's section before any other of that name. Add the line \"%3\" to "
                      "that section yourself; an update of the package may undo it.")
                .arg(section, file, line);
        return tr("Nothing was saved: the Monitor section \"%1\" that %2 takes is in %3, which "
                  "belongs to a package, and the X server takes a package's section before any "
                  "other of that name. Add the line \"%4\" to that section yourself; an update "
                  "of the package may undo it.")
            .arg(section, output, file, line);
    case Kind::SharedSection:
        if (!outcome.monitor.empty())
            return tr("Nothing was saved: %1 and %2 take the same Monitor section \"%3\" in %4, "
                      "which cannot keep two different gammas. Give each of them a Monitor "
                      "section of its own, then save again.")
                .arg(output, text(outcome.monitor), section, file);
        return tr("Nothing was saved for %1: its Monitor section \"%2\" in %3 is also the one "
                  "the Screen section names, so a Gamma line there would apply to every display, "
                  "and to %1 twice. Save the gamma under All displays instead, or give %1 a "
                  "Monitor section of its own, named in the Device section with Option "
                  "\"Monitor-%1\", then save again.")
            .arg(output, section, file);
    case Kind::DriverDependent:
        return tr("Nothing was saved for %1: the Device section's Option \"Monitor-%1\" names "
                  "the Monitor section \"%2\", and the Screen section's names \"%3\"; which of "
                  "the two the X server takes depends on its driver. Keep one of the two "
                  "options, then save again.")
            .arg(output, text(outcome.monitor), section);
    case Kind::SharedWithOutput:
        return tr("Nothing was saved for %1: its Monitor section \"%2\" in %3 is also the one "
                  "%4 takes, so a Gamma line there would change %4 too. Give %1 a Monitor "
                  "section of its own, named in the Device section with Option \"Monitor-%1\", "
                  "then save again.")
            .arg(output, section, file, text(outcome.monitor));
    case Kind::OptionWithoutValue:
        return tr("Nothing was saved for %1: Option \"Monitor-%1\" in %2 has no value, so the X "
                  "server gives %1 no Monitor section at all. Give the option the name of a "
                  "Monitor section, or remove it, then save again.")
            .arg(output, file);
    case Kind::AppliedTwice:
        return tr("Nothing was saved: the Monitor section \"%1\" in %2 gives the screen its "
                  "gamma and is also %3's own, so the X server would apply the gamma twice on %3, "
                  "which would then not show what was saved. Let the Screen section's Monitor "
                  "entry name another Monitor section, then save again.")
            .arg(section, file, output);
    case Kind::TooManyFiles:
        return tr("Nothing was saved for %1: the X server reads at most 64 configuration files, "
                  "and with those in %2 it would not read %3, or a later one no longer. Remove a "
                  "snippet you do not need, then save again.")
            .arg(output, text(outcome.path), file);
    default:
        return std::nullopt;
    }
}

QString RouteText::linkedSnippet(const config_save::SaveOutcome &outcome) {
    return tr("Put the file itself in %1 instead of the link, then save again.")
        .arg(text(safe_file::directoryOf(outcome.config)));
}

QString RouteText::hardLinkedSnippet(const config_save::SaveOutcome &outcome) {
    return tr("Keep %1 under that one name, then save again.").arg(text(outcome.config));
}

} // namespace shell
