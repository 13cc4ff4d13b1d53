// SPDX-License-Identifier: MIT
#include "gamma_control/GammaQuery.h"

#include "gamma_values/CNumericLocale.h"

#include <algorithm>
#include <cstring>

namespace gamma_control {

namespace {
// Turns what an xgamma run printed into three gamma values or, when the run failed, into a
// one-line message. PendingQuery::finish collects the shell's output; a success goes through
// readGammaReply, which copies it into a fixed buffer, blanks all but digits and full stops and
// scans three floats, while a failure goes to firstMeaningfulLine. The order within readGammaReply
// matters: filter and scan both run up to the terminator that readReply writes.
bool isKeptByFilter(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The line with control bytes as spaces, runs of blanks as one space, and no blanks at its ends.
std::string tidied(std::string_view line) {
    std::string text;
    for (char c : line) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 text, from turning negative where char is
        // signed and so counting as control bytes.
        const bool blank = isBlank(c) || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        if (!blank)
            text += c;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}
} // namespace

std::size_t readReply(std::string_view reply, char (&buffer)[kReplyBufferSize]) {
    // One byte stays free for the terminator: a 500-byte reply gives 199.
    const std::size_t count = std::min(reply.size(), kReplyBufferSize - 1);
    std::memcpy(buffer, reply.data(), count);
    buffer[count] = '\0';
    return count;
}

void filterReply(char *text) {
    // A sign is blanked too, so "-1.5" is scanned as 1.5.
    for (char *c = text; *c != '\0'; ++c) {
        if (!isKeptByFilter(*c))
            *c = ' ';
    }
}

gamma_values::GammaTriple scanGammaTriple(const char *filteredText) {
    // Starting from neutral covers short replies: "1.2 0.9" gives 1.2, 0.9 and 1.0.
    gamma_values::GammaTriple triple{gamma_values::kNeutralGamma, gamma_values::kNeutralGamma,
                                     gamma_values::kNeutralGamma};
    const gamma_values::CNumericLocale numbersWithFullStop;
    // sscanf stops at the first number it cannot read, so the channels it leaves alone are
    // exactly those the reply does not supply.
    std::sscanf(filteredText, "%f %f %f", &triple.red, &triple.green, &triple.blue);
    return triple;
}

gamma_values::GammaTriple readGammaReply(std::string_view reply) {
    char buffer[kReplyBufferSize];
    readReply(reply, buffer);
    filterReply(buffer);
    return scanGammaTriple(buffer);
}

QueryOutcome queryCurrentGamma(const char *command, std::chrono::milliseconds patience) {
    return PendingQuery(command).finish(patience);
}

QueryOutcome PendingQuery::finish(std::chrono::milliseconds patience) {
    const CapturedOutput captured = shell_.finish(kReplyKept, patience);
    if (!captured.status.succeeded())
        return {
            {gamma_values::kNeutralGamma, gamma_values::kNeutralGamma, gamma_values::kNeutralGamma},
            captured.status,
            firstMeaningfulLine(captured.output)};
    return {readGammaReply(captured.output), captured.status, {}};
}

std::string firstMeaningfulLine(const std::string &reply) {
    std::string first;
    for (std::size_t start = 0; start < reply.size();) {
        // A last line without a newline makes find return npos, which min turns into the reply's
        // size; start then passes the end and the loop stops.
        const std::size_t end = std::min(reply.find('\n', start), reply.size());
        const std::string line = tidied(std::string_view(reply).substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        if (line.rfind("Xlib:", 0) != 0)
            return line;
        // The first Xlib line is held back as the answer in case no other text follows.
        if (first.empty())
            first = line;
    }
    return first;
}

} // namespace gamma_control
