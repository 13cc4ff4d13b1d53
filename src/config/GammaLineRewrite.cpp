// SPDX-License-Identifier: MIT
#include "config/GammaLineRewrite.h"

#include "gamma/CNumericLocale.h"

#include <cstdlib>
#include <string_view>
#include <sys/types.h>

namespace config {

namespace {
constexpr std::string_view kGamma = "Gamma";
constexpr std::string_view kVertRefresh = "VertRefresh";

// Reads one whole line of any length, its newline included; false at end of file or on error.
class LineReader {
public:
    explicit LineReader(std::FILE *in) : in_(in) {}
    ~LineReader() { std::free(buffer_); }
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    bool next(std::string_view &line) {
        const ssize_t length = getline(&buffer_, &capacity_, in_);
        if (length <= 0)
            return false;
        line = std::string_view(buffer_, static_cast<std::size_t>(length));
        return true;
    }

private:
    std::FILE *in_;
    char *buffer_ = nullptr;
    std::size_t capacity_ = 0;
};

bool contains(std::string_view line, std::string_view keyword) {
    return line.find(keyword) != std::string_view::npos;
}

bool write(std::FILE *out, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Past the anchor every byte is copied as it stands, so the rest goes over in large blocks.
bool copyRest(std::FILE *in, std::FILE *out) {
    char block[64 * 1024];
    std::size_t count;
    while ((count = std::fread(block, 1, sizeof block, in)) > 0) {
        if (std::fwrite(block, 1, count, out) != count)
            return false;
    }
    return true;
}

bool writeGammaLine(std::FILE *out, gammactl::GammaTriple triple) {
    const gammactl::CNumericLocale numbersWithFullStop;
    return std::fprintf(out, "\tGamma\t\t%0.3f %0.3f %0.3f\n", double(triple.red),
                        double(triple.green), double(triple.blue)) > 0;
}
} // namespace

bool rewriteWithGammaLine(std::FILE *in, std::FILE *out, gammactl::GammaTriple triple) {
    LineReader reader(in);
    std::string_view line;
    while (reader.next(line)) {
        const bool dropped = contains(line, kGamma);
        if (!dropped && !write(out, line))
            return false;
        if (!contains(line, kVertRefresh))
            continue;

        // The anchor line. A last line without a newline must not run into the Gamma line.
        if (!dropped && line.back() != '\n' && !write(out, "\n"))
            return false;
        if (!writeGammaLine(out, triple))
            return false;
        if (reader.next(line) && !contains(line, kGamma) && !write(out, line))
            return false;
        return copyRest(in, out) && !std::ferror(in);
    }
    return !std::ferror(in);
}

} // namespace config
