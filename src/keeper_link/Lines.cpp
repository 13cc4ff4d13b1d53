// SPDX-License-Identifier: MIT
#include "keeper_link/Lines.h"

#include "gamma_values/CNumericLocale.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace keeper_link {

namespace {
// Turns the messages between keeper and window into text lines and back. encode ends a line with a
// newline, while the parsers take it without one and return nothing for a line whose form does not
// fit. Names travel percent-encoded, so that a space can only part two fields, and gammas travel
// with three decimals. Each table serves both directions, wordOf for writing and codeOf for
// reading.
constexpr std::array<std::pair<Failure, std::string_view>, 3> kFailures{{
    {Failure::NoGamma, "no-gamma"},
    {Failure::Taken, "taken"},
    {Failure::Lost, "lost"},
}};
constexpr std::array<std::pair<Refusal, std::string_view>, 4> kRefusals{{
    {Refusal::BadLine, "bad-line"},
    {Refusal::UnknownOutput, "unknown-output"},
    {Refusal::BadValue, "bad-value"},
    {Refusal::NotHeld, "not-held"},
}};

// A code with no row gives an empty word, and fieldsOf would then refuse the line; a new code
// needs its row.
template <typename Code, std::size_t N>
std::string_view wordOf(const std::array<std::pair<Code, std::string_view>, N> &words, Code code) {
    for (const auto &[known, word] : words)
        if (known == code)
            return word;
    return {};
}
template <typename Code, std::size_t N>
std::optional<Code> codeOf(const std::array<std::pair<Code, std::string_view>, N> &words,
                           std::string_view word) {
    for (const auto &[code, known] : words)
        if (known == word)
            return code;
    return std::nullopt;
}

// Covers the space, control bytes, the percent sign and all from 0x7f up, so a UTF-8 "é" goes out
// as %C3%A9.
bool escaped(unsigned char byte) {
    return byte <= 0x20 || byte == '%' || byte >= 0x7f;
}

// Takes small letters too, though encodeName writes capitals.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The fields of a line, split at single spaces; nothing where two spaces meet or a field is
// empty.
std::optional<std::vector<std::string_view>> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t space = line.find(' ');
        const std::string_view field = line.substr(0, space);
        // An empty line ends here as well, and so does a trailing space on the pass after it.
        // Where fields are returned, there is at least one.
        if (field.empty())
            return std::nullopt;
        fields.push_back(field);
        if (space == std::string_view::npos)
            return fields;
        line.remove_prefix(space + 1);
    }
}

std::optional<double> numberOf(std::string_view field) {
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end must be reached, so "1.2x" is refused; from_chars also reads "inf" and "nan", which
    // isfinite keeps out.
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<gamma_values::GammaTriple> tripleOf(std::string_view red, std::string_view green,
                                                  std::string_view blue) {
    const auto r = numberOf(red), g = numberOf(green), b = numberOf(blue);
    if (!r || !g || !b)
        return std::nullopt;
    return gamma_values::GammaTriple{float(*r), float(*g), float(*b)};
}

std::string tripleText(gamma_values::GammaTriple gamma) {
    return gamma_values::threeDecimals(gamma.red) + " " + gamma_values::threeDecimals(gamma.green) +
           " " + gamma_values::threeDecimals(gamma.blue);
}

// One overload for each kind of line, as std::visit requires; a kind added to KeeperLine needs its
// own here.
struct KeeperEncoder {
    std::string operator()(const ManagerNone &) const { return "manager none"; }
    std::string operator()(const OutputHeld &held) const {
        return "output " + encodeName(held.name) + " held " + std::to_string(held.size) + " " +
               tripleText(held.gamma);
    }
    std::string operator()(const OutputFailed &failed) const {
        std::string line = "output " + encodeName(failed.name) + " failed " +
                           std::string(wordOf(kFailures, failed.failure));
        // A holder goes only with Taken, for parseKeeperLine refuses a fifth field after another
        // failure.
        if (failed.failure == Failure::Taken && !failed.holder.empty()) {
            line += ' ';
            line += encodeName(failed.holder);
        }
        return line;
    }
    std::string operator()(const OutputGone &gone) const { return "gone " + encodeName(gone.name); }
    std::string operator()(const Ready &) const { return "ready"; }
    std::string operator()(const Bye &) const { return "bye"; }
    std::string operator()(const Error &error) const {
        // A bad line has no output to name, so this form has two fields where the other refusals
        // have three.
        if (error.refusal == Refusal::BadLine)
            return "error bad-line";
        return "error " + encodeName(error.name) + " " +
               std::string(wordOf(kRefusals, error.refusal));
    }
};

// The name field of a `set`: an output's name, or every output.
std::optional<std::string> setTarget(std::string_view field) {
    if (field == kEveryOutput)
        return std::string(kEveryOutput);
    return decodeName(field);
}
} // namespace

