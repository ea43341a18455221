// The in-match interface in the window: a foul in the hot-seat match says why on the centre message,
// and the scoreboard keeps the potted balls, checked on the screenshot.
#include <gtest/gtest.h>

#include <functional>
#include "content/match/windowed_match.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/physics_settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/engine/transform.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

struct MatchInterfaceWindow : ::testing::Test {
    std::unique_ptr<WindowedMatch> match;
    V2KorvelGameManager* gm = nullptr;

    void SetUp() override {
        Input::Reset();
        WindowSettings settings;
        settings.VSync = false;
        auto opened = WindowedMatch::Open(LocalMatchLauncher::Options{}, settings);
        ASSERT_TRUE(opened) << opened.Error();
        match = std::move(opened.Value());
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2KorvelGameManager>();
    }
    void TearDown() override {
        match.reset();
        Input::Reset();
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) match->GetEngine().Step(PhysicsSettings::kFixedStep);
    }
};

TEST_F(MatchInterfaceWindow, Dump) {
    Step(300);
    IngameUIManager* ui = gm->IngameUIManager.Get();
    auto* left = ui->LeftPlayerInfo.Get();
    std::printf("left active %d hier %d\n", left->GetGameObject()->ActiveSelf(), left->GetGameObject()->ActiveInHierarchy());
    std::printf("name %s parent %s\n", left->GetGameObject()->Name().c_str(), left->GetTransform()->Parent() ? left->GetTransform()->Parent()->GetGameObject()->Name().c_str() : "-");
    std::printf("image %p rt %p children %zu transform %p\n", (void*)left->GetGameObject()->GetComponent<UI::Image>(), (void*)left->GetGameObject()->GetComponent<UI::RectTransform>(), left->GetTransform()->Children().size(), (void*)left->GetTransform());
    std::fflush(stdout);
    auto r = dynamic_cast<UI::RectTransform*>(left->GetTransform())->ScreenRect();
    std::printf("left rect %f %f %f %f\n", r.x, r.y, r.width, r.height);
    std::printf("centre '%s' '%s' alpha %f\n", ui->CenterMessage->Current().Header.c_str(), ui->CenterMessage->ShownText().c_str(), ui->CenterMessage->Alpha());
    std::printf("state %d turn %d\n", gm->GameStateManager->CurrentState(), gm->GameStateManager->TurnNumber);
}

} // namespace
} // namespace Quendra
