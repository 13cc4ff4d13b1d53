// SPDX-License-Identifier: MIT
#pragma once

#include "output_gamma/Outputs.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Outputs held in memory, as a display with several monitors would give them: the test keeps
// the shared state and changes it (plugs a monitor out, gives one a calibration curve) while
// the window holds the Outputs.
struct FakeDisplay {
    std::vector<gammactl::OutputInfo> on;
    std::map<std::string, gammactl::OutputRamp> ramps;
    std::vector<std::string> setFor; // the outputs whose ramps were set, in order
    std::string refusal;             // what setRamp answers

    void add(const std::string &name, const gammactl::OutputRamp &ramp, bool primary = false,
             const std::string &monitor = {}) {
        gammactl::OutputInfo output;
        output.name = name;
        output.monitorName = monitor;
        output.primary = primary;
        output.crtc = std::uint32_t(on.size() + 63);
        output.x = int(on.size()) * 1024;
        output.width = 1024;
        output.height = 768;
        output.rampSize = ramp.size();
        on.push_back(output);
        ramps[name] = ramp;
    }
};

class FakeOutputs : public gammactl::Outputs {
public:
    explicit FakeOutputs(std::shared_ptr<FakeDisplay> display) : display_(std::move(display)) {}
    std::vector<gammactl::OutputInfo> list() override { return display_->on; }
    std::optional<gammactl::OutputRamp> ramp(const gammactl::OutputInfo &output) override {
        const auto found = display_->ramps.find(output.name);
        if (found == display_->ramps.end())
            return std::nullopt;
        return found->second;
    }
    void setRamp(const gammactl::OutputInfo &output, const gammactl::OutputRamp &ramp) override {
        display_->setFor.push_back(output.name);
        if (display_->refusal.empty())
            display_->ramps[output.name] = ramp;
        else
            unsettled_ = gammactl::SetOutcome{output.name, display_->refusal};
    }
    // The server answers at once.
    std::optional<gammactl::SetOutcome> settled() override {
        return std::exchange(unsettled_, gammactl::SetOutcome{});
    }

private:
    std::shared_ptr<FakeDisplay> display_;
    gammactl::SetOutcome unsettled_;
};

// The ramp xrandr --gamma R:G:B writes, of 256 entries.
inline gammactl::OutputRamp plainRamp(float red, float green, float blue) {
    return {gammactl::gammaCurve(red, 256), gammactl::gammaCurve(green, 256),
            gammactl::gammaCurve(blue, 256)};
}
