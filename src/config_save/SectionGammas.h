// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_save/SaveArguments.h"
#include "config_save/SaveOutcome.h"

#include <optional>
#include <string>
#include <vector>

namespace config_save {

// The Gamma each section is to hold for the monitors to show what a request asks: each
// monitor shows the screen-wide layer (the Gamma of the Monitor section the Screen names) times
// its own (the Gamma of the section the output takes), and a request gives both layers.
//  - Each output's own gets the decimals it takes for the product to be what was asked.
//  - Where the screen's section is also the own section of outputs the server has (named after
//    one, or by a Monitor-<output> option), the server gives its Gamma to both layers, so those
//    outputs show its square: where the screen's gamma or one of theirs is asked, the section
//    gets the square root of what they are to show, and every other output its own divided by
//    that root, in a section of its own (one is made where it has none), so that it shows what
//    it is asked, or, not asked, what it shows now. They must all be asked to show the same;
//    else nothing can be saved.
//  - An output that shares its section with an asked one keeps what it shows: the two must be
//    asked the same, which the plan then checks.
struct SectionGammas {
    std::vector<GammaFor> gammas;       // what the plan writes, the screen's first
    std::optional<SaveOutcome> refusal; // where no Gammas give what was asked
};

// `files` are the files the index was merged from, for a refusal to name the one it is about.
SectionGammas sectionGammas(const config_reader::ConfigIndex &merged, const SaveRequest &request,
                            const std::vector<std::string> &files);

} // namespace config_save
