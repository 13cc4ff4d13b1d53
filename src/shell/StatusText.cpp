// SPDX-License-Identifier: MIT
#include "StatusText.h"

#include "GammaSlider.h"
#include "RouteText.h"
#include "SaveLine.h"
#include "SaveText.h"
#include "TextPieces.h"
#include "config_save/SaveArguments.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace shell {

namespace {
using gamma_control::CommandStatus;
using gamma_control::GammaTarget;

// The signal that ended a command, also where the shell between reported it as its exit status
// 128 + the signal; 0 for none.
int signalOf(const CommandStatus &status) {
    // Here the code is already the signal's number, so it needs no conversion.
    if (status.kind == CommandStatus::Kind::Signalled)
        return status.code;
    // The bounds take exit statuses 129 to 192, which stand for signals 1 to 64: 139 gives 139 -
    // 128 = 11. Status 128 itself and those from 193 up stay ordinary exit statuses.
    if (status.kind == CommandStatus::Kind::Exited && status.code > 128 && status.code < 128 + 65)
        return status.code - 128;
    return 0;
}

int patienceSeconds() {
    // The count is divided by 1000 and cut to whole seconds, so a count of 2500 would be told as
    // 2.
    return int(gamma_control::kCommandPatience.count() / 1000);
}

// The sentences of a move and of a step, for all displays and for one output.
struct MoveWords {
    GammaTarget target;
    const char *allDisplays, *oneOutput;
};
// The macro only marks these sentences for translation; tr looks them up when afterMove picks one,
// so the context named here must stay StatusText. afterMove uses the row it finds without checking
// for a miss, so a new GammaTarget needs a row here before a move can report it.
const MoveWords kMoves[] = {
    {GammaTarget::Red, QT_TRANSLATE_NOOP("StatusText", "Red gamma %1 applied."),
     QT_TRANSLATE_NOOP("StatusText", "Red gamma %1 applied to %2.")},
    {GammaTarget::Green, QT_TRANSLATE_NOOP("StatusText", "Green gamma %1 applied."),
     QT_TRANSLATE_NOOP("StatusText", "Green gamma %1 applied to %2.")},
    {GammaTarget::Blue, QT_TRANSLATE_NOOP("StatusText", "Blue gamma %1 applied."),
     QT_TRANSLATE_NOOP("StatusText", "Blue gamma %1 applied to %2.")},
    {GammaTarget::Combined,
     QT_TRANSLATE_NOOP("StatusText", "Gamma %1 applied to red, green and blue."),
     QT_TRANSLATE_NOOP("StatusText", "Gamma %1 applied to red, green and blue of %2.")},
};
// Index 0 is the sentence for all displays and index 1 the one that names an output; kRedone keeps
// the same order, because afterStep indexes either array the same way.
const char *const kUndone[] = {QT_TRANSLATE_NOOP("StatusText", "Undone: %1 applied again."),
                               QT_TRANSLATE_NOOP("StatusText", "Undone: %1 applied to %2 again.")};
const char *const kRedone[] = {QT_TRANSLATE_NOOP("StatusText", "Redone: %1 applied again."),
                               QT_TRANSLATE_NOOP("StatusText", "Redone: %1 applied to %2 again.")};
} // namespace

QString StatusText::number(double value) {
    // The default locale chooses the decimal sign, so 1.25 reads 1.250 in English and 1,250 in
    // German. The text is for display only and must not be handed to a command or written to a
    // configuration file.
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
    // GAMMATUNE_README has to be a macro that expands to a string literal, since QStringLiteral
    // builds its string at compile time and cannot take a variable.
    return QStringLiteral(GAMMATUNE_README);
}

