// SPDX-License-Identifier: MIT
#include "output_gamma/OutputGamma.h"

#include "gamma_values/CNumericLocale.h"

#include <cstdio>

namespace output_gamma {

namespace {
// Only warnings get the program's prefix; an Info line is printed as it is, so a logged command
// can be copied straight from the terminal.
void toStandardError(LogLevel level, const std::string &line) {
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Warning ? "gammatune: " : "", line.c_str());
}

// Shared by the functions of this namespace and never null, as setLogSink puts the default back
// for a null pointer, so callers use it unchecked.
LogSink sink = &toStandardError;

std::string withTriple(const char *format, const std::string &output,
                       gamma_values::GammaTriple triple) {
    // Stays in scope until the text is made: xrandr takes the colons and full stops, while a
    // locale with a decimal comma would print 1,200.
    const gamma_values::CNumericLocale numbersWithFullStop;
    char text[200 + 256];
    // The name is clipped to 256 bytes, which leaves 200 for the format's own words and three
    // numbers, enough even for the largest float with its 39 digits before the point.
    std::snprintf(text, sizeof text, format, output.substr(0, 256).c_str(), double(triple.red),
                  double(triple.green), double(triple.blue));
    return text;
}
} // namespace

void setLogSink(LogSink given) {
    sink = given ? given : &toStandardError;
}

std::string outputCommandText(const std::string &output, gamma_values::GammaTriple triple) {
    return withTriple("xrandr --output %s --gamma %0.3f:%0.3f:%0.3f", output, triple);
}

std::string outputSettingText(const std::string &output, gamma_values::GammaTriple triple) {
    return withTriple("Setting %s gamma to %0.3f %0.3f %0.3f", output, triple);
}

void RampMaker::update(Curve &curve, std::vector<std::uint16_t> &into, float gamma,
                       std::size_t size, const Curve *same) {
    // Either a new gamma or a new size makes the entries stale: outputs that share one RampMaker
    // may differ in ramp size.
    if (curve.gamma != gamma || curve.entries.size() != size) {
        curve.gamma = gamma;
        // The caller brings `same` up to date first, so a match here copies finished entries and
        // saves a pow() per entry.
        if (same && same->gamma == gamma && same->entries.size() == size)
            curve.entries = same->entries;
        else
            curve.entries = gammaCurve(gamma, size);
    }
    into = curve.entries;
}

// The order matters, as each channel may borrow from the one before it: for 1.2, 1.2, 1.2 red is
// computed, green copies red and blue copies green. The reference is to a member, so the next call
// overwrites what it shows.
const OutputRamp &RampMaker::rampFor(gamma_values::GammaTriple triple, std::size_t size) {
    update(red_, ramp_.red, triple.red, size, nullptr);
    update(green_, ramp_.green, triple.green, size, &red_);
    update(blue_, ramp_.blue, triple.blue, size, &green_);
    return ramp_;
}

AppliedOutputGamma applyOutputGamma(Outputs &outputs, const OutputInfo &output,
                                    gamma_values::GammaTriple triple, RampMaker &ramps) {
    AppliedOutputGamma applied{outputCommandText(output.name, triple)};
    sink(LogLevel::Info, applied.command);
    sink(LogLevel::Info, outputSettingText(output.name, triple));
    // Only sends; a refusal comes to light later, through settledOutputGamma, so the command is
    // returned whatever the server makes of the ramp.
    outputs.setRamp(output, ramps.rampFor(triple, output.rampSize));
    return applied;
}

// Nothing means the server has yet to answer, so ask again later; an outcome with an empty error
// is a success and logs no line.
std::optional<SetOutcome> settledOutputGamma(Outputs &outputs) {
    std::optional<SetOutcome> outcome = outputs.settled();
    if (outcome && !outcome->error.empty())
        sink(LogLevel::Warning,
             "cannot set the gamma of " + outcome->output + ": " + outcome->error);
    return outcome;
}

} // namespace output_gamma
