// SPDX-License-Identifier: MIT
#include "gamma_control/GammaCommand.h"

#include "gamma_control/GammaQuery.h"
#include "gamma_values/CNumericLocale.h"

#include <cstdio>
#include <cstring>

namespace gamma_control {

namespace {
// Formats xgamma commands, runs them through the shell and reports them to one shared log sink.
// applyGamma sets a single target through fixed buffers and logs before the command runs, while
// applyGammaTriple sets three channels, captures the output and logs one line afterwards. Both
// return the command text with its status. setLogSink changes where later lines go.
void toStandardError(LogLevel, const std::string &line) {
    std::fprintf(stderr, "gammatune: %s\n", line.c_str());
}

// Never null, since setLogSink puts the standard error function in place of a null; the callers
// therefore use it unchecked.
LogSink sink = &toStandardError;

struct TargetFormats {
    const char *command;
    const char *setting;
};

TargetFormats formatsFor(GammaTarget target) {
    switch (target) {
    case GammaTarget::Red:
        return {"xgamma -rgamma %0.3f", "Setting rgamma to %0.3f"};
    case GammaTarget::Green:
        return {"xgamma -ggamma %0.3f", "Setting ggamma to %0.3f"};
    case GammaTarget::Blue:
        return {"xgamma -bgamma %0.3f", "Setting bgamma to %0.3f"};
    // Leaves the switch for the return below it, which also covers a value outside the
    // enumerators.
    case GammaTarget::Combined:
        break;
    }
    return {"xgamma -gamma %0.3f", "Setting gamma to %0.3f"};
}

// Both texts come from the C library's formatter, so the number in the log entry is the very
// text that went into the command.
void formatWithValue(const char *format, double value, char (&text)[kCommandBufferSize]) {
    // Has to be in place before snprintf, because %0.3f follows the numeric locale: with a decimal
    // comma, 1.2 would come out as 1,200.
    const gamma_values::CNumericLocale numbersWithFullStop;
    std::snprintf(text, sizeof text, format, value);
}

// How a command that did not succeed ended, such as "exited with status 1".
std::string howItEnded(const CommandStatus &status, std::chrono::milliseconds patience) {
    switch (status.kind) {
    case CommandStatus::Kind::Exited:
        return "exited with status " + std::to_string(status.code);
    case CommandStatus::Kind::Signalled:
        return "was ended by signal " + std::to_string(status.code);
    case CommandStatus::Kind::TimedOut:
        return "did not finish within " + std::to_string(patience.count()) +
               " ms and was stopped";
    case CommandStatus::Kind::NotStarted:
        return std::string("could not be started: ") + std::strerror(status.code);
    case CommandStatus::Kind::Lost:
        return std::string("could not be waited for: ") + std::strerror(status.code);
    }
    // Reached only when kind holds none of the enumerators, as each case above returns.
    return {};
}
} // namespace

std::string valuesText(gamma_values::GammaTriple values) {
    return "red " + gamma_values::threeDecimals(values.red) + ", green " +
           gamma_values::threeDecimals(values.green) + ", blue " +
           gamma_values::threeDecimals(values.blue);
}

void setLogSink(LogSink given) {
    sink = given ? given : &toStandardError;
}

void formatSetCommand(GammaTarget target, double value, char (&command)[kCommandBufferSize]) {
    formatWithValue(formatsFor(target).command, value, command);
}

AppliedGamma applyGamma(GammaTarget target, float value, std::chrono::milliseconds patience) {
    // Widening a float is exact, and three decimals hide its rounding: 1.2f is about 1.20000005 as
    // a double and prints as 1.200.
    const double widened = value;
    char command[kCommandBufferSize];
    char setting[kCommandBufferSize];
    formatSetCommand(target, widened, command);
    formatWithValue(formatsFor(target).setting, widened, setting);
    sink(LogLevel::Info, command);
    sink(LogLevel::Info, setting);
    const CommandStatus status = runShellCommand(command, patience);
    // Only a timeout is logged here; the other failures reach the caller through the returned
    // status alone.
    if (status.kind == CommandStatus::Kind::TimedOut)
        sink(LogLevel::Warning, std::string(command) + " " + howItEnded(status, patience));
    return {command, status};
}

std::string tripleCommand(gamma_values::GammaTriple values) {
    return "xgamma -rgamma " + gamma_values::threeDecimals(values.red) + " -ggamma " +
           gamma_values::threeDecimals(values.green) + " -bgamma " +
           gamma_values::threeDecimals(values.blue);
}

AppliedGamma applyGammaTriple(gamma_values::GammaTriple values,
                              std::chrono::milliseconds patience) {
    const std::string command = tripleCommand(values);
    // The redirection puts standard error on the captured pipe, where firstMeaningfulLine can find
    // xgamma's complaint. It is added for the run only, so the logged and returned command stays
    // without it.
    const CapturedOutput ran = captureShellCommand(command + " 2>&1", kReplyKept, patience);
    if (ran.status.succeeded()) {
        sink(LogLevel::Info, "all displays set to " + valuesText(values) + " (" + command + ")");
    } else {
        const std::string said = firstMeaningfulLine(ran.output);
        // For exit status 1 the line ends in "exited with status 1", followed by the quoted
        // message unless the command said nothing.
        sink(LogLevel::Warning, "all displays are not set to " + valuesText(values) + ": " +
                                    command + " " + howItEnded(ran.status, patience) +
                                    (said.empty() ? "" : ", saying \"" + said + "\""));
    }
    return {command, ran.status};
}

} // namespace gamma_control
