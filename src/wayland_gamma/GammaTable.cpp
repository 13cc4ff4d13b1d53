// SPDX-License-Identifier: MIT
#include "wayland_gamma/GammaTable.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace wayland_gamma {

// Computes an output's gamma ramps and puts them into a memory file whose descriptor can be handed
// to the compositor. The table's bytes are written as they lie in memory, so its order of channels
// is the file's too. Each gamma must be above zero, since its inverse is the exponent.
std::vector<std::uint16_t> gammaTable(std::uint32_t size, gamma_values::GammaTriple gamma) {
    std::vector<std::uint16_t> table(std::size_t(size) * 3);
    const float channels[3] = {gamma.red, gamma.green, gamma.blue};
    for (std::size_t c = 0; c < 3; ++c) {
        const double exponent = 1.0 / double(channels[c]);
        for (std::uint32_t i = 0; i < size; ++i) {
            // A single entry would divide by zero, so it takes the top value, 65535.
            const double x = size > 1 ? double(i) / double(size - 1) : 1.0;
            // With 5 entries and gamma 2, entry 1 is 0.25^0.5 = 0.5, and 32767.5 rounds to 32768.
            table[c * size + i] = std::uint16_t(std::lround(65535.0 * std::pow(x, exponent)));
        }
    }
    return table;
}

int tableFile(const std::vector<std::uint16_t> &table) {
    const int fd = memfd_create("gammatune-gamma", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    const char *bytes = reinterpret_cast<const char *>(table.data());
    std::size_t left = table.size() * sizeof(std::uint16_t);
    while (left > 0) {
        const ssize_t written = write(fd, bytes, left);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of nothing sets no errno, so EIO stands in for it.
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            close(fd);
            errno = error;
            return -1;
        }
        bytes += written;
        left -= std::size_t(written);
    }
    // The compositor reads through a copy of this descriptor, which shares its offset.
    if (lseek(fd, 0, SEEK_SET) != 0 ||
        fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        // Kept aside because close() may change errno.
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace wayland_gamma
