// SPDX-License-Identifier: MIT
#pragma once

#include "config/ConfigPaths.h"
#include "config/LoginEntry.h"
#include "config/SaveOutcome.h"
#include "gamma/GammaCommand.h"
#include "gamma/GammaQuery.h"

#include <string>

// What the window's status line says after each thing the program does. Every text the user
// reads there is made here.
namespace status {

// What start-up found out about the display and the files.
struct StartFacts {
    gammactl::QueryOutcome query;
    bool onXWayland = false;
    int configReadError = 0; // 0 when the server configuration can be read
    bool loginEntryExists = false;
};

std::string atStart(const StartFacts &facts, const config::ConfigPaths &paths,
                    const config::UserContext &user);

std::string afterSetCommand(const gammactl::AppliedGamma &applied, gammactl::GammaTarget target,
                            float value, bool onXWayland);

std::string afterSave(const config::SaveOutcome &outcome, gammactl::GammaTriple channels,
                      const config::ConfigPaths &paths, bool serverReadsConfig, bool root);

std::string afterLoginChange(const config::LoginOutcome &outcome, gammactl::GammaTriple channels,
                             const config::UserContext &user);

// "red 1.300, green 0.900, blue 0.700", with full stops whatever the locale.
std::string channelsText(gammactl::GammaTriple channels);

// The README section that tells how to make a saved gamma last.
inline constexpr const char *kLastingSection = "Making the saved gamma last";

} // namespace status
