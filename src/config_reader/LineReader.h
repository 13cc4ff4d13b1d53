// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/RewriteOutput.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>
#include <sys/types.h>

namespace config {

// Reads a seekable stream in blocks and hands it out line by line, a line being the bytes up
// to and including a newline, or the last bytes without one. A line longer than a block is
// handed out in pieces as it is read, so that memory stays the same for any line length; it
// can still be written out whole, by reading it again.
class LineReader {
public:
    struct Line {
        off_t begin = 0; // input offsets of its first byte and of the byte after it
        off_t end = 0;
        bool endsInNewline = false;
        bool inBlock = false; // its bytes are in the block until the next line is taken
    };

    LineReader(std::FILE *in, std::size_t blockSize);

    // The input offset of the first byte not yet handed out.
    off_t position() const { return base_ + off_t(pos_); }
    // Goes on from the input offset, forgetting what the block holds.
    bool seek(off_t offset);

    // Takes the next line and feeds its bytes, in order, to `feed(begin, end)`: once for a line
    // within a block, in pieces for a longer one. False at the end of the input or on an error.
    template <typename Feed> bool next(Line &line, Feed &&feed) {
        if (!startLine(line))
            return false;
        for (;;) {
            const char *begin = nullptr, *end = nullptr;
            const Piece piece = nextPiece(line, begin, end);
            if (piece == Piece::None)
                return false;
            feed(begin, end);
            if (piece == Piece::Last)
                return true;
        }
    }

    // Writes the line just taken: from the block, or read again from the input.
    bool write(const Line &line, RewriteOutput &out);
    // Copies everything from position() up to the input offset `to`, or to the end of the
    // input when `to` is negative.
    bool copyTo(off_t to, RewriteOutput &out);
    // Writes bytes of the program's own, such as the Gamma line.
    bool writeBytes(std::string_view bytes, RewriteOutput &out);

    bool readFailed() const { return readFailed_; }
    bool writeFailed() const { return writeFailed_; }
    int error() const { return error_; }

private:
    enum class Piece { None, More, Last };
    bool startLine(Line &line);
    Piece nextPiece(Line &line, const char *&begin, const char *&end);
    bool refill();
    bool failRead();
    bool failWrite();
    char *at(std::size_t index) const { return block_.get() + index; }

    std::FILE *in_;
    std::size_t capacity_;
    std::unique_ptr<char[]> block_;
    off_t base_ = 0;      // input offset of the block's first byte
    std::size_t pos_ = 0; // first byte not yet handed out
    std::size_t end_ = 0; // end of the bytes read
    bool eof_ = false;
    bool spilled_ = false; // the line being taken did not fit the block
    bool readFailed_ = false;
    bool writeFailed_ = false;
    int error_ = 0;
};

} // namespace config
