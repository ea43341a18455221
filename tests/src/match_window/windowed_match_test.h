#pragma once
// The default windowed hot-seat match for a window test, stepped at the physics step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "content/match/windowed_match.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match/v2_turn_timer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics_settings.h"
#include "tests/support/match_rig.h"
#include "web/web_api_connection.h"

namespace Quendra {

struct WindowedMatchTest : ::testing::Test {
    std::unique_ptr<WindowedMatch> match;
    V2MatchView* gm = nullptr;
    // The machine's devices reach the game (a test's SDL pad); otherwise input comes from the script alone.
    bool deviceInput = false;

    void SetUp() override {
        Input::Reset();
        WindowSettings settings;
        settings.VSync = false;
        settings.DeviceInput = deviceInput;
        auto opened = WindowedMatch::Open(LocalMatchLauncher::Options{}, settings);
        ASSERT_TRUE(opened) << opened.Error();
        match = std::move(opened.Value());
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        ASSERT_NE(go, nullptr);
        gm = V2MatchRig::Of(go);
        FollowEngineClock();
    }
    // The turn timers follow the stepped engine clock, so a slow machine cannot run a turn out mid-test.
    static void FollowEngineClock() {
        for (V2TurnTimer* timer : Object::FindObjectsOfType<V2TurnTimer>(true))
            timer->Clock = [] { return Time::GameTimeAsDouble(); };
    }
    // Reopens the window on a hot-seat match of another game.
    void Open(QuendraService::GameType game) {
        LocalMatchLauncher::Options options;
        options.TheGameType = game;
        Open(options);
    }
    // Reopens the window on the match those options give.
    void Open(const LocalMatchLauncher::Options& options) {
        match.reset();
        WindowSettings settings;
        settings.VSync = false;
        settings.DeviceInput = deviceInput;
        auto opened = WindowedMatch::Open(options, settings);
        ASSERT_TRUE(opened) << opened.Error();
        match = std::move(opened.Value());
        gm = V2MatchRig::Of(GameObject::Find("V2KorvelGameManager"));
        FollowEngineClock();
    }
    void TearDown() override {
        match.reset();
        Input::Reset();
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    // One frame; a test may watch each frame through OnFrame.
    virtual void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            match->GetEngine().Step(PhysicsSettings::kFixedStep);
            OnFrame();
        }
    }
    virtual void OnFrame() {}
    bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    int State() const { return gm->States() ? gm->States()->CurrentState() : -1; }
};

} // namespace Quendra
