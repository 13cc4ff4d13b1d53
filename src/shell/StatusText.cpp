// SPDX-License-Identifier: MIT
#include "StatusText.h"

#include "GammaSlider.h"
#include "RouteText.h"
#include "config_save/SaveArguments.h"

#include <QLocale>
#include <QStringList>

#include <cerrno>
#include <cstring>

namespace shell {

namespace {
using gamma_control::CommandStatus;

QString text(const std::string &bytes) {
    return QString::fromStdString(bytes);
}

// The system's description of an error, in the user's language where the C library has it.
QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The signal that ended a command, also where the shell between reported it as its exit status
// 128 + the signal; 0 for none.
int signalOf(const CommandStatus &status) {
    if (status.kind == CommandStatus::Kind::Signalled)
        return status.code;
    if (status.kind == CommandStatus::Kind::Exited && status.code > 128 && status.code < 128 + 65)
        return status.code - 128;
    return 0;
}

int patienceSeconds() {
    return int(gamma_control::kCommandPatience.count() / 1000);
}

bool isPermission(int error) {
    return error == EACCES || error == EPERM;
}
} // namespace

QString StatusText::number(double value) {
    return QLocale().toString(value, 'f', 3);
}

QString StatusText::channels(gamma_values::GammaTriple channels) {
    return tr("red %1, green %2, blue %3")
        .arg(number(channels.red), number(channels.green), number(channels.blue));
}

// A title in the README, which is English in every language.
QString StatusText::lastingSection() {
    return QStringLiteral("Making the saved gamma last");
}

QString StatusText::readme() {
    return QStringLiteral(GAMMATUNE_README);
}

QString StatusText::commandFailed(const gamma_control::AppliedGamma &applied) {
    const QString command = text(applied.command);
    const CommandStatus &status = applied.status;
    if (const int signal = signalOf(status))
        return tr("xgamma failed: \"%1\" was ended by signal %2 (%3).")
            .arg(command)
            .arg(signal)
            .arg(QString::fromLocal8Bit(strsignal(signal)));
    switch (status.kind) {
    case CommandStatus::Kind::Exited:
        return tr("xgamma failed: \"%1\" ended with exit status %2.").arg(command).arg(status.code);
    case CommandStatus::Kind::TimedOut:
        return tr("xgamma failed: \"%1\" did not answer within %n s and was stopped.", nullptr,
                  patienceSeconds())
            .arg(command);
    case CommandStatus::Kind::Lost:
        return tr("xgamma failed: how \"%1\" ended cannot be known: %2.")
            .arg(command, errorText(status.code));
    case CommandStatus::Kind::Signalled:
    case CommandStatus::Kind::NotStarted:
        break;
    }
    return tr("xgamma failed: \"%1\" could not be started: %2.")
        .arg(command, errorText(status.code));
}

// Why a display gives no gamma, from what xgamma said.
QString StatusText::whyNoGamma(const gamma_control::QueryOutcome &query) {
    if (query.status.kind == CommandStatus::Kind::Exited && query.status.code == 127)
        return tr("xgamma is not installed; it comes with the Debian package x11-xserver-utils.");
    if (query.message.find("open display") != std::string::npos)
        return tr("xgamma cannot open the display that DISPLAY names.");
    if (query.status.kind == CommandStatus::Kind::Exited && signalOf(query.status) == 0)
        return tr("Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most "
                  "remote displays, have no gamma that can be set.");
    return {};
}

QString StatusText::queryFailed(const gamma_control::QueryOutcome &query) {
    const CommandStatus &status = query.status;
    QString said;
    if (status.kind == CommandStatus::Kind::Exited && signalOf(status) == 0 &&
        !query.message.empty())
        said = tr("This display's gamma cannot be read or changed: xgamma says \"%1\" (exit "
                  "status %2).")
                   .arg(text(query.message))
                   .arg(status.code);
    else if (const int signal = signalOf(status))
        said = tr("This display's gamma cannot be read or changed: xgamma was ended by signal %1 "
                  "(%2).")
                   .arg(signal)
                   .arg(QString::fromLocal8Bit(strsignal(signal)));
    else if (status.kind == CommandStatus::Kind::Exited)
        said = tr("This display's gamma cannot be read or changed: xgamma ended with exit "
                  "status %1.")
                   .arg(status.code);
    else if (status.kind == CommandStatus::Kind::TimedOut)
        said = tr("This display's gamma cannot be read or changed: xgamma did not answer within "
                  "%n s and was stopped.",
                  nullptr, patienceSeconds());
    else if (status.kind == CommandStatus::Kind::Lost)
        said = tr("This display's gamma cannot be read or changed: how xgamma ended cannot be "
                  "known: %1.")
                   .arg(errorText(status.code));
    else
        said = tr("This display's gamma cannot be read or changed: xgamma could not be started: "
                  "%1.")
                   .arg(errorText(status.code));
    const QString why = whyNoGamma(query);
    return why.isEmpty() ? said : said + QLatin1Char(' ') + why;
}

QString StatusText::saveStaysOff(const config_save::ConfigPaths &paths) {
    return tr("Save stays off, so that the neutral 1.000 shown here never replaces a gamma "
              "kept in %1.")
        .arg(text(paths.config));
}

QString StatusText::keepConfigPlain(const config_save::ConfigPaths &paths) {
    return tr("Keep the configuration in %1 as a plain file and link %2 to it instead, as "
              "\"%3\" in %4 shows.")
        .arg(text(paths.config), text(paths.serverReads), lastingSection(), readme());
}

QString StatusText::linkInstead(const config_save::ConfigPaths &paths) {
    const std::string name = paths.config.substr(paths.config.find_last_of('/') + 1);
    return tr("Make the other name a symbolic link to it instead, as ln -sf %1 %2 does.")
        .arg(text(name), text(paths.serverReads));
}

QString StatusText::configUnusable(safe_file::OpenedFile::Problem problem, int error,
                                   const config_save::ConfigPaths &paths) {
    using Problem = safe_file::OpenedFile::Problem;
    const QString config = text(paths.config);
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::Link:
        return tr("Save is off: %1 is a symbolic link, which a save would replace by a file.")
                   .arg(config) +
               QLatin1Char(' ') + keepConfigPlain(paths);
    case Problem::NotRegular:
        return tr("Save is off: %1 is not a regular file.").arg(config);
    case Problem::HardLinked:
        return tr("Save is off: %1 has more than one name (a hard link), and a save would split "
                  "them: the other name would keep the old file.")
                   .arg(config) +
               QLatin1Char(' ') + linkInstead(paths);
    case Problem::Error:
        break;
    }
    return tr("Save is off: %1 cannot be read (%2).").arg(config, errorText(error));
}

