// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace config_reader {

// The tokens of a configuration, as the X server's scanner makes them.
enum class TokenKind {
    Word,   // a keyword, or a bare word the parser does not know
    String, // "..." : ends at its closing quote or at the line's end
    Number, // starts with a digit
    Comma,  // a "," that no letter follows
    Dash,   // a "-" that no letter follows
};

struct Token {
    TokenKind kind = TokenKind::Word;
    off_t begin = 0; // the offset of its first byte (a string's opening quote)
    // The offset after its last byte (a string's closing quote, if any): bytes that a zero byte
    // makes the server drop, inside it or after it, are not its own.
    off_t end = 0;
    // A word: its key (see nameKey), without the leading mark. A string: its bytes without the
    // quotes, whole. A number: its characters. Of a word or a number, only the first kMaxText
    // bytes are kept: no keyword is longer.
    std::string_view text;
    bool cut = false; // the text was longer than was kept
};

// Told what the lexer finds, in the order of the bytes.
class LexerListener {
public:
    virtual ~LexerListener() = default;
    virtual void token(const Token &token) = 0;
    // From its `#` to the line's end; or, after a zero byte, the rest of the line, which the
    // server does not read. `gamma`: it holds "Gamma", exactly as written.
    virtual void comment(off_t begin, off_t end, bool gamma) = 0;
    // A line break: LF, CR, or CR LF.
    virtual void lineBreak(off_t begin, off_t end) = 0;
    // A comment or a string runs to the end of what the server reads as one line without a
    // line break (a cut in a line with a CR, or the file's end after one). The server's scanner
    // then reads on past its line buffer, into bytes it did not read for that line.
    virtual void unreadable(off_t) {}
    // A line buffer of the server's, which began at `begin`, was cut at `end` by its size: it
    // held a CR, so the server ended its line there, wherever that was, and reads on from `end`
    // into a fresh buffer.
    virtual void cutLine(off_t /*begin*/, off_t /*end*/) {}
};

// Cuts a configuration into tokens as the X server's scanner does, fed its bytes in pieces of
// any size. A line break (LF, CR or CR LF), a space or a tab separates tokens. A `#` outside a
// string starts a comment that ends at the next LF or CR. A string ends at its closing quote,
// or at a line break. A word ends at a blank, a line break or a `#`; a number ends at anything
// that is not a digit, ".", "x" (or a hexadecimal digit, after "0x").
//
// The server takes the file a line at a time through a buffer that `fgets` fills, and the
// lexer follows it byte for byte:
//  - A read takes up to the next LF, but never more than the room left in the buffer: 1022
//    bytes into a fresh buffer, and 1024 more each time the buffer grows.
//  - A read whose bytes hold an LF or a CR, before any zero byte, ends the line: the buffer is
//    what the server tokenizes. So a line that holds a CR ends at its read's end: in a file
//    whose lines end in CR alone, every 1022 bytes, wherever that is. A token cannot go on
//    past it.
//  - Else the buffer grows and the next read goes on from its first zero byte (or its end): a
//    zero byte drops the rest of its read, its LF too, and the next line joins on there.
//  - A zero byte after the CR of a read ends what the server tokenizes of that line; the rest
//    of the read is dropped.
//  - A last line without a line break gets one.
class Lexer {
public:
    static constexpr std::size_t kMaxText = 4096;

    // `start`: the offset of the first byte to be fed, where the server starts a fresh line.
    explicit Lexer(LexerListener &listener, off_t start = 0)
        : listener_(&listener), offset_(start), readStart_(start) {}

    // Lexes [data, data + size), the bytes that follow those fed so far. Stops early, after a
    // line break, when `stopAtLineStart` is set; returns how many bytes it took.
    std::size_t feed(const char *data, std::size_t size, bool stopAtLineStart = false);
    // The input has ended.
    void finish();

    // The offset of the next byte to be fed.
    off_t offset() const { return offset_; }
    // Between lines: nothing of the current line has been seen, and no token is open.
    bool atLineStart() const { return state_ == State::Idle && lineEmpty_; }
    // The server's next read starts a fresh line buffer here: whole lines that end in an LF,
    // with no CR but right before it and no zero byte, can be passed over (skip) without
    // changing how what follows them is read.
    bool atServerLineStart() const {
        return atLineStart() && read_ == Read::Lined && bufferUsed_ == 0 && readLeft_ == kFirstRead;
    }
    // Goes on `count` bytes further without lexing them: whole lines that the caller knows
    // hold nothing of interest. Only at a server line start.
    void skip(std::size_t count) {
        offset_ += off_t(count);
        readStart_ = offset_;
    }
    // How many LFs, added after the bytes fed so far, bring the server to a fresh line: where
    // text appended to the file is read as it would be in a file of its own.
    std::size_t lineFeedsToFreshLine() const;

private:
    static constexpr std::size_t kBufferStep = 1024;
    static constexpr std::size_t kFirstRead = kBufferStep - 2;

    enum class State {
        Idle,
        Word,
        Number,
        String,
        Comment,
        AfterCr,
        AfterComma,
        AfterDash,
    };
    // Where the server's current read stands.
    enum class Read {
        Lined,    // no zero byte, CR or LF in it yet
        Ended,    // a CR in it: the line ends with the read
        Dropping, // a zero byte before any line end: the rest of the read is dropped
        Hidden,   // a zero byte after the CR: the rest of the read is dropped, the line ended
    };

    std::size_t feedRead(const char *data, std::size_t size);
    std::size_t feedByte(const char *data, std::size_t size);
    void readEnded();
    void emitMark();
    void endOpen(bool readsOn);
    void freshBuffer();
    void take(char c, const char *rest, const char *end, std::size_t &used);
    void startToken(State state, char first);
    void emit(TokenKind kind);
    void endComment();
    void breakLine(off_t begin, off_t end);
    void keep(char c);
    void idle(char c);
    void idleAt(char c, const char *rest, const char *end, std::size_t &used);
    std::size_t commentRun(const char *at, const char *end);
    void counted(std::size_t bytes);

    LexerListener *listener_;
    State state_ = State::Idle;
    off_t offset_ = 0;
    off_t start_ = 0;    // of the open token, comment or CR
    off_t tokenEnd_ = 0; // after the last byte of the open token
    std::string text_;
    bool cut_ = false;
    bool hex_ = false;
    bool gamma_ = false;
    std::size_t gammaMatched_ = 0;
    bool lineEmpty_ = true;

    Read read_ = Read::Lined;
    off_t readStart_ = 0; // where the server's current line buffer began
    std::size_t bufferSize_ = kBufferStep;
    std::size_t bufferUsed_ = 0; // the bytes the server's line buffer holds
    std::size_t readLeft_ = kFirstRead;
};

} // namespace config_reader
