// SPDX-License-Identifier: MIT
#include "config_save/SaveOutcome.h"

#include "safe_file/SystemError.h"

#include <cstring>
#include <string.h>
#include <utility>

namespace config_save {

// Makes outcomes for steps that went wrong and turns any outcome into an English sentence.
// describe() chooses by kind: a failed step, or a save with a step left unfinished, goes through
// describeStep(), a missing target through describeNoTarget(), and the other kinds have their
// sentence in place. Nothing here touches the file system or keeps state; the text comes from the
// outcome's fields and the descriptions of system errors and signals.
SaveOutcome failedStep(SaveStep step, int error, std::string path, std::string other) {
    SaveOutcome outcome;
    outcome.kind = SaveOutcome::Kind::Failed;
    outcome.step = step;
    outcome.error = error;
    outcome.path = std::move(path);
    outcome.other = std::move(other);
    return outcome;
}

// Starts from a failure and changes only the kind, so the step and error stay: saved() is then
// true while finished() is false. The field `previous` is still empty here, and describe() ends
// its sentence with it, so it has to be filled in before the outcome is told.
SaveOutcome unfinishedStep(SaveStep step, int error, std::string path, std::string other) {
    SaveOutcome outcome = failedStep(step, error, std::move(path), std::move(other));
    outcome.kind = SaveOutcome::Kind::Saved;
    return outcome;
}

namespace {
// What the step did not manage, in English, with the error's description.
std::string describeStep(SaveStep step, int error, const std::string &path,
                         const std::string &other) {
    // Made before the step is known, so it only makes sense where `error` is an error number.
    // Busy, Changed and Interrupted leave it out of their text.
    const std::string why = ": " + safe_file::englishError(error);
    switch (step) {
    case SaveStep::None:
        return {};
    case SaveStep::OpenLock:
        return "cannot open the lock file " + path + why;
    case SaveStep::Lock:
        return "cannot lock " + path + why;
    // SaveLock stores EWOULDBLOCK with this step; the sentence says what that means here instead
    // of adding the system's words for it.
    case SaveStep::Busy:
        return "another save did not finish in time; it holds " + path;
    case SaveStep::Read:
        return "cannot read " + path + why;
    case SaveStep::Create:
        return "cannot create " + path + why;
    case SaveStep::Remove:
        return "cannot remove " + path + why;
    case SaveStep::KeepRights:
        return "cannot give " + path + " the owner, mode and attributes of " + other + why;
    case SaveStep::Write:
        return "cannot write " + path + why;
    case SaveStep::Copy:
        return "cannot copy " + path + " to " + other + why;
    case SaveStep::Link:
        return "cannot link " + path + " to " + other + why;
    case SaveStep::Move:
        return "cannot move " + path + " to " + other + why;
    case SaveStep::SyncFolder:
        return "cannot sync the folder " + path + why;
    case SaveStep::Changed:
        return path + " changed while saving; try again";
    // `error` holds a signal number here, not an errno, so englishError() would describe something
    // unrelated. sigabbrev_np() gives the name without its prefix, such as INT for SIGINT, and
    // null for a number it does not know; the test turns that into "?", as a std::string cannot be
    // made from null.
    case SaveStep::Interrupted:
        return "the save was interrupted by the signal " +
               std::string(sigabbrev_np(error) ? sigabbrev_np(error) : "?") +
               " before it replaced " + path;
    }
    // Reached only by a value outside the enum. As the switch has no default, a compiler can warn
    // when a new step has no case.
    return {};
}

// Three of the reasons leave the server running with its default monitor and share the ending
// below. The two about a ServerLayout, a layout or a screen that is not found, end with the server
// not starting instead.
std::string describeNoTarget(const SaveOutcome &outcome) {
    const std::string ignored =
        ", so the X server uses its default monitor and would ignore a Gamma line";
    switch (outcome.why) {
    case SaveOutcome::Why::NoScreen:
        return outcome.path + " has no Screen section" + ignored;
    case SaveOutcome::Why::ScreenWithoutMonitor:
        return "the Screen section \"" + outcome.screen + "\" of " + outcome.path +
               " has no Monitor entry" + ignored;
    case SaveOutcome::Why::MonitorNotFound:
        return "the Screen section \"" + outcome.screen + "\" of " + outcome.path +
               " names the monitor \"" + outcome.monitor +
               "\", which no Monitor section has as its Identifier" + ignored;
    case SaveOutcome::Why::LayoutNotFound:
        return "the DefaultServerLayout option of " + outcome.path + " names the layout \"" +
               outcome.layout +
               "\", which no ServerLayout section the server looks at has as its Identifier, so "
               "the X server would not start";
    // Leaves the switch for the return below it, which therefore also serves a value outside the
    // enum.
    case SaveOutcome::Why::ScreenNotFound:
        break;
    }
    return "the ServerLayout section \"" + outcome.layout + "\" of " + outcome.path +
           " names the screen \"" + outcome.screen +
           "\", which no Screen section has as its Identifier, so the X server would not start";
}
} // namespace

// The kind decides which fields are read, and some change their meaning with it: `monitor` is a
// section's name for some kinds and another output's name for others. Code that makes an outcome
// must fill the fields its case prints, since an empty one leaves a gap in the sentence.
std::string describe(const SaveOutcome &outcome) {
    using Kind = SaveOutcome::Kind;
    switch (outcome.kind) {
    // An unfinished step is worded as a failure inside a success: SyncFolder with the path
    // /etc/X11 gives "saved, but cannot sync the folder /etc/X11: ...; the previous configuration
    // is ...".
    case Kind::Saved:
        if (outcome.step == SaveStep::None)
            return {};
        return "saved, but " +
               describeStep(outcome.step, outcome.error, outcome.path, outcome.other) +
               "; the previous configuration is " + outcome.previous;
    case Kind::NoTarget:
        return describeNoTarget(outcome);
    case Kind::ConfigIsLink:
        return outcome.path + " is a symbolic link, which a save would replace by a file";
    case Kind::NotRegularFile:
        return outcome.path + " is not a regular file";
    case Kind::HardLinked:
        return outcome.path + " has more than one name (a hard link), which a save would split";
    case Kind::UnsafeShape:
        return outcome.path + " has a shape the save cannot write safely, at line " +
               std::to_string(outcome.line) +
               ": the new file would not read as the old one with the new gamma";
    case Kind::PackageFile:
        return "the Monitor section \"" + outcome.section + "\" of " + outcome.output + " is in " +
               outcome.config + ", which belongs to a package";
    // An empty `monitor` means the clash is with the screen's own gamma; otherwise it names the
    // second output that takes the section.
    case Kind::SharedSection:
        if (!outcome.monitor.empty())
            return outcome.output + " and " + outcome.monitor +
                   " take the same Monitor section \"" + outcome.section +
                   "\", which cannot keep two gammas";
        return "the Monitor section \"" + outcome.section + "\" of " + outcome.output +
               " also gives the screen its gamma, so a Gamma there would reach every display";
    // Here `section` is the later place the Device section names, and `monitor` the Monitor
    // section it names first.
    case Kind::DriverDependent:
        return "the Device section names the Monitor section \"" + outcome.monitor + "\" for " +
               outcome.output + " and a later place \"" + outcome.section +
               "\"; which one the X server takes depends on its driver";
    case Kind::SharedWithOutput:
        return "the Monitor section \"" + outcome.section + "\" of " + outcome.output + " in " +
               outcome.config + " also gives " + outcome.monitor +
               " its gamma, which is not being saved";
    case Kind::OptionWithoutValue:
        return "the option \"Monitor-" + outcome.output + "\" in " + outcome.config +
               " has no value, so the X server gives " + outcome.output + " no Monitor section";
    case Kind::AppliedTwice:
        return "the Monitor section \"" + outcome.section + "\" in " + outcome.config +
               " gives the screen its gamma and is also " + outcome.output +
               "'s own, so the X server would apply the gamma twice there";
    case Kind::NoSolution:
        return "the Monitor section \"" + outcome.section + "\" in " + outcome.config +
               " gives the screen its gamma and is also the own section of " + outcome.output +
               " and of " + outcome.monitor +
               ", which are to show different gammas, so no Gamma there gives both";
    case Kind::OtherScreen:
        return "the window works on the X screen " + outcome.screen +
               ", and a save writes the sections of the first screen alone";
    // With `monitor` empty the section is that screen's own monitor; with HDMI-1 in it, the
    // sentence says "by its output HDMI-1" instead.
    case Kind::ReachesOtherScreen:
        return "the Monitor section \"" + outcome.section + "\" in " + outcome.config +
               " is also taken on the X screen \"" + outcome.screen + "\"" +
               (outcome.monitor.empty() ? std::string(" as its monitor")
                                        : " by its output " + outcome.monitor) +
               ", so a Gamma there would change that screen too";
    case Kind::TooManyFiles:
        return "the X server reads at most 64 configuration files, so it would not read " +
               outcome.config + ", or would read another one no longer";
    // Shares the return after the switch, where the step, not the kind, chooses the words.
    case Kind::Failed:
        break;
    }
    return describeStep(outcome.step, outcome.error, outcome.path, outcome.other);
}

std::string problemMessage(const std::string &configPath) {
    return "There was some problem with " + configPath;
}

} // namespace config_save
