// SPDX-License-Identifier: MIT
#include "config/SaveGamma.h"

#include "config/GammaLineRewrite.h"
#include "config/Warn.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace config {

namespace {
constexpr std::size_t kStreamBufferSize = 64 * 1024;

void reportProblem(const ConfigPaths &paths) {
    std::puts(("There was some problem with " + paths.config).c_str());
    std::fflush(stdout);
}

// Flushes, syncs and closes the new file; the file is closed whatever happens.
bool finishNewFile(std::FILE *out, const ConfigPaths &paths) {
    bool finished = std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    if (!finished)
        warnWithReason("Cannot write", paths.newFile);
    if (std::fclose(out) != 0 && finished) {
        warnWithReason("Cannot close", paths.newFile);
        finished = false;
    }
    return finished;
}

std::string directoryOf(const std::string &path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the renames themselves durable.
bool syncDirectory(const std::string &path) {
    const std::string directory = directoryOf(path);
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && fsync(fd) == 0;
    if (!synced)
        warnWithReason("Cannot sync the directory", directory);
    if (fd >= 0)
        close(fd);
    return synced;
}

bool writeNewFile(std::FILE *in, std::FILE *out, const ConfigPaths &paths,
                  gammactl::GammaTriple triple) {
    const bool copied = rewriteWithGammaLine(in, out, triple);
    if (!copied)
        warnWithReason("Cannot copy the configuration to", paths.newFile);
    std::fclose(in);
    return finishNewFile(out, paths) && copied;
}
} // namespace

bool saveGamma(const ConfigPaths &paths, gammactl::GammaTriple triple, const FileOps &ops) {
    // The new file is opened before the configuration's open is looked at, so a save that finds
    // no configuration still leaves an empty new file behind, and renames nothing.
    std::FILE *in = std::fopen(paths.config.c_str(), "r");
    if (!in)
        warnWithReason("Cannot read", paths.config);
    std::FILE *out = std::fopen(paths.newFile.c_str(), "w");
    if (!out)
        warnWithReason("Cannot create", paths.newFile);
    if (!in || !out) {
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
        reportProblem(paths);
        return false;
    }

    // Larger buffers than stdio's default: fewer system calls on a long file.
    std::setvbuf(in, nullptr, _IOFBF, kStreamBufferSize);
    std::setvbuf(out, nullptr, _IOFBF, kStreamBufferSize);
    if (!writeNewFile(in, out, paths, triple) || !swapIntoPlace(paths, ops)) {
        ops.unlink(paths.newFile.c_str());
        reportProblem(paths);
        return false;
    }
    if (!syncDirectory(paths.config)) {
        reportProblem(paths);
        return false;
    }
    return true;
}

} // namespace config
