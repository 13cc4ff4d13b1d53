// SPDX-License-Identifier: MIT
// A compositor for the tests, with wl_outputs and the gamma control of wlroots compositors
// alone:
//   test_compositor --socket NAME --state DIR [--knock-out] [--older-outputs]
//                   [--output NAME:SIZE]...
// makes NAME in XDG_RUNTIME_DIR, says "ready" on standard output, then takes commands on
// standard input, "add NAME SIZE" (SIZE 0: an output without a gamma table) and "remove NAME",
// each answered "ok", and ends when its input closes or on SIGTERM. It follows the protocol's
// rules as wlroots 0.17 does (a second client's control fails at once), or with --knock-out as
// wlroots before 0.17 (the holder's control fails and its gamma is undone, the newcomer's gets
// no event at all). With --older-outputs its wl_outputs are of version 3, without a name, which
// xdg-output gives instead, as on compositors of before wl_output's version 4. In DIR: NAME.table,
// the table an output has while a client's is applied (gone once the output has its own again);
// "log", a line for each thing a control did; and "errors", a line for each protocol error the
// compositor raised or fault it saw.
#include "gamma-control-server.h"
#include "xdg-output-server.h"

#include <wayland-server.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Output;
// One lives behind each gamma control resource as its user data: getGammaControl makes it and
// controlGone deletes it. A control that failed stays with its client until that client destroys
// it, so requests on it can still come and must find output null.
struct Control {
    Output *output = nullptr; // the output it holds; none: it can do nothing
};

// The holder and that control's own output pointer are set together and cleared together; breaking
// only one leaves the other pointing at something that may be freed. The global and the wl_output
// resources keep this object's address, so it must not move while it is listed.
struct Output {
    std::string name;
    std::uint32_t size = 0;
    wl_global *global = nullptr;
    wl_resource *holder = nullptr; // the control whose table the output has
    // The wl_output objects clients have bound, kept so that removeOutput can clear their pointers
    // to this output.
    std::vector<wl_resource *> resources;
};

struct Compositor {
    wl_display *display = nullptr;
    std::string state;
    bool knockOut = false;
    std::uint32_t outputVersion = 4;
    std::list<std::unique_ptr<Output>> outputs;
};
Compositor compositor;

// Opens, appends and closes at each call, so a line is in the file for a reading test as soon as
// this returns. A file that cannot be opened loses the line silently.
void note(const std::string &file, const std::string &line) {
    const std::string path = compositor.state + "/" + file;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) < 0) {
    }
    close(fd);
}

// Leaves the holder's Control alone: a caller whose control lives on must clear its output pointer
// as well. A holder that never set a table has no file to unlink, and "restored" is logged all the
// same.
void restore(Output &output) {
    output.holder = nullptr;
    unlink((compositor.state + "/" + output.name + ".table").c_str());
    note("log", "restored " + output.name);
}

// Writes beside the final file and renames over it, so a test polling NAME.table sees the former
// table or the whole new one, never a part. On a failure the former table stays in place.
void keepTable(Output &output, const std::vector<char> &table) {
    const std::string path = compositor.state + "/" + output.name + ".table";
    const std::string part = path + ".part";
    const int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, table.data(), table.size()) != ssize_t(table.size())) {
        note("errors", "cannot keep the table of " + output.name);
        if (fd >= 0)
            close(fd);
        return;
    }
    close(fd);
    rename(part.c_str(), path.c_str());
}

Control *controlOf(wl_resource *resource) {
    return static_cast<Control *>(wl_resource_get_user_data(resource));
}

