// SPDX-License-Identifier: MIT
// gammatune-save: writes the display gamma into the X server's configuration, as root, for a
// window started by a normal user, through pkexec and polkit.
//   gammatune-save [--screen N] [--server-output NAME]... RED GREEN BLUE
//   gammatune-save [...] [RED GREEN BLUE] RED GREEN BLUE OUTPUT [RED GREEN BLUE OUTPUT]...
// Each value is a plain decimal number within xgamma's range 0.100-10.000; OUTPUT names one
// RandR output, for a gamma of its own (see isOutputName); the options give the X screen the
// window works on and every output the server has, which the helper cannot ask the server for
// (see saveArguments). The helper saves where the X server
// reads its configuration (see saveToServer), deciding the files itself from the fixed system
// places only; it reads no environment but pkexec's PKEXEC_UID (the user it records in the
// system log), and prints a line on standard output for each section it changed, or the one
// telling why it did not (see SaveOutcomeLine.h); its exit status tells the same. The terminal's
// stop signals are ignored while it runs, so that nobody can stop it while it holds the save's
// lock, and the signals that ask it to end (a terminal's Ctrl+C or hang-up, a kill) stop the
// save where nothing is replaced yet, or let it finish the file already in place: either way it
// tells what it did, and leaves no new file behind. The caller's resource limits, which pkexec
// passes on, are lifted to what a save needs before anything is touched, and a file too large
// for a limit ends as a failed write, never as a killed helper.
#include "config_save/SaveArguments.h"
#include "config_save/SaveInterruption.h"
#include "config_save/SaveOutcomeLine.h"
#include "config_save/ServerLog.h"
#include "config_save/ServerSave.h"
#include "gamma_values/CNumericLocale.h"
#include "safe_file/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