// "DP 1" becomes "DP%201". An empty name gives an empty field, which the reading side refuses.
std::string encodeName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (escaped(byte)) {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xf];
        } else
            encoded += c;
    }
    return encoded;
}

std::optional<std::string> decodeName(std::string_view field) {
    std::string name;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte != '%') {
            // A raw byte that encodeName would have escaped marks the field as malformed.
            if (escaped(byte))
                return std::nullopt;
            name += field[i];
            continue;
        }
        // Both digits must lie within the field, so a "%4" at its end is refused. For "%20", 2 *
        // 16 + 0 gives 32, the space.
        const int high = i + 2 < field.size() ? hexDigit(field[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(field[i + 2]) : -1;
        if (low < 0)
            return std::nullopt;
        name += char(high * 16 + low);
        i += 2;
    }
    if (name.empty())
        return std::nullopt;
    return name;
}

std::string encode(const KeeperLine &line) {
    return std::visit(KeeperEncoder{}, line) + "\n";
}

std::string encode(const WindowLine &line) {
    if (const Set *set = std::get_if<Set>(&line)) {
        const std::string target =
            set->name == kEveryOutput ? std::string(kEveryOutput) : encodeName(set->name);
        // A Set without a gamma is written as neutral, 1.000 three times.
        return "set " + target + " " +
               tripleText(set->gamma.value_or(gamma_values::GammaTriple{1, 1, 1})) + "\n";
    }
    return "get\n";
}

std::optional<KeeperLine> parseKeeperLine(std::string_view line) {
    const auto fields = fieldsOf(line);
    if (!fields)
        return std::nullopt;
    const std::vector<std::string_view> &f = *fields;
    const std::string_view word = f[0];
    if (f.size() == 1 && word == "ready")
        return Ready{};
    if (f.size() == 1 && word == "bye")
        return Bye{};
    if (f.size() == 2 && word == "manager" && f[1] == "none")
        return ManagerNone{};
    // Must come before the name is decoded: "bad-line" would pass as an output's name, and the
    // line would then match no form.
    if (f.size() == 2 && word == "error" && f[1] == "bad-line")
        return Error{Refusal::BadLine, {}};
    // The forms left all carry a name in the second field, so a single unknown word ends here.
    const std::optional<std::string> name = f.size() >= 2 ? decodeName(f[1]) : std::nullopt;
    if (!name)
        return std::nullopt;
    if (f.size() == 2 && word == "gone")
        return OutputGone{*name};
    if (f.size() == 3 && word == "error") {
        const auto refusal = codeOf(kRefusals, f[2]);
        if (!refusal || *refusal == Refusal::BadLine)
            return std::nullopt;
        return Error{*refusal, *name};
    }
    // From here on, f[2] and f[3] can be read.
    if (word != "output" || f.size() < 4)
        return std::nullopt;
    // Seven fields, as in "output DP-1 held 256 1.000 1.000 1.000".
    if (f[2] == "held" && f.size() == 7) {
        std::uint32_t size = 0;
        const auto [end, error] = std::from_chars(f[3].data(), f[3].data() + f[3].size(), size);
        const auto gamma = tripleOf(f[4], f[5], f[6]);
        // A size of 4294967296 does not fit 32 bits and is refused, as are a minus sign and
        // trailing characters.
        if (error != std::errc() || end != f[3].data() + f[3].size() || !gamma)
            return std::nullopt;
        return OutputHeld{*name, size, *gamma};
    }
    if (f[2] != "failed" || f.size() > 5)
        return std::nullopt;
    const auto failure = codeOf(kFailures, f[3]);
    if (!failure)
        return std::nullopt;
    if (f.size() == 4)
        return OutputFailed{*name, *failure, {}};
    const std::optional<std::string> holder = decodeName(f[4]);
    // Only Taken may name a holder, and the name must decode.
    if (*failure != Failure::Taken || !holder)
        return std::nullopt;
    return OutputFailed{*name, *failure, *holder};
}

std::optional<WindowLine> parseWindowLine(std::string_view line) {
    if (line == "get")
        return Get{};
    const auto fields = fieldsOf(line);
    if (!fields || fields->size() != 5 || (*fields)[0] != "set")
        return std::nullopt;
    const std::vector<std::string_view> &f = *fields;
    const std::optional<std::string> name = setTarget(f[1]);
    if (!name)
        return std::nullopt;
    std::optional<gamma_values::GammaTriple> gamma = tripleOf(f[2], f[3], f[4]);
    // An unreadable or out-of-range gamma does not fail the line: a Set comes back with its gamma
    // empty, so the caller can tell a bad value from a bad line.
    if (gamma && !gamma_values::withinRange(*gamma, kLowestGamma, kHighestGamma))
        gamma.reset();
    return Set{*name, gamma};
}

} // namespace keeper_link
