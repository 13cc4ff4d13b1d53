// SPDX-License-Identifier: MIT
#pragma once

#include "output_gamma/Outputs.h"

#include <string>

namespace output_gamma {

// Where the lines of the log of a move go: standard error, one a line, unless the program gives
// another sink (the window gives Qt's log).
enum class LogLevel { Info, Warning };
using LogSink = void (*)(LogLevel level, const std::string &line);
void setLogSink(LogSink sink);

// The xrandr command that would give the output the gamma, such as
// "xrandr --output DUMMY1 --gamma 1.200:1.000:1.000": what the log shows for a move on one
// output, which the program makes itself, through RandR.
std::string outputCommandText(const std::string &output, gamma_values::GammaTriple triple);

// The log's second entry for it, such as "Setting DUMMY1 gamma to 1.200 1.000 1.000".
std::string outputSettingText(const std::string &output, gamma_values::GammaTriple triple);

// The ramps for the gammas of the moves on an output. A move changes one channel, or all three
// to one value, so the curve of a channel that keeps its value is kept rather than made again.
class RampMaker {
public:
    const OutputRamp &rampFor(gamma_values::GammaTriple triple, std::size_t size);

private:
    struct Curve {
        float gamma = 0;
        std::vector<std::uint16_t> entries;
    };
    void update(Curve &curve, std::vector<std::uint16_t> &into, float gamma, std::size_t size,
                const Curve *same);
    Curve red_, green_, blue_;
    OutputRamp ramp_;
};

// A gamma applied to one output: the xrandr command that would do the same.
struct AppliedOutputGamma {
    std::string command;
};

// Applies the triple to the output alone: logs the command text and the "Setting" line, then
// sends the output's CRTC the ramp of the triple (see Outputs::settled for what came of it).
AppliedOutputGamma applyOutputGamma(Outputs &outputs, const OutputInfo &output,
                                    gamma_values::GammaTriple triple, RampMaker &ramps);

// What came of the ramps sent so far, once the server has answered (see Outputs::settled); a
// refusal is logged.
std::optional<SetOutcome> settledOutputGamma(Outputs &outputs);

} // namespace output_gamma