namespace {

// The user pkexec ran this for, for the log: "ann (uid 1000)".
std::string callingUser() {
    const char *given = std::getenv("PKEXEC_UID");
    std::string digits = given ? given : "";
    const bool plain = !digits.empty() && digits.size() <= 10 &&
                       digits.find_first_not_of("0123456789") == std::string::npos;
    if (!plain)
        return "uid " + std::to_string(getuid()) + " (not through pkexec)";
    const uid_t uid = uid_t(std::strtoul(digits.c_str(), nullptr, 10));
    const passwd *entry = getpwuid(uid);
    const std::string name = entry && entry->pw_name ? entry->pw_name : "unknown";
    return name + " (uid " + std::to_string(uid) + ")";
}

void ignoreStopSignals() {
    for (const int signal : {SIGTSTP, SIGTTIN, SIGTTOU}) {
        struct sigaction action {};
        action.sa_handler = SIG_IGN;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

// The limits a save relies on, and the least it needs of each: files as large as the
// configuration, its descriptors (each of the server's 64 files stays open while it saves),
// memory for its buffers, time, and the lock.
struct Limit {
    int resource;
    rlim_t least;
    const char *what;
};
constexpr rlim_t kStack = 8 << 20;
constexpr Limit kLimits[] = {
    {RLIMIT_FSIZE, RLIM_INFINITY, "file size"},  {RLIMIT_NOFILE, 256, "open files"},
    {RLIMIT_AS, RLIM_INFINITY, "address space"}, {RLIMIT_DATA, RLIM_INFINITY, "data size"},
    {RLIMIT_STACK, kStack, "stack size"},        {RLIMIT_CPU, RLIM_INFINITY, "processor time"},
    {RLIMIT_LOCKS, RLIM_INFINITY, "file locks"},
};

// Raises each limit that is below what the save needs: up to its hard limit, which root may
// raise too where it holds CAP_SYS_RESOURCE; where it cannot, the save is refused before it
// touches anything.
bool liftLimits(std::string &problem) {
    for (const Limit &limit : kLimits) {
        struct rlimit now {};
        if (getrlimit(limit.resource, &now) != 0 || now.rlim_cur >= limit.least)
            continue;
        const struct rlimit lifted { limit.least, std::max(now.rlim_max, limit.least) };
        if (setrlimit(limit.resource, &lifted) != 0) {
            problem = std::string("cannot lift the caller's limit on ") + limit.what + ": " +
                      safe_file::englishError(errno);
            return false;
        }
    }
    return true;
}

std::string valuesOf(gamma_values::GammaTriple triple) {
    using gamma_values::threeDecimals;
    return threeDecimals(triple.red) + " " + threeDecimals(triple.green) + " " +
           threeDecimals(triple.blue);
}

// The gamma the outcome is about, for the log: the one asked for its output (or for the
// screen); for an outcome about no section of its own, every gamma asked, each with whom it is
// for.
std::string gammaOf(const config_save::SaveOutcome &outcome,
                    const std::vector<config_save::GammaFor> &gammas) {
    for (const config_save::GammaFor &gamma : gammas)
        if (gamma.output == outcome.output)
            return valuesOf(gamma.triple);
    std::string all;
    for (const config_save::GammaFor &gamma : gammas)
        all += (all.empty() ? "" : ", ") + valuesOf(gamma.triple) +
               (gamma.output.empty() ? " for the screen" : " for the output " + gamma.output);
    return all;
}

void record(const std::string &user, const config_save::SaveOutcome &outcome,
            const std::vector<config_save::GammaFor> &gammas, const std::string &config) {
    // Without a log socket syslog writes nothing, which is no reason to fail the save.
    openlog("gammatune-save", LOG_PID, LOG_AUTHPRIV);
    const std::string values = gammaOf(outcome, gammas);
    const std::string forWhom = outcome.output.empty() ? "" : " for the output " + outcome.output;
    if (outcome.backToDefault())
        syslog(LOG_NOTICE,
               "%s set%s back to the server's default: the Monitor section \"%s\" is "
               "out of %s%s%s",
               user.c_str(), forWhom.c_str(), outcome.section.c_str(), config.c_str(),
               outcome.finished() ? "" : "; ", config_save::describe(outcome).c_str());
    else if (outcome.saved())
        syslog(LOG_NOTICE, "%s saved the gamma %s%s into the Monitor section \"%s\" of %s%s%s",
               user.c_str(), values.c_str(), forWhom.c_str(), outcome.section.c_str(),
               config.c_str(), outcome.finished() ? "" : "; ",
               config_save::describe(outcome).c_str());
    else
        syslog(LOG_WARNING, "%s could not save the gamma %s%s: %s", user.c_str(), values.c_str(),
               forWhom.c_str(), config_save::describe(outcome).c_str());
    closelog();
}

} // namespace

int main(int argc, char **argv) {
    ignoreStopSignals();
    config_save::SaveInterruption interruption;
    // A write past a file size limit fails with EFBIG instead of killing the helper, and a
    // caller gone away before the outcome is told does not undo what it tells.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // Nothing of the caller's environment is used past this point.
    const std::string user = callingUser();
    clearenv();
    umask(077);

    std::string problem;
    const auto arguments = config_save::saveArguments(argc, argv, problem);
    if (!arguments) {
        std::fprintf(stderr, "gammatune-save: %s\n", problem.c_str());
        return config_save::kHelperBadArguments;
    }
    if (geteuid() != 0) {
        std::fprintf(stderr, "gammatune-save: only root may save the X server's configuration; "
                             "it is run through pkexec\n");
        return config_save::kHelperNotRoot;
    }
    if (!liftLimits(problem)) {
        std::fprintf(stderr, "gammatune-save: %s\n", problem.c_str());
        return config_save::kHelperFailed;
    }
    // Run without the server's outputs (by hand, not from the window), the helper takes those
    // the log of the server display managers start names.
    config_save::SaveRequest request = *arguments;
    const config_save::ConfigPlaces places = config_save::systemConfigPlaces();
    if (request.serverOutputs.empty())
        for (const std::string &folder : places.logFolders)
            for (const std::string &output : config_save::loggedOutputs(folder + "/Xorg.0.log"))
                if (std::find(request.serverOutputs.begin(), request.serverOutputs.end(), output) ==
                    request.serverOutputs.end())
                    request.serverOutputs.push_back(output);
    const std::vector<config_save::SaveOutcome> outcomes =
        config_save::saveToServer(places, request);
    for (const config_save::SaveOutcome &outcome : outcomes) {
        // An output that needed nothing changed nothing: the log records changes alone.
        const bool nothing = outcome.neededNothing();
        std::printf("%s\n", config_save::outcomeLine(outcome).c_str());
        if (nothing)
            continue;
        record(user, outcome, arguments->gammas,
               outcome.config.empty() ? config_save::kServerConfigPath : outcome.config);
    }
    std::fflush(stdout);
    // The outcome of a save a signal stopped is told: the helper ends with its status.
    interruption.handled();
    return config_save::helperStatusOf(outcomes.back());
}