// SPDX-License-Identifier: MIT
#include "output_gamma/EdidName.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

// An EDID base block with the header, a timing in the first descriptor, and the given display
// descriptors (tag, text) in the ones after it.
std::array<std::uint8_t, 128>
edidWith(std::initializer_list<std::pair<std::uint8_t, const char *>> descriptors) {
    // Every byte starts at zero, so a descriptor slot that gets no entry keeps tag 0 and no text.
    std::array<std::uint8_t, 128> edid{};
    const std::uint8_t header[] = {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
    std::memcpy(edid.data(), header, sizeof header);
    edid[54] = 0x01; // a detailed timing: its pixel clock is not zero
    edid[55] = 0x1d;
    // Descriptors are 18 bytes each, so the one after the timing at 54 starts at 72. At most three
    // entries fit, at 72, 90 and 108; a fourth would start at 126 and run past the block.
    std::size_t at = 72;
    for (const auto &[tag, text] : descriptors) {
        edid[at + 3] = tag;
        // The text field is 13 bytes, padded with spaces. Longer text is cut, and no terminating
        // null is copied.
        std::memset(edid.data() + at + 5, ' ', 13);
        std::memcpy(edid.data() + at + 5, text, std::min<std::size_t>(13, std::strlen(text)));
        at += 18;
    }
    return edid;
}

TEST(MonitorNameFromEdid, FindsTheNameDescriptor) {
    // The name comes second here, so it has to be found by its tag 0xfc and not by its place.
    const auto edid = edidWith({{0xff, "SN12345\n"}, {0xfc, "DELL U2720Q\n"}});
    EXPECT_EQ(output_gamma::monitorNameFromEdid(edid.data(), edid.size()), "DELL U2720Q");
}

TEST(MonitorNameFromEdid, TakesTheWholeThirteenBytesWithoutANewline) {
    const auto edid = edidWith({{0xfc, "ABCDEFGHIJKLM"}});
    EXPECT_EQ(output_gamma::monitorNameFromEdid(edid.data(), edid.size()), "ABCDEFGHIJKLM");
}

TEST(MonitorNameFromEdid, LeavesOutWhatIsNotPrintable) {
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "e" of "el" would join \x07.
    const auto edid = edidWith({{0xfc, "Pan\x07"
                                       "el\xe9 1\n"}});
    EXPECT_EQ(output_gamma::monitorNameFromEdid(edid.data(), edid.size()), "Panel 1");
}

TEST(MonitorNameFromEdid, IsEmptyWithoutANameOrAnEdid) {
    const auto unnamed = edidWith({{0xff, "SN12345\n"}});
    EXPECT_EQ(output_gamma::monitorNameFromEdid(unnamed.data(), unnamed.size()), "");
    auto broken = edidWith({{0xfc, "DELL\n"}});
    // Byte 1 of the fixed header has to be 0xff, so the block no longer counts as an EDID although
    // its name descriptor is intact.
    broken[1] = 0;
    EXPECT_EQ(output_gamma::monitorNameFromEdid(broken.data(), broken.size()), "");
    EXPECT_EQ(output_gamma::monitorNameFromEdid(unnamed.data(), 100), "");
}

} // namespace