// How a command (`what`, its name or its command line) ended, as a clause.
QString StatusText::howItEnded(const QString &what, const CommandStatus &status) {
    // The signal is looked for before the kind, so an exit status of 137 passed on by a shell is
    // told as signal 9 and not as a plain exit status. strsignal gives its description in the
    // locale's own encoding, hence the conversion from local 8-bit text.
    if (const int signal = signalOf(status))
        return tr("%1 was ended by signal %2 (%3)")
            .arg(what)
            .arg(signal)
            .arg(QString::fromLocal8Bit(strsignal(signal)));
    switch (status.kind) {
    case CommandStatus::Kind::Exited:
        return tr("%1 ended with exit status %2").arg(what).arg(status.code);
    case CommandStatus::Kind::TimedOut:
        // Two placeholders are filled at different times: tr itself replaces %n with the seconds
        // and picks the plural form for that number, then arg puts the command in place of %1.
        return tr("%1 did not answer within %n s and was stopped", nullptr, patienceSeconds())
            .arg(what);
    case CommandStatus::Kind::Lost:
        return tr("how %1 ended cannot be known: %2").arg(what, errorText(status.code));
    case CommandStatus::Kind::Signalled:
    // A command ended by a nonzero signal has already returned above, so this way out serves the
    // command that did not start, whose code is read as an error number and not as an exit status.
    case CommandStatus::Kind::NotStarted:
        break;
    }
    return tr("%1 could not be started: %2").arg(what, errorText(status.code));
}

// Why a display gives no gamma, from what xgamma said.
QString StatusText::whyNoGamma(const gamma_control::QueryOutcome &query) {
    // 127 is the status a shell gives when it cannot find the command. This test comes before the
    // general one for exit statuses below, which would otherwise blame the display for a program
    // that is not installed.
    if (query.status.kind == CommandStatus::Kind::Exited && query.status.code == 127)
        return tr("xgamma is not installed; it comes with the Debian package x11-xserver-utils.");
    // The reason is recognised by a fragment of xgamma's own message, so this branch depends on
    // that wording. It has to precede the next test too, because a display that cannot be opened
    // may also end in an ordinary exit status.
    if (query.message.find("open display") != std::string::npos)
        return tr("xgamma cannot open the display that DISPLAY names.");
    // Only an ordinary exit points to a display without the extension. A command that was killed,
    // timed out or never started says nothing about the display, so the result is then empty and
    // the caller's message gains no sentence.
    if (query.status.kind == CommandStatus::Kind::Exited && signalOf(query.status) == 0)
        return tr("Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most "
                  "remote displays, have no gamma that can be set.");
    return {};
}

QString StatusText::queryFailed(const gamma_control::QueryOutcome &query) {
    const CommandStatus &status = query.status;
    // xgamma's own words are quoted only when it ended by itself and said something. With exit
    // status 139 the message is passed over, because that status stands for signal 11, and
    // howItEnded tells the ending instead; it does so as well for an exit without a message.
    if (status.kind == CommandStatus::Kind::Exited && signalOf(status) == 0 &&
        !query.message.empty())
        return tr("This display's gamma cannot be read or changed: xgamma says \"%1\" (exit "
                  "status %2).")
            .arg(text(query.message))
            .arg(status.code);
    return tr("This display's gamma cannot be read or changed: %1.")
        .arg(howItEnded(QStringLiteral("xgamma"), status));
}

