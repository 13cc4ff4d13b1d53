// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace config {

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
    off_t end = 0;   // the offset after its last byte (a string's closing quote, if any)
    // A word: its key (see nameKey), without the leading mark. A string: its bytes without the
    // quotes. A number: its characters. Only the first kMaxText bytes are kept.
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
};

// Cuts a configuration into tokens as the X server's scanner does, fed its bytes in pieces of
// any size. A line break (LF, CR or CR LF), a space or a tab separates tokens. A `#` outside a
// string starts a comment that ends at the next LF or CR. A string ends at its closing quote,
// or at a line break. A word ends at a blank, a line break or a `#`; a number ends at anything
// that is not a digit, ".", "x" (or a hexadecimal digit, after "0x"). A zero byte ends what the
// server reads of a line: the rest up to the next LF counts as a comment.
class Lexer {
public:
    static constexpr std::size_t kMaxText = 4096;

    explicit Lexer(LexerListener &listener) : listener_(listener) {}

    // Lexes [data, data + size), the bytes that follow those fed so far. Stops early, after a
    // line break, when `stopAtLineStart` is set; returns how many bytes it took.
    std::size_t feed(const char *data, std::size_t size, bool stopAtLineStart = false);
    // The input has ended.
    void finish();

    // The offset of the next byte to be fed.
    off_t offset() const { return offset_; }
    // Between lines: nothing of the current line has been seen, and no token is open.
    bool atLineStart() const { return state_ == State::Idle && lineEmpty_; }
    // Goes on `count` bytes further without lexing them: whole lines that the caller knows
    // hold nothing of interest. Only at a line start.
    void skip(std::size_t count) { offset_ += off_t(count); }

private:
    enum class State {
        Idle,
        Word,
        Number,
        String,
        Comment,
        Ignored, // after a zero byte, to the next LF
        AfterCr,
        AfterComma,
        AfterDash,
    };

    void take(char c, const char *rest, const char *end, std::size_t &used);
    void startToken(State state, char first);
    void emit(TokenKind kind);
    void endComment();
    void breakLine(off_t begin, off_t end);
    void keep(char c);
    void idle(char c);
    void idleAt(char c, const char *rest, const char *end, std::size_t &used);
    std::size_t commentRun(const char *at, const char *end);

    LexerListener &listener_;
    State state_ = State::Idle;
    off_t offset_ = 0;
    off_t start_ = 0; // of the open token, comment or CR
    std::string text_;
    bool cut_ = false;
    bool hex_ = false;
    bool gamma_ = false;
    std::size_t gammaMatched_ = 0;
    bool lineEmpty_ = true;
};

} // namespace config
