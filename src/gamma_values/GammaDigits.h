// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <string>

namespace gamma_values {

// A Gamma line's value has three decimals, or more where three cannot give what a monitor is to
// show: the X server reads them all, and six are enough for any product of two gammas in
// xgamma's range to come out right to three decimals.
inline constexpr int kFewestDecimals = 3;
inline constexpr int kMostDecimals = 6;

// The text of a gamma as a Gamma line and the save's arguments write it: the fewest decimals,
// from three to six, that read back as the very value; three where none does (a value no one
// chose its decimals for).
std::string gammaText(float value);

// What the screen-wide layer gives, as xgamma and the window read it, for a Gamma written in the
// Monitor section the screen takes: the server keeps four decimals, cut, not rounded (1.3 holds
// 1.2999), and xgamma tells three of them.
double screenLayer(float written);

// The gamma, with the fewest decimals it takes, that shows `shown` (as three decimals give it)
// on a monitor whose screen-wide layer holds `screen`, as an output's own section gives it.
float ownShowing(double shown, double screen);
GammaTriple ownShowing(GammaTriple shown, GammaTriple screen);

// The gamma, with the fewest decimals it takes, that shows `shown` where one section gives it
// to both layers: the screen-wide layer and the output's own, which multiply, so its square root.
float rootShowing(double shown);
GammaTriple rootShowing(GammaTriple shown);

// The screen-wide layer of each channel of a written gamma (see screenLayer).
GammaTriple screenLayer(GammaTriple written);

} // namespace gamma_values
