// SPDX-License-Identifier: MIT
#include "config_reader/RewriteCheck.h"

#include "config_reader/Lexer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace config_reader {

namespace {
constexpr std::size_t kBlock = 1 << 16;

// What the server's scanner takes of the bytes, as compared: a token, or a place where it reads
// on past its line buffer. `begin` and `end` are offsets in the file it was read from.
struct Piece {
    bool unreadable = false;
    TokenKind kind = TokenKind::Word;
    std::string text;
    bool cut = false;
    off_t begin = 0, end = 0;

    bool sameAs(const Piece &other) const {
        return unreadable == other.unreadable && kind == other.kind && text == other.text &&
               cut == other.cut;
    }
};

using Take = std::function<void(Piece)>;

class Collector : public LexerListener {
public:
    explicit Collector(Take take) : take_(std::move(take)) {}
    void token(const Token &token) override {
        take_({false, token.kind, std::string(token.text), token.cut, token.begin, token.end});
    }
    void comment(off_t, off_t, bool) override {}
    void lineBreak(off_t, off_t) override {}
    void unreadable(off_t at) override { take_({true, TokenKind::Word, {}, false, at, at}); }

private:
    Take take_;
};

// One file, read through a lexer from a line the server starts afresh.
class Side {
public:
    Side(ReadBytes read, off_t size, Take take)
        : read_(std::move(read)), size_(size), collector_(std::move(take)) {}

    void start(off_t at) { lexer_.emplace(collector_, at); }
    off_t fed() const { return lexer_->offset(); }
    bool freshLine() const { return lexer_->atServerLineStart(); }
    void finish() { lexer_->finish(); }
    int error() const { return error_; }

    // Lexes on up to `end`, or, with `oneLine`, to the next line break before it. False when a
    // read failed or the file ended first.
    bool feedTo(off_t end, bool oneLine = false) {
        while (fed() < end) {
            const off_t at = fed();
            if ((at < blockAt_ || at >= blockAt_ + off_t(blockFill_)) && !load(at))
                return false;
            const std::size_t size = std::size_t(std::min(blockAt_ + off_t(blockFill_), end) - at);
            lexer_->feed(block_.data() + (at - blockAt_), size, oneLine);
            if (oneLine && lexer_->atLineStart())
                return true;
        }
        return true;
    }

private:
    bool load(off_t at) {
        block_.resize(kBlock);
        const std::size_t want = std::size_t(std::min<off_t>(off_t(kBlock), size_ - at));
        for (;;) {
            const ssize_t got = want == 0 ? 0 : read_(block_.data(), want, at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                error_ = got < 0 ? errno : 0;
                return false;
            }
            blockAt_ = at;
            blockFill_ = std::size_t(got);
            return true;
        }
    }

    ReadBytes read_;
    off_t size_;
    Collector collector_;
    std::optional<Lexer> lexer_;
    std::vector<char> block_;
    off_t blockAt_ = 0;
    std::size_t blockFill_ = 0;
    int error_ = 0;
};

// The pieces of an edit's text, read on its own, placed at `at` in the old file.
std::vector<Piece> piecesOf(const std::string &text, off_t at) {
    std::vector<Piece> pieces;
    Collector collector([&pieces, at](Piece piece) {
        piece.begin = piece.end = at;
        pieces.push_back(std::move(piece));
    });
    Lexer lexer(collector);
    lexer.feed(text.data(), text.size());
    lexer.finish();
    return pieces;
}
} // namespace

class RewriteCheck::Run {
public:
    Run(ReadBytes before, off_t beforeSize, ReadBytes after, off_t afterSize)
        : readBefore_(before), beforeSize_(beforeSize), afterSize_(afterSize),
          before_(std::move(before), beforeSize, [this](Piece piece) { expect(std::move(piece)); }),
          after_(std::move(after), afterSize,
                 [this](Piece piece) { got_.push_back(std::move(piece)); }) {}

    void edit(const Edit &edit) {
        if (!going())
            return;
        if (active_ && advance(edit.begin, true))
            close();
        if (!active_)
            open(std::max(settled_, freshLineBefore(edit.begin)));
        if (!advance(edit.begin, false) && !going())
            return;
        pending_.push_back({edit.begin, edit.end, piecesOf(edit.text, edit.begin)});
        const off_t afterEdit = after_.fed() + off_t(edit.text.size());
        if (!fed(before_.feedTo(edit.end), before_) || !fed(after_.feedTo(afterEdit), after_))
            return;
        delta_ += off_t(edit.text.size()) - (edit.end - edit.begin);
        compare();
    }

    Verdict finish() {
        if (going() && active_) {
            if (!advance(beforeSize_, true) && going()) {
                before_.finish();
                after_.finish();
            }
            if (going())
                close();
        }
        if (going() && afterSize_ != beforeSize_ + delta_)
            differ(beforeSize_);
        return verdict_;
    }

private:
    struct Pending {
        off_t begin, end;
        std::vector<Piece> inserted;
    };

