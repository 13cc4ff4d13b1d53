// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/SectionReaders.h"

#include <memory>

namespace config_reader {

// The reader of a Device section: its Identifier, MatchSeat and Monitor-<output> options.
std::unique_ptr<SectionReader> deviceReader();

} // namespace config_reader
