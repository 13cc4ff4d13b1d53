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
};

HelperStatus helperStatusOf(const SaveOutcome &outcome);

// The outcome of a save as one line of fixed words and tab-separated fields, which the helper
// prints and the window reads back, to tell it in the user's language:
//   saved|no-target|link|not-regular|hard-linked|unsafe-shape|failed|package-file|
//   shared-section|driver-dependent|shared-with-output|option-without-value|too-many-files|
//   applied-twice  STEP
//   ERRNO  PATH  OTHER  SECTION  WHY  LAYOUT  SCREEN MONITOR  SEAT  PREVIOUS  OUTPUT  ADDED  LINE
//   CONFIG  FILE
// SEAT and ADDED are 0 or 1; LINE is a line number, or 0; FILE is 0, 1 where the section was
// taken out (or, without PREVIOUS, nothing needed saving), 2 where its file went with it, 3
// where the save made the file, 4 where only its Gamma line was taken out, 5 where nothing
// needed saving as its section gives no gamma. A save that wrote
// several files prints a line for each section it changed. Tabs, newlines and backslashes inside a
// field are written as \t, \n and \\.
std::string outcomeLine(const SaveOutcome &outcome);

// The outcome a line tells, or nothing when it is no such line.
std::optional<SaveOutcome> parseOutcomeLine(std::string_view line);

} // namespace config_save
