// SPDX-License-Identifier: MIT
#pragma once

#include "ScreenLayers.h"

#include "output_gamma/OutputGamma.h"
#include "output_gamma/Outputs.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace shell {

// The display's gamma as the window knows it: the screen-wide gamma xgamma reads and sets, and
// the outputs that are on with their own ramps, read from the server and set there. What each
// monitor shows is the product of the two.
class DisplayLayers {
public:
    // The outputs' moves are logged in Qt's log, as xgamma's are.
    DisplayLayers();
    // Without outputs (none given, or an XWayland display, whose outputs carry no gamma of
    // their own) there is the screen-wide gamma alone.
    void useOutputs(std::unique_ptr<output_gamma::Outputs> outputs) {
        outputs_ = std::move(outputs);
    }
    void leaveOutputs() { outputsOff_ = true; }

    const ScreenLayers &layers() const { return layers_; }
    void setScreen(gamma_values::GammaTriple screen) { layers_.screen = screen; }

    // The outputs that are on, with a ramp and a name a save and the login entry can hold
    // (every name the X server's drivers give), as the server listed them last: at start, and
    // each time outputs come or go (listOutputs). Each list costs a round trip to the server.
    const std::vector<output_gamma::OutputInfo> &listOutputs();
    const std::vector<output_gamma::OutputInfo> &on() const { return on_; }
    std::vector<std::string> names() const;
    // The names of all the server's outputs, on or off, for a save to notice the sections they
    // take; none without outputs. A round trip to the server.
    std::vector<std::string> serverOutputs() const;

    // Each output's own ramp read again, as its CRTC holds it now (another program may have
    // changed one); a ramp that cannot be read counts as neutral.
    void readRamps(const std::vector<output_gamma::OutputInfo> &on);
    // The output's own ramp read again; whether it could be read. Its gamma is the one the ramp's
    // curve fits, unrounded, so that what the monitor shows keeps every decimal it had; a ramp
    // that reads as what the window knows of it keeps that (its curve, its exact values).
    bool readRamp(const output_gamma::OutputInfo &output);
    // Whether the output's ramp could be read, when it was last.
    bool readable(const std::string &output) const { return !unreadable_.contains(output); }
    // Both layers read again, the screen-wide gamma (where it can be read) and each output's own
    // ramp, as another program may have changed either: whether one was changed. A layer found
    // as the window left it keeps what the window knows of it (its curve, its exact values).
    bool follow();
    // The output's own layer as the window knows it (neutral where it has none).
    OwnRamp own(const std::string &output) const;

    // What the sliders show for all displays: the primary monitor's (the first's, without a
    // primary), or xgamma's gamma where there is no monitor.
    gamma_values::GammaTriple shownForAll() const;
    // The monitors that show another gamma than that, and whether one has a curve that no
    // plain gamma is.
    std::vector<OutputShown> differing() const;
    bool curves() const { return !layers_.allPlain(names()); }

    // Sends the output its own ramp, logged as the xrandr command that would do the same; a
    // curve goes back as it was.
    void give(const output_gamma::OutputInfo &output, const OwnRamp &ramp);
    // Every monitor shows `shown`: each output's own ramp is what makes it, under the screen's
    // gamma, where it is not already (as last read: see follow). False where no ramp needed
    // sending.
    bool even(gamma_values::GammaTriple shown);
    // Each output's own ramp as it is in `to`; one that `to` has none for (it came on since)
    // keeps showing what it showed before the screen-wide gamma became `to`'s (`before` the
    // layers then), a curve as it is. False where no ramp needed sending.
    bool restore(const ScreenLayers &to, const ScreenLayers &before);
    // What came of the ramps sent (see Outputs::settled).
    std::optional<output_gamma::SetOutcome> settled() {
        return output_gamma::settledOutputGamma(*outputs_);
    }
    // The descriptor to wait on for it (see Outputs::answerDescriptor).
    int answerDescriptor() const { return outputs_ ? outputs_->answerDescriptor() : -1; }

private:
    ScreenLayers layers_;
    std::unique_ptr<output_gamma::Outputs> outputs_;
    bool outputsOff_ = false;
    std::vector<output_gamma::OutputInfo> on_;
    std::set<std::string> unreadable_;
    output_gamma::RampMaker ramps_;
};

} // namespace shell
