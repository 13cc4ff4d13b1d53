// SPDX-License-Identifier: MIT
// What the status line says of single outputs: the display chooser's entries, a choice, a move
// on one output, an output that went away, and what a save or the login entry did for one.
#include "StatusText.h"

#include "GammaSlider.h"
#include "config_save/SaveArguments.h"

#include <QLocale>
#include <QStringList>

namespace shell {

namespace {
// Builds each sentence from the facts its caller passes in; the methods are static and keep no
// state, so the result depends on the arguments, the locale and the translation. Output names,
// monitor names and paths go through text(), gamma values through channels() or number(). The
// choice methods start with one full sentence and append further ones after a single space, and a
// sentence that does not apply is left out together with its space.
QString text(const std::string &bytes) {
    return QString::fromStdString(bytes);
}

// The default locale joins the names: in English DP-1 and HDMI-1 become "DP-1 and HDMI-1". A
// single name comes back unchanged.
QString listed(const std::vector<std::string> &names) {
    QStringList texts;
    for (const std::string &name : names)
        texts << text(name);
    return QLocale().createSeparatedList(texts);
}

// Compares the values as the user would read them, not as floats: 1.0004 is written 1.000 and so
// counts as neutral. All three channels must match.
bool neutral(gamma_values::GammaTriple values) {
    const auto one = [](float value) {
        return StatusText::number(value) == StatusText::number(gamma_values::kNeutralGamma);
    };
    return one(values.red) && one(values.green) && one(values.blue);
}
} // namespace

QString StatusText::allDisplaysChoice() {
    return tr("All displays");
}

QString StatusText::outputChoice(const output_gamma::OutputInfo &output) {
    // An output without a monitor name shows its own name alone. Both names go into one arg()
    // call, so a "%2" inside the first would not be taken for a placeholder.
    QString choice = output.monitorName.empty()
                         ? text(output.name)
                         : tr("%1: %2", "an output's name, then its monitor's")
                               .arg(text(output.name), text(output.monitorName));
    return output.primary ? tr("%1 (primary)").arg(choice) : choice;
}

// What the chosen output's ramp is, and whether Save and Apply at login can keep it.
QString StatusText::chosenRamp(const OutputFacts &facts) {
    // Formatted ahead of the tests, but `values` is quoted only after `readable` has been checked.
    const QString output = text(facts.name), values = channels(facts.reading.gamma);
    const QString low = number(GammaSlider::kMinimum), high = number(GammaSlider::kMaximum);
    // The order of the tests matters from here on: each later sentence relies on the earlier ones
    // having been ruled out. An unreadable ramp comes first, as nothing in the reading can be
    // quoted then.
    if (!facts.readable)
        return tr("The gamma of %1 cannot be read; the sliders show the neutral 1.000. Save and "
                  "Apply at login stay off for %1 until a slider sets its gamma.")
            .arg(output);
    // Has to come before the `beyondSliders` tests, which are about plain readings. The values
    // quoted here are only the nearest gamma to the curve.
    if (!facts.reading.plain)
        return tr("The gamma curve of %1 is no plain gamma (a calibration curve, or a brightness "
                  "other than 1); the sliders show the nearest gamma, %2. Save and Apply at login "
                  "stay off for %1 until a slider sets a plain gamma, as they would keep the "
                  "gamma without the rest of the curve.")
            .arg(output, values);
    // The narrower of the two cases beyond the sliders, so it is tested first; the next test would
    // catch it too and leave out that Save and Apply at login are off.
    if (facts.beyondSliders && !config_save::withinGammaRange(facts.reading.gamma))
        return tr("%1 has its own gamma, %2, beyond the sliders' range of %3 to %4; they show the "
                  "nearest they reach, and a move brings %1 into that range. Save and Apply at "
                  "login stay off for %1 until then: the X server and xgamma take a gamma from %5 "
                  "to %6 only.")
            .arg(output, values, low, high, number(config_save::kLowestGamma),
                 number(config_save::kHighestGamma));
    // Here the gamma is out of the sliders' reach but within what can be saved, so nothing is said
    // of Save or Apply at login.
    if (facts.beyondSliders)
        return tr("%1 has its own gamma, %2, beyond the sliders' range of %3 to %4; they show the "
                  "nearest they reach, and a move brings %1 into that range.")
            .arg(output, values, low, high);
    return tr("%1 has its own gamma, %2. Each slider applies its value to %1 alone.")
        .arg(output, values);
}

// Gives up to three sentences: the ramp, the gamma of all displays, and the trouble with the
// configuration.
QString StatusText::atOutputChoice(const OutputFacts &facts,
                                   const config_save::ConfigPaths &paths) {
    QString status = chosenRamp(facts);
    // An empty `allDisplays` means that gamma is not known; the check also guards the dereference.
    // A neutral one is left out, since multiplying by 1 changes nothing.
    if (facts.allDisplays && !neutral(*facts.allDisplays))
        status += QLatin1Char(' ') +
                  tr("It comes on top of %1 for all displays.").arg(channels(*facts.allDisplays));
    if (facts.configProblem != safe_file::OpenedFile::Problem::None)
        status += QLatin1Char(' ') + configUnusable(facts.configProblem, facts.configError, paths);
    return status;
}

QString StatusText::atAllDisplaysChoice(gamma_values::GammaTriple values,
                                        const std::vector<std::string> &ownGamma) {
    QString status =
        tr("The sliders set all displays again, %1. Each slider applies its value at once.")
            .arg(channels(values));
    // ownGammaOnTop() returns an empty string for an empty list, so without this check the status
    // would end in a stray space.
    if (!ownGamma.empty())
        status += QLatin1Char(' ') + ownGammaOnTop(ownGamma);
    return status;
}

QString StatusText::ownGammaOnTop(const std::vector<std::string> &outputs) {
    if (outputs.empty())
        return {};
    // One output and several have separate sentences because the verb and the noun change with the
    // number, not just the list of names.
    if (outputs.size() == 1)
        return tr("%1 has a gamma of its own, which comes on top of this one.")
            .arg(listed(outputs));
    return tr("%1 have gammas of their own, which come on top of this one.").arg(listed(outputs));
}

// Chooses between none, one and several as ownGammaOnTop() does, but speaks of a value just
// applied instead of one being shown.
QString StatusText::ownGammaUnderMove(const std::vector<std::string> &outputs) {
    if (outputs.empty())
        return {};
    if (outputs.size() == 1)
        return tr("%1 gets it with its own gamma on top.").arg(listed(outputs));
    return tr("%1 get it with their own gammas on top.").arg(listed(outputs));
}

// Each channel has a whole sentence of its own, so a translation need not fit a colour word into a
// shared one.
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
    // Combined leaves the switch for the sentence after it, which also ensures that a string is
    // returned whatever `target` holds.
    case gamma_control::GammaTarget::Combined:
        break;
    }
    return tr("Gamma %1 applied to red, green and blue of %2.").arg(shown, output);
}

