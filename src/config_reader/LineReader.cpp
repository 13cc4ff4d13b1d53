// SPDX-License-Identifier: MIT
#include "config_reader/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace config {

// Keeps a window of the input in one block: base_ is the input offset of its first byte, and the
// bytes from pos_ up to end_ are read but not yet handed out. startLine and nextPiece move pos_
// through that window, refill slides it along, and write and copyTo pass bytes on to the output.
// The stream itself stands at base_ + end_, ahead of position(), so whatever moves it must put it
// back or empty the block. A capacity of at least 1 lets every refill make room.
LineReader::LineReader(std::FILE *in, std::size_t blockSize)
    : in_(in), capacity_(std::max<std::size_t>(blockSize, 1)),
      block_(std::make_unique<char[]>(capacity_)) {
    const off_t start = ftello(in);
    base_ = start < 0 ? 0 : start;
}

bool LineReader::failRead() {
    // Only the first read failure sets error_. A read cut short by the end of the input leaves no
    // error flag on the stream, so EIO stands for it.
    if (!readFailed_)
        error_ = std::ferror(in_) ? errno : EIO;
    readFailed_ = true;
    return false;
}

bool LineReader::failWrite() {
    if (!writeFailed_)
        error_ = errno;
    writeFailed_ = true;
    return false;
}

bool LineReader::seek(off_t offset) {
    if (fseeko(in_, offset, SEEK_SET) != 0)
        return failRead();
    base_ = offset;
    pos_ = end_ = 0;
    eof_ = false;
    return true;
}

// Reads more behind what the block holds, first moving the part not yet handed out to the
// front. False when nothing more came.
bool LineReader::refill() {
    if (readFailed_ || eof_)
        return false;
    // With 8 bytes of capacity, pos_ 6 and end_ 8, two bytes move to the front, base_ grows by 6
    // and six bytes can be read. Pointers handed out earlier no longer hold their bytes after
    // this.
    if (pos_ > 0) {
        std::memmove(at(0), at(pos_), end_ - pos_);
        base_ += off_t(pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    const std::size_t want = capacity_ - end_;
    const std::size_t count = std::fread(at(end_), 1, want, in_);
    end_ += count;
    if (count < want) {
        if (std::ferror(in_))
            return failRead();
        eof_ = true;
    }
    return count > 0;
}

bool LineReader::startLine(Line &line) {
    if (pos_ == end_ && !refill())
        return false;
    line = {};
    line.begin = position();
    spilled_ = false;
    return true;
}

LineReader::Piece LineReader::nextPiece(Line &line, const char *&begin, const char *&end) {
    for (;;) {
        const void *newline = std::memchr(at(pos_), '\n', end_ - pos_);
        // At the end of the input, what is left counts as the last piece even without a newline;
        // it may be empty after a spilled line.
        if (newline || eof_) {
            begin = at(pos_);
            end = newline ? static_cast<const char *>(newline) + 1 : at(end_);
            pos_ = std::size_t(end - at(0));
            line.end = position();
            line.endsInNewline = newline != nullptr;
            line.inBlock = !spilled_;
            return Piece::Last;
        }
        // A full block that starts with this line has no room for refill, which would ask for zero
        // bytes. With a capacity of 4, "abcdef\n" comes out as "abcd", then "ef\n".
        if (spilled_ || (pos_ == 0 && end_ == capacity_)) {
            // The line fills the block: hand out what it holds and read on.
            if (pos_ < end_) {
                begin = at(pos_);
                end = at(end_);
                pos_ = end_;
                spilled_ = true;
                return Piece::More;
            }
            if (!refill())
                return readFailed_ ? Piece::None : Piece::More;
            continue;
        }
        if (!refill() && readFailed_)
            return Piece::None;
    }
}

bool LineReader::writeBytes(std::string_view bytes, RewriteOutput &out) {
    if (!bytes.empty() && !out.write(bytes.data(), bytes.size()))
        return failWrite();
    return true;
}

bool LineReader::write(const Line &line, RewriteOutput &out) {
    if (line.inBlock)
        return writeBytes({at(std::size_t(line.begin - base_)), std::size_t(line.end - line.begin)},
                          out);
    // Read the line again from the input, then go back to where reading stood.
    const off_t resume = base_ + off_t(end_);
    if (fseeko(in_, line.begin, SEEK_SET) != 0)
        return failRead();
    char piece[64 * 1024];
    for (off_t left = line.end - line.begin; left > 0;) {
        const std::size_t want = std::size_t(std::min<off_t>(left, off_t(sizeof piece)));
        if (std::fread(piece, 1, want, in_) != want)
            return failRead();
        if (!writeBytes({piece, want}, out))
            return false;
        left -= off_t(want);
    }
    if (fseeko(in_, resume, SEEK_SET) != 0)
        return failRead();
    return true;
}

bool LineReader::copyTo(off_t to, RewriteOutput &out) {
    const bool toEnd = to < 0;
    // What the block already holds.
    const std::size_t inBlock =
        toEnd ? end_ - pos_
              : std::size_t(std::clamp<off_t>(to - position(), 0, off_t(end_ - pos_)));
    if (!writeBytes({at(pos_), inBlock}, out))
        return false;
    pos_ += inBlock;
    // Reached when `to` lies in the block or behind position(), where the clamp gave 0 bytes; the
    // rest of the block stays for the next line.
    if (!toEnd && position() >= to)
        return true;
    // The rest straight from the input, a block at a time.
    base_ += off_t(end_);
    pos_ = end_ = 0;
    while (!eof_) {
        // Reading no further than `to` leaves the stream and base_ exactly there, with an empty
        // block, so next() can go on from it.
        const std::size_t want =
            toEnd ? capacity_ : std::size_t(std::min<off_t>(to - base_, off_t(capacity_)));
        if (want == 0)
            return true;
        const std::size_t count = std::fread(at(0), 1, want, in_);
        if (count < want) {
            if (std::ferror(in_))
                return failRead();
            eof_ = true;
        }
        if (!writeBytes({at(0), count}, out))
            return false;
        base_ += off_t(count);
    }
    return true;
}

} // namespace config
