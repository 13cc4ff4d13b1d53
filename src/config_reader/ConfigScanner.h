// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace config_reader {

struct ScanOptions {
    // Learn the "Monitor-<output>" options of the Device sections too. Without it, a Device
    // section is passed over quickly, as any section the reader has no use for; with it, the
    // lines that cannot hold part of such an option or the section's names still are.
    bool outputOptions = false;
    // How many changes (Gamma entries and comment lines about gamma) a Monitor section keeps;
    // past that it is marked as overflowed.
    std::size_t maxChanges = 4096;
    // To read one Monitor section again, knowing where its Gamma line goes: the scanner is fed
    // the section's bytes from its "Section", and tells each change of the section, in order.
    std::optional<GammaPlace> knownPlace;
    std::function<void(const Edit &)> change;
};

// Reads a configuration fed in pieces of any size, as the X server reads it (see Lexer and
// MonitorReader), and learns what a save needs of it (see ConfigIndex). It keeps no more of the
// bytes than a token's text; lines that cannot hold anything it looks for are passed over
// many bytes at a time.
class ConfigScanner {
public:
    // `start`: the offset of the first byte to be fed.
    explicit ConfigScanner(ScanOptions options = {}, off_t start = 0);
    ~ConfigScanner();
    ConfigScanner(const ConfigScanner &) = delete;
    ConfigScanner &operator=(const ConfigScanner &) = delete;

    void feed(const char *data, std::size_t size);
    // The input has ended.
    ConfigIndex finish();

private:
    class Parser;
    std::unique_ptr<Parser> parser_;
};

// The index of a whole configuration in memory, fed in blocks of the given size.
ConfigIndex scanConfiguration(std::string_view text, std::size_t blockSize = 1 << 20,
                              ScanOptions options = {});

} // namespace config_reader
