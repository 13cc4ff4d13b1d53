// SPDX-License-Identifier: MIT
// Applying a gamma to one output: the log entries, and the ramp the output is given.
#include "output_gamma/OutputGamma.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {
using gamma_values::GammaTriple;
using output_gamma::OutputInfo;
using output_gamma::OutputRamp;

// Checks how a gamma for one output becomes log lines and a ramp, with an Outputs that keeps
// everything in memory. applyOutputGamma hands its ramp to setRamp, which appends it to set under
// the output's name. A test fills answer to play the server's reply, and settledOutputGamma reads
// it through settled(). Log lines arrive through the sink that RecordedLog installs, so a
// RecordedLog has to exist before the call whose lines are judged.
class RecordingOutputs : public output_gamma::Outputs {
public:
    std::vector<OutputInfo> list() override { return {}; }
    std::optional<OutputRamp> ramp(const OutputInfo &) override { return std::nullopt; }
    void setRamp(const OutputInfo &output, const OutputRamp &ramp) override {
        set.push_back({output.name, ramp});
    }
    std::optional<output_gamma::SetOutcome> settled() override { return answer; }
    std::vector<std::pair<std::string, OutputRamp>> set;
    std::optional<output_gamma::SetOutcome> answer;
};

OutputInfo dummy1() {
    OutputInfo output;
    output.name = "DUMMY1";
    output.crtc = 64;
    output.rampSize = 256;
    return output;
}

// The lines the log's sink gets while it lives, of one level.
class RecordedLog {
public:
    // The kept lines are shared by all RecordedLog objects, so each new one starts by emptying
    // them; two alive at once would mix their lines, and the first to go would take the sink away
    // from both.
    RecordedLog() {
        lines().clear();
        output_gamma::setLogSink([](output_gamma::LogLevel level, const std::string &line) {
            lines().emplace_back(level, line);
        });
    }
    ~RecordedLog() { output_gamma::setLogSink(nullptr); }
    std::vector<std::string> texts(output_gamma::LogLevel level) const {
        std::vector<std::string> found;
        for (const auto &[at, line] : lines())
            if (at == level)
                found.push_back(line);
        return found;
    }
    bool empty() const { return lines().empty(); }

private:
    // A static inside a function lets the sink reach the list without capturing this, so the sink
    // holds no pointer to a RecordedLog.
    static std::vector<std::pair<output_gamma::LogLevel, std::string>> &lines() {
        static std::vector<std::pair<output_gamma::LogLevel, std::string>> kept;
        return kept;
    }
};

TEST(OutputGamma, LogsTheCommandThenTheSettingAndSetsThatOutputsRamp) {
    RecordingOutputs outputs;
    output_gamma::RampMaker ramps;
    RecordedLog log;
    const output_gamma::AppliedOutputGamma applied =
        output_gamma::applyOutputGamma(outputs, dummy1(), {1.2f, 1.0f, 2.0f}, ramps);
    EXPECT_EQ(applied.command, "xrandr --output DUMMY1 --gamma 1.200:1.000:2.000");
    EXPECT_EQ(log.texts(output_gamma::LogLevel::Info),
              (std::vector<std::string>{"xrandr --output DUMMY1 --gamma 1.200:1.000:2.000",
                                        "Setting DUMMY1 gamma to 1.200 1.000 2.000"}));
    ASSERT_EQ(outputs.set.size(), 1u);
    const OutputRamp &ramp = outputs.set[0].second;
    EXPECT_EQ(outputs.set[0].first, "DUMMY1");
    EXPECT_EQ(ramp.green, output_gamma::gammaCurve(1.0f, 256));
    EXPECT_EQ(ramp.red, output_gamma::gammaCurve(1.2f, 256));
    // A number worked out apart from gammaCurve, which the red and green checks rely on: entry 127
    // of 256 at gamma 2 is 65535 * (127/255)^(1/2), about 46249.3.
    EXPECT_EQ(ramp.blue[127], 46249);
}

TEST(OutputGamma, WritesNumbersWithAFullStopInAnyLocale) {
    // setlocale returns null where the locale is missing. Where it exists, its decimal sign is a
    // comma, so printf-style formatting would give 0,500.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated";
    EXPECT_EQ(output_gamma::outputSettingText("HDMI-1", {0.5f, 1.25f, 4.0f}),
              "Setting HDMI-1 gamma to 0.500 1.250 4.000");
    // The locale belongs to the whole process, so it is put back for later tests; a failed EXPECT
    // does not return early, so this line is still reached.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(OutputGamma, LogsARefusalOnceTheServerHasAnswered) {
    RecordingOutputs outputs;
    RecordedLog log;
    EXPECT_FALSE(output_gamma::settledOutputGamma(outputs)) << "no answer yet";
    outputs.answer = output_gamma::SetOutcome{};
    // An outcome with an empty error is a success: it is returned, but nothing is logged.
    EXPECT_EQ(output_gamma::settledOutputGamma(outputs)->error, "");
    EXPECT_TRUE(log.empty());
    outputs.answer = output_gamma::SetOutcome{"DUMMY1", "the X server refused it (X error 8)"};
    EXPECT_EQ(output_gamma::settledOutputGamma(outputs)->output, "DUMMY1");
    EXPECT_EQ(log.texts(output_gamma::LogLevel::Warning),
              std::vector<std::string>{
                  "cannot set the gamma of DUMMY1: the X server refused it (X error 8)"});
}

// A move changes one channel, or all three to one value: every ramp is the curves of its
// triple, whichever moves came before.
TEST(RampMaker, GivesTheCurvesOfEachTripleWhateverCameBefore) {
    output_gamma::RampMaker ramps;
    const GammaTriple moves[] = {{1, 1, 1},    {1.5f, 1, 1},    {1.5f, 0.8f, 1}, {2, 2, 2},
                                 {2, 2, 0.3f}, {0.3f, 2, 0.3f}, {1, 1, 1}};
    // Coming back to 256 after 1024 would show curves of the wrong length being reused from the
    // size before.
    for (std::size_t size : {256u, 1024u, 256u})
        for (const GammaTriple &triple : moves) {
            const OutputRamp &ramp = ramps.rampFor(triple, size);
            EXPECT_EQ(ramp.red, output_gamma::gammaCurve(triple.red, size));
            EXPECT_EQ(ramp.green, output_gamma::gammaCurve(triple.green, size));
            EXPECT_EQ(ramp.blue, output_gamma::gammaCurve(triple.blue, size));
        }
}

} // namespace
