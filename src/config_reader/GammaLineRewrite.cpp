// SPDX-License-Identifier: MIT
#include "config_reader/GammaLineRewrite.h"

#include "config_reader/ConfigEntry.h"
#include "config_reader/EntryStart.h"
#include "config_reader/LineReader.h"
#include "gamma_values/CNumericLocale.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace config {

namespace {
std::string gammaLine(gammactl::GammaTriple triple) {
    const gammactl::CNumericLocale numbersWithFullStop;
    char line[160];
    std::snprintf(line, sizeof line, "\tGamma\t\t%0.3f %0.3f %0.3f\n", double(triple.red),
                  double(triple.green), double(triple.blue));
    return line;
}

// Copies the section that starts at the reader's position line by line: old gamma settings
// go, the Gamma line takes its place.
bool rewriteSection(LineReader &reader, RewriteOutput &out, const MonitorSection &section,
                    const std::string &gamma) {
    enum class Part { BeforePlace, Follower, Rest } part = Part::BeforePlace;
    LineReader::Line line;
    while (reader.position() < section.end) {
        LineScanner scanner;
        if (!reader.next(
                line, [&scanner](const char *begin, const char *end) { scanner.feed(begin, end); }))
            return !reader.readFailed();
        const LineFacts facts = scanner.finish();
        const bool dropped = part == Part::Rest ? facts.isGammaEntry() : facts.isOldGamma();
        if (!dropped && !reader.write(line, out))
            return false;
        if (part == Part::BeforePlace && line.end == section.place) {
            // A last line without a newline must not run into the Gamma line.
            if (!line.endsInNewline && !reader.writeBytes("\n", out))
                return false;
            if (!reader.writeBytes(gamma, out))
                return false;
            part = Part::Follower;
        } else if (part == Part::Follower) {
            part = Part::Rest;
        }
    }
    return true;
}

// The one pass over the file: it reads block after block, learns the sections from the lines
// that may hold entries, and writes the copy as it goes.
class OnePass {
public:
    OnePass(std::FILE *in, RewriteOutput &out, gammactl::GammaTriple triple, std::size_t blockSize)
        : in_(in), out_(out), gamma_(gammaLine(triple)),
          capacity_(std::max<std::size_t>(blockSize, 2)), captureLimit_(4 * capacity_),
          block_(std::make_unique<char[]>(capacity_)) {
        const off_t start = ftello(in);
        start_ = base_ = redoFrom_ = start < 0 ? 0 : start;
    }

    Rewrite run() {
        Rewrite rewrite;
        while (!failed_ && (pos_ < end_ || refill()))
            step();
        if (!failed_)
            finishInput();
        if (!failed_) {
            rewrite.search = sections_.resolve();
            if (rewrite.search.result != TargetSearch::Result::Found) {
                rewrite.result = RewriteResult::NoTarget;
                return rewrite;
            }
            if (!guessedRight(rewrite.search.target))
                redo(rewrite.search.target);
        }
        if (failed_) {
            rewrite.result = readFailed_ ? RewriteResult::ReadFailed : RewriteResult::WriteFailed;
            rewrite.error = error_;
        }
        return rewrite;
    }

private:
    enum class At { LineStart, CommentLine, EntryLine };

    char *at(std::size_t index) const { return block_.get() + index; }
    off_t position() const { return base_ + off_t(pos_); }

    bool fail(bool reading, int error) {
        if (!failed_) {
            failed_ = true;
            readFailed_ = reading;
            error_ = error;
        }
        return false;
    }

    // Reads the next block, once everything in this one is written.
    bool refill() {
        emitUpTo(end_);
        if (eof_)
            return false;
        base_ += off_t(end_);
        pos_ = emitted_ = end_ = 0;
        end_ = std::fread(at(0), 1, capacity_, in_);
        if (end_ < capacity_) {
            if (std::ferror(in_))
                return fail(true, errno);
            eof_ = true;
        }
        return end_ > 0;
    }

    void step() {
        switch (at_) {
        case At::LineStart:
            if (*at(pos_) == '#' || *at(pos_) == '\n') {
                at_ = At::CommentLine;
            } else {
                entry_ = EntryParser();
                lineBegin_ = position();
                at_ = At::EntryLine;
            }
            break;
        case At::CommentLine:
            skipCommentLines();
            break;
        case At::EntryLine:
            readEntryLine();
            break;
        }
    }

    // Passes over the comment and empty lines from here to the next line that may hold an
    // entry, or to the block's end.
    void skipCommentLines() {
        if (const char *newline = findEntryStart(at(pos_), at(end_ - 1))) {
            pos_ = std::size_t(newline + 1 - at(0));
            at_ = At::LineStart;
            return;
        }
        at_ = *at(end_ - 1) == '\n' ? At::LineStart : At::CommentLine;
        pos_ = end_;
    }

