// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/SectionReaders.h"

#include <memory>

namespace config_reader {

// The reader of a ServerLayout section: its Identifier, MatchSeat and Screen entries.
std::unique_ptr<SectionReader> layoutReader();

} // namespace config_reader
