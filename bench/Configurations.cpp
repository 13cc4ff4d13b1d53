// SPDX-License-Identifier: MIT
#include "Configurations.h"

#include <fstream>

namespace bench {

namespace {
// Builds X configurations from a few fixed text pieces, repeating one of them until the file has
// its bulk. makeConfiguration() picks the pieces by shape and streams them out, so the bulk is
// never held in memory. The target is tied together by the name "mon": the identifier here and the
// Monitor line in the Screen section must stay equal.
const std::string kMonitor = "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tHorizSync 31.5 - 64.3\n"
                             "\tVertRefresh 50 - 90\n\tGamma 1 1 1\nEndSection\n";
const std::string kScreen =
    "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon\"\nEndSection\n";
const std::string kComment = "# a hand-written comment line of ordinary length, kept by the save\n";
const std::string kOptions =
    "\tOption \"AccelMethod\" \"glamor\"\n\tOption \"TearFree\" \"true\"\n"
    "\tOption \"DRI\" \"3\"\n\tOption \"VariableRefresh\" \"true\"\n"
    "\tOption \"EnablePageFlip\" \"off\"\n\tOption \"SWcursor\" \"false\"\n"
    "\tOption \"Backlight\" \"intel_backlight\"\n\tBusID \"PCI:0:2:0\"\n";

// Writes `lines` (several lines, in turn) until about `size` bytes are written.
void fill(std::ofstream &out, const std::string &lines, std::size_t size) {
    // Whole copies only, so the last one may pass the size: 10-byte lines and a size of 25 give
    // three copies, 30 bytes. Empty lines would never end the loop.
    for (std::size_t written = 0; written < size; written += lines.size())
        out << lines;
}

std::string withCrLf(const std::string &text) {
    std::string out;
    for (const char c : text) {
        // The text must have bare LF ends; one already in CR LF would get a second CR.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string bulkInTargetLines() {
    std::string lines;
    for (int i = 0; i < 4; ++i)
        lines += "\t# a mode the panel takes, as its maker gives it in the manual\n";
    return lines + "\tModeLine \"1920x1080\" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 "
                   "+HSync +VSync\n";
}
} // namespace

const std::vector<std::string> &configurationShapes() {
    static const std::vector<std::string> shapes = {
        "comment-lines", "indented", "entry-lines", "crlf-lines", "bulk-in-target", "named-at-end"};
    return shapes;
}

void makeConfiguration(const std::string &path, const std::string &shape) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The 400 bytes held back leave room for the sections around the bulk.
    const std::size_t bulk = kConfigurationSize - 400;
    if (shape == "small") {
        out << kMonitor;
    } else if (shape == "comment-lines") {
        out << kMonitor;
        fill(out, kComment, bulk);
    } else if (shape == "indented") {
        out << kMonitor << "Section \"Device\"\n\tIdentifier \"card\"\n";
        fill(out, "    # an indented comment line, as the sections of long files have them\n",
             bulk);
        out << "EndSection\n";
    } else if (shape == "entry-lines") {
        out << kMonitor << "Section \"Device\"\n\tIdentifier \"card\"\n\tDriver \"modesetting\"\n";
        fill(out, kOptions, bulk);
        out << "EndSection\n";
    } else if (shape == "crlf-lines") {
        out << withCrLf(kMonitor + "Section \"Device\"\n\tIdentifier \"card\"\n");
        fill(out, withCrLf(kComment + kOptions), bulk);
        out << withCrLf("EndSection\n" + kScreen);
        // The Screen section is already written with CR LF; going on would add a second one with
        // bare LF.
        return;
    } else if (shape == "bulk-in-target") {
        out << "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tHorizSync 31.5 - 64.3\n"
               "\tVertRefresh 50 - 90\n";
        fill(out, bulkInTargetLines(), bulk);
        // Gamma follows the bulk, so the line a save changes lies at the far end of its section.
        out << "\tGamma 1 1 1\nEndSection\n";
    } else {
        std::string old = kMonitor;
        // The search includes the quotes, so it finds the identifier and not "Monitor"; 5 is the
        // length of "mon" with them. The first section thus becomes a decoy that the Screen
        // section does not name.
        old.replace(old.find("\"mon\""), 5, "\"old\"");
        out << old;
        fill(out, kComment, bulk);
        out << kMonitor;
    }
    out << kScreen;
}

} // namespace bench