QString StatusText::atStart(const StartFacts &facts, const config_save::ConfigPaths &paths,
                            const login_entry::UserContext &user) {
    QString status;
    if (facts.onXWayland) {
        status = tr("This is a Wayland session: the Wayland compositor owns the display's gamma, "
                    "and xgamma has no effect here. Use the desktop's own colour settings "
                    "instead.") +
                 QLatin1Char(' ') + saveStaysOff(paths);
    } else if (!facts.query.read()) {
        status = queryFailed(facts.query) + QLatin1Char(' ') + saveStaysOff(paths);
    } else {
        status = tr("The display's gamma is %1. Each slider applies its value at once.")
                     .arg(channels(facts.shown));
        if (!facts.differing.empty())
            status += QLatin1Char(' ') + othersDiffer(facts.differing, facts.curves);
        if (facts.configProblem != safe_file::OpenedFile::Problem::None)
            status +=
                QLatin1Char(' ') + configUnusable(facts.configProblem, facts.configError, paths);
        if (facts.plan) {
            if (const QString where = RouteText::whereSaveGoes(*facts.plan); !where.isEmpty())
                status += QLatin1Char(' ') + where;
            if (const QString log = RouteText::logDisagrees(*facts.plan, facts.serverLog);
                !log.isEmpty())
                status += QLatin1Char(' ') + log;
        }
    }
    if (facts.root && !facts.onXWayland)
        status += QLatin1Char(' ') + tr("Apply at login is off: running as root, it would write "
                                        "root's own entry, not yours. Start gammatune without "
                                        "sudo to keep your gamma for your login.");
    if (facts.loginEntry == login_entry::LoginEntryState::Present)
        status += QLatin1Char(' ') +
                  tr("Your login applies the gamma kept in %1.").arg(text(user.loginEntry));
    else if (facts.loginEntry == login_entry::LoginEntryState::NotRegularFile)
        status += QLatin1Char(' ') + tr("%1 is not a regular file, so it is not taken as your "
                                        "login entry.")
                                         .arg(text(user.loginEntry));
    return status;
}

