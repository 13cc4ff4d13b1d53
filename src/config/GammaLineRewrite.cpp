// SPDX-License-Identifier: MIT
#include "config/GammaLineRewrite.h"

#include "config/LineFacts.h"
#include "gamma/CNumericLocale.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string.h>
#include <sys/types.h>

namespace config {

namespace {

// Where the keyword first occurs in [from, end), or end. It looks for the keyword's first
// letter with memchr, which scans many bytes at a time; both keywords begin with a capital
// that ordinary configuration text seldom holds.
const char *findKeyword(const char *from, const char *end, std::string_view keyword) {
    while (std::size_t(end - from) >= keyword.size()) {
        const void *lead =
            std::memchr(from, keyword[0], std::size_t(end - from) - keyword.size() + 1);
        if (!lead)
            break;
        const char *at = static_cast<const char *>(lead);
        if (std::memcmp(at + 1, keyword.data() + 1, keyword.size() - 1) == 0)
            return at;
        from = at + 1;
    }
    return end;
}

// The next occurrence of a keyword in the block, remembered until the block changes, so a run
// of lines with one keyword does not search the whole block for the other each time.
class NextKeyword {
public:
    explicit NextKeyword(std::string_view keyword) : keyword_(keyword) {}

    void forget() { known_ = false; }

    // The first occurrence at or after `from`, or `end` when there is none before it.
    const char *from(const char *from, const char *end) {
        if (!known_ || (at_ != end && at_ < from)) {
            at_ = findKeyword(from, end, keyword_);
            known_ = true;
        }
        return at_;
    }

private:
    std::string_view keyword_;
    const char *at_ = nullptr;
    bool known_ = false;
};

class BlockRewriter {
public:
    BlockRewriter(std::FILE *in, std::FILE *out, gammactl::GammaTriple triple,
                  std::size_t blockSize)
        : in_(in), out_(out), triple_(triple), capacity_(std::max<std::size_t>(blockSize, 1)),
          block_(std::make_unique<char[]>(capacity_)) {
        const off_t start = ftello(in);
        base_ = start < 0 ? 0 : start;
    }

    RewriteResult run() {
        if (!passToAnchor())
            return result_ == RewriteResult::Placed ? RewriteResult::NoAnchor : result_;
        if (takeFollower())
            copyRest();
        return result_;
    }

private:
    char *at(std::size_t index) const { return block_.get() + index; }
    off_t offsetOf(std::size_t index) const { return base_ + off_t(index); }
    bool failed() const { return result_ != RewriteResult::Placed; }

    bool fail(RewriteResult why) {
        if (!failed())
            result_ = why;
        return false;
    }

    bool write(const char *begin, const char *end) {
        const std::size_t size = std::size_t(end - begin);
        if (size > 0 && std::fwrite(begin, 1, size, out_) != size)
            return fail(RewriteResult::WriteFailed);
        return true;
    }

    bool writeGammaLine() {
        const gammactl::CNumericLocale numbersWithFullStop;
        if (std::fprintf(out_, "\tGamma\t\t%0.3f %0.3f %0.3f\n", double(triple_.red),
                         double(triple_.green), double(triple_.blue)) < 0)
            return fail(RewriteResult::WriteFailed);
        return true;
    }

    // Reads more of the input behind what the block holds, first moving the unused rest to the
    // front. False when the block is full from its start, at the end of the input, or on error.
    bool refill() {
        if (end_ == capacity_) {
            if (pos_ == 0)
                return false;
            std::memmove(at(0), at(pos_), end_ - pos_);
            base_ += off_t(pos_);
            end_ -= pos_;
            pos_ = 0;
        }
        nextGamma_.forget();
        nextVertRefresh_.forget();
        if (eof_)
            return false;
        const std::size_t want = capacity_ - end_;
        const std::size_t count = std::fread(at(end_), 1, want, in_);
        end_ += count;
        if (count < want) {
            if (std::ferror(in_))
                return fail(RewriteResult::ReadFailed);
            eof_ = true;
        }
        return count > 0;
    }

    bool blockIsOneUnfinishedLine() const { return pos_ == 0 && end_ == capacity_ && !eof_; }

    // Before the anchor: lines without a keyword go out in bulk; a line with one, or a line
    // longer than the block, is looked at whole. True once the anchor and its Gamma line are
    // written.
    bool passToAnchor() {
        while (!failed()) {
            if (pos_ == end_ && !refill())
                return false;
            const char *begin = at(pos_), *end = at(end_);
            const char *hit =
                std::min(nextGamma_.from(begin, end), nextVertRefresh_.from(begin, end));
            if (hit == end && !blockIsOneUnfinishedLine()) {
                writeWholeLines();
                continue;
            }
            if (hit != end) {
                const void *before = memrchr(begin, '\n', std::size_t(hit - begin));
                const char *lineStart = before ? static_cast<const char *>(before) + 1 : begin;
                if (!write(begin, lineStart))
                    return false;
                pos_ = std::size_t(lineStart - at(0));
            }
            LineFacts facts;
            bool endsInNewline = false;
            if (!takeLine(facts, endsInNewline))
                continue; // more of the line was read in; look again
            if (handleBeforeAnchor(facts, endsInNewline))
                return !failed();
        }
        return false;
    }

    // The block holds no keyword: every whole line in it is copied; an unfinished last line
    // waits for more input unless the input has ended.
    void writeWholeLines() {
        const char *begin = at(pos_), *end = at(end_);
        if (eof_) {
            pos_ = end_;
            write(begin, end);
            return;
        }
        const void *last = memrchr(begin, '\n', std::size_t(end - begin));
        if (last) {
            const char *next = static_cast<const char *>(last) + 1;
            if (!write(begin, next))
                return;
            pos_ = std::size_t(next - at(0));
        }
        refill();
    }