    void readEntryLine() {
        const void *newline = std::memchr(at(pos_), '\n', end_ - pos_);
        const std::size_t lineEnd =
            newline ? std::size_t(static_cast<const char *>(newline) + 1 - at(0)) : end_;
        entry_.feed(at(pos_), at(lineEnd));
        pos_ = lineEnd;
        if (newline) {
            takeLine();
            at_ = At::LineStart;
        }
    }

    void finishInput() {
        if (at_ == At::EntryLine)
            takeLine(); // a last line without a newline
        emitUpTo(end_);
        if (sections_.finish(position()) == SectionMap::Event::Closed && capturing_)
            endCapture();
    }

    // The line [lineBegin_, position()) has been read whole.
    void takeLine() {
        entry_.finish();
        // The bytes before the line belong to what was being written before it.
        if (lineBegin_ >= base_)
            emitUpTo(std::size_t(lineBegin_ - base_));
        const SectionMap::Event event = sections_.take(entry_, lineBegin_, position());
        if (event == SectionMap::Event::OpenedMonitor && writing_ && !guess_)
            startCapture();
        emitUpTo(pos_);
        if (event == SectionMap::Event::Closed && capturing_)
            endCapture();
    }

    // The bytes [emitted_, index) of the block go where they belong: the copy, the Monitor
    // section being held, or nowhere once the copy is to be redone from an earlier place.
    void emitUpTo(std::size_t index) {
        if (index <= emitted_)
            return;
        const char *begin = at(emitted_);
        const std::size_t size = index - emitted_;
        emitted_ = index;
        if (!writing_)
            return;
        if (capturing_) {
            capture_.append(begin, size);
            if (capture_.size() > captureLimit_)
                stopWriting(captureStart_); // too long to hold: read it again later
        } else if (!out_.write(begin, size)) {
            fail(false, errno);
        }
    }

    // A Monitor section starts: it is held until its end, to be written with the Gamma line
    // if it is the first with an Identifier.
    void startCapture() {
        if (lineBegin_ < base_) { // its Section line began in a block already written
            stopWriting(lineBegin_);
            return;
        }
        capturing_ = true;
        captureStart_ = lineBegin_;
        capture_.clear();
    }

    void endCapture() {
        capturing_ = false;
        const MonitorSection *monitor = sections_.closedMonitor();
        if (!monitor) {
            if (!out_.write(capture_.data(), capture_.size()))
                fail(false, errno);
            return;
        }
        guess_ = *monitor;
        MonitorSection local = *monitor;
        local.start -= captureStart_;
        local.place -= captureStart_;
        local.end -= captureStart_;
        std::FILE *held = fmemopen(capture_.data(), capture_.size(), "r");
        if (!held) {
            fail(false, errno);
            return;
        }
        LineReader reader(held, capacity_);
        if (!rewriteSection(reader, out_, local, gamma_))
            fail(reader.readFailed(), reader.error());
        std::fclose(held);
        capture_.clear();
    }

    void stopWriting(off_t rightUpTo) {
        writing_ = false;
        capturing_ = false;
        redoFrom_ = rightUpTo;
        capture_.clear();
        capture_.shrink_to_fit();
    }

    bool guessedRight(const MonitorSection &target) const {
        return writing_ && guess_ && guess_->start == target.start;
    }

    // The copy is right up to the guessed section, or to where writing stopped; from there on it
    // is read and written again, now knowing the section.
    void redo(const MonitorSection &target) {
        const off_t from = writing_ && guess_ ? guess_->start : redoFrom_;
        if (!out_.truncate(from - start_)) {
            fail(false, errno);
            return;
        }
        LineReader reader(in_, capacity_);
        if (!reader.seek(from) || !reader.copyTo(target.start, out_) ||
            !rewriteSection(reader, out_, target, gamma_) || !reader.copyTo(-1, out_))
            fail(reader.readFailed(), reader.error());
    }

    std::FILE *in_;
    RewriteOutput &out_;
    std::string gamma_;
    std::size_t capacity_;
    std::size_t captureLimit_;
    std::unique_ptr<char[]> block_;
    off_t start_ = 0;         // input offset of the copy's first byte
    off_t base_ = 0;          // input offset of the block's first byte
    std::size_t pos_ = 0;     // the first byte not yet looked at
    std::size_t end_ = 0;     // the end of the bytes read
    std::size_t emitted_ = 0; // the first byte not yet written or held
    bool eof_ = false;

    At at_ = At::LineStart;
    EntryParser entry_;
    off_t lineBegin_ = 0;
    SectionMap sections_;

    bool writing_ = true; // the copy is right so far
    bool capturing_ = false;
    std::string capture_;
    off_t captureStart_ = 0;
    std::optional<MonitorSection> guess_;
    off_t redoFrom_ = 0;

    bool failed_ = false;
    bool readFailed_ = false;
    int error_ = 0;
};
} // namespace

Rewrite rewriteWithGammaLine(std::FILE *in, RewriteOutput &out, gammactl::GammaTriple triple,
                             std::size_t blockSize) {
    return OnePass(in, out, triple, blockSize).run();
}

} // namespace config
