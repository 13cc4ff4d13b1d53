// SPDX-License-Identifier: MIT
#include "save_client/PrivilegedSave.h"

#include "config_save/SaveOutcomeLine.h"
#include "gamma_values/CNumericLocale.h"

#include <sys/stat.h>
#include <unistd.h>

#ifndef GAMMATUNE_HELPER_PATH
#error "GAMMATUNE_HELPER_PATH names where the package installs the save helper"
#endif

namespace save_client {

namespace {
// These two statuses are pkexec's own, so readPrivilegedResult checks them before it looks for the
// helper's outcome lines.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecRefused = 127;

bool isProgram(const std::string &path) {
    struct stat status {};
    // The regular-file test comes first because access also grants X_OK on a folder that may be
    // searched. stat follows symbolic links, so a link to a program counts.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::string firstLine(std::string_view text) {
    // Without a newline, find gives npos and substr takes the whole text; an empty text gives an
    // empty line.
    const std::size_t end = text.find('\n');
    return std::string(text.substr(0, end));
}

bool says(std::string_view text, std::string_view words) {
    return text.find(words) != std::string_view::npos;
}
} // namespace

PrivilegedSaver installedSaver() {
    return {kPkexecPath, GAMMATUNE_HELPER_PATH};
}

bool available(const PrivilegedSaver &saver) {
    return isProgram(saver.pkexec) && isProgram(saver.helper);
}

std::vector<std::string> privilegedSaveArguments(const PrivilegedSaver &saver,
                                                 const config_save::SaveRequest &request) {
    // The option has to stand before the helper's path: pkexec hands everything after the
    // program's name to that program.
    std::vector<std::string> arguments{"--disable-internal-agent", saver.helper};
    for (std::string &argument : config_save::requestArguments(request))
        arguments.push_back(std::move(argument));
    return arguments;
}

namespace {
// The helper's outcome lines, each one; nothing where a line is no outcome.
std::vector<config_save::SaveOutcome> outcomeLines(std::string_view out) {
    std::vector<config_save::SaveOutcome> outcomes;
    while (!out.empty()) {
        const std::size_t end = out.find('\n');
        const auto outcome = config_save::parseOutcomeLine(out.substr(0, end));
        // One unreadable line discards the outcomes already parsed, so the caller sees a helper
        // that told nothing rather than half a save.
        if (!outcome)
            return {};
        outcomes.push_back(*outcome);
        // A last line without a newline has to be removed whole: npos + 1 wraps to 0, which would
        // remove nothing and loop for ever. With "a\nb", end is 1 and two characters go; then "b"
        // goes by its size.
        out.remove_prefix(end == std::string_view::npos ? out.size() : end + 1);
    }
    return outcomes;
}
} // namespace

PrivilegedResult readPrivilegedResult(int exitStatus, std::string_view out, std::string_view err) {
    using Kind = PrivilegedResult::Kind;
    PrivilegedResult result;
    result.exitStatus = exitStatus;
    result.message = firstLine(err);
    if (exitStatus == kPkexecDismissed) {
        result.kind = Kind::Cancelled;
    } else if (exitStatus == kPkexecRefused) {
        // pkexec gives this one status for several failures, so only its words on standard error
        // tell them apart.
        if (says(err, "Not authorized"))
            result.kind = Kind::NotAuthorised;
        else if (says(err, "No authentication agent") ||
                 says(err, "Error creating textual authentication agent"))
            result.kind = Kind::NoAgent;
        else
            result.kind = Kind::PkexecFailed;
    } else if (const auto outcomes = outcomeLines(out);
               !outcomes.empty() && exitStatus == config_save::helperStatusOf(outcomes.back())) {
        // The kind stays Finished, its default. The helper exits with the status of its last
        // outcome, so the match above shows that the lines and the exit status belong together.
        result.outcomes = outcomes;
        result.outcome = outcomes.back();
    } else {
        result.kind = Kind::HelperFailed;
    }
    return result;
}

std::string describe(const PrivilegedResult &result) {
    using Kind = PrivilegedResult::Kind;
    switch (result.kind) {
    case Kind::Finished:
        // The argument's type makes this config_save's describe, not a recursive call.
        return describe(result.outcome);
    case Kind::Cancelled:
        return "the authorisation to save was cancelled";
    case Kind::NotAuthorised:
        return "the authorisation to save was refused: " + result.message;
    case Kind::NoAgent:
        return "no authentication agent could ask for the password: " + result.message;
    case Kind::PkexecFailed:
        return "pkexec could not run the save helper: " + result.message;
    case Kind::HelperFailed:
        break;
    }
    // A negative status stands for a signal, so there is no exit status to print.
    if (result.exitStatus < 0)
        return "the save helper was ended by a signal";
    return "the save helper ended with exit status " + std::to_string(result.exitStatus) +
           " without telling what it did" + (result.message.empty() ? "" : ": " + result.message);
}

} // namespace save_client
