// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_reader/ConfigScanner.h"
#include "gamma_values/GammaTriple.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config_reader {

// The Gamma line of a save: "\tGamma\t\tR G B\n", each value as gammaText writes it (three
// decimals, or up to six where three do not give it back), in C notation.
std::string gammaLine(gamma_values::GammaTriple triple);
// The same with `indent` in place of the first tab.
std::string gammaLine(gamma_values::GammaTriple triple, std::string_view indent);

// What a save changes in a configuration, as edits in the order of the bytes: the Gamma line put
// in, and the old gamma settings taken out. Where the section kept too many to list
// (`rescan`), they are found again by reading its bytes once more, with a scanner set up by
// rescanOptions.
struct RewritePlan {
    Edit insertion;
    std::vector<Edit> removals;
    const MonitorSection *rescan = nullptr;
    // Where an LF goes to keep a line buffer's cut in place (see MonitorSection::cutBreaks),
    // unless a removal takes the byte before it.
    std::vector<off_t> cutBreaks;
};

// The plan for putting the Gamma line into an existing Monitor section; with an empty line, for
// taking its gamma settings out alone.
RewritePlan planForSection(const MonitorSection &section, const std::string &line);

// The plan for a new Monitor section of the identifier, with the Gamma line, at the end of the
// file: nothing else changes.
RewritePlan planNewSection(const ConfigIndex &index, const std::string &identifier,
                           const std::string &line);

// The plan for new Monitor sections, each an identifier with its Gamma line, at the end of the
// file in that order, with the comment `heading` before them where the file is empty.
struct NewSection {
    std::string identifier;
    std::string line;
};
RewritePlan planNewSections(const ConfigIndex &index, const std::vector<NewSection> &sections,
                            const std::string &heading = {});

// The plan for taking a Monitor section out, from its "Section" to its "EndSection".
RewritePlan planRemoval(const MonitorSection &section);

// Hands the plan's edits, in order, to `apply`: the insertion among the removals, found again
// where the section is to be read once more, and the LFs at its cuts (before any other edit at
// the same offset). `rescan` then reads [begin, end) of the
// configuration into the scanner it is given; false when it could not.
bool forEachEdit(const RewritePlan &plan, const std::function<void(const Edit &)> &apply,
                 const std::function<bool(ConfigScanner &, off_t begin, off_t end)> &rescan);

// The same for several plans, each of its own section, in the order of the bytes.
bool forEachEdit(const std::vector<RewritePlan> &plans,
                 const std::function<void(const Edit &)> &apply,
                 const std::function<bool(ConfigScanner &, off_t begin, off_t end)> &rescan);

// The configuration with the edits made; `edits` in order, not overlapping.
std::string applyEdits(std::string_view text, const std::vector<Edit> &edits);

} // namespace config_reader
