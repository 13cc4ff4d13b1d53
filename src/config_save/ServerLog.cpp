// SPDX-License-Identifier: MIT
#include "config_save/ServerLog.h"

#include "config_save/SaveArguments.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sys/stat.h>

namespace config_save {

namespace {
// The quoted name after `marker` on the line, if the line has the marker.
std::optional<std::string> quotedAfter(const std::string &line, std::string_view marker) {
    const std::size_t at = line.find(marker);
    if (at == std::string::npos)
        return std::nullopt;
    // The search for the opening quote starts behind the marker, so a quote earlier on the line is
    // not taken for the name's.
    const std::size_t open = line.find('"', at + marker.size());
    // A missing opening quote is carried over into `close`, so the one test below covers both
    // quotes, and `open + 1` is never worked out from npos, where it would wrap to 0.
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos)
        return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}
} // namespace

std::optional<ServerLog> readServerLog(const std::string &path) {
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    ServerLog log;
    log.path = path;
    std::string line;
    bool seenSystemFolder = false;
    // The names come near the start of the log, before the modules load.
    for (int read = 0; read < 400 && std::getline(in, line); ++read) {
        if (auto file = quotedAfter(line, "Using config file:"))
            log.mainFile = std::move(file);
        else if (auto folder = quotedAfter(line, "Using config directory:"))
            log.folder = std::move(folder);
        else if (line.find("Using system config directory") != std::string::npos) {
            // The system folder's line counts even with no name kept: it alone makes the log one
            // of a server that read neither a main file nor the other folder, instead of no log at
            // all.
            seenSystemFolder = true;
            break;
        }
    }
    // A log that names none of them is no Xorg log of its configuration.
    if (!log.mainFile && !log.folder && !seenSystemFolder)
        return std::nullopt;
    return log;
}

std::optional<unsigned> displayNumber(std::string_view display) {
    // The last colon parts host and number, so a host that holds colons itself stays whole and is
    // refused below.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view host = display.substr(0, colon);
    if (!host.empty() && host != "unix" && host != "localhost")
        return std::nullopt;
    const std::string_view rest = display.substr(colon + 1);
    unsigned number = 0;
    // Reading into an unsigned takes no sign, and a number too large is reported as a problem. For
    // ":1.0" the reading stops at the point with 1; ":1x" stops at a character that is neither the
    // end nor a point, and is refused.
    const auto [end, problem] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (problem != std::errc() || end == rest.data() ||
        (end != rest.data() + rest.size() && *end != '.'))
        return std::nullopt;
    return number;
}

std::optional<unsigned> screenNumber(std::string_view display) {
    if (!displayNumber(display))
        return std::nullopt;
    // displayNumber has succeeded, so the colon is there and the number before any point is sound.
    const std::string_view rest = display.substr(display.rfind(':') + 1);
    const std::size_t point = rest.find('.');
    if (point == std::string_view::npos)
        return 0u;
    const std::string_view digits = rest.substr(point + 1);
    unsigned number = 0;
    const auto [end, problem] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Here the digits must reach the end of the value: ":0.1" gives 1, while ":0." and ":0.1x"
    // give nothing.
    if (problem != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return number;
}

std::vector<std::string> loggedOutputs(const std::string &path) {
    std::ifstream in(path);
    std::vector<std::string> outputs;
    // The outputs are told as the drivers start, well before this many lines.
    constexpr int kLines = 20'000;
    std::string line;
    for (int read = 0; read < kLines && std::getline(in, line); ++read) {
        const std::size_t output = line.find("(0): Output ");
        if (output == std::string::npos)
            continue;
        const std::size_t name = output + std::string_view("(0): Output ").size();
        // The name ends at the next blank. In "(0): Output HDMI-1 using monitor section mon" it is
        // "HDMI-1", and `rest` begins with the blank before "using".
        const std::size_t end = line.find(' ', name);
        if (end == std::string::npos)
            continue;
        const std::string_view rest = std::string_view(line).substr(end);
        // Other lines about an output, such as one that tells it is connected, have the same
        // start, so the text after the name decides. The first form must be the whole rest; the
        // second is followed by the section's name.
        if (rest != " has no monitor section" && rest.rfind(" using monitor section ", 0) != 0)
            continue;
        const std::string found = line.substr(name, end - name);
        if (isOutputName(found) &&
            std::find(outputs.begin(), outputs.end(), found) == outputs.end() &&
            outputs.size() < kMostServerOutputs)
            outputs.push_back(found);
    }
    return outputs;
}

std::optional<ServerLog> newestServerLog(const std::vector<std::string> &folders, unsigned number) {
    std::optional<ServerLog> newest;
    struct timespec newestTime {};
    for (const std::string &folder : folders) {
        const std::string path = folder + "/Xorg." + std::to_string(number) + ".log";
        struct stat status {};
        if (stat(path.c_str(), &status) != 0)
            continue;
        // Nanoseconds decide within the same second; at equal times the log of the earlier folder
        // stays.
        const bool newer = !newest || status.st_mtim.tv_sec > newestTime.tv_sec ||
                           (status.st_mtim.tv_sec == newestTime.tv_sec &&
                            status.st_mtim.tv_nsec > newestTime.tv_nsec);
        if (!newer)
            continue;
        // The time moves on only with a log that could be read as one, so a newer file that names
        // no configuration does not hide an older log that does.
        if (std::optional<ServerLog> log = readServerLog(path)) {
            newest = std::move(log);
            newestTime = status.st_mtim;
        }
    }
    return newest;
}

} // namespace config_save
