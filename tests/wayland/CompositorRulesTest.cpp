// SPDX-License-Identifier: MIT
// The tests' compositor keeps the protocol's rules, so that the keeper's cases can trust it: a
// table of the wrong length, or one not readable from offset 0, is a protocol error that ends
// the client and is written down; a table of the right length is held until its client goes.
#include "TestCompositor.h"

#include "gamma-control-client.h"

#include <wayland-client.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/mman.h>

namespace {

using wayland_test::TestCompositor;
using wayland_test::waitFor;

// A bare client holding DP-1's control, with nothing of the keeper's code.
struct BareClient {
    explicit BareClient(const TestCompositor &session)
        : display(wl_display_connect(session.display().c_str())) {
        registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &kRegistry, this);
        wl_display_roundtrip(display);
        control = zwlr_gamma_control_manager_v1_get_gamma_control(manager, output);
        zwlr_gamma_control_v1_add_listener(control, &kControl, this);
        wl_display_roundtrip(display);
    }
    ~BareClient() {
        zwlr_gamma_control_v1_destroy(control);
        zwlr_gamma_control_manager_v1_destroy(manager);
        wl_output_destroy(output);
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
    }

    // Sends a file of `bytes` bytes, its offset at `offset`; true while the connection holds.
    bool send(std::size_t bytes, off_t offset) {
        const int fd = memfd_create("table", MFD_CLOEXEC);
        const std::vector<char> zeros(bytes);
        if (write(fd, zeros.data(), zeros.size()) != ssize_t(zeros.size()))
            return false;
        lseek(fd, offset, SEEK_SET);
        zwlr_gamma_control_v1_set_gamma(control, fd);
        close(fd);
        return wl_display_roundtrip(display) >= 0;
    }

    static void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                       std::uint32_t) {
        auto *client = static_cast<BareClient *>(data);
        if (std::strcmp(interface, zwlr_gamma_control_manager_v1_interface.name) == 0)
            client->manager = static_cast<zwlr_gamma_control_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_gamma_control_manager_v1_interface, 1));
        else if (std::strcmp(interface, wl_output_interface.name) == 0 && !client->output)
            client->output =
                static_cast<wl_output *>(wl_registry_bind(registry, name, &wl_output_interface, 1));
    }
    static void globalRemove(void *, wl_registry *, std::uint32_t) {}
    static constexpr wl_registry_listener kRegistry = {global, globalRemove};
    static void gammaSize(void *data, zwlr_gamma_control_v1 *, std::uint32_t entries) {
        static_cast<BareClient *>(data)->size = entries;
    }
    static void failed(void *, zwlr_gamma_control_v1 *) {}
    static constexpr zwlr_gamma_control_v1_listener kControl = {gammaSize, failed};

    wl_display *display;
    wl_registry *registry = nullptr;
    zwlr_gamma_control_manager_v1 *manager = nullptr;
    wl_output *output = nullptr;
    zwlr_gamma_control_v1 *control = nullptr;
    std::uint32_t size = 0;
};

TEST(TestCompositorRules, ATableOfTheWrongLengthOrOffsetIsAProtocolErrorWrittenDown) {
    struct Case {
        const char *what;
        std::size_t bytes;
        off_t offset;
        bool error;
    } const cases[] = {
        {"the right length", 256 * 6, 0, false},
        {"one entry short", 255 * 6, 0, true},
        {"a byte over", 256 * 6 + 1, 0, true},
        {"the right length, its offset at the end", 256 * 6, 256 * 6, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestCompositor session(TEST_COMPOSITOR, {{"DP-1", 256}}, false);
        ASSERT_TRUE(session.up());
        {
            BareClient client(session);
            ASSERT_EQ(client.size, 256u);
            EXPECT_EQ(client.send(c.bytes, c.offset), !c.error);
            EXPECT_EQ(wl_display_get_error(client.display), c.error ? EPROTO : 0);
            EXPECT_EQ(session.errors().empty(), !c.error) << session.errors();
            EXPECT_EQ(session.table("DP-1").size(), c.error ? 0u : 768u);
        }
        // Gone, its client's table is undone.
        EXPECT_TRUE(waitFor([&] { return session.table("DP-1").empty(); }));
    }
}

} // namespace
