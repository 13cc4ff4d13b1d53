// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_reader/TargetChoice.h"
#include "config_save/SaveArguments.h"
#include "config_save/SaveOutcome.h"
#include "config_save/ServerFiles.h"

#include <optional>
#include <string>
#include <vector>

namespace config_save {

// What a save does to one section of one file.
struct SectionChange {
    enum class Kind {
        Gamma,      // its Gamma line is written
        Add,        // the section is made, with its Gamma line, at the end of the file
        Remove,     // the section goes: the output is back to the server's default
        ClearGamma, // its Gamma entries go and the rest stays: the same for a section that holds
                    // more, or that a later one of its name would stand in for
        Nothing,    // nothing to do: the output has no section and keeps the default
        NothingInSection // nothing to do: its section gives no gamma, so it keeps the default
    };
    Kind kind = Kind::Gamma;
    GammaFor gamma;
    std::string file;
    std::string identifier; // as written, or as the new section gets it
    std::string key;        // the identifier compared as the server compares names
};

// Where a save of the gammas goes, decided on the files the server reads, merged as it merges
// them. The screen's gamma goes into the Monitor section its Screen names (see
// findScreenTarget); an output's into the section it takes (see findOutputTarget), in the file
// that holds it, or a new one at the end of the main file or, without one, in the program's
// snippet. 1.000 for an output takes the program's section out, or its Gamma line where the
// section holds more. Nothing is written (`refusal` tells why) where the section is in a
// package's file, would also change the screen's gamma or another output's, depends on the
// driver, is named by an option without a value, or would be in a file the server does not read.
struct SavePlan {
    ServerFiles files;
    std::optional<SaveOutcome> refusal;
    std::vector<SectionChange> changes; // in the order of the files
    bool dependsOnSeat = false;
};

// `indexes` are those of files.files, each scanned with outputOptions where an output's gamma is
// among the gammas. Reads nothing: the plan is made from what it is given alone.
// The gammas are those sectionGammas gives for the request, so that each monitor shows what it
// asks. A request for another screen than the first is refused.
SavePlan planSave(const ServerFiles &files,
                  const std::vector<const config_reader::ConfigIndex *> &indexes,
                  const SaveRequest &request);

// The plan of the gammas as they are given, each into the section it is for: what a rewrite of
// one section is made from, without working out what each monitor would show.
SavePlan planSaveAsGiven(const ServerFiles &files,
                         const std::vector<const config_reader::ConfigIndex *> &indexes,
                         const std::vector<GammaFor> &gammas);

// Why the server would take no Monitor section's gamma for its screen, from the search that
// found none, for the configuration (or folder) at `path`.
SaveOutcome noTarget(const config_reader::TargetSearch &search, const std::string &path);

// Whether reading the files for these gammas needs the outputs' options.
bool needsOutputOptions(const std::vector<GammaFor> &gammas);
bool needsOutputOptions(const SaveRequest &request);

} // namespace config_save
