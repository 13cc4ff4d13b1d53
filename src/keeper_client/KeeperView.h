// SPDX-License-Identifier: MIT
#pragma once

#include "keeper_link/Lines.h"

#include <optional>
#include <string>
#include <vector>

namespace keeper_client {

// One output as the keeper last told of it.
struct OutputState {
    std::string name;
    bool held = false; // the keeper holds its control: it can be changed
    std::uint32_t size = 0;
    gamma_values::GammaTriple gamma{1.0f, 1.0f, 1.0f}; // what the keeper set there last
    keeper_link::Failure failure = keeper_link::Failure::NoGamma; // where not held: why
    std::string holder; // who holds it instead, where known
};

// What the keeper of the session has told the window: whether the compositor offers gamma
// control at all, and each output, in the order the keeper first named them.
class KeeperView {
public:
    void take(const keeper_link::KeeperLine &line);
    // The window sent the output (keeper_link::kEveryOutput: every output held) the gamma: it is
    // what the output shows from now on, before the keeper's answer comes.
    void sent(const std::string &output, gamma_values::GammaTriple gamma);
    // A new connection: what an earlier one told no longer holds.
    void clear() { *this = KeeperView(); }

    bool managerMissing() const { return managerMissing_; }
    bool ready() const { return ready_; }
    bool ended() const { return ended_; }
    const std::vector<OutputState> &outputs() const { return outputs_; }
    const OutputState *find(const std::string &name) const;
    // The first output held, whose gamma the sliders show for all displays.
    const OutputState *firstHeld() const;

private:
    OutputState &named(const std::string &name);

    bool managerMissing_ = false;
    bool ready_ = false;
    bool ended_ = false;
    std::vector<OutputState> outputs_;
};

} // namespace keeper_client