StatusMessage StatusText::atStart(const StartFacts &facts,
                                  const config_save::ConfigPaths &routePaths,
                                  const login_entry::UserContext &user) {
    // Each of the three cases below assigns its opening sentence first and appends afterwards. The
    // order matters: an assignment replaces the whole message, while << lengthens only the full
    // text, so the headline remains the opening sentence however many remarks follow.
    StatusMessage status;
    // Wayland is tested before the query's result, because xgamma may well read a gamma there
    // although setting one has no effect. A successful reading must not lead to the sentence that
    // promises working sliders.
    if (facts.onXWayland) {
        status = {tr("This is a Wayland session: the Wayland compositor owns the display's gamma, "
                     "and xgamma has no effect here."),
                  tr("This is a Wayland session: the Wayland compositor owns the display's gamma, "
                     "and xgamma has no effect here. Use the desktop's own colour settings "
                     "instead.")};
        status << SaveLine::saveStaysOff(routePaths);
    } else if (!facts.query.read()) {
        status = queryFailed(facts.query);
        status << whyNoGamma(facts.query) << SaveLine::saveStaysOff(routePaths);
    } else {
        status = tr("The display's gamma is %1. Each slider applies its value at once.")
                     .arg(channels(facts.shown));
        // othersDiffer gives an empty string when no output differs, and << then adds nothing, not
        // even a space.
        status << othersDiffer(facts.differing, facts.curves);
        if (facts.configProblem != safe_file::OpenedFile::Problem::None)
            status << SaveLine::configUnusable(facts.configProblem, facts.configError,
                                               config_save::pathsFor(routePaths.config));
        // On XF86Config-4 the start says where Save writes only where the server reads another
        // file: the window has always said no more there.
        if (facts.plan && facts.plan->files.route != config_save::SaveRoute::XF86Config4)
            status << RouteText::whereSaveGoes(*facts.plan);
        // The log is compared whenever there is a plan, including the XF86Config4 route that the
        // condition above leaves out.
        if (facts.plan)
            status << RouteText::logDisagrees(*facts.plan, facts.serverLog);
    }
    // The sentences from here on are about the login entry and the user, so they are added whether
    // or not the gamma could be read. The advice about root is left out on Wayland, where starting
    // without sudo would not make the gamma work either.
    if (facts.root && !facts.onXWayland)
        status << tr("Apply at login is off: running as root, it would write root's own entry, "
                     "not yours. Start gammatune without sudo to keep your gamma for your login.");
    // An entry whose program is missing is also Present, so this narrower test must come first. In
    // the other order the user would be told that the login applies a gamma when it applies none.
    // States not named in this chain add no sentence.
    if (facts.loginEntry == login_entry::LoginEntryState::Present &&
        !facts.loginProgramMissing.empty())
        status << tr("Your login entry %1 runs %2, which is not there any more: your login applies "
                     "no gamma, and the entry hides the system's entry of the same name. Press "
                     "Apply at login to have it run this program instead, or Don't apply at login "
                     "to remove it.")
                      .arg(text(user.loginEntry), text(facts.loginProgramMissing));
    else if (facts.loginEntry == login_entry::LoginEntryState::Present)
        status << tr("Your login applies the gamma kept in %1.").arg(text(user.loginEntry));
    else if (facts.loginEntry == login_entry::LoginEntryState::NotRegularFile)
        status << tr("%1 is not a regular file, so it is not taken as your login entry.")
                      .arg(text(user.loginEntry));
    return status;
}

// A set command that failed, or that ran on Wayland, where it changes nothing.
std::optional<QString> StatusText::setCommandTrouble(const ChangeFacts &change) {
    // Without an applied command there is nothing that could have failed, and no value means no
    // trouble here: the callers then go on to their own sentence of success.
    if (!change.applied)
        return std::nullopt;
    const gamma_control::AppliedGamma &applied = *change.applied;
    // Failure is tested before Wayland, so a command that failed there is told with its exit
    // status or signal, and the Wayland sentence is kept for one that ran to a good end and still
    // changed nothing.
    if (!applied.status.succeeded())
        return tr("xgamma failed: %1.")
            .arg(howItEnded(QLatin1Char('"') + text(applied.command) + QLatin1Char('"'),
                            applied.status));
    if (change.onXWayland)
        return tr("xgamma ran, but on Wayland the compositor owns the display's gamma: nothing "
                  "changed.");
    return std::nullopt;
}