// The descriptor belongs to this handler once libwayland passes it in, so each way out closes it,
// even for a control that can do nothing.
void setGamma(wl_client *, wl_resource *resource, std::int32_t fd) {
    Control *control = controlOf(resource);
    Output *output = control->output;
    if (!output) {
        close(fd);
        return;
    }
    // Three channels of 16-bit entries: a size of 256 takes 256 * 3 * 2 = 1536 bytes.
    const std::size_t length = std::size_t(output->size) * 3 * sizeof(std::uint16_t);
    struct stat status {};
    std::vector<char> table(length);
    std::size_t got = 0;
    // Two things must hold: the file has exactly this length, and that much can be read from the
    // descriptor's present offset. A 1530-byte file is not read at all; a 1536-byte one with its
    // offset at the end gives 0 bytes at the first read. Both leave got short of length.
    if (fstat(fd, &status) == 0 && std::size_t(status.st_size) == length)
        while (got < length) {
            const ssize_t n = read(fd, table.data() + got, length - got);
            if (n <= 0)
                break;
            got += std::size_t(n);
        }
    close(fd);
    if (got != length) {
        // Noted before the error is posted, so a client that has seen its connection fail can
        // already find the line.
        note("errors", "invalid_gamma: a table of " + std::to_string(status.st_size) + " bytes, " +
                           std::to_string(got) + " read from its offset, for " + output->name +
                           ", which takes " + std::to_string(length));
        // A protocol error is fatal to the whole client: libwayland then destroys its resources,
        // and controlGone undoes any table it had applied earlier.
        wl_resource_post_error(resource, ZWLR_GAMMA_CONTROL_V1_ERROR_INVALID_GAMMA,
                               "the gamma table has the wrong length");
        return;
    }
    keepTable(*output, table);
    note("log", "set " + output->name);
}

// Serves as the destroy or release request of each interface here. Destroying the resource runs
// the destructor it was given, so for a control this leads to controlGone.
void destroyResource(wl_client *, wl_resource *resource) {
    wl_resource_destroy(resource);
}

const struct zwlr_gamma_control_v1_interface kControlRequests = {setGamma, destroyResource};

// Runs both on a destroy request and when the client disconnects, which is how a client that dies
// gives the output its own table back. A control that was refused or knocked out has no output and
// is only freed.
void controlGone(wl_resource *resource) {
    Control *control = controlOf(resource);
    if (control->output && control->output->holder == resource)
        restore(*control->output);
    delete control;
}

