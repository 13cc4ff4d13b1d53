// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ConfigPaths.h"
#include "config_save/FileOps.h"
#include "config_save/SaveArguments.h"
#include "config_save/SaveOutcome.h"
#include "config_save/SavePlan.h"
#include "config_save/ServerFiles.h"
#include "gamma_values/GammaTriple.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace config_save {

// How long a save waits for another instance's save to finish.
inline constexpr std::chrono::milliseconds kSaveLockPatience{20'000};

// How often a save starts over from the files' fresh content when another program changes them
// meanwhile, before it gives up.
inline constexpr int kSaveAttempts = 3;

// Saves the gammas where the X server reads them, in one pipeline for every route: the files
// the server reads (findServerFiles), each read once; the plan of where each gamma goes
// (planSave); then the files the plan changes, written as one transaction under the one lock,
// in the server's order (see commitFiles): each checked and its new file made ready, the
// server's folders listed again, then each put in place. Another program's change of a file is
// never mixed into a new file nor lost: found before anything is written, the whole save starts
// over; found after, it is told. The outcome of each section changed, in order; one outcome
// where nothing was written, or the first file that was not written after those written before
// it, each naming its file in `config`. It prints nothing and logs nothing:
// the caller tells the outcome (see reportSave).
std::vector<SaveOutcome> saveToServer(const ConfigPlaces &places, const SaveRequest &request,
                                      const FileOps &ops = posixFileOps(),
                                      std::chrono::milliseconds lockPatience = kSaveLockPatience);
std::vector<SaveOutcome> saveToServer(const ConfigPlaces &places,
                                      const std::vector<GammaFor> &gammas,
                                      const FileOps &ops = posixFileOps(),
                                      std::chrono::milliseconds lockPatience = kSaveLockPatience);

// Where a save looks: how it finds the files the server reads, the companions of each file,
// XF86Config-4 (whose descriptor a Gamma line's indent is not read from) and the lock;
// saveToServer's are those of
// its places.
struct SaveSetup {
    std::function<ServerFiles()> find;
    std::function<ConfigPaths(const std::string &)> pathsOf;
    std::string xf86Config4;
    std::string lock;
};

// The same save, through another setup: a test's, of one file alone.
std::vector<SaveOutcome> saveWithSetup(const SaveSetup &setup, const SaveRequest &request,
                                       const FileOps &ops = posixFileOps(),
                                       std::chrono::milliseconds lockPatience = kSaveLockPatience);

// The plan of a save of the gammas on the files as they are now, for the window to tell where
// Save will write: a file that cannot be read is a refusal.
SavePlan planSave(const ConfigPlaces &places, const SaveRequest &request);
SavePlan planSave(const ConfigPlaces &places, const std::vector<GammaFor> &gammas);

// The screen-wide gamma the X server gives at its next start, from the files as they are now:
// the Gamma of the Monitor section the screen takes, the neutral 1.000 where it takes none or
// that section has none; nothing where a file cannot be read. An output's own gamma comes on
// top of it.
std::optional<gamma_values::GammaTriple> screenGammaAtStart(const ConfigPlaces &places);

// The own gamma the X server gives each of the outputs from its Monitor section at its start,
// from the files as they are now; only those whose section gives one other than 1.000. Nothing
// where a file cannot be read.
std::map<std::string, gamma_values::GammaTriple>
outputGammasAtStart(const ConfigPlaces &places, const std::vector<std::string> &outputs);

// The heading of the program's snippet when a save makes it.
inline constexpr const char *kOwnSnippetHeading =
    "# The gamma of each display, written by gammatune's Save. The X server reads it at its\n"
    "# start; a section removed here gives that display the server's default again.\n";

} // namespace config_save
