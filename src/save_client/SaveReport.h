// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/SaveOutcome.h"

#include <string>

namespace save_client {

// Tells what a save did where scripts and administrators look: a save that did not write
// prints "There was some problem with <configuration>" on standard output and logs its reason
// as a warning; a save that wrote but did not finish logs what did not finish.
void reportSave(const config_save::SaveOutcome &outcome, const std::string &configPath);

} // namespace save_client
