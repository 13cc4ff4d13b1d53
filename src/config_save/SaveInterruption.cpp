// SPDX-License-Identifier: MIT
#include "config_save/SaveInterruption.h"

#include <csignal>
#include <iterator>

namespace config_save {

namespace {
constexpr int kSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
volatile std::sig_atomic_t noted = 0;
struct sigaction before[sizeof kSignals / sizeof kSignals[0]];

void note(int signal) {
    if (noted == 0)
        noted = signal;
}
} // namespace

SaveInterruption::SaveInterruption() {
    noted = 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction action {};
        action.sa_handler = note;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: a wait for the lock or a read gives way to the signal at once.
        sigaction(kSignals[i], &action, &before[i]);
    }
}

SaveInterruption::~SaveInterruption() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &before[i], nullptr);
    const int signal = noted;
    noted = 0;
    if (signal != 0)
        std::raise(signal);
}

void SaveInterruption::handled() {
    noted = 0;
}

int interruptionSignal() {
    return noted;
}

} // namespace config_save
