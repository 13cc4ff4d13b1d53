// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/SaveOutcome.h"

#include <optional>
#include <string>
#include <string_view>

namespace config_save {

// The exit statuses of the privileged save helper: 0 when it saved, a distinct one for each
// way it did not. Never 126 or 127, which pkexec gives of its own.
enum HelperStatus {
    kHelperSaved = 0,
    kHelperBadArguments = 2,
    kHelperNotRoot = 3,
    kHelperNoTarget = 4,
    kHelperConfigIsLink = 5,
    kHelperNotRegularFile = 6,
    kHelperFailed = 7,
    kHelperHardLinked = 8,
    kHelperUnsafeShape = 9,
    kHelperPackageFile = 10,
    kHelperSharedSection = 11,
    kHelperDriverDependent = 12,
    kHelperSharedWithOutput = 13,
    kHelperOptionWithoutValue = 14,
    kHelperTooManyFiles = 15,
    kHelperAppliedTwice = 16,
    kHelperNoSolution = 17,
    kHelperOtherScreen = 18,
    kHelperReachesOtherScreen = 19,
};

// One value of the outcome line, the word that stands for it, and, for a kind, the helper's
// exit status: the one table the helper writes by and the window reads by.
template <typename Value> struct OutcomeWord {
    Value value;
    std::string_view word;
    HelperStatus status = kHelperFailed;
};

inline constexpr OutcomeWord<SaveOutcome::Kind> kKindWords[] = {
    {SaveOutcome::Kind::Saved, "saved", kHelperSaved},
    {SaveOutcome::Kind::NoTarget, "no-target", kHelperNoTarget},
    {SaveOutcome::Kind::ConfigIsLink, "link", kHelperConfigIsLink},
    {SaveOutcome::Kind::NotRegularFile, "not-regular", kHelperNotRegularFile},
    {SaveOutcome::Kind::HardLinked, "hard-linked", kHelperHardLinked},
    {SaveOutcome::Kind::UnsafeShape, "unsafe-shape", kHelperUnsafeShape},
    {SaveOutcome::Kind::Failed, "failed", kHelperFailed},
    {SaveOutcome::Kind::PackageFile, "package-file", kHelperPackageFile},
    {SaveOutcome::Kind::SharedSection, "shared-section", kHelperSharedSection},
    {SaveOutcome::Kind::DriverDependent, "driver-dependent", kHelperDriverDependent},
    {SaveOutcome::Kind::SharedWithOutput, "shared-with-output", kHelperSharedWithOutput},
    {SaveOutcome::Kind::OptionWithoutValue, "option-without-value", kHelperOptionWithoutValue},
    {SaveOutcome::Kind::TooManyFiles, "too-many-files", kHelperTooManyFiles},
    {SaveOutcome::Kind::AppliedTwice, "applied-twice", kHelperAppliedTwice},
    {SaveOutcome::Kind::NoSolution, "no-solution", kHelperNoSolution},
    {SaveOutcome::Kind::OtherScreen, "other-screen", kHelperOtherScreen},
    {SaveOutcome::Kind::ReachesOtherScreen, "reaches-other-screen", kHelperReachesOtherScreen}};

inline constexpr OutcomeWord<SaveStep> kStepWords[] = {{SaveStep::None, "none"},
                                                       {SaveStep::OpenLock, "open-lock"},
                                                       {SaveStep::Lock, "lock"},
                                                       {SaveStep::Busy, "busy"},
                                                       {SaveStep::Read, "read"},
                                                       {SaveStep::Create, "create"},
                                                       {SaveStep::Remove, "remove"},
                                                       {SaveStep::KeepRights, "keep-rights"},
                                                       {SaveStep::Write, "write"},
                                                       {SaveStep::Copy, "copy"},
                                                       {SaveStep::Link, "link"},
                                                       {SaveStep::Move, "move"},
                                                       {SaveStep::SyncFolder, "sync-folder"},
                                                       {SaveStep::Changed, "changed"},
                                                       {SaveStep::Interrupted, "interrupted"}};

inline constexpr OutcomeWord<SaveOutcome::Why> kWhyWords[] = {
    {SaveOutcome::Why::NoScreen, "no-screen"},
    {SaveOutcome::Why::ScreenWithoutMonitor, "screen-without-monitor"},
    {SaveOutcome::Why::ScreenNotFound, "screen-not-found"},
    {SaveOutcome::Why::MonitorNotFound, "monitor-not-found"},
    {SaveOutcome::Why::LayoutNotFound, "layout-not-found"}};

inline constexpr OutcomeWord<SectionFate> kFateWords[] = {
    {SectionFate::GammaWritten, "gamma-written"},
    {SectionFate::SectionAdded, "section-added"},
    {SectionFate::FileCreated, "file-created"},
    {SectionFate::SectionRemoved, "section-removed"},
    {SectionFate::FileRemoved, "file-removed"},
    {SectionFate::GammaRemoved, "gamma-removed"},
    {SectionFate::NoSection, "no-section"},
    {SectionFate::SectionWithoutGamma, "section-without-gamma"}};

HelperStatus helperStatusOf(const SaveOutcome &outcome);

// The outcome of a save as one line of fixed words and tab-separated fields, which the helper
// prints and the window reads back, to tell it in the user's language:
//   KIND STEP ERRNO PATH OTHER SECTION WHY LAYOUT SCREEN MONITOR SEAT PREVIOUS OUTPUT FATE LINE
//   CONFIG
// KIND, STEP, WHY and FATE are words of the tables above; SEAT is 0 or 1; ERRNO and LINE are
// numbers (LINE a line counted from 1, or 0). A save that wrote several files prints a line for
// each section it changed. Tabs, newlines and backslashes inside a field are written as \t, \n
// and \\.
std::string outcomeLine(const SaveOutcome &outcome);

// The outcome a line tells, or nothing when it is no such line.
std::optional<SaveOutcome> parseOutcomeLine(std::string_view line);

} // namespace config_save
