// SPDX-License-Identifier: MIT
#include "DisplayLayers.h"

#include "GammaHistory.h"

#include "config_save/SaveArguments.h"
#include "gamma_control/GammaCommand.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
// Both layers' moves go to Qt's log, a warning as a warning.
template <typename Level> void logToQt(Level level, const std::string &line) {
    // The line is passed as an argument to "%s", so a percent sign in it is not read as a format.
    if (level == Level::Warning)
        qWarning("%s", line.c_str());
    else
        qInfo("%s", line.c_str());
}
} // namespace

DisplayLayers::DisplayLayers() {
    output_gamma::setLogSink(&logToQt<output_gamma::LogLevel>);
    gamma_control::setLogSink(&logToQt<gamma_control::LogLevel>);
}

const std::vector<output_gamma::OutputInfo> &DisplayLayers::listOutputs() {
    // Emptied first, so that without outputs the caller gets an empty list, not the last one. The
    // reference returned is to on_, which the next call overwrites.
    on_.clear();
    if (!outputs_ || outputsOff_)
        return on_;
    on_ = outputs_->list();
    std::erase_if(on_, [](const output_gamma::OutputInfo &output) {
        return !config_save::isOutputName(output.name);
    });
    return on_;
}

std::vector<std::string> DisplayLayers::serverOutputs() const {
    return outputs_ && !outputsOff_ ? outputs_->names() : std::vector<std::string>{};
}

std::vector<std::string> DisplayLayers::names() const {
    std::vector<std::string> names;
    for (const output_gamma::OutputInfo &output : on())
        names.push_back(output.name);
    return names;
}

void DisplayLayers::readRamps(const std::vector<output_gamma::OutputInfo> &on) {
    // Clearing drops outputs that are gone, and leaves readRamp no known layer to prefer over what
    // it reads.
    layers_.outputs.clear();
    for (const output_gamma::OutputInfo &output : on)
        readRamp(output);
}

namespace {
// Whether two readings of a layer differ by more than a ramp's reading may from what set it.
bool differs(gamma_values::GammaTriple a, gamma_values::GammaTriple b) {
    return !gamma_layers::readsAs(a, b);
}

bool sameCurve(const std::shared_ptr<const output_gamma::OutputRamp> &a,
               const std::shared_ptr<const output_gamma::OutputRamp> &b) {
    // Compares the curves' contents, not their pointers; a missing curve equals nothing, not even
    // another missing one.
    return a && b && a->red == b->red && a->green == b->green && a->blue == b->blue;
}

// A ramp read back as the layer the window knows.
bool sameLayer(const OwnRamp &read, const OwnRamp &known) {
    // Plain layers carry no curve, so sameCurve would call two of them different; it is asked only
    // for the others.
    return read.plain == known.plain && !differs(read.gamma, known.gamma) &&
           (read.plain || sameCurve(read.curve, known.curve));
}
} // namespace

bool DisplayLayers::readRamp(const output_gamma::OutputInfo &output) {
    const auto found = layers_.outputs.find(output.name);
    // A copy, because the same map entry is reset just below.
    const std::optional<OwnRamp> known =
        found != layers_.outputs.end() ? std::optional(found->second) : std::nullopt;
    OwnRamp &own = layers_.outputs[output.name];
    own = {};
    // Marked unreadable in advance, so the early return leaves a neutral layer with the mark still
    // set.
    unreadable_.insert(output.name);
    const std::optional<output_gamma::OutputRamp> ramp = outputs_->ramp(output);
    if (!ramp || !output_gamma::readable(*ramp))
        return false;
    unreadable_.erase(output.name);
    const output_gamma::RampReading reading = output_gamma::readRamp(*ramp);
    own = {reading.estimate, reading.plain, nullptr};
    if (!reading.plain)
        own.curve = std::make_shared<const output_gamma::OutputRamp>(*ramp);
    // Keeping the known layer stops its gamma drifting with each fit, and keeps the same curve
    // object, which restore compares by pointer.
    if (known && sameLayer(own, *known))
        own = *known;
    return true;
}