// A set command that failed, or that ran on Wayland, where it changes nothing.
std::optional<QString> StatusText::setCommandTrouble(const gamma_control::AppliedGamma &applied,
                                                     bool onXWayland) {
    if (!applied.status.succeeded())
        return commandFailed(applied);
    if (onXWayland)
        return tr("xgamma ran, but on Wayland the compositor owns the display's gamma: nothing "
                  "changed.");
    return std::nullopt;
}

QString StatusText::afterSetCommand(const gamma_control::AppliedGamma &applied,
                                    gamma_control::GammaTarget target, float value,
                                    bool onXWayland) {
    if (const std::optional<QString> trouble = setCommandTrouble(applied, onXWayland))
        return *trouble;
    const QString shown = number(value);
    switch (target) {
    case gamma_control::GammaTarget::Red:
        return tr("Red gamma %1 applied.").arg(shown);
    case gamma_control::GammaTarget::Green:
        return tr("Green gamma %1 applied.").arg(shown);
    case gamma_control::GammaTarget::Blue:
        return tr("Blue gamma %1 applied.").arg(shown);
    case gamma_control::GammaTarget::Combined:
        break;
    }
    return tr("Gamma %1 applied to red, green and blue.").arg(shown);
}

QString StatusText::afterStep(const gamma_control::AppliedGamma &applied,
                              gamma_values::GammaTriple values, bool undone, bool onXWayland) {
    if (const std::optional<QString> trouble = setCommandTrouble(applied, onXWayland))
        return *trouble;
    return undone ? tr("Undone: %1 applied again.").arg(channels(values))
                  : tr("Redone: %1 applied again.").arg(channels(values));
}

QString StatusText::stepClause(config_save::SaveStep step, int error, const std::string &path,
                               const std::string &other) {
    using config_save::SaveStep;
    const QString file = text(path), second = text(other), why = errorText(error);
    switch (step) {
    case SaveStep::None:
        return {};
    case SaveStep::OpenLock:
        return tr("cannot open the lock file %1: %2",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, why);
    case SaveStep::Lock:
        return tr("cannot lock %1: %2",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, why);
    case SaveStep::Busy:
        return tr("another save is still running; try again when it has finished",
                  "a step of a save, after a colon; the last argument is the system's reason");
    case SaveStep::Read:
        return tr("cannot read %1: %2",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, why);
    case SaveStep::Create:
        return tr("cannot create %1: %2",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, why);
    case SaveStep::Remove:
        return tr("cannot remove %1: %2",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, why);
    case SaveStep::KeepRights:
        return tr("cannot give %1 the owner, mode and attributes of %2: %3",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, second, why);
    case SaveStep::Write:
        return tr("cannot write %1: %2",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, why);
    case SaveStep::Copy:
        return tr("cannot copy %1 to %2: %3",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, second, why);
    case SaveStep::Link:
        return tr("cannot link %1 to %2: %3",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, second, why);
    case SaveStep::Move:
        return tr("cannot move %1 to %2: %3",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, second, why);
    case SaveStep::SyncFolder:
        return tr("cannot sync the folder %1: %2",
                  "a step of a save, after a colon; the last argument is the system's reason")
            .arg(file, why);
    case SaveStep::Changed:
        return tr("another program kept changing the file while it was being saved; try again",
                  "a step of a save, after a colon");
    case SaveStep::Interrupted:
        return tr("the save was stopped before it replaced %1, which is as it was",
                  "a step of a save, after a colon")
            .arg(file);
    }
    return {};
}

QString StatusText::failedSave(const config_save::SaveOutcome &outcome, const QString &configPath,
                               bool root) {
    QString status =
        tr("There was some problem with %1: %2.")
            .arg(configPath, stepClause(outcome.step, outcome.error, outcome.path, outcome.other));
    if (isPermission(outcome.error) && !root)
        status += QLatin1Char(' ') +
                  tr("Saving needs root: start the program with sudo gammatune.") +
                  QLatin1Char(' ') +
                  tr("Installed from its package, gammatune saves with an administrator's "
                     "password instead.");
    return status;
}

