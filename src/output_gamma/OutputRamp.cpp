// SPDX-License-Identifier: MIT
#include "output_gamma/OutputRamp.h"

#include <cmath>
#include <optional>

namespace output_gamma {

namespace {
constexpr std::uint16_t kFullTop = 65535;
constexpr std::uint16_t kServerTop = 65280;

struct ChannelReading {
    double gamma = gamma_values::kNeutralGamma; // the estimate, before any rounding
    bool plain = false;

    float rounded() const { return float(std::round(gamma * 1000.0) / 1000.0); }
    float estimate() const { return float(gamma); }
};

// The gamma whose curve passes through one entry of the ramp, relative to its top: exact for
// xrandr's and the server's ramps, which round each entry down. The entry taken is the one
// nearest 1/e of the top, where an entry's rounding moves the gamma least: the middle entry
// would do for gammas near 1, but under 0.1 it holds a few units, and above 5 it is near the top.
std::optional<double> entryGamma(const std::vector<std::uint16_t> &ramp) {
    const std::size_t last = ramp.size() - 1;
    const double top = ramp[last];
    if (top <= 0)
        return std::nullopt;
    const double aim = 1 / std::exp(1.0);
    std::size_t best = 0;
    double bestDistance = 2;
    for (std::size_t i = 1; i < last; ++i) {
        const double distance = std::fabs(ramp[i] / top - aim);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    const double level = (ramp[best] + 0.5) / top;
    if (best == 0 || level <= 0 || level >= 1)
        return std::nullopt;
    return std::log(double(best) / double(last)) / std::log(level);
}

bool followsCurve(const std::vector<std::uint16_t> &ramp, double gamma) {
    const std::size_t last = ramp.size() - 1;
    const double top = ramp[last];
    const double step = top / 255.0;
    for (std::size_t i = 0; i < last; ++i) {
        if (ramp[i] == kFullTop)
            return false; // cut off before the end: a brightness above 1
        const double curve = top * std::pow(double(i) / double(last), 1.0 / gamma);
        if (std::fabs(curve - ramp[i]) > step)
            return false;
    }
    return true;
}

ChannelReading readChannel(const std::vector<std::uint16_t> &ramp) {
    const std::optional<double> gamma = entryGamma(ramp);
    if (!gamma)
        return {};
    const std::uint16_t top = ramp.back();
    return {*gamma, (top == kFullTop || top == kServerTop) && followsCurve(ramp, *gamma)};
}
} // namespace

bool readable(const OutputRamp &ramp) {
    return ramp.red.size() >= 3 && ramp.green.size() == ramp.red.size() &&
           ramp.blue.size() == ramp.red.size();
}

RampReading readRamp(const OutputRamp &ramp) {
    if (!readable(ramp))
        return {};
    const ChannelReading red = readChannel(ramp.red), green = readChannel(ramp.green),
                         blue = readChannel(ramp.blue);
    return {{red.rounded(), green.rounded(), blue.rounded()},
            red.plain && green.plain && blue.plain,
            {red.estimate(), green.estimate(), blue.estimate()}};
}

std::vector<std::uint16_t> gammaCurve(float gamma, std::size_t size) {
    std::vector<std::uint16_t> curve(size);
    if (size < 2)
        return curve;
    const double exponent = 1.0 / double(gamma);
    const double last = double(size - 1);
    for (std::size_t i = 0; i < size; ++i)
        curve[i] = std::uint16_t(std::floor(kFullTop * std::pow(double(i) / last, exponent)));
    return curve;
}

} // namespace output_gamma
