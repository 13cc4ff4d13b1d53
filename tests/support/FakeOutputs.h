// SPDX-License-Identifier: MIT
#pragma once

#include "output_gamma/Outputs.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Outputs held in memory, as a display with several monitors would give them: the test keeps
// the shared state and changes it (plugs a monitor out, gives one a calibration curve) while
// the window holds the Outputs.
struct FakeDisplay {
    std::vector<output_gamma::OutputInfo> on;
    std::map<std::string, output_gamma::OutputRamp> ramps;
    std::vector<std::string> setFor; // the outputs whose ramps were set, in order
    std::string refusal;             // what setRamp answers
    // The screen-wide gamma the server reports, where the test plays another program that set
    // it; nothing: it cannot be read (the window keeps what xgamma said).
    std::optional<gamma_values::GammaTriple> screen;
    int screenReads = 0; // how often the window read the screen-wide gamma

    void add(const std::string &name, const output_gamma::OutputRamp &ramp, bool primary = false,
             const std::string &monitor = {}) {
        output_gamma::OutputInfo output;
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

class FakeOutputs : public output_gamma::Outputs {
public:
    explicit FakeOutputs(std::shared_ptr<FakeDisplay> display) : display_(std::move(display)) {}
    std::vector<output_gamma::OutputInfo> list() override { return display_->on; }
    std::optional<output_gamma::OutputRamp> ramp(const output_gamma::OutputInfo &output) override {
        const auto found = display_->ramps.find(output.name);
        if (found == display_->ramps.end())
            return std::nullopt;
        return found->second;
    }
    void setRamp(const output_gamma::OutputInfo &output,
                 const output_gamma::OutputRamp &ramp) override {
        display_->setFor.push_back(output.name);
        if (display_->refusal.empty())
            display_->ramps[output.name] = ramp;
        else
            unsettled_ = output_gamma::SetOutcome{output.name, display_->refusal};
    }
    std::optional<gamma_values::GammaTriple> screenGamma() override {
        ++display_->screenReads;
        return display_->screen;
    }
    // The server answers at once.
    std::optional<output_gamma::SetOutcome> settled() override {
        return std::exchange(unsettled_, output_gamma::SetOutcome{});
    }

private:
    std::shared_ptr<FakeDisplay> display_;
    output_gamma::SetOutcome unsettled_;
};

// The ramp xrandr --gamma R:G:B writes, of 256 entries.
inline output_gamma::OutputRamp plainRamp(float red, float green, float blue) {
    return {output_gamma::gammaCurve(red, 256), output_gamma::gammaCurve(green, 256),
            output_gamma::gammaCurve(blue, 256)};
}
