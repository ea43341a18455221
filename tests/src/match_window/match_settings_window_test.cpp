// The settings page from the match menu, in the window.
#include <gtest/gtest.h>

#include <filesystem>

#include "windowed_match_test.h"
#include "match/v2_match_network.h"
#include "frame/input/korvel_slider.h"
#include "frame/localization/localization.h"
#include "frame/settings/language_dropdown.h"
#include "frame/settings/settings_manager.h"
#include "frame/settings/settings_panel.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/panels/ingame_payment_panel.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/text.h"

namespace Quendra {
namespace {

struct MatchSettingsWindowTest : WindowedMatchTest {};

// The match menu opens the settings page over the match; a change there reaches the running match at
// once, and closing the page returns to the menu.
TEST_F(MatchSettingsWindowTest, TheMenuOpensTheSettingsOverTheMatch) {
    Step(30);
    IngameHUD* hud = Object::FindObjectOfType<IngameHUD>();
    ASSERT_NE(hud, nullptr);
    hud->OnMenuButtonClicked();
    GameObject* button = GameObject::Find("SettingsButton");
    ASSERT_NE(button, nullptr);
    UI::PointerEventData click;
    button->GetComponent<IngameButton>()->OnPointerClick(click);
    Step(30);
    auto* page = Object::FindObjectOfType<SettingsPanel>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetGameObject()->ActiveInHierarchy());
    SettingsManager* settings = gm->Settings();
    ASSERT_NE(settings, nullptr);
    page->CameraSensitivitySlider->SetValue(1.0f);
    page->CameraSensitivitySlider->onPointerUp.Invoke();
    EXPECT_FLOAT_EQ(settings->CameraSensitivityMultiplier(), SettingsManager::SENSITIVITY_MULTIPLIER_MAXIMUM);
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    match->GetWindow().Renderer().RequestFrameCapture((dir / "match_settings_page.png").string());
    Step(2);
    // The match clears the language-change listeners when it loads its room; the page's labels still follow.
    page->LanguageDropdown->OnLanguageIDChanged(7);
    const Transform* title = page->GetGameObject()->GetTransform()->Find("Title");
    EXPECT_EQ(title->GetGameObject()->GetComponent<UI::Text>()->GetText(), "Paramètres");
    page->LanguageDropdown->OnLanguageIDChanged(0);
    page->HidePanel();
    Step(30);
    EXPECT_FALSE(page->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hud->IsMenuOpen());
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// The match menu's shop buttons open the match's own chip and gold shops over the table, and each
// closes again; the table takes none of those presses.
TEST_F(MatchSettingsWindowTest, TheMenuOpensTheChipAndGoldShops) {
    Step(30);
    IngameHUD* hud = Object::FindObjectOfType<IngameHUD>();
    ASSERT_NE(hud, nullptr);
    hud->OnMenuButtonClicked();
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    match->GetWindow().Renderer().RequestFrameCapture((dir / "match_menu.png").string());
    Step(2);
    for (const char* name : {"BuyChipsButton", "BuyGoldButton"}) {
        SCOPED_TRACE(name);
        GameObject* button = GameObject::Find(name);
        ASSERT_NE(button, nullptr);
        UI::PointerEventData click;
        button->GetComponent<IngameButton>()->OnPointerClick(click);
        Step(30);
        GameObject* shop =
            GameObject::Find(std::string(name) == "BuyChipsButton" ? "IngameBuyChipPanel" : "IngameBuyGoldPanel");
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->ActiveInHierarchy());
        // This match has no signed-in player: the shop says why it lists nothing.
        const auto* notice = shop->GetComponent<IngamePaymentPanel>()->NoShopText.Get();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(notice->GetText(), Localization::Localize("ID_ActiveConnectionIsRequired"));
        match->GetWindow().Renderer().RequestFrameCapture(
            (dir / (std::string("match_shop_") + name + ".png")).string());
        Step(2);
        shop->GetTransform()
            ->Find("Shop")
            ->Find("CloseButton")
            ->GetGameObject()
            ->GetComponent<IngameButton>()
            ->OnPointerClick(click);
        Step(30);
        EXPECT_FALSE(shop->ActiveSelf());
    }
    EXPECT_TRUE(hud->IsMenuOpen());
}

} // namespace
} // namespace Quendra

#include "match/v2_player_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_player_info.h"

namespace Quendra {
namespace {

// A match with no server stands still behind the menu and the settings page: a turn's whole limit
// passes there without a run-out, and the countdown goes on once both are closed.
TEST_F(MatchSettingsWindowTest, TheMenuAndSettingsHoldTheTurnTimerOfAMatchWithNoServer) {
    IngameUIManager* hub = Object::FindObjectOfType<IngameUIManager>();
    ASSERT_NE(hub, nullptr);
    const auto running = [&]() -> V2TurnTimer* {
        for (V2PlayerInfo* panel : {hub->LeftPlayerInfo.Get(), hub->RightPlayerInfo.Get()})
            if (V2TurnTimer* timer = panel ? panel->TurnTimer.Get() : nullptr; timer && timer->IsStarted())
                return timer;
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return running() != nullptr; }, 1200)) << "no turn timer started";
    V2TurnTimer* timer = running();
    const int turn = gm->States()->TurnNumber;
    const int shooter = gm->Players()->Turn();
    const int state = State();
    IngameHUD* hud = Object::FindObjectOfType<IngameHUD>();
    hud->OnMenuButtonClicked();
    UI::PointerEventData click;
    GameObject::Find("SettingsButton")->GetComponent<IngameButton>()->OnPointerClick(click);
    auto* page = Object::FindObjectOfType<SettingsPanel>();
    ASSERT_NE(page, nullptr);
    const float left = timer->TimeLeft();
    // Game time runs well past the turn's limit with the page open.
    const double until = Time::GameTimeAsDouble() + timer->mExtendedMaxTime() + 5.0;
    while (Time::GameTimeAsDouble() < until) match->GetEngine().Step(0.25);
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    match->GetWindow().Renderer().RequestFrameCapture((dir / "match_settings_turn_held.png").string());
    Step(2);
    EXPECT_TRUE(page->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(timer->IsStarted());
    EXPECT_NEAR(timer->TimeLeft(), left, 0.05f);
    EXPECT_FALSE(gm->IsTurnTimerExpired());
    EXPECT_EQ(V2MatchRig::Network(*gm).TimeExpiredCount(), 0);
    EXPECT_EQ(gm->States()->TurnNumber, turn);
    EXPECT_EQ(gm->Players()->Turn(), shooter);
    EXPECT_EQ(State(), state);
    page->HidePanel();
    Step(30);
    EXPECT_TRUE(timer->IsHeld()) << "the menu is still open under the page";
    hud->OnMenuButtonClicked();
    EXPECT_FALSE(timer->IsHeld());
    const float resumed = timer->TimeLeft();
    for (int i = 0; i < 8; ++i) match->GetEngine().Step(0.25);
    EXPECT_TRUE(timer->IsStarted());
    EXPECT_NEAR(timer->TimeLeft(), resumed - 2.0f, 0.3f) << "only the time after the menu closed counts";
}

} // namespace
} // namespace Quendra