bool DisplayLayers::follow() {
    if (!outputs_ || outputsOff_)
        return false;
    bool changed = false;
    if (const std::optional<gamma_values::GammaTriple> screen = outputs_->screenGamma();
        screen && differs(*screen, layers_.screen)) {
        layers_.screen = *screen;
        changed = true;
    }
    for (const output_gamma::OutputInfo &output : on_) {
        // Copied before readRamp overwrites the entry. The read is a statement of its own, so
        // every output is read again even after a change was found.
        const OwnRamp known = own(output.name);
        readRamp(output);
        changed = changed || !sameLayer(own(output.name), known);
    }
    return changed;
}

OwnRamp DisplayLayers::own(const std::string &output) const {
    const auto found = layers_.outputs.find(output);
    return found == layers_.outputs.end() ? OwnRamp{} : found->second;
}

gamma_values::GammaTriple DisplayLayers::shownForAll() const {
    if (on_.empty())
        return layers_.screen;
    const auto primary = std::find_if(on_.begin(), on_.end(),
                                      [](const output_gamma::OutputInfo &o) { return o.primary; });
    return layers_.shownOn((primary != on_.end() ? *primary : on_.front()).name);
}

std::vector<OutputShown> DisplayLayers::differing() const {
    return showingOtherwise(layers_, names(), shownForAll());
}

void DisplayLayers::give(const output_gamma::OutputInfo &output, const OwnRamp &ramp) {
    // A curve takes precedence; the gamma beside it is only an estimate and would not reproduce
    // it.
    if (ramp.curve) {
        qInfo("Setting %s's gamma curve back to the one it had", output.name.c_str());
        outputs_->setRamp(output, *ramp.curve);
    } else {
        output_gamma::applyOutputGamma(*outputs_, output, ramp.gamma, ramps_);
    }
    // Recorded at once, without waiting for the server's answer, which settled tells later.
    layers_.outputs[output.name] = ramp;
}

bool DisplayLayers::even(gamma_values::GammaTriple shown) {
    // What a monitor shows is the product of both layers, so showing 1.8 under a screen-wide 1.2
    // takes a ramp of 1.5.
    const OwnRamp wanted{layers_.rampShowing(shown), true, nullptr};
    bool sent = false;
    for (const output_gamma::OutputInfo &output : on_) {
        const OwnRamp &own = layers_.outputs[output.name];
        // An output with a curve is sent the plain ramp even if its estimate matches.
        if (own.plain && gamma_values::sameToThreeDecimals(own.gamma, wanted.gamma))
            continue;
        give(output, wanted);
        sent = true;
    }
    return sent;
}

bool DisplayLayers::restore(const ScreenLayers &to, const ScreenLayers &before) {
    bool sent = false;
    for (const output_gamma::OutputInfo &output : on_) {
        const auto was = to.outputs.find(output.name);
        const OwnRamp kept = own(output.name);
        // An output missing from `to` gets a new plain ramp: if it showed 1.8 and the screen-wide
        // gamma becomes 1.0, its ramp becomes 1.8. Only to.screen is used here; layers_.screen is
        // left to the caller.
        const OwnRamp ramp =
            was != to.outputs.end() ? was->second
            : kept.plain
                ? OwnRamp{gamma_values::over(before.shownOn(output.name), to.screen), true, nullptr}
                : kept;
        // An output without a recorded layer is always sent its ramp. Curves match only as the
        // same object, so an equal copy is sent again.
        const auto now = layers_.outputs.find(output.name);
        if (now != layers_.outputs.end() && alike(now->second.gamma, ramp.gamma) &&
            now->second.curve == ramp.curve)
            continue;
        give(output, ramp);
        sent = true;
    }
    return sent;
}

} // namespace shell
