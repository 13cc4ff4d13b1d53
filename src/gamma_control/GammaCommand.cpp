// SPDX-License-Identifier: MIT
#include "gamma_control/GammaCommand.h"

#include "gamma_values/CNumericLocale.h"

#include <QtGlobal>

#include <cstdio>

namespace gamma_control {

namespace {
// Each format must hold exactly one conversion for a double, as formatWithValue passes just that
// to snprintf.
struct TargetFormats {
    const char *command;
    const char *setting;
};

TargetFormats formatsFor(GammaTarget target) {
    // Combined leaves the switch for the return at the end, which also gives every path a result.
    // With no default label, compilers can warn about an enumerator that is not handled.
    switch (target) {
    case GammaTarget::Red:
        return {"xgamma -rgamma %0.3f", "Setting rgamma to %0.3f"};
    case GammaTarget::Green:
        return {"xgamma -ggamma %0.3f", "Setting ggamma to %0.3f"};
    case GammaTarget::Blue:
        return {"xgamma -bgamma %0.3f", "Setting bgamma to %0.3f"};
    case GammaTarget::Combined:
        break;
    }
    return {"xgamma -gamma %0.3f", "Setting gamma to %0.3f"};
}

// Both texts come from the C library's formatter, so the number in the log entry is the very
// text that went into the command.
void formatWithValue(const char *format, double value, char (&text)[kCommandBufferSize]) {
    // In a locale with a decimal comma, 1.2 would otherwise come out as "1,200" in the command.
    const gamma_values::CNumericLocale numbersWithFullStop;
    std::snprintf(text, sizeof text, format, value);
}
} // namespace

void formatSetCommand(GammaTarget target, double value, char (&command)[kCommandBufferSize]) {
    formatWithValue(formatsFor(target).command, value, command);
}

AppliedGamma applyGamma(GammaTarget target, float value, std::chrono::milliseconds patience) {
    // Widening a float to double is exact, and both texts are made from this one value.
    const double widened = value;
    char command[kCommandBufferSize];
    char setting[kCommandBufferSize];
    formatSetCommand(target, widened, command);
    formatWithValue(formatsFor(target).setting, widened, setting);
    // Logged before the command runs, so the entry is there even if the command hangs. The "%s"
    // keeps the text from being read as a format.
    qInfo("%s", command);
    qInfo("%s", setting);
    const CommandStatus status = runShellCommand(command, patience);
    // Only a timeout is logged here; other failures reach the caller through the returned status.
    if (status.kind == CommandStatus::Kind::TimedOut)
        qWarning("%s did not finish within %lld ms and was stopped", command,
                 static_cast<long long>(patience.count()));
    return {command, status};
}

} // namespace gamma_control
