// A challenge level in the window: through the welcome and the step's information popup, a pot that
// clears the table, the success message with its stars and ticket button, and the next step's popup;
// the frames are kept as pictures.
#include <gtest/gtest.h>
#include "tests/src/match/challenge_pot_shot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "content/match/local_match_launcher.h"
#include "content/match/windowed_match.h"
#include "content/tables/table_layouts.h"
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "modes/challenge_info_popup_panel.h"
#include "modes/challenge_message_box.h"
#include "modes/ingame_challenge_panel.h"
#include "platform/ui/text.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_manager.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

// Plays one solo challenge step from the welcome to the popup of the step after it, in a real
// window but without device input. Each stage waits on the state of the match, message box or
// popup before acting, since a press or shot belongs to the stage then on screen. Waits are
// limited in engine steps, not in real time. The objects looked up along the way belong to the
// match and are used only until it is reset at the end.
TEST(ChallengeWindow, AStepIsPlayedThroughItsMessagesToTheNextStep) {
    Input::Reset();
    WindowSettings settings;
    // Without vertical sync the steps need not wait for the display.
    settings.VSync = false;
    settings.DeviceInput = false; // input comes from the script alone
    LocalMatchLauncher::Options options;
    options.TheMatchType = QuendraService::MatchType::SoloChallenge;
    auto opened = WindowedMatch::Open(options, settings);
    ASSERT_TRUE(opened) << opened.Error();
    auto match = std::move(opened.Value());
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) match->GetEngine().Step(PhysicsSettings::kFixedStep);
    };
    auto until = [&](const std::function<bool()>& done, int limit) {
        // The condition is tested before each step and once more on return, so one met by the very
        // last step still counts. It runs many times and must have no side effects.
        for (int i = 0; i < limit && !done(); ++i) step(1);
        return done();
    };
    auto capture = [&](const char* name) {
        const std::string path = std::string(QUENDRA_BINARY_DIR) + "/" + name;
        // An old picture is deleted first, so a failed capture cannot leave one from an earlier
        // run looking like a result.
        std::remove(path.c_str());
        // This only asks for a picture; the two steps that follow give the renderer frames in
        // which to take it.
        match->GetWindow().Renderer().RequestFrameCapture(path);
        step(2);
    };
    auto* gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    ASSERT_TRUE(until([&] { return gm->IsStarted(); }, 600));
    // Two tickets: the next step is offered.
    QuendraService::ItemData ticket(Guid(), QuendraService::ItemClassType::Ticket, "Ticket", "", 0, 0, 0, 0, 0, "",
                                    std::nullopt, QuendraService::ItemRarityType::Undefined);
    gm->Web()->PlayerData->UserData->UserItems->push_back(
        QuendraService::UserItemData(ticket, std::nullopt, 2, false, std::nullopt));
    // The manager is looked up beneath the selected table, after the wait for the match to start.
    auto* manager = gm->TableBuilder()->SelectedTable()->GetComponentInChildren<ChallengeManager>();
    auto* panel = GameObject::Find("IngameChallengePanel")->GetComponent<IngameChallengePanel>();
    ChallengeMessageBox& box = *panel->ChallengeMessage;
    ChallengeInfoPopupPanel& popup = *panel->InfoPopup;
    ASSERT_TRUE(until([&] { return box.IsShown(); }, 300));
    step(20);
    capture("challenge_welcome.png");
    box.Press(0);
    // The first message may still be closing and count as shown. Requiring that it is not hiding
    // keeps the next press from landing on the old message.
    ASSERT_TRUE(until([&] { return !box.IsHiding() && box.IsShown(); }, 120));
    box.Press(0);
    ASSERT_TRUE(until([&] { return popup.IsVisible && !popup.IsAnimationActive(); }, 120));
    ASSERT_EQ(popup.HeaderText->GetText(), "STEP 1");
    step(10);
    capture("challenge_popup.png");
    popup.OnClickStart();
    ASSERT_TRUE(until([&] { return gm->IsAvailableToPlay() && gm->IsCueEnabled(); }, 600));
    step(20);
    capture("challenge_step.png");

    // The one ball of the first step goes into the corner pocket it sits before.
    gm->Commands().HitCueBall(Testing::FirstStepPot(*gm));
    // Any end of the step stops this wait, a failure included, so the check below can report shots
    // and time left instead of a bare timeout.
    ASSERT_TRUE(until([&] { return manager->Rules()->Outcome() != UI::ChallengeStepOutcome::Playing; }, 3000));
    EXPECT_EQ(manager->Rules()->Outcome(), UI::ChallengeStepOutcome::Success)
        << "shots " << manager->Rules()->CurrentShotCount() << ", time left " << manager->Rules()->TimeLeft();
    // The same box showed the welcome, so the title is what proves this is the success message.
    ASSERT_TRUE(until([&] { return box.IsShown() && box.Current().Title == "SUCCESS"; }, 300));
    EXPECT_TRUE(box.IsTicketButtonShown()) << "the next step, for a ticket";
    EXPECT_TRUE(box.IsTicketMarkShown());
    // The ticket button is not in this list, which is why a single entry is expected beside it.
    ASSERT_EQ(box.Current().Buttons.size(), 1u) << "and the free retry";
    const int stars = manager->Rules()->Stars();
    // Stars appear over time. The target comes from the rules, so with two stars earned the wait
    // ends when the second has grown.
    ASSERT_TRUE(until([&] { return box.StarsGrown() == stars; }, 600));
    step(20);
    capture("challenge_success.png");
    box.OnNextStepWithTicketClicked();
    ASSERT_TRUE(until([&] { return popup.IsVisible && !popup.IsAnimationActive(); }, 120));
    EXPECT_EQ(popup.HeaderText->GetText(), "STEP 2");
    step(10);
    capture("challenge_next_step.png");
    // Destroys the match, after which gm, manager, panel, box and popup all dangle; nothing below
    // may touch them.
    match.reset();
    Input::Reset();
    // A static flag that outlasts the match, put back to false for later tests in this process.
    WebApiConnection::IsOfflineModeEnabled = false;
}

} // namespace
} // namespace Quendra
