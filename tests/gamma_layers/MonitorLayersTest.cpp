// SPDX-License-Identifier: MIT
// What each layer must hold for each monitor to show what it must: the gamma a save writes, the
// values the login entry keeps and what the keeper sets, worked out in one place.
#include "gamma_layers/MonitorLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gamma_layers::GammaTriple;
using gamma_layers::Layers;
using gamma_values::sameToThreeDecimals;
using Names = std::vector<std::string>;

GammaTriple all(float value) {
    return {value, value, value};
}

std::string text(GammaTriple t) {
    return std::to_string(t.red) + " " + std::to_string(t.green) + " " + std::to_string(t.blue);
}

// The layers after the keeper set what it sets.
Layers afterKeeper(Layers layers, const gamma_layers::KeeperSets &sets) {
    if (sets.screen)
        layers.screen = *sets.screen;
    for (const auto &[name, own] : sets.outputs)
        layers.outputs[name] = {own, true};
    return layers;
}

gamma_layers::Kept keptOf(const login_entry::LoginGamma &entry,
                          std::map<std::string, GammaTriple> saved = {}) {
    gamma_layers::Kept kept{entry.allDisplays, {}, std::move(saved)};
    for (const auto &[name, values] : entry.outputs)
        kept.outputs[name] = values;
    return kept;
}

// A user's session and the next login: what the window shows when Apply at login is pressed
// (on all displays, or on one output), and what the server gives either layer at the next
// start (from its configuration, saved or not). After the login each monitor shows what it
// showed when the button was pressed: the keeper sets only what is missing, never stacking on
// what the server gave.
TEST(MonitorLayers, EachLoginShowsWhatEachMonitorShowedAtApplyAtLogin) {
    const Names outputs{"DUMMY0", "DUMMY1"};
    struct Case {
        const char *what;
        Layers window; // what the window showed: both layers
        std::string chosen;
        Layers nextStart;
    } const cases[] = {
        {"a gamma saved for the screen, then kept at login",
         {{1.15f, 1.1f, 1.1f}, {}},
         "",
         {{1.15f, 1.1f, 1.1f}, {}}},
        {"a gamma saved in each output's own section, then kept at login",
         {{1.15f, 1.1f, 1.1f}, {}},
         "",
         {all(1.0f),
          {{"DUMMY0", {{1.15f, 1.1f, 1.1f}, true}}, {"DUMMY1", {{1.15f, 1.1f, 1.1f}, true}}}}},
        {"a gamma kept at login, the server's neutral", {{1.15f, 1.1f, 1.1f}, {}}, "", {}},
        {"an output's own configured gamma under the screen's, evened by a move",
         {{0.91f, 0.91f, 0.91f}, {{"DUMMY1", {all(1.0f), true}}}},
         "",
         {all(0.9f), {{"DUMMY1", {all(1.4f), true}}}}},
        {"one monitor tuned over all displays",
         {all(0.9f), {{"DUMMY1", {{1.111f, 1.0f, 1.0f}, true}}}},
         "",
         {}},
        {"one monitor chosen and kept, the screen's configured gamma at the next start",
         {all(1.0f), {{"DUMMY1", {{1.3f, 0.9f, 0.7f}, true}}}},
         "DUMMY1",
         {all(0.8f), {}}},
        {"the monitors apart, each kept with what it shows, the server giving both",
         {all(1.2f), {{"DUMMY0", {all(0.9f), true}}, {"DUMMY1", {{1.3f, 0.9f, 0.7f}, true}}}},
         "",
         {all(1.1f), {{"DUMMY0", {all(1.2f), true}}, {"DUMMY1", {all(1.2f), true}}}}},
    };
    for (const Case &c : cases) {
        const GammaTriple sliders = c.window.shownOn(c.chosen.empty() ? outputs.front() : c.chosen);
        const login_entry::LoginGamma entry =
            gamma_layers::forLoginEntry(c.window, outputs, {c.chosen, sliders}, {});
        EXPECT_FALSE(entry.layered) << c.what;
        const Layers login = afterKeeper(
            c.nextStart, gamma_layers::forKeeper(c.nextStart, keptOf(entry), outputs, true));
        const Names shownBack = c.chosen.empty() ? outputs : Names{c.chosen};
        for (const std::string &name : shownBack)
            EXPECT_TRUE(sameToThreeDecimals(login.shownOn(name), c.window.shownOn(name)))
                << c.what << ": " << name << " shows " << text(login.shownOn(name))
                << " instead of " << text(c.window.shownOn(name));
    }
}