QString StatusText::noTarget(const config_save::SaveOutcome &outcome, const QString &configPath) {
    using Why = config_save::SaveOutcome::Why;
    const QString screen = text(outcome.screen), monitor = text(outcome.monitor);
    switch (outcome.why) {
    case Why::NoScreen:
        return tr("Nothing was saved: %1 has no Screen section, so the X server uses its default "
                  "monitor and would ignore a Gamma line. Add a Screen section whose Monitor "
                  "entry names your Monitor section, then save again.")
            .arg(configPath);
    case Why::ScreenWithoutMonitor:
        return tr("Nothing was saved: the Screen section \"%1\" of %2 has no Monitor entry, so "
                  "the X server uses its default monitor and would ignore a Gamma line. Add a "
                  "Monitor \"…\" entry that names your Monitor section to it, then save again.")
            .arg(screen, configPath);
    case Why::MonitorNotFound:
        return tr("Nothing was saved: the Screen section \"%1\" of %2 names the monitor \"%3\", "
                  "but no Monitor section has that Identifier, so the X server uses its default "
                  "monitor and would ignore a Gamma line. Give your Monitor section the "
                  "Identifier \"%3\", or name it in the Monitor entry, then save again.")
            .arg(screen, configPath, monitor);
    case Why::LayoutNotFound:
        return tr("Nothing was saved: the DefaultServerLayout option of %1 names the layout "
                  "\"%2\", but no ServerLayout section the X server looks at has that Identifier, "
                  "so the X server would not start with this file. Correct the option, then save "
                  "again.")
            .arg(configPath, text(outcome.layout));
    case Why::ScreenNotFound:
        break;
    }
    return tr("Nothing was saved: the ServerLayout section \"%1\" of %2 names the screen \"%3\", "
              "but no Screen section has that Identifier, so the X server would not start with "
              "this file. Correct its Screen entry, then save again.")
        .arg(text(outcome.layout), configPath, screen);
}

QString StatusText::afterSave(const config_save::SaveOutcome &outcome,
                              gamma_values::GammaTriple values,
                              const config_save::ConfigPaths &paths, bool serverReadsConfig,
                              bool root) {
    using Kind = config_save::SaveOutcome::Kind;
    const QString config = text(paths.config);
    // Outcomes of a save among the server's main file and snippets.
    const bool amongServerFiles = !outcome.config.empty();
    switch (outcome.kind) {
    case Kind::Saved: {
        if (const std::optional<QString> change = RouteText::savedChange(outcome, values))
            return *change;
        QString status = savedWhere(outcome, values, paths);
        if (!outcome.output.empty())
            status += QLatin1Char(' ') + forOutput(outcome);
        if (outcome.dependsOnSeat)
            status += QLatin1Char(' ') + seatNote();
        if (!serverReadsConfig)
            status += QLatin1Char(' ') +
                      tr("The X server reads %1, which is not this file: see \"%2\" in %3.")
                          .arg(text(paths.serverReads), lastingSection(), readme());
        return status;
    }
    case Kind::NoTarget:
        return outcome.dependsOnSeat ? noTarget(outcome, config) + QLatin1Char(' ') + seatNote()
                                     : noTarget(outcome, config);
    case Kind::ConfigIsLink:
        return tr("Nothing was saved: %1 is a symbolic link, which a save would replace by a "
                  "file.")
                   .arg(config) +
               QLatin1Char(' ') +
               (amongServerFiles ? RouteText::linkedSnippet(outcome) : keepConfigPlain(paths));
    case Kind::NotRegularFile:
        return tr("Nothing was saved: %1 is not a regular file.").arg(config);
    case Kind::HardLinked:
        return tr("Nothing was saved: %1 has more than one name (a hard link), and a save would "
                  "split them: the other name would keep the old file.")
                   .arg(config) +
               QLatin1Char(' ') +
               (amongServerFiles ? RouteText::hardLinkedSnippet(outcome) : linkInstead(paths));
    case Kind::PackageFile:
    case Kind::SharedSection:
    case Kind::DriverDependent:
    case Kind::SharedWithOutput:
    case Kind::OptionWithoutValue:
    case Kind::TooManyFiles:
    case Kind::AppliedTwice:
        return RouteText::refusal(outcome, values).value_or(QString());
    case Kind::UnsafeShape:
        return tr("Nothing was saved: from line %1 on, %2 has a shape that the save cannot write "
                  "safely: with the new Gamma line, the X server would read more of the file "
                  "otherwise than before. Look there for a zero byte or for lines that end in a "
                  "carriage return alone, mend them, then save again.")
            .arg(QString::number(outcome.line), config);
    case Kind::Failed:
        break;
    }
    return failedSave(outcome, config, root);
}