// Reads, for example, "Undone: red 1.300, green 0.900, blue 0.700 applied to DP-1 again."
QString StatusText::afterOutputStep(gamma_values::GammaTriple values, const std::string &output,
                                    bool undone) {
    return undone ? tr("Undone: %1 applied to %2 again.").arg(channels(values), text(output))
                  : tr("Redone: %1 applied to %2 again.").arg(channels(values), text(output));
}

// `error` is inserted as it comes and the sentence adds the full stop, so the text should not end
// with one.
QString StatusText::outputRefused(const std::string &output, const std::string &error) {
    return tr("The gamma of %1 could not be set: %2.").arg(text(output), text(error));
}

// `values` is the gamma of all displays, to which the sliders have returned, not that of the
// output that went.
QString StatusText::outputGone(const std::string &output, gamma_values::GammaTriple values) {
    return tr("%1 is off or unplugged; the sliders are back on all displays, %2.")
        .arg(text(output), channels(values));
}

QString StatusText::onlyOneOutput(gamma_values::GammaTriple values) {
    return tr("Only one display is on now; the sliders are back on all displays, %1.")
        .arg(channels(values));
}

// The sliders are not moved back to the output by its return; the text tells the user how to
// choose it. The name fills both places marked %1.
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

// Needs a save made for one output, as `outcome.output` is named in each sentence. When the save
// added a section, that is told first; the condition about the server's start is told either way.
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
    // An empty name means the gamma for all displays was removed, so what remains in the entry is
    // for single outputs. Otherwise one output's gamma was removed, and %1 is that output while %2
    // is the entry's path.
    if (output.empty())
        return tr("Your login no longer applies a gamma to all displays; %1 keeps what it "
                  "applies to single outputs.")
            .arg(text(user.loginEntry));
    return tr("Your login no longer applies a gamma to %1; %2 keeps what it applies to the "
              "other displays.")
        .arg(text(output), text(user.loginEntry));
}

} // namespace shell