// What the keeper sets, and no more: nothing that already holds, the screen-wide gamma only at
// the start (not for a monitor that comes on), and the configuration's own gamma only where the
// server did not give it (the ramp still neutral).
TEST(MonitorLayers, KeeperSetsOnlyWhatIsMissing) {
    using Named = gamma_layers::Named;
    const GammaTriple saved14 = all(1.4f);
    struct Case {
        const char *what;
        Layers now;
        gamma_layers::Kept kept;
        Names outputs;
        bool screenToo;
        std::optional<GammaTriple> screen;
        Named own;
    } const cases[] = {
        {"the saved gamma already on the screen",
         {{1.15f, 1.1f, 1.1f}, {}},
         {GammaTriple{1.15f, 1.1f, 1.1f}, {}, {}},
         {"DUMMY0", "DUMMY1"},
         true,
         {},
         {}},
        {"the saved gamma on each ramp, read back a thousandth off",
         {all(1.0f), {{"DUMMY0", {{1.0095f, 1.4995f, 1.5f}, true}}}},
         {GammaTriple{1.01f, 1.5f, 1.5f}, {}, {}},
         {"DUMMY0"},
         true,
         {},
         {}},
        {"the saved gamma already on each monitor's own ramp",
         {all(1.0f),
          {{"DUMMY0", {{1.15f, 1.1f, 1.1f}, true}}, {"DUMMY1", {{1.15f, 1.1f, 1.1f}, true}}}},
         {GammaTriple{1.15f, 1.1f, 1.1f}, {}, {}},
         {"DUMMY0", "DUMMY1"},
         true,
         {},
         {}},
        {"the configuration's own gamma under the entry's all displays",
         {all(0.9f), {{"DUMMY1", {saved14, true}}}},
         {all(0.91f), {}, {{"DUMMY1", saved14}}},
         {"DUMMY0", "DUMMY1"},
         true,
         all(0.91f),
         {{"DUMMY1", all(1.0f)}}},
        {"one monitor's value, the screen left as the server gave it",
         {all(0.9f), {}},
         {{}, {{"DUMMY1", all(1.2f)}}, {}},
         {"DUMMY0", "DUMMY1"},
         true,
         {},
         {{"DUMMY1", all(1.2f / 0.9f)}}},
        {"a monitor that comes on, the screen tuned live since",
         {all(1.25f), {}},
         {all(1.0f), {}, {}},
         {"DUMMY1"},
         false,
         {},
         {{"DUMMY1", all(0.8f)}}},
        {"the configuration's own gamma where the server gave none",
         {all(1.0f), {}},
         {{}, {}, {{"DUMMY1", saved14}}},
         {"DUMMY1"},
         false,
         {},
         {{"DUMMY1", saved14}}},
        {"the configuration's own gamma where the server gave it",
         {all(1.0f), {{"DUMMY1", {saved14, true}}}},
         {{}, {}, {{"DUMMY1", saved14}}},
         {"DUMMY1"},
         false,
         {},
         {}},
        {"the configuration's own gamma over another program's ramp",
         {all(1.0f), {{"DUMMY1", {all(1.2f), true}}}},
         {{}, {}, {{"DUMMY1", saved14}}},
         {"DUMMY1"},
         true,
         {},
         {}},
        {"a curve whose nearest gamma is the one kept",
         {all(1.0f), {{"DUMMY1", {all(1.2f), false}}}},
         {{}, {{"DUMMY1", all(1.2f)}}, {}},
         {"DUMMY1"},
         true,
         {},
         {{"DUMMY1", all(1.2f)}}},
        {"nothing kept for the monitor",
         {all(1.0f), {{"DUMMY1", {all(1.2f), true}}}},
         {{}, {{"DUMMY0", all(1.1f)}}, {}},
         {"DUMMY1"},
         true,
         {},
         {}},
    };
    for (const Case &c : cases) {
        const gamma_layers::KeeperSets sets =
            gamma_layers::forKeeper(c.now, c.kept, c.outputs, c.screenToo);
        EXPECT_EQ(sets.screen.has_value(), c.screen.has_value()) << c.what;
        if (sets.screen && c.screen) {
            EXPECT_TRUE(sameToThreeDecimals(*sets.screen, *c.screen)) << c.what;
        }
        ASSERT_EQ(sets.outputs.size(), c.own.size()) << c.what;
        for (std::size_t i = 0; i < c.own.size(); ++i) {
            EXPECT_EQ(sets.outputs[i].first, c.own[i].first) << c.what;
            EXPECT_TRUE(sameToThreeDecimals(sets.outputs[i].second, c.own[i].second))
                << c.what << ": " << text(sets.outputs[i].second);
        }
    }
}

