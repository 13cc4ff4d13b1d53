// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/LineSkip.h"

#include <cstddef>

namespace config_reader {

// quietLines for the 64-byte chunks at the start of the bytes, 64 bytes at a time with the
// processor's vector instructions: the length of the quiet lines it passed over, which ends at
// a line start. What remains is the byte-by-byte look's to finish. 0 where the processor has
// no vector instructions it knows.
std::size_t quietLinesByChunk(const char *data, std::size_t size, SkipMode mode);

// The same with SSE2 alone, as processors without AVX2 take it, so that the tests try it on
// any processor.
std::size_t quietLinesByChunkNarrow(const char *data, std::size_t size, SkipMode mode);

} // namespace config_reader