QString StatusText::seatNote() {
    return tr("The X server takes this section when it runs for seat0, the seat display "
              "managers start it for; the file has sections for other seats too.");
}

// Where a save put the Gamma line, and where the previous file is now.
QString StatusText::savedWhere(const config_save::SaveOutcome &outcome,
                               gamma_values::GammaTriple values,
                               const config_save::ConfigPaths &paths) {
    const QString config = text(paths.config), section = text(outcome.section);
    const bool previousIsBackup = outcome.previous.empty() || outcome.previous == paths.backup;
    if (!previousIsBackup)
        return tr("Saved %1 to the Monitor section \"%2\" of %3, but the save did not finish: "
                  "%4; the previous file is still %5.")
            .arg(channels(values), section, config,
                 stepClause(outcome.step, outcome.error, outcome.path, outcome.other),
                 text(outcome.previous));
    QString status = tr("Saved %1 to the Monitor section \"%2\" of %3; the previous file is now "
                        "%4.")
                         .arg(channels(values), section, config, text(paths.backup));
    if (outcome.step != config_save::SaveStep::None)
        status += QLatin1Char(' ') +
                  tr("The new configuration is in place, but the save did not finish: %1.")
                      .arg(stepClause(outcome.step, outcome.error, outcome.path, outcome.other));
    return status;
}

QString StatusText::waitingForAuthorisation(gamma_values::GammaTriple values,
                                            const std::vector<std::string> &files,
                                            const std::string &output) {
    QStringList names;
    for (const std::string &file : files)
        names << text(file);
    const QString where = names.join(QStringLiteral(", "));
    if (names.isEmpty())
        return tr("Waiting for authorisation to save %1…").arg(channels(values));
    if (!output.empty())
        return tr("Waiting for authorisation to save %1 for %2 to %3…")
            .arg(channels(values), text(output), where);
    return tr("Waiting for authorisation to save %1 to %2…").arg(channels(values), where);
}

QString StatusText::afterPrivilegedSave(const save_client::PrivilegedResult &result,
                                        gamma_values::GammaTriple values,
                                        const config_save::ConfigPaths &paths,
                                        bool serverReadsConfig) {
    using Kind = save_client::PrivilegedResult::Kind;
    const QString config = text(paths.config);
    switch (result.kind) {
    case Kind::Finished:
        // The helper ran as root: no advice to become root.
        return afterSave(result.outcome, values, paths, serverReadsConfig, true);
    case Kind::Cancelled:
        return tr("Nothing was saved: the authorisation was cancelled.");
    case Kind::NotAuthorised:
        return tr("Nothing was saved: you are not authorised to change the X server's "
                  "configuration.");
    case Kind::NoAgent:
        return tr("Nothing was saved: no authentication agent is running to ask for an "
                  "administrator's password. Start your desktop's authentication agent and save "
                  "again, or start the program with sudo gammatune.");
    case Kind::PkexecFailed:
        return tr("There was some problem with %1: pkexec could not run the save helper: \"%2\".")
            .arg(config, text(result.message));
    case Kind::HelperFailed:
        break;
    }
    if (result.exitStatus < 0)
        return tr("There was some problem with %1: the save helper was ended by a signal.")
            .arg(config);
    return tr("There was some problem with %1: the save helper ended with exit status %2 "
              "without telling what it did.")
        .arg(config)
        .arg(result.exitStatus);
}

QString StatusText::loginRefusedOnWayland() {
    return tr("Nothing was changed: in a Wayland session the compositor owns the display's "
              "gamma, so xgamma at login would change nothing. Use the desktop's own colour "
              "settings instead.");
}

