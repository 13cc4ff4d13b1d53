// SPDX-License-Identifier: MIT
#include "config_reader/RewritePlan.h"

#include "gamma_values/GammaDigits.h"

#include <algorithm>
#include <cstdio>

namespace config_reader {

// Works out a save as edits over the old file's offsets and hands them out in byte order. The plan
// functions only fill in a RewritePlan; forEachEdit then runs its edits through InOrder, which
// slips the insertion among the removals, and WithCutBreaks, which adds the LFs, before they reach
// the caller. One WithCutBreaks serves all plans of a call, so the plans must come in the order of
// the bytes. applyEdits makes the new text from such a list.
std::string gammaLine(gamma_values::GammaTriple triple) {
    using gamma_values::gammaText;
    return "\tGamma\t\t" + gammaText(triple.red) + " " + gammaText(triple.green) + " " +
           gammaText(triple.blue) + "\n";
}

std::string gammaLine(gamma_values::GammaTriple triple, std::string_view indent) {
    return std::string(indent) + gammaLine(triple).substr(1);
}

RewritePlan planForSection(const MonitorSection &section, const std::string &line) {
    RewritePlan plan;
    // A section with no place recorded takes the line at its end offset, after an LF of its own.
    const GammaPlace place = section.place.value_or(GammaPlace{section.end, true});
    // Without a line, only the section's gamma settings go.
    const bool ownLine = place.lineBreakFirst || section.placeInCutLine;
    plan.insertion = {place.at, place.at,
                      line.empty() ? std::string() : (ownLine ? "\n" : "") + line};
    plan.cutBreaks = section.cutBreaks;
    // The plan keeps a pointer here, not a copy, so the section must outlive it.
    if (section.overflowed)
        plan.rescan = &section;
    else
        plan.removals = section.removals;
    return plan;
}

RewritePlan planNewSection(const ConfigIndex &index, const std::string &identifier,
                           const std::string &line) {
    return planNewSections(index, {{identifier, line}});
}

RewritePlan planNewSections(const ConfigIndex &index, const std::vector<NewSection> &sections,
                            const std::string &heading) {
    RewritePlan plan;
    plan.insertion.begin = plan.insertion.end = index.size;
    std::string &text = plan.insertion.text;
    text = index.size == 0 ? heading : std::string(index.lineFeedsBeforeAppending, '\n');
    for (const NewSection &section : sections)
        text += "Section \"Monitor\"\n\tIdentifier\t\"" + section.identifier + "\"\n" +
                section.line + "EndSection\n";
    return plan;
}

RewritePlan planRemoval(const MonitorSection &section) {
    RewritePlan plan;
    // The removal travels as an insertion without text; as no removals are listed, InOrder::finish
    // hands it over.
    plan.insertion = {section.begin, section.end, {}};
    return plan;
}

namespace {
// Puts the insertion in its place among removals that come in order.
class InOrder {
public:
    InOrder(const Edit &insertion, const std::function<void(const Edit &)> &apply)
        : insertion_(insertion), apply_(apply) {}
    void removal(const Edit &edit) {
        // At equal offsets the insertion goes first: with an insertion at 40 and removals at 20
        // and 40, the order is 20, insertion, 40. Put after the removal, it would begin before the
        // point applyEdits has reached.
        if (!inserted_ && edit.begin >= insertion_.begin)
            insert();
        apply_(edit);
    }
    void finish() {
        if (!inserted_)
            insert();
    }

private:
    void insert() {
        inserted_ = true;
        apply_(insertion_);
    }
    const Edit &insertion_;
    const std::function<void(const Edit &)> &apply_;
    bool inserted_ = false;
};

// Puts an LF at each of the cuts among the edits, in order: before an edit at its offset, and
// none inside a removal.
class WithCutBreaks {
public:
    WithCutBreaks(std::vector<off_t> cuts, const std::function<void(const Edit &)> &apply)
        : cuts_(std::move(cuts)), apply_(apply) {
        std::sort(cuts_.begin(), cuts_.end());
        cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
    }
    void operator()(const Edit &edit) {
        // With cuts at 10, 15 and 25 and a removal of [10, 20), an LF goes out at 10, 15 is
        // dropped, and 25 waits for a later edit or finish.
        for (; next_ < cuts_.size(); ++next_) {
            const off_t cut = cuts_[next_];
            if (cut <= edit.begin)
                apply_({cut, cut, "\n"});
            else if (cut >= edit.end)
                break;
        }
        apply_(edit);
    }
    void finish() {
        for (; next_ < cuts_.size(); ++next_)
            apply_({cuts_[next_], cuts_[next_], "\n"});
    }

private:
    std::vector<off_t> cuts_;
    const std::function<void(const Edit &)> &apply_;
    std::size_t next_ = 0;
};

bool editsOf(const RewritePlan &plan, const std::function<void(const Edit &)> &apply,
             const std::function<bool(ConfigScanner &, off_t, off_t)> &rescan) {
    InOrder edits(plan.insertion, apply);
    if (plan.rescan) {
        ScanOptions options;
        options.knownPlace = GammaPlace{plan.insertion.begin, false};
        options.change = [&edits](const Edit &edit) { edits.removal(edit); };
        ConfigScanner scanner(std::move(options), plan.rescan->begin);
        // A failed read stops here, but edits already applied are not taken back.
        if (!rescan(scanner, plan.rescan->begin, plan.rescan->end))
            return false;
        // Comes before edits.finish, so that a removal reported only now can still follow the
        // insertion in order.
        scanner.finish();
    } else {
        for (const Edit &edit : plan.removals)
            edits.removal(edit);
    }
    edits.finish();
    return true;
}
} // namespace

bool forEachEdit(const RewritePlan &plan, const std::function<void(const Edit &)> &apply,
                 const std::function<bool(ConfigScanner &, off_t, off_t)> &rescan) {
    return forEachEdit(std::vector<RewritePlan>{plan}, apply, rescan);
}

bool forEachEdit(const std::vector<RewritePlan> &plans,
                 const std::function<void(const Edit &)> &apply,
                 const std::function<bool(ConfigScanner &, off_t, off_t)> &rescan) {
    std::vector<off_t> cuts;
    for (const RewritePlan &plan : plans)
        cuts.insert(cuts.end(), plan.cutBreaks.begin(), plan.cutBreaks.end());
    WithCutBreaks withCuts(std::move(cuts), apply);
    // By reference, because std::function would otherwise copy withCuts: the copy would advance
    // its own next_, and finish below would put out the same LFs again.
    const std::function<void(const Edit &)> each = std::ref(withCuts);
    for (const RewritePlan &plan : plans)
        if (!editsOf(plan, each, rescan))
            return false;
    withCuts.finish();
    return true;
}

std::string applyEdits(std::string_view text, const std::vector<Edit> &edits) {
    std::string out;
    out.reserve(text.size() + 64);
    off_t at = 0;
    for (const Edit &edit : edits) {
        // Here `at` is how far the old text has been dealt with: "abcdef" with the edit {2, 4,
        // "X"} gives "abXef". An edit out of order would make the difference negative and, as a
        // size_t, huge.
        out.append(text.substr(std::size_t(at), std::size_t(edit.begin - at)));
        out += edit.text;
        at = edit.end;
    }
    out.append(text.substr(std::size_t(at)));
    return out;
}

} // namespace config_reader
