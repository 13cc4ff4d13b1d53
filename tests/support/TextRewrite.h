// SPDX-License-Identifier: MIT
#pragma once

// The whole rewrite of one configuration in memory, for the tests and the fuzz targets that
// compare it with the model.

#include "config_reader/ConfigIndex.h"
#include "config_reader/ConfigScanner.h"
#include "config_reader/RewritePlan.h"
#include "config_save/SaveOutcome.h"
#include "config_save/SavePlan.h"
#include "gamma_values/GammaTriple.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole rewrite of one configuration in memory, through the save's own planner and edits, as a
// save of that file alone makes it: read in blocks of the given size, the Gamma line for the
// screen's Monitor section, or for one RandR output's when `output` is given. Nothing where the
// save would refuse; `refusal` tells why.
struct TextRewrite {
    std::optional<config_save::SaveOutcome> refusal;
    std::string section; // the Identifier of the section that takes the line
    bool dependsOnSeat = false;
    std::optional<std::string> text;
    std::vector<config_reader::Edit> edits; // the edits that made it, in order
};

inline TextRewrite rewriteText(std::string_view text, gamma_values::GammaTriple triple,
                               std::size_t blockSize = 1 << 20, std::size_t maxChanges = 4096,
                               std::optional<std::string_view> output = std::nullopt) {
    const std::vector<config_save::GammaFor> gammas{
        {output ? std::string(*output) : std::string(), triple}};
    config_reader::ScanOptions options;
    options.maxChanges = maxChanges;
    options.outputOptions = config_save::needsOutputOptions(gammas);
    const config_reader::ConfigIndex index =
        config_reader::scanConfiguration(text, blockSize, options);
    const std::string file = "configuration";
    const config_save::SavePlan plan =
        config_save::planSaveAsGiven(config_save::oneServerFile(file), {&index}, gammas);
    TextRewrite rewrite;
    rewrite.dependsOnSeat = plan.dependsOnSeat;
    if (plan.refusal) {
        rewrite.refusal = plan.refusal;
        return rewrite;
    }
    const config_save::SectionChange &change = plan.changes.front();
    rewrite.section = change.identifier;
    const std::string line = config_reader::gammaLine(triple);
    const config_reader::MonitorSection *section = config_reader::monitorSection(index, change.key);
    const config_reader::RewritePlan edits =
        change.kind == config_save::SectionChange::Kind::Add
            ? config_reader::planNewSection(index, change.identifier, line)
            : config_reader::planForSection(*section, line);
    config_reader::forEachEdit(
        edits, [&rewrite](const config_reader::Edit &edit) { rewrite.edits.push_back(edit); },
        [text, blockSize](config_reader::ConfigScanner &scanner, off_t begin, off_t end) {
            for (off_t at = begin; at < end; at += off_t(blockSize))
                scanner.feed(text.data() + at,
                             std::size_t(std::min<off_t>(off_t(blockSize), end - at)));
            return true;
        });
    rewrite.text = config_reader::applyEdits(text, rewrite.edits);
    return rewrite;
}