void getGammaControl(wl_client *client, wl_resource *manager, std::uint32_t id,
                     wl_resource *outputResource) {
    // The resource is made before anything is refused, because the failed event has to be sent on
    // it.
    wl_resource *resource = wl_resource_create(client, &zwlr_gamma_control_v1_interface,
                                               wl_resource_get_version(manager), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    auto *control = new Control;
    wl_resource_set_implementation(resource, &kControlRequests, control, controlGone);
    auto *output = static_cast<Output *>(wl_resource_get_user_data(outputResource));
    // The output is null where the client still had the wl_output of one since removed.
    if (!output || output->size == 0) {
        note("log", "failed " + (output ? output->name : std::string("(gone)")) + " no-gamma");
        zwlr_gamma_control_v1_send_failed(resource);
        return;
    }
    // The former holder's link is cut before restore, so its later requests and its end no longer
    // touch this output. The newcomer is not made the holder either: its control stays without an
    // output, and the next client to ask finds the output free. The log reads "restored" and then
    // "knocked-out".
    if (output->holder && compositor.knockOut) {
        zwlr_gamma_control_v1_send_failed(output->holder);
        controlOf(output->holder)->output = nullptr;
        restore(*output);
        note("log", "knocked-out " + output->name);
        return;
    }
    // The holder and its table are untouched; only the newcomer fails.
    if (output->holder) {
        note("log", "failed " + output->name + " taken");
        zwlr_gamma_control_v1_send_failed(resource);
        return;
    }
    control->output = output;
    output->holder = resource;
    note("log", "held " + output->name);
    zwlr_gamma_control_v1_send_gamma_size(resource, output->size);
}

const struct zwlr_gamma_control_manager_v1_interface kManagerRequests = {getGammaControl,
                                                                         destroyResource};

void bindManager(wl_client *client, void *, std::uint32_t version, std::uint32_t id) {
    wl_resource *resource =
        wl_resource_create(client, &zwlr_gamma_control_manager_v1_interface, int(version), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(resource, &kManagerRequests, nullptr, nullptr);
}

const struct wl_output_interface kOutputRequests = {destroyResource};

// Null means removeOutput has already freed the output, list and all, so there is nothing to take
// the resource out of.
void outputResourceGone(wl_resource *resource) {
    auto *output = static_cast<Output *>(wl_resource_get_user_data(resource));
    if (!output)
        return;
    std::erase(output->resources, resource);
}

// Each event is sent only from the version that has it: a client bound at version 1 gets geometry
// and mode alone, one at version 3 also scale and done but no name. Done goes last, as it closes
// the batch.
void bindOutput(wl_client *client, void *data, std::uint32_t version, std::uint32_t id) {
    auto *output = static_cast<Output *>(data);
    wl_resource *resource = wl_resource_create(client, &wl_output_interface, int(version), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(resource, &kOutputRequests, output, outputResourceGone);
    output->resources.push_back(resource);
    wl_output_send_geometry(resource, 0, 0, 300, 200, WL_OUTPUT_SUBPIXEL_UNKNOWN, "gammatune",
                            "test", WL_OUTPUT_TRANSFORM_NORMAL);
    wl_output_send_mode(resource, WL_OUTPUT_MODE_CURRENT | WL_OUTPUT_MODE_PREFERRED, 1024, 768,
                        60000);
    if (version >= WL_OUTPUT_SCALE_SINCE_VERSION)
        wl_output_send_scale(resource, 1);
    if (version >= WL_OUTPUT_NAME_SINCE_VERSION) {
        wl_output_send_name(resource, output->name.c_str());
        wl_output_send_description(resource, "a test output");
    }
    if (version >= WL_OUTPUT_DONE_SINCE_VERSION)
        wl_output_send_done(resource);
}

const struct zxdg_output_v1_interface kXdgOutputRequests = {destroyResource};

// Sends all its events at once and keeps no pointer to the output, so the object may outlive it.
// For an output already removed, or a client bound at version 1, the name is left out.
void getXdgOutput(wl_client *client, wl_resource *manager, std::uint32_t id,
                  wl_resource *outputResource) {
    wl_resource *resource =
        wl_resource_create(client, &zxdg_output_v1_interface, wl_resource_get_version(manager), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(resource, &kXdgOutputRequests, nullptr, nullptr);
    const auto *output = static_cast<Output *>(wl_resource_get_user_data(outputResource));
    zxdg_output_v1_send_logical_position(resource, 0, 0);
    zxdg_output_v1_send_logical_size(resource, 1024, 768);
    if (output && wl_resource_get_version(resource) >= ZXDG_OUTPUT_V1_NAME_SINCE_VERSION)
        zxdg_output_v1_send_name(resource, output->name.c_str());
    zxdg_output_v1_send_done(resource);
}

const struct zxdg_output_manager_v1_interface kXdgManagerRequests = {destroyResource, getXdgOutput};

void bindXdgManager(wl_client *client, void *, std::uint32_t version, std::uint32_t id) {
    wl_resource *resource =
        wl_resource_create(client, &zxdg_output_manager_v1_interface, int(version), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(resource, &kXdgManagerRequests, nullptr, nullptr);
}

// The global hands the raw pointer to bindOutput at each bind; moving the unique_ptr into the list
// leaves the Output itself where it is.
void addOutput(const std::string &name, std::uint32_t size) {
    auto output = std::make_unique<Output>();
    output->name = name;
    output->size = size;
    output->global = wl_global_create(compositor.display, &wl_output_interface,
                                      int(compositor.outputVersion), output.get(), bindOutput);
    compositor.outputs.push_back(std::move(output));
}

// Takes the first output of that name and does nothing for an unknown one. Whatever points at the
// Output is dealt with before erase frees it: the holder, the bound resources, then the global.
void removeOutput(const std::string &name) {
    for (auto it = compositor.outputs.begin(); it != compositor.outputs.end(); ++it) {
        Output &output = **it;
        if (output.name != name)
            continue;
        if (output.holder) {
            zwlr_gamma_control_v1_send_failed(output.holder);
            controlOf(output.holder)->output = nullptr;
            restore(output);
        }
        // Clients may keep their wl_output after the global has gone; null tells the handlers that
        // use it that the output is no more.
        for (wl_resource *resource : output.resources)
            wl_resource_set_user_data(resource, nullptr);
        wl_global_destroy(output.global);
        compositor.outputs.erase(it);
        return;
    }
}

// A line that fits neither form, such as an "add" without a size, goes to "errors" but is still
// answered, so a waiting test does not hang. The width 255 leaves room in name for the terminating
// zero.
void command(const std::string &line) {
    char name[256];
    unsigned size = 0;
    if (std::sscanf(line.c_str(), "add %255s %u", name, &size) == 2)
        addOutput(name, size);
    else if (std::sscanf(line.c_str(), "remove %255s", name) == 1)
        removeOutput(name);
    else
        note("errors", "unknown command: " + line);
    // Flushed before the answer, so the events a command caused are on their way to clients by the
    // time the test reads "ok".
    wl_display_flush_clients(compositor.display);
    std::printf("ok\n");
    std::fflush(stdout);
}

// Input not yet ended by a newline: "add DP-2 2" followed by "56\n" in the next read makes one
// command.
std::string pending;
int readCommands(int fd, std::uint32_t, void *) {
    char buffer[1024];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) {
        wl_display_terminate(compositor.display);
        return 0;
    }
    pending.append(buffer, std::size_t(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        command(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
    return 0;
}

// The event loop calls this as an ordinary callback, not inside a signal handler, so it may call
// into libwayland.
int terminate(int, void *) {
    wl_display_terminate(compositor.display);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    // A test that has gone closes the pipe behind standard output; without this, the next answer
    // would kill the process before its clients are cleaned up.
    std::signal(SIGPIPE, SIG_IGN);
    const char *socket = nullptr;
    std::vector<std::pair<std::string, std::uint32_t>> outputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--socket" && i + 1 < argc)
            socket = argv[++i];
        else if (arg == "--state" && i + 1 < argc)
            compositor.state = argv[++i];
        else if (arg == "--knock-out")
            compositor.knockOut = true;
        else if (arg == "--older-outputs")
            compositor.outputVersion = 3;
        else if (arg == "--output" && i + 1 < argc) {
            const std::string output = argv[++i];
            // The last colon parts name from size, so a name may hold colons itself: "a:b:256"
            // gives "a:b" and 256.
            const std::size_t colon = output.rfind(':');
            // Only collected here: there is no display yet, and an --older-outputs further on
            // still has to count for them.
            outputs.emplace_back(output.substr(0, colon),
                                 std::uint32_t(std::stoul(output.substr(colon + 1))));
        } else {
            std::fprintf(stderr, "test_compositor: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (!socket || compositor.state.empty()) {
        std::fprintf(stderr, "test_compositor: --socket NAME and --state DIR are needed\n");
        return 2;
    }
    compositor.display = wl_display_create();
    if (wl_display_add_socket(compositor.display, socket) != 0) {
        std::fprintf(stderr, "test_compositor: cannot make the socket %s\n", socket);
        return 1;
    }
    wl_global_create(compositor.display, &zwlr_gamma_control_manager_v1_interface, 1, nullptr,
                     bindManager);
    if (compositor.outputVersion < WL_OUTPUT_NAME_SINCE_VERSION)
        wl_global_create(compositor.display, &zxdg_output_manager_v1_interface, 2, nullptr,
                         bindXdgManager);
    for (const auto &[name, size] : outputs)
        addOutput(name, size);
    wl_event_loop *loop = wl_display_get_event_loop(compositor.display);
    wl_event_loop_add_fd(loop, 0, WL_EVENT_READABLE | WL_EVENT_HANGUP, readCommands, nullptr);
    wl_event_loop_add_signal(loop, SIGTERM, terminate, nullptr);
    // Said only once the socket, the globals and both event sources are in place, so a test may
    // connect or send commands at once. The flush matters because output to a pipe is buffered.
    std::printf("ready\n");
    std::fflush(stdout);
    wl_display_run(compositor.display);
    // wl_display_destroy does not end the clients itself. Doing it first runs controlGone for each
    // control while the outputs are still listed, so tables still applied are removed and logged
    // as restored.
    wl_display_destroy_clients(compositor.display);
    wl_display_destroy(compositor.display);
    return 0;
}