QString StatusText::loginFailure(const login_entry::LoginOutcome &outcome) {
    using Step = login_entry::LoginOutcome::Step;
    const QString file = text(outcome.path), why = errorText(outcome.error);
    switch (outcome.step) {
    case Step::FindHome:
        return tr("Your login entry was not changed: your home folder cannot be found.");
    case Step::CreateFolder:
        return tr("Your login entry was not changed: cannot create the folder %1: %2.")
            .arg(file, why);
    case Step::CreateFile:
        return tr("Your login entry was not changed: cannot create a file in %1: %2.")
            .arg(file, why);
    case Step::Write:
        return tr("Your login entry was not changed: cannot write %1: %2.").arg(file, why);
    case Step::Move:
        return tr("Your login entry was not changed: cannot move %1 to %2: %3.")
            .arg(file, text(outcome.other), why);
    case Step::Remove:
        return tr("Your login entry was not changed: cannot remove %1: %2.").arg(file, why);
    case Step::None:
        break;
    }
    return tr("Your login entry was not changed.");
}

QString StatusText::afterLoginChange(const login_entry::LoginOutcome &outcome,
                                     gamma_values::GammaTriple values,
                                     const login_entry::UserContext &user,
                                     const std::string &output) {
    using Kind = login_entry::LoginOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Written:
        if (!output.empty())
            return tr("Your login will apply %1 to %2: written to %3.")
                .arg(channels(values), text(output), text(user.loginEntry));
        return tr("Your login will apply %1: written to %2.")
            .arg(channels(values), text(user.loginEntry));
    case Kind::Removed:
        return tr("Your login no longer applies a gamma: removed %1.").arg(text(user.loginEntry));
    case Kind::RefusedAsRoot:
        return tr("Running as root, so nothing was changed: the entry would be root's own, not "
                  "yours. Start gammatune without sudo to keep your gamma for your login.");
    case Kind::Failed:
        break;
    }
    return loginFailure(outcome);
}

// What the status line says of single outputs: the display chooser's entries, a choice, a move
// on one output, an output that went away, and what a save or the login entry did for one.

QString StatusText::allDisplaysChoice() {
    return tr("All displays");
}

QString StatusText::outputChoice(const output_gamma::OutputInfo &output) {
    QString choice = output.monitorName.empty()
                         ? text(output.name)
                         : tr("%1: %2", "an output's name, then its monitor's")
                               .arg(text(output.name), text(output.monitorName));
    return output.primary ? tr("%1 (primary)").arg(choice) : choice;
}

// What the chosen output's ramp is, and whether Save and Apply at login can keep it.
QString StatusText::chosenRamp(const OutputFacts &facts) {
    const QString output = text(facts.name), values = channels(facts.reading.gamma);
    const QString low = number(GammaSlider::kMinimum), high = number(GammaSlider::kMaximum);
    if (!facts.readable)
        return tr("The gamma of %1 cannot be read; the sliders show the neutral 1.000. Save and "
                  "Apply at login stay off for %1 until a slider sets its gamma.")
            .arg(output);
    if (!facts.reading.plain)
        return tr("The gamma curve of %1 is no plain gamma (a calibration curve, or a brightness "
                  "other than 1); the sliders show the nearest gamma, %2. Save and Apply at login "
                  "stay off for %1 until a slider sets a plain gamma, as they would keep the "
                  "gamma without the rest of the curve.")
            .arg(output, values);
    if (facts.beyondSliders && !config_save::withinGammaRange(facts.reading.gamma))
        return tr("%1 shows %2, beyond the sliders' range of %3 to %4; they show the nearest they "
                  "reach, and a move brings %1 into that range. Save and Apply at login stay off "
                  "for %1 until then: the X server and xgamma take a gamma from %5 to %6 only.")
            .arg(output, values, low, high, number(config_save::kLowestGamma),
                 number(config_save::kHighestGamma));
    if (facts.beyondSliders)
        return tr("%1 shows %2, beyond the sliders' range of %3 to %4; they show the nearest they "
                  "reach, and a move brings %1 into that range.")
            .arg(output, values, low, high);
    return tr("%1 shows %2. Each slider applies its value to %1 alone.").arg(output, values);
}

