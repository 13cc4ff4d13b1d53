// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_keeper/KeptGamma.h"
#include "login_entry/LoginEntry.h"

#include <string>
#include <vector>

namespace gamma_keeper {

// The keeper's lines on standard error, each naming the program: "gammatune: ...".
void say(const std::string &line);

// Why a monitor is given its gamma.
enum class Why { AtStart, CameOn, Identity, EntryChanged };
// "DUMMY1 came on: gave it red 1.200, green 1.000, blue 1.000".
std::string givenLine(const std::string &output, gamma_values::GammaTriple values, Why why);

// No display to open: `name` is the display asked for, empty where DISPLAY is not set.
std::string noDisplayLine(const std::string &name);

// What a reading of the entry at `path` tells beyond its values: why nothing of it is applied,
// or which of its values are left out.
std::vector<std::string> readingLines(const std::string &path,
                                      const login_entry::EntryReading &reading);

// The keeper ends, nothing being kept or saved for a monitor of display `name`: at its start,
// or, where `anyMore`, after the entry changed.
std::string nothingToKeepLine(const std::string &name, const KeptGamma &kept,
                              const login_entry::EntryReading &reading, bool anyMore);

} // namespace gamma_keeper
