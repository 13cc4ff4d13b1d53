// SPDX-License-Identifier: MIT
#include "gamma/GammaQuery.h"

#include "gamma/CNumericLocale.h"

#include <sys/wait.h>

namespace gammactl {

namespace {
// Plain comparisons rather than isdigit, so the locale has no say and negative char values do no
// harm.
bool isKeptByFilter(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

bool exitedCleanly(int pcloseStatus) {
    // The -1 of a failed pclose is ruled out first, as it is no wait status for the macros to take
    // apart.
    return pcloseStatus != -1 && WIFEXITED(pcloseStatus) && WEXITSTATUS(pcloseStatus) == 0;
}
} // namespace

std::size_t readReply(std::FILE *reply, char (&buffer)[kReplyBufferSize]) {
    // At most 199 of the 200 bytes are read, which leaves room for the terminator.
    const std::size_t count = std::fread(buffer, 1, kReplyBufferSize - 1, reply);
    buffer[count] = '\0';
    return count;
}

void filterReply(char *text) {
    for (char *c = text; *c != '\0'; ++c) {
        // A minus sign is blanked too, so "-1.5" is later read as 1.5.
        if (!isKeptByFilter(*c))
            *c = ' ';
    }
}

GammaTriple scanGammaTriple(const char *filteredText) {
    GammaTriple triple{kNeutralGamma, kNeutralGamma, kNeutralGamma};
    // Has to live until sscanf is done, since %f takes its decimal mark from the numeric locale.
    const CNumericLocale numbersWithFullStop;
    // sscanf stops at the first number it cannot read, so the channels it leaves alone are
    // exactly those the reply does not supply.
    std::sscanf(filteredText, "%f %f %f", &triple.red, &triple.green, &triple.blue);
    return triple;
}

GammaTriple readGammaReply(std::FILE *reply) {
    char buffer[kReplyBufferSize];
    readReply(reply, buffer);
    filterReply(buffer);
    return scanGammaTriple(buffer);
}

GammaTriple queryCurrentGamma(const char *command) {
    // Zeroed so that the filter below finds an empty text if popen fails.
    char reply[kReplyBufferSize] = {};
    std::FILE *pipe = popen(command, "r");
    if (pipe)
        readReply(pipe, reply);
    filterReply(reply);
    // pclose runs only on an opened pipe. The status decides before the scan because an error text
    // such as "display :0" would leave a 0 to be read as a gamma.
    if (!pipe || !exitedCleanly(pclose(pipe)))
        return {kNeutralGamma, kNeutralGamma, kNeutralGamma};
    return scanGammaTriple(reply);
}

} // namespace gammactl