    // Takes the line that starts at pos_ and writes nothing of it: when it is whole in the block
    // its facts are filled and pos_ moves past it. False when more input was read in instead.
    // A line longer than the block is read through to its end and also counts as taken.
    bool takeLine(LineFacts &facts, bool &endsInNewline) {
        const char *begin = at(pos_), *end = at(end_);
        const void *newline = std::memchr(begin, '\n', std::size_t(end - begin));
        if (!newline && !eof_) {
            if (blockIsOneUnfinishedLine()) {
                longLine_ = true;
                return scanLongLine(facts, endsInNewline);
            }
            refill();
            return false;
        }
        const char *lineEnd = newline ? static_cast<const char *>(newline) + 1 : end;
        facts = factsOf(std::string_view(begin, std::size_t(lineEnd - begin)));
        endsInNewline = newline != nullptr;
        lineBegin_ = offsetOf(pos_);
        pos_ = std::size_t(lineEnd - at(0));
        longLine_ = false;
        return true;
    }

    // Writes the line just taken: from the block, or, for a long line, read again from the input.
    bool writeTakenLine() {
        if (!longLine_)
            return write(at(std::size_t(lineBegin_ - base_)), at(pos_));
        return copyRange(lineBegin_, offsetOf(pos_));
    }

    bool handleBeforeAnchor(const LineFacts &facts, bool endsInNewline) {
        const bool kept = !facts.isDropped();
        if (kept && !writeTakenLine())
            return true;
        if (!facts.isAnchor())
            return false;
        // A last line without a newline must not run into the Gamma line.
        static constexpr char newline[] = "\n";
        if (kept && !endsInNewline && !write(newline, newline + 1))
            return true;
        writeGammaLine();
        return true;
    }

    // The line after the anchor: dropped when it is an older gamma setting, the Gamma line
    // taking its place.
    bool takeFollower() {
        while (!failed()) {
            if (pos_ == end_ && !refill())
                return !failed();
            LineFacts facts;
            bool endsInNewline = false;
            if (!takeLine(facts, endsInNewline))
                continue;
            return facts.isDropped() || writeTakenLine();
        }
        return false;
    }

    void copyRest() {
        if (!write(at(pos_), at(end_)))
            return;
        pos_ = end_ = 0;
        while (!failed() && !eof_) {
            const std::size_t count = std::fread(at(0), 1, capacity_, in_);
            if (count < capacity_ && std::ferror(in_)) {
                fail(RewriteResult::ReadFailed);
                return;
            }
            eof_ = count < capacity_;
            if (!write(at(0), at(count)))
                return;
        }
    }

    // A line that fills the whole block: read on to its end, learning its facts, without
    // keeping it. Afterwards the block holds what follows the line.
    bool scanLongLine(LineFacts &facts, bool &endsInNewline) {
        lineBegin_ = offsetOf(pos_);
        LineScanner scanner;
        endsInNewline = false;
        while (!failed()) {
            const char *begin = at(pos_), *end = at(end_);
            const void *newline = std::memchr(begin, '\n', std::size_t(end - begin));
            const char *lineEnd = newline ? static_cast<const char *>(newline) + 1 : end;
            scanner.feed(begin, lineEnd);
            pos_ = std::size_t(lineEnd - at(0));
            endsInNewline = newline != nullptr;
            if (endsInNewline || !refill())
                break;
        }
        facts = scanner.finish();
        return !failed();
    }

    // Copies [from, to) of the input again, then puts the block back at `to`, holding what
    // follows it.
    bool copyRange(off_t from, off_t to) {
        const off_t resume = offsetOf(end_);
        const bool resumeAtEof = eof_;
        if (fseeko(in_, from, SEEK_SET) != 0)
            return fail(RewriteResult::ReadFailed);
        for (off_t left = to - from; left > 0;) {
            const std::size_t want = std::size_t(std::min<off_t>(left, off_t(capacity_)));
            const std::size_t count = std::fread(at(0), 1, want, in_);
            if (count < want) {
                errno = std::ferror(in_) ? errno : EIO;
                return fail(RewriteResult::ReadFailed);
            }
            if (!write(at(0), at(count)))
                return false;
            left -= off_t(count);
        }
        // The block's rest, [to, resume), is read back in where it was.
        const std::size_t rest = std::size_t(resume - to);
        if (std::fread(at(0), 1, rest, in_) != rest) {
            errno = std::ferror(in_) ? errno : EIO;
            return fail(RewriteResult::ReadFailed);
        }
        base_ = to;
        pos_ = 0;
        end_ = rest;
        eof_ = resumeAtEof;
        nextGamma_.forget();
        nextVertRefresh_.forget();
        return true;
    }

    std::FILE *in_;
    std::FILE *out_;
    gammactl::GammaTriple triple_;
    std::size_t capacity_;
    std::unique_ptr<char[]> block_;
    off_t base_ = 0;      // input offset of the block's first byte
    std::size_t pos_ = 0; // first byte not yet handled
    std::size_t end_ = 0; // end of the bytes read
    bool eof_ = false;
    off_t lineBegin_ = 0; // input offset of the line last taken
    bool longLine_ = false;
    NextKeyword nextGamma_{kGammaKeyword};
    NextKeyword nextVertRefresh_{kVertRefreshKeyword};
    RewriteResult result_ = RewriteResult::Placed;
};

} // namespace

RewriteResult rewriteWithGammaLine(std::FILE *in, std::FILE *out, gammactl::GammaTriple triple,
                                   std::size_t blockSize) {
    return BlockRewriter(in, out, triple, blockSize).run();
}

} // namespace config