StatusMessage StatusText::afterMove(const ChangeFacts &change, GammaTarget target, float value) {
    // Trouble replaces the sentence of success altogether, so a failed command is not also
    // reported as applied. afterStep follows the same rule.
    if (const std::optional<QString> trouble = setCommandTrouble(change))
        return *trouble;
    const auto words = std::find_if(std::begin(kMoves), std::end(kMoves),
                                    [target](const MoveWords &w) { return w.target == target; });
    // An empty output name stands for all displays. A move of red to 1.2 gives "Red gamma 1.200
    // applied." in English here, and "Red gamma 1.200 applied to DP-1." when the output is DP-1.
    if (change.output.empty())
        return tr(words->allDisplays).arg(number(value));
    return tr(words->oneOutput).arg(number(value), text(change.output));
}

StatusMessage StatusText::afterStep(const ChangeFacts &change, gamma_values::GammaTriple values,
                                    bool undone) {
    if (const std::optional<QString> trouble = setCommandTrouble(change))
        return *trouble;
    // Undo and redo differ only in the array chosen. An undo on DP-1 takes kUndone[1], whose %1
    // receives all three channels and %2 the output's name.
    const char *const *words = undone ? kUndone : kRedone;
    if (change.output.empty())
        return tr(words[0]).arg(channels(values));
    return tr(words[1]).arg(channels(values), text(change.output));
}

QString StatusText::loginRefusedOnWayland() {
    return tr("Nothing was changed: in a Wayland session the compositor owns the display's "
              "gamma, so xgamma at login would change nothing. Use the desktop's own colour "
              "settings instead.");
}

namespace {
QString loginFailure(const login_entry::LoginOutcome &outcome) {
    using Step = login_entry::LoginOutcome::Step;
    // What these strings mean depends on the step: for CreateFile the path is the folder, for Move
    // it is the source and outcome.other the destination. FindHome uses neither, as without a home
    // folder there is no path to name.
    const QString file = text(outcome.path), why = errorText(outcome.error);
    switch (outcome.step) {
    case Step::FindHome:
        // This is a free function, so it calls tr through StatusText; that keeps its sentences in
        // the same translation context as those of the class.
        return StatusText::tr("Your login entry was not changed: your home folder cannot be "
                              "found.");
    case Step::CreateFolder:
        return StatusText::tr("Your login entry was not changed: cannot create the folder %1: "
                              "%2.")
            .arg(file, why);
    case Step::CreateFile:
        return StatusText::tr("Your login entry was not changed: cannot create a file in %1: "
                              "%2.")
            .arg(file, why);
    case Step::Write:
        return StatusText::tr("Your login entry was not changed: cannot write %1: %2.")
            .arg(file, why);
    case Step::Move:
        return StatusText::tr("Your login entry was not changed: cannot move %1 to %2: %3.")
            .arg(file, text(outcome.other), why);
    case Step::Remove:
        return StatusText::tr("Your login entry was not changed: cannot remove %1: %2.")
            .arg(file, why);
    // A failure with no step recorded leaves the switch and gets the general sentence, so the
    // result is never empty.
    case Step::None:
        break;
    }
    return StatusText::tr("Your login entry was not changed.");
}
} // namespace

StatusMessage StatusText::afterLoginChange(const login_entry::LoginOutcome &outcome,
                                           gamma_values::GammaTriple values,
                                           const login_entry::UserContext &user,
                                           const std::string &output) {
    using Kind = login_entry::LoginOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Written:
        // The sentence about the keeper is appended to a StatusMessage, so it goes to the details
        // and the headline keeps only what was written. << returns a reference to the temporary
        // message, which is copied into the return value before the temporary ends.
        if (!output.empty())
            return StatusMessage(tr("Your login will apply %1 to %2: written to %3.")
                                     .arg(channels(values), text(output), text(user.loginEntry)))
                   << tr("The keeper the entry starts gives it to %1 again each time %1 is "
                         "plugged in or turned on in your session.")
                          .arg(text(output));
        // With no output named, the entry is for all displays, and the keeper's sentence speaks of
        // each monitor instead of one.
        return StatusMessage(tr("Your login will apply %1: written to %2.")
                                 .arg(channels(values), text(user.loginEntry)))
               << tr("The keeper the entry starts gives each monitor plugged in or turned on in "
                     "your session what it showed when you pressed Apply at login.");
    case Kind::Removed:
        return tr("Your login no longer applies a gamma: removed %1.").arg(text(user.loginEntry));
    case Kind::RefusedAsRoot:
        return tr("Running as root, so nothing was changed: the entry would be root's own, not "
                  "yours. Start gammatune without sudo to keep your gamma for your login.");
    // Failed leaves the switch for loginFailure, which needs the step, the paths and the error
    // from the same outcome.
    case Kind::Failed:
        break;
    }
    return loginFailure(outcome);
}

