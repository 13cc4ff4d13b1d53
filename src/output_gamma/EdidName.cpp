// SPDX-License-Identifier: MIT
#include "output_gamma/EdidName.h"

#include <algorithm>
#include <array>

namespace output_gamma {

namespace {
// Checks that a block is an EDID by its length and fixed eight-byte header, then walks the four
// descriptors and returns the cleaned text of the first one tagged as a monitor name.
constexpr std::array<std::uint8_t, 8> kHeader = {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
constexpr std::size_t kBaseBlock = 128;
// The descriptors start at bytes 54, 72, 90 and 108 and the last ends before 126, so the one size
// check covers every read.
constexpr std::size_t kFirstDescriptor = 54, kDescriptorSize = 18, kDescriptors = 4;
constexpr std::uint8_t kMonitorNameTag = 0xfc;
} // namespace

std::string monitorNameFromEdid(const std::uint8_t *edid, std::size_t size) {
    if (size < kBaseBlock || !std::equal(kHeader.begin(), kHeader.end(), edid))
        return {};
    for (std::size_t d = 0; d < kDescriptors; ++d) {
        const std::uint8_t *descriptor = edid + kFirstDescriptor + d * kDescriptorSize;
        // A display descriptor starts with two zero bytes where a timing has its clock.
        if (descriptor[0] != 0 || descriptor[1] != 0 || descriptor[3] != kMonitorNameTag)
            continue;
        std::string name;
        // The text is at most 13 bytes, 5 to 17, and a newline ends a shorter one.
        for (std::size_t i = 5; i < kDescriptorSize && descriptor[i] != '\n'; ++i)
            if (descriptor[i] >= 0x20 && descriptor[i] < 0x7f)
                name += char(descriptor[i]);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        return name;
    }
    return {};
}

} // namespace output_gamma