// An entry of an earlier version kept the layers: the screen-wide gamma, and each output's own
// over it (over the server's screen gamma at start where it kept none for all displays).
TEST(MonitorLayers, ReadsAnEntryOfLayersAsWhatEachMonitorShows) {
    login_entry::LoginGamma layered;
    layered.layered = true;
    layered.keep("DUMMY1", {1.2f, 1.0f, 1.0f});
    const login_entry::LoginGamma overStart = gamma_layers::shownByEntry(layered, all(0.9f));
    EXPECT_FALSE(overStart.layered);
    EXPECT_TRUE(sameToThreeDecimals(*overStart.valuesFor("DUMMY1"), {1.08f, 0.9f, 0.9f}));
    layered.keep("", all(0.9f));
    const login_entry::LoginGamma overAll = gamma_layers::shownByEntry(layered, all(1.0f));
    EXPECT_TRUE(sameToThreeDecimals(*overAll.valuesFor("DUMMY1"), {1.08f, 0.9f, 0.9f}));
    EXPECT_TRUE(sameToThreeDecimals(*overAll.valuesFor(""), all(0.9f)));
    // Today's entry is what the monitors show already.
    login_entry::LoginGamma shown = layered;
    shown.layered = false;
    EXPECT_TRUE(sameToThreeDecimals(
        *gamma_layers::shownByEntry(shown, all(2.0f)).valuesFor("DUMMY1"), {1.2f, 1.0f, 1.0f}));
}

// A save writes for each monitor to show at the next start what it shows now: on all displays
// the sliders' gamma for the screen and each output's own over it; for one output its own over
// the screen gamma the server gives at its start.
TEST(MonitorLayers, SaveWritesWhatEachMonitorShowsOverTheLayerBelow) {
    const Layers now{all(0.91f), {{"DUMMY1", {all(1.4f), true}}}};
    const gamma_layers::SaveLayers onAll =
        gamma_layers::forSave(now, {all(0.9f), {}}, {"DUMMY0", "DUMMY1"}, {"", all(0.91f)});
    ASSERT_TRUE(onAll.screen);
    EXPECT_TRUE(sameToThreeDecimals(*onAll.screen, all(0.91f)));
    ASSERT_EQ(onAll.own.size(), 2u);
    EXPECT_TRUE(sameToThreeDecimals(onAll.own[0].second, all(1.0f)));
    EXPECT_TRUE(sameToThreeDecimals(onAll.own[1].second, all(1.4f)));
    EXPECT_TRUE(sameToThreeDecimals(onAll.shown[1].second, all(1.274f)));
    const gamma_layers::SaveLayers one =
        gamma_layers::forSave(now, {all(0.9f), {}}, {"DUMMY0", "DUMMY1"}, {"DUMMY1", all(1.26f)});
    EXPECT_FALSE(one.screen);
    ASSERT_EQ(one.own.size(), 1u);
    EXPECT_EQ(one.own[0].first, "DUMMY1");
    EXPECT_TRUE(sameToThreeDecimals(one.own[0].second, all(1.4f)));
}

} // namespace
