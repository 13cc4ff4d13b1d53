// SPDX-License-Identifier: MIT
// gammatune-save: writes the display gamma into the X server's configuration, as root, for a
// window started by a normal user, through pkexec and polkit.
//   gammatune-save RED GREEN BLUE [OUTPUT]
// Each value is a plain decimal number within xgamma's range 0.100-10.000; OUTPUT names one
// RandR output, for a gamma of its own (see isOutputName). The helper saves into the fixed
// system paths only, reads no environment but pkexec's PKEXEC_UID (the user it records in the
// system log), and prints one line on standard output telling what it did (see
// SaveOutcomeLine.h); its exit status tells the same. The terminal's stop signals are ignored
// while it runs, so that nobody can stop it while it holds the save's lock.
#include "config_save/SaveArguments.h"
#include "config_save/SaveGamma.h"
#include "config_save/SaveOutcomeLine.h"
#include "gamma_values/CNumericLocale.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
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

void record(const std::string &user, const config::SaveOutcome &outcome,
            gammactl::GammaTriple triple) {
    // Without a log socket syslog writes nothing, which is no reason to fail the save.
    openlog("gammatune-save", LOG_PID, LOG_AUTHPRIV);
    using gammactl::threeDecimals;
    const std::string values = threeDecimals(triple.red) + " " + threeDecimals(triple.green) + " " +
                               threeDecimals(triple.blue);
    const std::string forWhom = outcome.output.empty() ? "" : " for the output " + outcome.output;
    if (outcome.saved())
        syslog(LOG_NOTICE, "%s saved the gamma %s%s into the Monitor section \"%s\" of %s%s%s",
               user.c_str(), values.c_str(), forWhom.c_str(), outcome.section.c_str(),
               config::kServerConfigPath, outcome.finished() ? "" : "; ",
               config::describe(outcome).c_str());
    else
        syslog(LOG_WARNING, "%s could not save the gamma %s: %s", user.c_str(), values.c_str(),
               config::describe(outcome).c_str());
    closelog();
}

} // namespace

int main(int argc, char **argv) {
    ignoreStopSignals();
    // Nothing of the caller's environment is used past this point.
    const std::string user = callingUser();
    clearenv();
    umask(077);

    std::string problem;
    const auto arguments = config::saveArguments(argc, argv, problem);
    if (!arguments) {
        std::fprintf(stderr, "gammatune-save: %s\n", problem.c_str());
        return config::kHelperBadArguments;
    }
    if (geteuid() != 0) {
        std::fprintf(stderr, "gammatune-save: only root may save the X server's configuration; "
                             "it is run through pkexec\n");
        return config::kHelperNotRoot;
    }
    const config::ConfigPaths paths = config::systemConfigPaths();
    const config::SaveOutcome outcome =
        arguments->output ? config::saveOutputGamma(paths, *arguments->output, arguments->triple)
                          : config::saveGamma(paths, arguments->triple);
    record(user, outcome, arguments->triple);
    std::printf("%s\n", config::outcomeLine(outcome).c_str());
    std::fflush(stdout);
    return config::helperStatusOf(outcome);
}
