// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/SectionReaders.h"

#include <memory>

namespace config_reader {

// The reader of a Screen section: its Identifier (else its old Driver entry), Monitor, Device,
// MatchSeat, default depth and bits per pixel, its Display subsections and the
// Monitor-<output> options of both.
std::unique_ptr<SectionReader> screenReader();

} // namespace config_reader