    bool going() const { return verdict_.same && verdict_.error == 0; }

    void differ(off_t at) {
        if (going()) {
            verdict_.same = false;
            verdict_.at = at;
        }
    }

    // A feed's result: a failed read is an error, a file that ends early reads otherwise.
    bool fed(bool ok, const Side &side) {
        if (ok)
            return true;
        if (side.error() != 0 && going())
            verdict_.error = side.error();
        differ(before_.fed());
        return false;
    }

    // A piece of the old file: kept, or dropped by the edit it lies in; a piece an edit cuts
    // reads otherwise wherever the edit goes.
    void expect(Piece piece) {
        while (!pending_.empty() && pending_.front().end <= piece.begin)
            flushFront();
        if (!pending_.empty()) {
            const Pending &edit = pending_.front();
            if (edit.begin < piece.end && piece.begin < edit.end) {
                if (edit.begin > piece.begin || piece.end > edit.end)
                    differ(piece.begin);
                return;
            }
        }
        expected_.push_back(std::move(piece));
    }

    void flushFront() {
        for (Piece &piece : pending_.front().inserted)
            expected_.push_back(std::move(piece));
        pending_.pop_front();
    }

    void compare() {
        while (!expected_.empty() && !got_.empty()) {
            if (!expected_.front().sameAs(got_.front())) {
                differ(expected_.front().begin);
                return;
            }
            expected_.pop_front();
            got_.pop_front();
        }
    }

    void open(off_t at) {
        before_.start(at);
        after_.start(at + delta_);
        active_ = true;
    }

    // Both files at a line the server starts afresh, with every edit behind.
    bool settled() const { return before_.freshLine() && after_.freshLine(); }

    // Reads both files on, line by line in step, toward `limit` in the old file; with
    // `untilSettled`, only until both are settled. Whether they are.
    bool advance(off_t limit, bool untilSettled) {
        while (before_.fed() < limit) {
            if (!fed(before_.feedTo(limit, true), before_) ||
                !fed(after_.feedTo(before_.fed() + delta_), after_))
                return false;
            compare();
            if (untilSettled && settled())
                return true;
        }
        return untilSettled && settled();
    }

    void close() {
        while (!pending_.empty())
            flushFront();
        compare();
        if (going() && (!expected_.empty() || !got_.empty()))
            differ(expected_.empty() ? before_.fed() : expected_.front().begin);
        expected_.clear();
        got_.clear();
        settled_ = before_.fed();
        active_ = false;
    }

    // The start of the last line at or before `at` that the server reads afresh: one after an
    // LF that ends a line with no zero byte in it. Such a line's LF ends a read of the server,
    // and no zero byte kept it from ending the line. Not before `settled_`, which is one too.
    off_t freshLineBefore(off_t at) const {
        std::vector<char> block(kBlock);
        off_t candidate = -1;
        bool zero = false;
        for (off_t end = at; end > settled_;) {
            const off_t begin = std::max(settled_, end - off_t(kBlock));
            const ssize_t got = readBefore_(block.data(), std::size_t(end - begin), begin);
            if (got != end - begin)
                return settled_;
            for (off_t i = end - 1; i >= begin; --i) {
                const char c = block[std::size_t(i - begin)];
                if (c == '\0') {
                    zero = true;
                } else if (c == '\n') {
                    if (candidate >= 0 && !zero)
                        return candidate;
                    candidate = i + 1;
                    zero = false;
                }
            }
            end = begin;
        }
        return candidate >= 0 && !zero ? candidate : settled_;
    }

    ReadBytes readBefore_;
    off_t beforeSize_, afterSize_;
    Side before_, after_;
    std::deque<Piece> expected_, got_;
    std::deque<Pending> pending_;
    off_t delta_ = 0;   // where a byte of the old file after the last edit is in the new one
    off_t settled_ = 0; // the old file is checked up to here, a line both read afresh
    bool active_ = false;
    Verdict verdict_;
};

RewriteCheck::RewriteCheck(ReadBytes before, off_t beforeSize, ReadBytes after, off_t afterSize)
    : run_(std::make_unique<Run>(std::move(before), beforeSize, std::move(after), afterSize)) {}

RewriteCheck::~RewriteCheck() = default;

void RewriteCheck::edit(const Edit &edit) {
    run_->edit(edit);
}

RewriteCheck::Verdict RewriteCheck::finish() {
    return run_->finish();
}

unsigned long lineAt(const ReadBytes &read, off_t at) {
    std::vector<char> block(kBlock);
    unsigned long line = 1;
    bool afterCr = false;
    for (off_t done = 0; done < at;) {
        const ssize_t got =
            read(block.data(), std::size_t(std::min<off_t>(off_t(kBlock), at - done)), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return 0;
        // LF, CR and CR LF each end a line.
        for (const char c : std::string_view(block.data(), std::size_t(got))) {
            line += c == '\r' || (c == '\n' && !afterCr);
            afterCr = c == '\r';
        }
        done += got;
    }
    return line;
}

} // namespace config_reader
