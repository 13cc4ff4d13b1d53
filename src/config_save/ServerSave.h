// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_save/FileOps.h"
#include "config_save/SaveArguments.h"
#include "config_save/SaveGamma.h"
#include "config_save/SaveOutcome.h"
#include "config_save/ServerFiles.h"
#include "gamma_values/GammaTriple.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace config_save {

// What a save does to one section of one file.
struct SectionChange {
    enum class Kind {
        Gamma,  // its Gamma line is written
        Add,    // the section is made, with its Gamma line, at the end of the file
        Remove, // the section goes: the output is back to the server's default
        Nothing // nothing to do: the output has no section and keeps the default
    };
    Kind kind = Kind::Gamma;
    GammaFor gamma;
    std::string file;
    std::string identifier; // as written, or as the new section gets it
    std::string key;        // the identifier compared as the server compares names
};

// Where a save of the gammas goes, decided on the files the server reads, merged as it merges
// them: each gamma's section (see findScreenTarget, findOutputTarget), in the file that holds
// it; an output without one gets a new section, at the end of the main file, or, with none, in
// the program's snippet. Nothing is written where a section is in a package's file, also gives
// the screen its gamma, or depends on the driver: `refusal` tells which.
struct SavePlan {
    ServerFiles files;
    std::optional<SaveOutcome> refusal;
    std::vector<SectionChange> changes; // in the order of the files
    bool dependsOnSeat = false;
};

SavePlan planSave(const ConfigPlaces &places, const ServerFiles &files,
                  const std::vector<config_reader::ConfigIndex> &indexes,
                  const std::vector<GammaFor> &gammas);

// The same, reading the files: a file that cannot be read is a refusal, its Read failing.
SavePlan planSave(const ConfigPlaces &places, const std::vector<GammaFor> &gammas);

// Saves the gammas where the server reads them. On the XF86Config-4 route each gamma as saveGamma
// and saveOutputGamma save it, into that file alone; else after the plan, each file in a save of
// its own (lock, new file, check, rights, swap, backup beside it). The outcome of each section
// changed, in order; one outcome where nothing was written, or the first file that failed, after
// those written before it.
std::vector<SaveOutcome> saveToServer(const ConfigPlaces &places,
                                      const std::vector<GammaFor> &gammas,
                                      const FileOps &ops = posixFileOps(),
                                      std::chrono::milliseconds lockPatience = kSaveLockPatience);

// The heading of the program's snippet when a save makes it.
inline constexpr const char *kOwnSnippetHeading =
    "# The gamma of each display, written by gammatune's Save. The X server reads it at its\n"
    "# start; a section removed here gives that display the server's default again.\n";

} // namespace config_save