QString StatusText::atOutputChoice(const OutputFacts &facts,
                                   const config_save::ConfigPaths &paths) {
    QString status = chosenRamp(facts);
    if (facts.configProblem != safe_file::OpenedFile::Problem::None)
        status += QLatin1Char(' ') + configUnusable(facts.configProblem, facts.configError, paths);
    return status;
}

QString StatusText::atAllDisplaysChoice(gamma_values::GammaTriple values,
                                        const std::vector<OutputShown> &differing, bool curves) {
    QString status =
        tr("The sliders set all displays again, %1. Each slider applies its value at once.")
            .arg(channels(values));
    if (!differing.empty())
        status += QLatin1Char(' ') + othersDiffer(differing, curves);
    return status;
}

QString StatusText::othersDiffer(const std::vector<OutputShown> &differing, bool curves) {
    if (differing.empty())
        return {};
    QStringList said;
    for (const OutputShown &output : differing)
        said << tr("%1 shows another gamma, %2.").arg(text(output.name), channels(output.gamma));
    said << tr("A move gives every display the sliders' gamma.");
    if (curves)
        said << tr("Save and Apply at login stay off until then: they could not keep a curve "
                   "that is no plain gamma.");
    return said.join(QLatin1Char(' '));
}

QString StatusText::afterOutputMove(gamma_control::GammaTarget target, float value,
                                    const std::string &name) {
    const QString output = text(name);
    const QString shown = number(value);
    switch (target) {
    case gamma_control::GammaTarget::Red:
        return tr("Red gamma %1 applied to %2.").arg(shown, output);
    case gamma_control::GammaTarget::Green:
        return tr("Green gamma %1 applied to %2.").arg(shown, output);
    case gamma_control::GammaTarget::Blue:
        return tr("Blue gamma %1 applied to %2.").arg(shown, output);
    case gamma_control::GammaTarget::Combined:
        break;
    }
    return tr("Gamma %1 applied to red, green and blue of %2.").arg(shown, output);
}

QString StatusText::afterOutputStep(gamma_values::GammaTriple values, const std::string &output,
                                    bool undone) {
    return undone ? tr("Undone: %1 applied to %2 again.").arg(channels(values), text(output))
                  : tr("Redone: %1 applied to %2 again.").arg(channels(values), text(output));
}

QString StatusText::outputRefused(const std::string &output, const std::string &error) {
    return tr("The gamma of %1 could not be set: %2.").arg(text(output), text(error));
}

QString StatusText::outputGone(const std::string &output, gamma_values::GammaTriple values) {
    return tr("%1 is off or unplugged; the sliders are back on all displays, %2.")
        .arg(text(output), channels(values));
}

QString StatusText::onlyOneOutput(gamma_values::GammaTriple values) {
    return tr("Only one display is on now; the sliders are back on all displays, %1.")
        .arg(channels(values));
}

QString StatusText::outputBack(const std::string &output, gamma_values::GammaTriple values) {
    return tr("%1 is on again; the sliders still set all displays, %2. Choose %1 under Display "
              "to set it alone.")
        .arg(text(output), channels(values));
}

QString StatusText::displaysBack(gamma_values::GammaTriple values) {
    return tr("Several displays are on again; the sliders still set all displays, %1. Choose one "
              "under Display to set it alone.")
        .arg(channels(values));
}

QString StatusText::forOutput(const config_save::SaveOutcome &outcome) {
    const QString output = text(outcome.output);
    const QString when = tr("The X server gives it to %1 when that output is on at the server's "
                            "start.")
                             .arg(output);
    if (!outcome.sectionAdded)
        return when;
    return tr("The section is new, added at the end of the file for %1.").arg(output) +
           QLatin1Char(' ') + when;
}

QString StatusText::loginKeptForOthers(const login_entry::UserContext &user,
                                       const std::string &output) {
    if (output.empty())
        return tr("Your login no longer applies a gamma to all displays; %1 keeps what it "
                  "applies to single outputs.")
            .arg(text(user.loginEntry));
    return tr("Your login no longer applies a gamma to %1; %2 keeps what it applies to the "
              "other displays.")
        .arg(text(output), text(user.loginEntry));
}

} // namespace shell