QString StatusText::loginKeptForOthers(const login_entry::UserContext &user,
                                       const std::string &output) {
    return tr("Your login no longer applies a gamma to %1; %2 keeps what it applies to the "
              "other displays.")
        .arg(text(output), text(user.loginEntry));
}

// What the status line says of single outputs: the display chooser's entries, a choice, and
// outputs that come and go.

QString StatusText::changedElsewhere(const std::string &output) {
    // As elsewhere in this class, an empty name means that the sliders stand for all displays, so
    // no output can be named.
    if (output.empty())
        return tr("Another program had changed the gamma since; the sliders follow what the "
                  "monitors show now.");
    return tr("Another program had changed the gamma of %1 since; the sliders follow what it "
              "shows now.")
        .arg(text(output));
}

QString StatusText::allDisplaysChoice() {
    return tr("All displays");
}

QString StatusText::outputChoice(const output_gamma::OutputInfo &output) {
    // An output DP-1 whose monitor is called Left becomes "DP-1: Left", and without a monitor name
    // just "DP-1". The second argument of tr is a note that tells translators apart what the two
    // placeholders hold; it is not shown to the user.
    QString choice = output.monitorName.empty()
                         ? text(output.name)
                         : tr("%1: %2", "an output's name, then its monitor's")
                               .arg(text(output.name), text(output.monitorName));
    // The mark for the primary output wraps the finished choice, so it follows the monitor's name:
    // "DP-1: Left (primary)".
    return output.primary ? tr("%1 (primary)").arg(choice) : choice;
}

// What the chosen output's ramp is; why Save and Apply at login cannot keep it, where they
// cannot, is the line beside Save's.
StatusMessage StatusText::atOutputChoice(const OutputFacts &facts) {
    // The cases below run from the least usable reading to the ordinary one, and the first that
    // fits returns. The values are formatted before readable is checked, but the answer for an
    // unreadable output does not use them.
    const QString output = text(facts.name), values = channels(facts.reading.gamma);
    const QString low = number(GammaSlider::kMinimum), high = number(GammaSlider::kMaximum);
    if (!facts.readable)
        return {
            tr("The gamma of %1 cannot be read; the sliders show the neutral 1.000.").arg(output),
            tr("The gamma of %1 cannot be read; the sliders show the neutral 1.000. Save and "
               "Apply at login stay off for %1 until a slider sets its gamma.")
                .arg(output)};
    // A curve is tested before the ranges, so one whose nearest gamma also lies beyond the sliders
    // is told as a curve. That is the reason that matters for saving: even a nearest gamma within
    // range would lose the rest of the curve.
    if (!facts.reading.plain)
        return {tr("The gamma curve of %1 is no plain gamma; the sliders show the nearest gamma, "
                   "%2.")
                    .arg(output, values),
                tr("The gamma curve of %1 is no plain gamma (a calibration curve, or a brightness "
                   "other than 1); the sliders show the nearest gamma, %2. Save and Apply at "
                   "login stay off for %1 until a slider sets a plain gamma, as they would keep "
                   "the gamma without the rest of the curve.")
                    .arg(output, values)};
    // Both cases beyond the sliders share this headline; they differ in the full text, which says
    // whether saving stays off.
    const QString beyond = tr("%1 shows %2, beyond the sliders' range of %3 to %4; they show the "
                              "nearest they reach.")
                               .arg(output, values, low, high);
    // Two ranges are at work, the sliders' and the one a save accepts. If the sliders ended at 3
    // and the save range at 10, a gamma of 4 would only be beyond the sliders, while 12 would also
    // keep Save off. This narrower case must precede the next, whose condition holds for both.
    if (facts.beyondSliders && !config_save::withinGammaRange(facts.reading.gamma))
        return {beyond,
                tr("%1 shows %2, beyond the sliders' range of %3 to %4; they show the nearest "
                   "they reach, and a move brings %1 into that range. Save and Apply at login "
                   "stay off for %1 until then: the X server and xgamma take a gamma from %5 to "
                   "%6 only.")
                    .arg(output, values, low, high, number(config_save::kLowestGamma),
                         number(config_save::kHighestGamma))};
    if (facts.beyondSliders)
        return {beyond, tr("%1 shows %2, beyond the sliders' range of %3 to %4; they show the "
                           "nearest they reach, and a move brings %1 into that range.")
                            .arg(output, values, low, high)};
    return tr("%1 shows %2. Each slider applies its value to %1 alone.").arg(output, values);
}

