// SPDX-License-Identifier: MIT
#include "KeeperView.h"

#include <algorithm>

namespace keeper_client {

namespace {
// Keeps the window's picture of the session up to date: take sends each parsed line to the lambda
// for its type, which sets a flag or changes one entry of outputs_, and sent records a gamma ahead
// of the keeper's answer. Entries are found by name, one for each. The flags are only ever raised
// here, so a new connection needs clear first.
template <class... Ts> struct Cases : Ts... {
    using Ts::operator()...;
};
template <class... Ts> Cases(Ts...) -> Cases<Ts...>;
} // namespace

// May add or erase entries, so a pointer from find or firstHeld must not be kept across a call.
void KeeperView::take(const keeper_link::KeeperLine &line) {
    std::visit(Cases{
                   [this](const keeper_link::ManagerNone &) { managerMissing_ = true; },
                   [this](const keeper_link::OutputHeld &held) {
                       OutputState &output = named(held.name);
                       output.held = true;
                       output.size = held.size;
                       output.gamma = held.gamma;
                       // `failure` keeps its old value, which counts only while `held` is false.
                       output.holder.clear();
                   },
                   [this](const keeper_link::OutputFailed &failed) {
                       OutputState &output = named(failed.name);
                       output.held = false;
                       output.failure = failed.failure;
                       output.holder = failed.holder;
                   },
                   [this](const keeper_link::OutputGone &gone) {
                       std::erase_if(outputs_, [&](const OutputState &o) {
                           return o.name == gone.name;
                       });
                   },
                   [this](const keeper_link::Ready &) { ready_ = true; },
                   [this](const keeper_link::Bye &) { ended_ = true; },
                   [](const keeper_link::Error &) {},
               },
               line);
}

void KeeperView::sent(const std::string &output, gamma_values::GammaTriple gamma) {
    // Outputs not held are passed over, and a name not yet told of adds no entry.
    for (OutputState &state : outputs_)
        if (state.held && (output == keeper_link::kEveryOutput || state.name == output))
            state.gamma = gamma;
}

const OutputState *KeeperView::find(const std::string &name) const {
    const auto it = std::find_if(outputs_.begin(), outputs_.end(),
                                 [&](const OutputState &o) { return o.name == name; });
    return it == outputs_.end() ? nullptr : &*it;
}

const OutputState *KeeperView::firstHeld() const {
    const auto it = std::find_if(outputs_.begin(), outputs_.end(),
                                 [](const OutputState &o) { return o.held; });
    return it == outputs_.end() ? nullptr : &*it;
}

OutputState &KeeperView::named(const std::string &name) {
    const auto it = std::find_if(outputs_.begin(), outputs_.end(),
                                 [&](const OutputState &o) { return o.name == name; });
    if (it != outputs_.end())
        return *it;
    // The reference returned holds only until outputs_ next grows or shrinks.
    OutputState &added = outputs_.emplace_back();
    added.name = name;
    return added;
}

} // namespace keeper_client
