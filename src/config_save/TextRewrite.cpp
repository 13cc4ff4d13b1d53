// SPDX-License-Identifier: MIT
#include "config_save/TextRewrite.h"

#include "config_reader/ConfigScanner.h"
#include "config_reader/RewritePlan.h"
#include "config_save/SavePlan.h"

#include <algorithm>

namespace config_save {

// Scans the text into an index, lets the planner pick the section that takes the gamma line, turns
// that choice into edits and applies them to the text. The gammas serve both the scan options and
// the planner. A refused plan returns early, with only dependsOnSeat and refusal filled in.
TextRewrite rewriteText(std::string_view text, gamma_values::GammaTriple triple,
                        std::size_t blockSize, std::size_t maxChanges,
                        std::optional<std::string_view> output) {
    const std::vector<GammaFor> gammas{{output ? std::string(*output) : std::string(), triple}};
    config_reader::ScanOptions options;
    options.maxChanges = maxChanges;
    options.outputOptions = needsOutputOptions(gammas);
    const config_reader::ConfigIndex index =
        config_reader::scanConfiguration(text, blockSize, options);
    const std::string file = "configuration";
    const SavePlan plan = planSaveAsGiven(oneServerFile(file), {&index}, gammas);
    TextRewrite rewrite;
    rewrite.dependsOnSeat = plan.dependsOnSeat;
    if (plan.refusal) {
        rewrite.refusal = plan.refusal;
        return rewrite;
    }
    // Stands after the refusal return because front() needs at least one change.
    const SectionChange &change = plan.changes.front();
    rewrite.section = change.identifier;
    const std::string line = config_reader::gammaLine(triple);
    const config_reader::MonitorSection *section = config_reader::monitorSection(index, change.key);
    // Only a kind other than Add dereferences section, so an Add does no harm when the lookup
    // finds none.
    const config_reader::RewritePlan edits =
        change.kind == SectionChange::Kind::Add
            ? config_reader::planNewSection(index, change.identifier, line)
            : config_reader::planForSection(*section, line);
    config_reader::forEachEdit(
        edits, [&rewrite](const config_reader::Edit &edit) { rewrite.edits.push_back(edit); },
        [text, blockSize](config_reader::ConfigScanner &scanner, off_t begin, off_t end) {
            // Feeds the range in blocks, the last one cut to what remains: with blockSize 4, the
            // range 10 to 19 goes in as 4, 4 and 1 bytes. The step needs a blockSize above zero.
            for (off_t at = begin; at < end; at += off_t(blockSize))
                scanner.feed(text.data() + at,
                             std::size_t(std::min<off_t>(off_t(blockSize), end - at)));
            return true;
        });
    rewrite.text = config_reader::applyEdits(text, rewrite.edits);
    return rewrite;
}

} // namespace config_save