StatusMessage StatusText::atAllDisplaysChoice(gamma_values::GammaTriple values,
                                              const std::vector<OutputShown> &differing,
                                              bool curves) {
    // The headline gives the gamma now on the sliders; outputs that show something else are added
    // to the full text only.
    StatusMessage status(
        tr("The sliders set all displays again, %1. Each slider applies its value at once.")
            .arg(channels(values)));
    status << othersDiffer(differing, curves);
    return status;
}

QString StatusText::othersDiffer(const std::vector<OutputShown> &differing, bool curves) {
    // With no differing output the result is empty even when curves is true, so the sentence about
    // Save appears only together with at least one named output.
    if (differing.empty())
        return {};
    QStringList said;
    for (const OutputShown &output : differing)
        said << tr("%1 shows another gamma, %2.").arg(text(output.name), channels(output.gamma));
    // This sentence must follow the list and precede the one about curves, whose "until then"
    // refers to the move described here. Two differing outputs with curves set give four
    // sentences, joined by single spaces.
    said << tr("A move gives every display the sliders' gamma.");
    if (curves)
        said << tr("Save and Apply at login stay off until then: they could not keep a curve "
                   "that is no plain gamma.");
    return said.join(QLatin1Char(' '));
}

QString StatusText::outputRefused(const std::string &output, const std::string &error) {
    // The error arrives as finished text, unlike the error numbers in the login outcomes, so it
    // goes through text and not errorText.
    return tr("The gamma of %1 could not be set: %2.").arg(text(output), text(error));
}

QString StatusText::outputGone(const std::string &output, gamma_values::GammaTriple values) {
    // The values are those the sliders show for all displays after the change, not the last gamma
    // of the output that went away.
    return tr("%1 is off or unplugged; the sliders are back on all displays, %2.")
        .arg(text(output), channels(values));
}

QString StatusText::onlyOneOutput(gamma_values::GammaTriple values) {
    return tr("Only one display is on now; the sliders are back on all displays, %1.")
        .arg(channels(values));
}

QString StatusText::outputBack(const std::string &output, gamma_values::GammaTriple values) {
    // %1 stands twice in the sentence, and arg fills both places with the output's name. The
    // sliders stay on all displays: the output's return does not choose it again.
    return tr("%1 is on again; the sliders still set all displays, %2. Choose %1 under Display "
              "to set it alone.")
        .arg(text(output), channels(values));
}

QString StatusText::displaysBack(gamma_values::GammaTriple values) {
    return tr("Several displays are on again; the sliders still set all displays, %1. Choose one "
              "under Display to set it alone.")
        .arg(channels(values));
}

} // namespace shell
