// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/SectionReaders.h"

#include <memory>

namespace config_reader {

// The reader of a ServerFlags section: the default layout it sets.
std::unique_ptr<SectionReader> flagsReader();

} // namespace config_reader
