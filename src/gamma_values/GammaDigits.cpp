// SPDX-License-Identifier: MIT
#include "gamma_values/GammaDigits.h"

#include "gamma_values/CNumericLocale.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gamma_values {

namespace {
// Finds the shortest way to write a gamma, from three to six decimals. gammaText seeks a text that
// reads back as the same float, while ownShowing and rootShowing go through fewestDecimals for a
// gamma whose product with the screen-wide layer is right to three decimals. The triple overloads
// apply the single-value functions to each channel.
std::string withDecimals(double value, int decimals) {
    const CNumericLocale numbersWithFullStop;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

double roundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Whole numbers, so that two gammas can be compared with == free of binary fractions.
long thousandths(double value) {
    return std::lround(value * 1000.0);
}

// The first value, with the fewest decimals, whose product with what it is shown under (given
// by `under` from the candidate itself) comes out as `shown` to three decimals; the closest
// with the most decimals where none does.
template <typename Under> float fewestDecimals(double exact, double shown, Under under) {
    const long wanted = thousandths(shown);
    for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
        const double step = std::pow(10.0, -decimals);
        const double nearest = roundedTo(exact, decimals);
        // The nearest value can miss, so one step to each side is tried before a further decimal
        // is spent.
        for (const double candidate : {nearest, nearest - step, nearest + step}) {
            const float written = float(candidate);
            if (written > 0 && thousandths(under(written) * double(written)) == wanted)
                return written;
        }
    }
    return float(roundedTo(exact, kMostDecimals));
}
} // namespace

std::string gammaText(float value) {
    for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
        const std::string text = withDecimals(double(value), decimals);
        if (std::strtof(text.c_str(), nullptr) == value)
            return text;
    }
    return withDecimals(double(value), kFewestDecimals);
}

double screenLayer(float written) {
    // 1.3f lies just below 1.3, so it is cut to 1.2999 and then rounded back to 1.3.
    return roundedTo(std::trunc(double(written) * 10000.0) / 10000.0, kFewestDecimals);
}

float ownShowing(double shown, double screen) {
    // The screen's gamma does not depend on the candidate. To show 1.0 under 3.0, 0.333 gives
    // 0.999 and fails, so 0.3333 is returned.
    return fewestDecimals(shown / screen, shown, [screen](float) { return screen; });
}

float rootShowing(double shown) {
    // Here the layer changes with the candidate: for 1.44, the root 1.2 gives a layer of 1.2 and
    // passes at three decimals.
    return fewestDecimals(std::sqrt(shown), shown,
                          [](float written) { return screenLayer(written); });
}

GammaTriple ownShowing(GammaTriple shown, GammaTriple screen) {
    return {ownShowing(shown.red, screen.red), ownShowing(shown.green, screen.green),
            ownShowing(shown.blue, screen.blue)};
}

GammaTriple rootShowing(GammaTriple shown) {
    return {rootShowing(shown.red), rootShowing(shown.green), rootShowing(shown.blue)};
}

GammaTriple screenLayer(GammaTriple written) {
    return {float(screenLayer(written.red)), float(screenLayer(written.green)),
            float(screenLayer(written.blue))};
}

} // namespace gamma_values
