// SPDX-License-Identifier: MIT
// Saves a gamma into the configuration named on the command line and tells the outcome, as the
// program's Save does;
// the kill and concurrency tests run it, two at a time or killed at chosen moments.
//   save_once CONFIGURATION [RED GREEN BLUE]
// With --server-files for the configuration, it saves the screen's gamma where the X server
// reads it (the fixed system places: a test runs it in a private mount namespace), and prints
// the outcome line of each section it changed.
// With --signal-at MOMENT SIGNAL first, it notes the signals that end a program as the save
// helper does, and sends itself SIGNAL (a number) when the save reaches MOMENT (copying,
// swapped, backed-up); it then prints the outcome line on standard output, and ends with the
// helper's status for it.
// With --appear-at MOMENT FROM NAME first, before --server-files and the values, the file FROM
// is renamed to NAME when the save first reaches MOMENT: a snippet another program puts in place
// while the save runs.
#include "config_save/SaveInterruption.h"
#include "config_save/SaveOutcomeLine.h"
#include "config_save/ServerSave.h"
#include "save_client/SaveReport.h"
#include "support/SaveGamma.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {
config_save::SaveMoment signalMoment;
int signalToSend = 0;
config_save::SaveMoment appearMoment;
const char *appearFrom = nullptr;
const char *appearAs = nullptr;

std::optional<config_save::SaveMoment> momentNamed(const char *name) {
    using config_save::SaveMoment;
    if (std::strcmp(name, "opened") == 0)
        return SaveMoment::Opened;
    if (std::strcmp(name, "read") == 0)
        return SaveMoment::Read;
    if (std::strcmp(name, "copying") == 0)
        return SaveMoment::Copying;
    if (std::strcmp(name, "swapped") == 0)
        return SaveMoment::Swapped;
    if (std::strcmp(name, "backed-up") == 0)
        return SaveMoment::BackedUp;
    return std::nullopt;
}

// A save that receives the signal at the moment asked, as from a terminal or a kill.
int saveSignalled(const char *config) {
    config_save::SaveInterruption interruption;
    config_save::FileOps ops = config_save::posixFileOps();
    ops.reached = [](config_save::SaveMoment moment) {
        if (moment == signalMoment)
            std::raise(signalToSend);
    };
    const config_save::SaveOutcome outcome =
        saveGamma(config_save::pathsFor(config), {1.25f, 0.9f, 2.0f}, ops);
    std::printf("%s\n", config_save::outcomeLine(outcome).c_str());
    std::fflush(stdout);
    interruption.handled();
    return config_save::helperStatusOf(outcome);
}
} // namespace

// The screen's gamma saved where the server reads it, each section's outcome line on standard
// error; 0 where every one saved.
int saveToServerFiles(gamma_values::GammaTriple triple, const config_save::FileOps &ops) {
    bool saved = true;
    for (const config_save::SaveOutcome &outcome :
         config_save::saveToServer(config_save::systemConfigPlaces(), {{{}, triple}}, ops)) {
        std::fprintf(stderr, "%s\n", config_save::outcomeLine(outcome).c_str());
        save_client::reportSave(outcome, outcome.config.empty() ? outcome.path : outcome.config);
        saved = saved && outcome.saved();
    }
    return saved ? 0 : 1;
}

int main(int argc, char **argv) {
    config_save::FileOps ops = config_save::posixFileOps();
    if (argc > 4 && std::string(argv[1]) == "--appear-at") {
        const std::optional<config_save::SaveMoment> moment = momentNamed(argv[2]);
        if (!moment)
            return 2;
        appearMoment = *moment;
        appearFrom = argv[3];
        appearAs = argv[4];
        ops.reached = [](config_save::SaveMoment moment) {
            if (moment == appearMoment && appearFrom && std::rename(appearFrom, appearAs) == 0)
                appearFrom = nullptr;
        };
        argc -= 4;
        argv += 4;
    }
    if (argc == 5 && std::string(argv[1]) == "--signal-at") {
        const std::optional<config_save::SaveMoment> moment = momentNamed(argv[2]);
        if (!moment)
            return 2;
        signalMoment = *moment;
        signalToSend = std::atoi(argv[3]);
        return saveSignalled(argv[4]);
    }
    if (argc != 2 && argc != 5)
        return 2;
    gamma_values::GammaTriple triple{1.25f, 0.9f, 2.0f};
    if (argc == 5)
        triple = {std::strtof(argv[2], nullptr), std::strtof(argv[3], nullptr),
                  std::strtof(argv[4], nullptr)};
    if (std::string(argv[1]) == "--server-files")
        return saveToServerFiles(triple, ops);
    const config_save::ConfigPaths paths = config_save::pathsFor(argv[1]);
    const config_save::SaveOutcome outcome = saveGamma(paths, triple);
    save_client::reportSave(outcome, paths.config);
    return outcome.saved() ? 0 : 1;
}
