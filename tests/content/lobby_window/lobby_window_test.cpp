// A person's way from the lobby into a match against the computer and back, with the mouse, in a window.
#include <SDL.h>
#include "platform/ui/rect_transform.h"
#include "tests/platform/input/sdl_virtual_pad.h"
#include <gtest/gtest.h>
#include "tests/src/match/challenge_pot_shot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "frame/settings/language_dropdown.h"
#include "frame/settings/settings_manager.h"
#include "frame/settings/settings_panel.h"
#include "lobby/lobby_manager.h"
#include "match/v2_match_view.h"
#include "frame/localization/localization.h"
#include "frame/panels/scene_transition_panel.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/match_rewards_panel.h"
#include "records/realtime/v2_game_over_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/render/clipboard.h"
#include "platform/services/link_opener.h"
#include "platform/storage/settings_store.h"
#include "frame/panels/message_box_panel.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/toggle.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_render_pass.h"
#include "web/player_data.h"
#include "platform/ui/text.h"
#include "platform/render/texture.h"
#include "progression/tournament_entry_panel.h"
#include "inventory/inventory_item_cell.h"
#include "inventory/inventory_panel.h"
#include "inventory/rookie_pack_panel.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/lucky_spin_data.h"
#include "records/web/mini_games_data.h"
#include "records/web/match_data.h"
#include "records/web/season_rewards.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"
#include "content/tables/table_layouts.h"
#include "content/tutorial/built_in_tutorial.h"
#include "match/v2_instantiator.h"
#include "modes/challenge_info_popup_panel.h"
#include "modes/challenge_message_box.h"
#include "modes/ingame_challenge_panel.h"
#include "frame/input/korvel_button.h"
#include "frame/widgets/selectable_menu_button.h"
#include "modes/challenge_manager.h"
#include "modes/challenge_panels/challange_steps_panel.h"
#include "modes/challenge_panels/challenges_panel.h"
#include "modes/challenge_panels/challenge_rewards_panel.h"
#include "modes/challenge_panels/challenge_rewards_scroll_item_adapter.h"
#include "modes/challenge_panels/challenge_scroll_item_adapter.h"
#include "match/v2_instantiator.h"
#include "match/v2_state_manager.h"
#include "modes/tutorial_game_data.h"
#include "modes/tutorial_manager.h"
#include "modes/tutorial_panel.h"
#include "modes/tutorial_mode.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/settings_store.h"
#include "records/realtime/hit_ball_data.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "tests/content/service_client.h"
#include "tests/server/service_process/service_process.h"
#include "lobby/popup_queue_manager.h"
#include "progression/trophy_earned_panel.h"
#include "progression/trophy_item.h"
#include "records/web/match_result_request.h"
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "platform/pushhub/hub_connection.h"
#include "web/signal_r_connection.h"
#include <nlohmann/json.hpp>
#include <set>
#include "tests/server/service_process/test_folder.h"
#include "records/web/user_data.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

struct LobbyWindow : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsScene> physics;
    std::unique_ptr<Window> window;
    EventConnection uiPass;
    // The screenshots' kind; they go to this build's own folder for the kind and the test, fresh per run,
    // so another tree or another test does not write over them.
    std::string shotsKind = "lobby-window";
    std::filesystem::path shots;
    // Online: a fresh guest account on the local game service, as a first start makes it.
    bool online = false;
    // The machine's devices reach the game (a test's virtual pad); otherwise input comes from the script alone.
    bool deviceInput = false;
    // The service's and the client's files, this process's own: the same test run from another tree at the
    // same time must not log in to this one's account, nor remove its files.
    std::optional<TestFolder> state;
    std::unique_ptr<ServiceProcess> service;
    WebApiConnection* web = nullptr;

    void SetUp() override {
        Input::Reset();
        shots = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots" /
                (shotsKind + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(shots);
        std::filesystem::create_directories(shots);
        WebApiConnection::IsOfflineModeEnabled = !online;
        engine = std::make_unique<Engine>(EngineSettings{PhysicsSettings::kFixedStep});
        Engine::SetCurrent(engine.get());
        physics = std::make_unique<PhysicsScene>(*engine);
        WindowSettings settings;
        settings.VSync = false;
        settings.DeviceInput = deviceInput;
        auto opened = Window::Open(settings);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(opened.Value());
        Window* w = window.get();
        uiPass = UI::UIRenderPass::AttachTo(
            *engine, [w] { return &w->Renderer().Overlay(); },
            [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
        w->AttachTo(*engine);
        LoadingScene::LoadBuiltInLanguage();
        GameObject* webObject = GameObject::Create("WebConnection");
        Object::DontDestroyOnLoad(webObject);
        web = webObject->AddComponent<WebApiConnection>();
        if (online) {
            state.emplace("lobby-window-state");
            SettingsStore::StartShared(state->Path() / "client");
            auto started = ServiceProcess::Start(state->Path() / "service");
            ASSERT_TRUE(started) << started.Error();
            service = std::move(started.Value());
            web->Initialize();
            // The connectivity probe too: the configured policy file is not this service's.
            ServiceClient::PointAt(*web, service->Host(), service->ContentHost());
            web->InitLoginProvider(QuendraService::LoginProvider::Guest);
            ASSERT_TRUE(StepUntil([&] { return web->PlayerData && web->PlayerData->GameData; }, 3000));
        }
        LobbyScene::Register();
        SceneManager::LoadScene(1);
    }
    void TearDown() override {
        if (engine) engine->Shutdown();
        uiPass.Disconnect();
        window.reset();
        physics.reset();
        engine.reset();
        Input::Reset();
        WebApiConnection::IsOfflineModeEnabled = false;
        service.reset();
        if (online) SettingsStore::StopShared();
        state.reset();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->RunFrame();
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    // The match's game manager once its game has started (and `also` holds); none when it does not in time.
    V2MatchView* StartedMatch(const std::function<bool(const V2MatchView&)>& also = {}) {
        V2MatchView* gm = nullptr;
        const auto started = [&] {
            GameObject* go = GameObject::Find("V2KorvelGameManager");
            gm = go ? go->GetComponent<V2MatchView>() : nullptr;
            return gm && gm->IsStarted() && (!also || also(*gm));
        };
        return StepUntil(started, 3000) ? gm : nullptr;
    }
    LobbyManager* Lobby() {
        GameObject* go = GameObject::Find("LobbyCanvas");
        return go ? go->GetComponent<LobbyManager>() : nullptr;
    }
    void Click(const std::string& objectName) {
        GameObject* go = GameObject::Find(objectName);
        ASSERT_NE(go, nullptr) << objectName;
        ClickObject(go);
    }
    void ClickObject(GameObject* go) {
        ASSERT_NE(go, nullptr);
        ScriptedInput::MoveMouse(go->GetComponent<UI::RectTransform>()->ScreenRect().Center());
        Step(2);
        ScriptedInput::PressMouse(0);
        Step(2);
        ScriptedInput::ReleaseMouse(0);
        Step(2);
    }
    void Shot(const std::string& name) {
        window->Renderer().RequestFrameCapture((shots / name).string());
        Step();
    }
    // A fresh account opens on the tour: skips it, and waits for the service's answer.
    bool SkipTheTour() {
        TutorialManager& tutorial = TutorialManager::Instance();
        if (!StepUntil([&] { return tutorial.IsTutorialActive(1, 1); })) return false;
        Click("SkipAllButton");
        // Skipping the first module opens the rookie pack it promised (once a run), at once or when the main
        // page shows again; the player claims it whenever it comes.
        return StepUntil([&] {
            LobbyManager* lobby = Lobby();
            const KorvelPanel* current = lobby ? lobby->CurrentPanel() : nullptr;
            if (current && current->PanelType == PanelType::RookiePackPanel) {
                if (GameObject* claim = GameObject::Find("RookieClaimButton");
                    claim && !lobby->IsShowHideAnimationActive())
                    ClickObject(claim);
                return false;
            }
            const bool packPending = tutorial.RookiePackNeedsToSee && !RookiePackPanel::SeenBy(web);
            return !packPending && !TutorialManager::IsDue(web->PlayerData->UserData->TutorialState,
                                                           QuendraService::TutorialState::Module5);
        });
    }
    // A signed-in player's session, as the login leaves it: a 40-rank season at rank 8 and three
    // tournament tiers of four rounds.
    PlayerData& SignInWithASeasonAndTiers() {
        WebApiConnection* connection = GameObject::Find("WebConnection")->GetComponent<WebApiConnection>();
        connection->PlayerData =
            std::make_shared<PlayerData>(QuendraService::UserData(), QuendraService::LoginData(), nullptr);
        PlayerData& player = *connection->PlayerData;
        QuendraService::SeasonData season;
        season.MaxSeasonLevel = 40;
        season.SeasonIndex = 2;
        season.SeasonLengthAsDays = 30;
        season.StartDate = DateTime::UtcNow();
        player.LoginData->SeasonData = season;
        QuendraService::SeasonRewards rewards;
        rewards.FreePassRewards = std::vector<QuendraService::SeasonRewardData>{};
        rewards.KorvelPassRewards = std::vector<QuendraService::SeasonRewardData>{};
        for (int rank = 1; rank <= 40; ++rank) {
            QuendraService::SeasonRewardData reward;
            reward.RequiredRank = static_cast<std::int16_t>(rank);
            reward.RewardedItem = QuendraService::ItemDetailData();
            reward.RewardedItem->ChipAmount = 100 * rank;
            if (rank % 2 == 0) rewards.FreePassRewards->push_back(reward);
            reward.IsKorvelPassReward = true;
            reward.RewardedItem->ChipAmount = 0;
            reward.RewardedItem->GoldAmount = rank;
            if (rank % 3 == 0) rewards.KorvelPassRewards->push_back(reward);
        }
        player.GameData = std::make_shared<QuendraService::GameData>();
        player.GameData->SeasonRewards = rewards;
        player.UserData->UserSeasonProgressData = QuendraService::UserSeasonProgressData();
        player.UserData->UserSeasonProgressData->TotalStarsGained = 73; // rank 8, three stars lit
        std::vector<Model::TournamentTierData> tiers;
        for (int i = 0; i < 3; ++i) {
            Model::TournamentTierData tier;
            tier.TierIndex = i;
            tier.ViewIndex = static_cast<std::uint8_t>(i);
            tier.IsEnabled = true;
            tier.EntryChipFee = 100 * (i + 1);
            tier.LevelRequirement = static_cast<std::uint8_t>(1 + 4 * i);
            tier.Rounds = std::vector<Model::TournamentRoundData>(4);
            for (int r = 0; r < 4; ++r) {
                (*tier.Rounds)[static_cast<std::size_t>(r)].RoundIndex = static_cast<std::uint8_t>(r);
                (*tier.Rounds)[static_cast<std::size_t>(r)].RoundReward = 150 * (r + 1);
                (*tier.Rounds)[static_cast<std::size_t>(r)].SkipPriceType = QuendraService::PriceType::Gold;
                (*tier.Rounds)[static_cast<std::size_t>(r)].SkipAmount = 5 * (r + 1);
            }
            tiers.push_back(tier);
        }
        player.LoginData->TournamentTierData = tiers;
        return player;
    }
};

TEST_F(LobbyWindow, FromTheLobbyIntoAComputerMatchAndBack) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    Shot("1-main.png");
    Click("OfflineModesButton");
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::ChooseSinglePlayerMode &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    Shot("2-offline-modes.png");
    Click("VersusBotButton");
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel()->PanelType == PanelType::Transition; }));
    Shot("3-transition.png");

    V2MatchView* gm = StartedMatch();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->Is(V2MatchKind::VersusAI));
    Step(60);
    Shot("4-match.png");

    // The match's way out covers the table with the please-wait overlay, then loads the lobby again, which
    // opens on its main panel.
    gm->Interface()->DirectReturnToLobby();
    Shot("5-leaving-the-match.png");
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Match") << "the overlay is seen before the load";
    const SceneTransitionPanel* overlay = gm->Interface()->TransitionPanel.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(overlay->Title->GetText().rfind(Localization::Localize("ID_LoadingPleaseWait"), 0), 0u)
        << overlay->Title->GetText();
    // On the screen: the words in white over the dimmed table.
    auto leaving = Texture::FromFile((shots / "5-leaving-the-match.png").string());
    ASSERT_TRUE(leaving) << leaving.Error();
    const Rect title = overlay->Title->GetRectTransform()->ScreenRect();
    int white = 0;
    for (int y = static_cast<int>(title.YMin()); y < static_cast<int>(title.YMax()); ++y)
        for (int x = static_cast<int>(title.XMin()); x < static_cast<int>(title.XMax()); ++x) {
            if (x < 0 || y < 0 || x >= leaving.Value()->Width() || y >= leaving.Value()->Height()) continue;
            const Color32 c = leaving.Value()->GetPixel(x, y);
            white += c.r > 220 && c.g > 220 && c.b > 220;
        }
    EXPECT_GT(white, 150) << "the please-wait words are drawn";
    ASSERT_TRUE(StepUntil(
        [&] { return SceneManager::GetActiveScene().Name() == "Lobby" && Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    Shot("6-back-in-lobby.png");
    EXPECT_EQ(Lobby()->PageStack(), std::vector<PanelType>{PanelType::Main});
    EXPECT_TRUE(GameObject::Find("MainPanel")->ActiveInHierarchy());
    for (const char* name : {"1-main.png", "4-match.png", "5-leaving-the-match.png", "6-back-in-lobby.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

// The two ways a player leaves by hand, each clicked: the result panel's lobby button after the game, and
// the menu's quit confirmed in its box. Both cover the table before the lobby comes, and the lobby opens
// on its main page with no overlay left over it.
TEST_F(LobbyWindow, TheResultPanelAndTheMenusQuitLeadBackToTheLobby) {
    for (const bool fromResult : {true, false}) {
        ASSERT_TRUE(
            StepUntil([&] { return Lobby() && Lobby()->CurrentPanel() && !Lobby()->IsShowHideAnimationActive(); }));
        Click("OfflineModesButton");
        ASSERT_TRUE(StepUntil([&] {
            return Lobby()->CurrentPanel()->PanelType == PanelType::ChooseSinglePlayerMode &&
                   !Lobby()->IsShowHideAnimationActive();
        }));
        Click("VersusBotButton");
        V2MatchView* gm = StartedMatch();
        ASSERT_NE(gm, nullptr);
        Step(30);
        IngameUIManager* hub = gm->Interface().Get();
        if (fromResult) {
            QuendraNetwork::V2GameOverData record;
            record.Win = true;
            V2MatchRig::Results(*gm).GameOver(record);
            ASSERT_TRUE(StepUntil([&] { return hub->MatchResultPanel->IsVisible(); }));
            Step(60); // the panel's show animation
            ClickObject(hub->MatchResultPanel->LobbyButton->GetGameObject());
        } else {
            Click("MenuButton");
            Click("ExitButton");
            ASSERT_TRUE(hub->MessageBox->IsShown()) << "the quit asks first";
            ClickObject(hub->MessageBox->ConfirmButton->GetGameObject());
        }
        const std::string how = fromResult ? "result" : "menu";
        ASSERT_TRUE(StepUntil([&] {
            return SceneManager::GetActiveScene().Name() == "Lobby" && Lobby() && Lobby()->CurrentPanel();
        })) << how;
        Step(30);
        Shot("back-from-" + how + ".png");
        EXPECT_EQ(Lobby()->PageStack(), std::vector<PanelType>{PanelType::Main}) << how;
        EXPECT_EQ(GameObject::Find("TransitionPanel") && GameObject::Find("TransitionPanel")->ActiveInHierarchy(),
                  false)
            << how;
    }
}

// Offline, the bar of the main page offers the way back online; a page over it shows its back button instead.
TEST_F(LobbyWindow, OfflineTheBarOffersTheWayBackOnline) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel() && !Lobby()->IsShowHideAnimationActive(); }));
    Step(10);
    GameObject* reconnect = GameObject::Find("ReconnectButton");
    ASSERT_NE(reconnect, nullptr) << "the offline lobby shows the reconnect button";
    // It can be pressed once it has faded in.
    ASSERT_TRUE(StepUntil([&] { return reconnect->GetComponent<UI::CanvasGroup>()->Interactable(); }));
    Shot("offline-reconnect.png");
    Click("ReconnectButton");
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::MessageBox && !Lobby()->IsShowHideAnimationActive();
    }));
    EXPECT_EQ(GameObject::Find("First")->GetComponentInChildren<UI::Text>()->GetText(), "GO ONLINE");
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::Main && !Lobby()->IsShowHideAnimationActive();
    }));
    Click("OfflineModesButton");
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::ChooseSinglePlayerMode &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    EXPECT_FALSE(reconnect->ActiveInHierarchy());
    EXPECT_TRUE(GameObject::Find("BackButton")->ActiveInHierarchy());
}

using VirtualPad = SdlVirtualPad;

// The same way with SDL's virtual gamepad alone: up to the settings button, into the settings page,
// along the quality row, and a new quality stored; Back leaves the page.
// A pad of SDL's own, as the machine's device.
struct LobbyPadWindow : LobbyWindow {
    LobbyPadWindow() { deviceInput = true; }
};

TEST_F(LobbyPadWindow, APadOpensTheSettingsAndChangesTheQuality) {
    SettingsStore::Shared().SetInt("VideoSettings", 0);
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    VirtualPad pad;
    ASSERT_TRUE(pad.joystick) << SDL_GetError();
    Step(5);
    ASSERT_TRUE(Input::GamepadConnected()) << "the virtual pad reaches the input facade as a game controller";
    LobbyManager* lobby = Lobby();
    auto press = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad.joystick, button, 1);
        Step(2);
        SDL_JoystickSetVirtualButton(pad.joystick, button, 0);
        Step(2);
    };
    auto selected = [] {
        return UI::EventSystem::Current() ? UI::EventSystem::Current()->CurrentSelectedGameObject() : nullptr;
    };
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_NE(selected(), nullptr) << "the first press brings the focus to the main page";
    EXPECT_EQ(selected()->Name(), "PlayButton");
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->Name(), "SettingsButton");
    press(SDL_CONTROLLER_BUTTON_A);
    Step(60);
    auto* page = dynamic_cast<SettingsPanel*>(lobby->CurrentPanel());
    ASSERT_NE(page, nullptr) << "Submit on the settings button opens the settings page";
    ASSERT_EQ(selected(), page->LowGraphicQualityToggle->GetGameObject());
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(selected(), page->HighGraphicQualityToggle->GetGameObject());
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(page->HighGraphicQualityToggle->IsOn());
    EXPECT_EQ(SettingsStore::Shared().GetInt("VideoSettings", -1), 2);
    Shot("settings-page.png");
    // The same page in Thai, Korean and German, to look at the fallback fonts and the longer captions.
    for (int language : {4, 5, 6}) {
        page->LanguageDropdown->OnLanguageIDChanged(language);
        Shot("settings-page-" + SettingsManager::LanguageName(language) + ".png");
    }
    page->LanguageDropdown->OnLanguageIDChanged(0);
    press(SDL_CONTROLLER_BUTTON_BACK);
    Step(60);
    EXPECT_NE(lobby->CurrentPanel(), page) << "Back leaves the page";
    // The main page in the same languages.
    for (int language : {4, 5, 6}) {
        page->LanguageDropdown->OnLanguageIDChanged(language);
        Step(2);
        Shot("main-page-" + SettingsManager::LanguageName(language) + ".png");
    }
    page->LanguageDropdown->OnLanguageIDChanged(0);
}

// The account tab of a signed-in player: the outside pages, the copy buttons, the offline question and
// the log-out back to the login screen.
struct SettingsLobbyWindow : LobbyWindow {
    SettingsLobbyWindow() {
        online = true;
        shotsKind = "settings-window";
    }
};

TEST_F(SettingsLobbyWindow, TheAccountTabCopiesOpensLinksAsksBeforeOfflineAndLogsOut) {
    std::vector<std::string> opened;
    LinkOpener::Launch = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    int loginLoads = 0;
    SceneManager::RegisterScene(0, "Loading", [&loginLoads](Scene) { ++loginLoads; });
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    ASSERT_TRUE(SkipTheTour());
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("SettingsButton") != nullptr; }));
    Click("SettingsButton");
    ASSERT_TRUE(StepUntil([&] {
        return dynamic_cast<SettingsPanel*>(Lobby()->CurrentPanel()) != nullptr &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    Click("Tab_ID_Account");
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("WebsiteButton") != nullptr; }));
    Shot("account-tab.png");

    Click("WebsiteButton");
    Click("YoutubeButton");
    EXPECT_EQ(opened, (std::vector<std::string>{web->WebsiteUrl, web->YoutubeUrl}));
    EXPECT_FALSE(web->WebsiteUrl.empty()) << "the configuration names the pages";
    Click("CopyPlayerIDButton");
    EXPECT_EQ(Clipboard::GetText(), web->PlayerData->UserData->UserId);

    Click("PlayOfflineButton");
    MessageBoxPanel* box = Lobby()->MessageBoxPanel.Get();
    ASSERT_TRUE(box && box->GetButton(1));
    ASSERT_TRUE(StepUntil([&] { return box->IsVisible && !Lobby()->IsShowHideAnimationActive(); }));
    Shot("offline-question.png");
    ClickObject(box->GetButton(1)->GetGameObject());
    ASSERT_TRUE(StepUntil([&] {
        return dynamic_cast<SettingsPanel*>(Lobby()->CurrentPanel()) != nullptr &&
               !Lobby()->IsShowHideAnimationActive();
    })) << "the box closes over the settings page";
    EXPECT_FALSE(WebApiConnection::IsOfflineModeEnabled) << "staying online";

    // The provider the loading screen saves after a login, from which a start logs in by itself.
    web->SaveLoginProviderToPrefs(QuendraService::LoginProvider::Guest);
    Click("LogOutButton");
    ASSERT_TRUE(StepUntil([&] { return loginLoads == 1; }, 120));
    EXPECT_FALSE(SettingsStore::Shared().HasKey(WebApiConnection::VersionedLoginKey()))
        << "the next start shows the login instead of logging in by itself";
    LinkOpener::Launch = nullptr;
}

// The season pass and the ranked tiers and rounds as a player opens them from the main panel.
TEST_F(LobbyWindow, TheSeasonPassAndATournamentFromTheLobby) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    PlayerData& player = SignInWithASeasonAndTiers();
    Step(30);

    Click("SeasonButton");
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::KorvelPassReward &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    Step(10);
    Shot("6-season-pass.png");
    EXPECT_EQ(GameObject::Find("RankText")->GetComponent<UI::Text>()->GetText(), "8");
    EXPECT_EQ(GameObject::Find("PageText")->GetComponent<UI::Text>()->GetText(), "2");
    Click("NextPageButton");
    Click("FreeSlot3");
    Step(5);
    Shot("7-season-pass-next-page.png");
    EXPECT_EQ(GameObject::Find("PageText")->GetComponent<UI::Text>()->GetText(), "3");
    ASSERT_NE(GameObject::Find("ItemDetail/ItemName"), nullptr) << "the tapped reward's detail pane";
    EXPECT_FALSE(GameObject::Find("ItemDetail/ItemName")->GetComponent<UI::Text>()->GetText().empty());
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::Main && !Lobby()->IsShowHideAnimationActive();
    }));

    // Ranked play is online only; the player here is signed in.
    WebApiConnection::IsOfflineModeEnabled = false;
    Click("PlayButton");
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::TournamentEntry &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    Step(10);
    Shot("8-tournament-tiers.png");
    auto* entry = dynamic_cast<TournamentEntryPanel*>(Lobby()->CurrentPanel());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Listed().size(), 3u);
    EXPECT_TRUE(entry->Cells[2].Root->ActiveSelf());
    EXPECT_FALSE(entry->Cells[3].Root->ActiveSelf());

    QuendraService::UserTournamentProgressData progress;
    progress.CurrentTierIndex = 0;
    progress.CurrentRoundIndex = 1;
    player.AddOrUpdateUserTournamentProgress(progress);
    Lobby()->GoToPanel(PanelType::RoundEntry);
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::RoundEntry && !Lobby()->IsShowHideAnimationActive();
    }));
    Step(10);
    Shot("9-tournament-rounds.png");
    EXPECT_EQ(Lobby()->PageStack(), (std::vector<PanelType>{PanelType::Main, PanelType::RoundEntry}));
    // The mini games with a pack of cells and the high-low packets.
    QuendraService::LuckySpinPackData pack;
    pack.PackType = QuendraService::LuckySpinPackType::NewPack;
    pack.PriceAmount = 200;
    for (int i = 0; i < 8; ++i) {
        QuendraService::LuckySpinItemData item;
        item.SpinIndex = i;
        item.ItemDetailData = QuendraService::ItemDetailData();
        item.ItemDetailData->ChipAmount = 250 * (i + 1);
        pack.Items.push_back(item);
    }
    QuendraService::HighLowData highLow;
    highLow.CashOutInterval = 3;
    for (int i = 0; i < 3; ++i) {
        QuendraService::HighLowPacketData packet;
        packet.Index = i;
        packet.EntryPrice = 100 * (i + 1);
        packet.HighLowPacketSteps = std::vector<QuendraService::HighLowPacketStepData>(4);
        for (int k = 0; k < 4; ++k)
            (*packet.HighLowPacketSteps)[static_cast<std::size_t>(k)].ItemDetailData->ChipAmount =
                600 * (i + 1) * (k + 1);
        highLow.HighLowPackets.push_back(packet);
    }
    QuendraService::LuckySpinData spin;
    spin.LuckySpinPacks.push_back(pack);
    player.LoginData->MiniGamesData = QuendraService::MiniGamesData(spin, highLow);
    Lobby()->GoToPanel(PanelType::LuckySpin);
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::LuckySpin && !Lobby()->IsShowHideAnimationActive();
    }));
    Step(10);
    Shot("10-lucky-spin.png");
    Lobby()->GoToPanel(PanelType::HiLo);
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::HiLo && !Lobby()->IsShowHideAnimationActive();
    }));
    Step(10);
    Shot("11-high-low.png");
    for (const char* name : {"6-season-pass.png", "8-tournament-tiers.png", "9-tournament-rounds.png",
                             "10-lucky-spin.png", "11-high-low.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

// A first-time player: the lobby opens on the tutorial, which leads into the guided first match; the
// shot is made and the match against the computer follows.
struct TutorialWindow : LobbyWindow {
    TutorialWindow() { online = true; }
    std::pair<int, int> At() const {
        const TutorialStep* step = TutorialManager::Instance().CurrentTutorialStep();
        return step ? std::pair{step->ModuleId, step->StepId} : std::pair{0, 0};
    }
};

TEST_F(TutorialWindow, AFreshAccountIsLedThroughTheTutorialMatch) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    GameObject* overlay = GameObject::Find("Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveInHierarchy()) << "module 1 opens for a fresh account";
    EXPECT_EQ(At(), (std::pair{1, 1}));
    // The play button hides under its copy while the tour asks for it; a press there is the copy's.
    GameObject* play = GameObject::Find("PlayButton");
    ASSERT_NE(play, nullptr);
    Shot("tutorial-1-welcome.png");
    Click("NextButton");
    EXPECT_EQ(At(), (std::pair{1, 2}));
    Shot("tutorial-2-step.png");
    Click("NextButton");
    EXPECT_EQ(At(), (std::pair{1, 3}));
    EXPECT_EQ(GameObject::Find("NextButton"), nullptr) << "the player picks a game here";
    Shot("tutorial-3-pick-a-game.png");
    // Play picks eight-ball, the one game offered, and the tutorial match loads.
    ClickObject(play);
    EXPECT_EQ(At(), (std::pair{1, 4}));
    Step(5);
    Shot("tutorial-4-transition.png");

    V2MatchView* gm = StartedMatch();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->Is(V2MatchKind::Tutorial));
    auto* mode = gm->TableBuilder()->SelectedTable()->GetComponentInChildren<TutorialMode>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(StepUntil([&] { return gm->IsCueEnabled() && gm->States()->CurrentState() == 1; }, 3000));
    Step(60);
    Shot("tutorial-5-match.png");
    // The pot of the 8 into the corner beyond it, from the layout once the balls rest there; a miss is
    // laid out again for another try.
    auto at = [&](int id) {
        for (const auto& b : gm->Balls())
            if (b->GetComponent<V2Ball>()->ID == id) return b->GetComponent<Rigidbody>()->Position();
        return Vector3{};
    };
    const Vector3 cue = TutorialGameData::BallPositions.at(0).ToVector3(),
                  ball = TutorialGameData::BallPositions.at(8).ToVector3();
    const Vector3 pocket{12.7f, 0, 6.35f};
    const Vector3 ghost = ball - Vector3{pocket.x - ball.x, 0, pocket.z - ball.z}.Normalized() * 0.5715f;
    for (int attempt = 0; attempt < 3 && !mode->Judge()->TutorialSuccess(); ++attempt) {
        ASSERT_TRUE(StepUntil(
            [&] {
                return V2MatchRig::Shots(*gm).CheckBallsResting() && gm->IsCueEnabled() &&
                       gm->States()->CurrentState() == 1 && Vector3::Distance(at(8), ball) < 0.2f &&
                       Vector3::Distance(at(0), cue) < 0.2f;
            },
            3000));
        gm->Commands().HitCueBall(QuendraNetwork::HitBallData(Vector3{ghost.x - cue.x, 0, ghost.z - cue.z}.Normalized(),
                                                              {}, gm->CueBall()->MaxPower() * 0.45f));
        StepUntil([&] { return mode->Judge()->TutorialSuccess(); }, 1500);
    }
    ASSERT_TRUE(mode->Judge()->TutorialSuccess());
    Step(20);
    Shot("tutorial-6-completed.png");
    EXPECT_EQ(At(), (std::pair{1, 4})) << "module 1 waits for the match against the computer";
    gm = StartedMatch([](const V2MatchView& match) { return match.Is(V2MatchKind::VersusAI); });
    ASSERT_NE(gm, nullptr);
    Step(60);
    Shot("tutorial-7-versus-computer.png");

    // The match's end closes the first module: back in the lobby its closing step shows and the service
    // hears that the module is done.
    V2MatchRig::SetOver(*gm, true);
    Step(2);
    EXPECT_EQ(At(), (std::pair{1, 5}));
    auto user = web->PlayerData->UserData;
    gm->Interface()->DirectReturnToLobby();
    ASSERT_TRUE(StepUntil(
        [&] { return SceneManager::GetActiveScene().Name() == "Lobby" && Lobby() && Lobby()->CurrentPanel(); }));
    ASSERT_TRUE(StepUntil(
        [&] { return !TutorialManager::IsDue(user->TutorialState, QuendraService::TutorialState::Module1); }, 600));
    Step(30);
    Shot("tutorial-8-module-done.png");
    EXPECT_TRUE(GameObject::Find("Overlay") && GameObject::Find("Overlay")->ActiveInHierarchy());
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// A player on the local service: the challenges page, a set, its first step played with a scripted pot,
// and back on the steps page with the stars, the ticket spent and the set's rewards.
struct ChallengeLobbyWindow : LobbyWindow {
    ChallengeLobbyWindow() {
        online = true;
        shotsKind = "challenge-window";
    }
    bool Shown(PanelType type) {
        return Lobby() && Lobby()->CurrentPanel() && Lobby()->CurrentPanel()->PanelType == type &&
               !Lobby()->IsShowHideAnimationActive();
    }
    ChallengeScrollItemAdapter::Adapter* StepList() {
        auto* steps = dynamic_cast<ChallangeStepsPanel*>(Lobby()->GetPanel(PanelType::ChallangeSteps));
        ChallengeScrollItemAdapter* list = steps ? steps->ScrollAdapter.Get() : nullptr;
        auto* adapter = list ? list->GetAdapter() : nullptr;
        return adapter && adapter->VisibleItemsCount() > 0 ? adapter : nullptr;
    }
    std::string TextOf(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<UI::Text>()->GetText() : std::string();
    }
};

TEST_F(ChallengeLobbyWindow, APlayerPlaysAStepAndSeesTheStarsAndTheRewards) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    // A fresh account opens on the tour; it is skipped, and the service's answer must be in before the
    // challenges page, which would start its own module on a loaded machine.
    TutorialManager& tutorial = TutorialManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return tutorial.IsTutorialActive(1, 1); }));
    Click("SkipAllButton");
    // Skipping the first module opens the rookie pack it promised; the player claims it.
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RookiePackPanel); }));
    Click("RookieClaimButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    auto user = [&] { return web->PlayerData->UserData; };
    ASSERT_TRUE(StepUntil(
        [&] { return !TutorialManager::IsDue(user()->TutorialState, QuendraService::TutorialState::Module5); }));
    Step(10);
    const int tickets = user()->GetUserTicketCount();
    ASSERT_GT(tickets, 0) << "a new account starts with tickets ";

    Click("ChallengesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Challenges); }));
    Step(5);
    Shot("challenge-1-sets.png");
    auto* sets = dynamic_cast<ChallengesPanel*>(Lobby()->GetPanel(PanelType::Challenges));
    ASSERT_NE(sets, nullptr);
    for (const auto& button : sets->SetButtons) {
        // The built-in levels hold every set but the second eight-ball one.
        EXPECT_EQ(button.Container->ActiveSelf(), button.Set != QuendraService::ChallengeItemType::Korvel)
            << EnumName(button.Set);
        EXPECT_FALSE(button.ResumeContainer->ActiveSelf()) << "no step scored yet";
    }
    EXPECT_TRUE(GameObject::Find("Tickets")->ActiveInHierarchy()) << "the ticket counter shows";

    Click("ZuhmelButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::ChallangeSteps) && StepList(); }));
    Step(10);
    Shot("challenge-2-steps.png");
    EXPECT_EQ(TextOf("StarCounter"), "0/30");
    ChallengeScrollItemAdapter::ChallengeItemViewsHolder* first = StepList()->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->mIsLocked);
    EXPECT_TRUE(first->StepUnlocked->ActiveSelf()) << "the current step shows its ticket";
    ASSERT_NE(StepList()->GetItemViewsHolderIfVisible(1), nullptr);
    EXPECT_TRUE(StepList()->GetItemViewsHolderIfVisible(1)->mIsLocked);
    ClickObject(first->RootButton->GetGameObject());

    V2MatchView* gm = StartedMatch();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->Is(V2MatchKind::SoloChallenge));
    ASSERT_TRUE(StepUntil([&] { return user()->GetUserTicketCount() == tickets - 1; }, 600)) << "one ticket spent";
    auto* manager = gm->TableBuilder()->SelectedTable()->GetComponentInChildren<ChallengeManager>();
    auto* challengePanel = GameObject::Find("IngameChallengePanel")->GetComponent<IngameChallengePanel>();
    ChallengeMessageBox& box = *challengePanel->ChallengeMessage;
    // The welcome and the ticket note, each pressed on, then the step's popup started.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(StepUntil([&] { return box.IsShown() && !box.IsHiding(); }, 300));
        box.Press(0);
    }
    ChallengeInfoPopupPanel& popup = *challengePanel->InfoPopup;
    ASSERT_TRUE(StepUntil([&] { return popup.IsVisible && !popup.IsAnimationActive(); }, 300));
    // The step's clock runs on game time: frames of a fixed length keep a loaded machine's long frames from
    // spending it faster than the table plays.
    Time::SetCaptureFramerate(60);
    popup.OnClickStart();
    ASSERT_TRUE(StepUntil([&] { return gm->IsAvailableToPlay() && gm->IsCueEnabled(); }, 600));
    // The step's one ball into the corner pocket it sits before.
    ASSERT_TRUE(StepUntil([&] { return Testing::StepBallsPlaced(*gm, *manager->ChallengeStep()); }, 60));
    gm->Commands().HitCueBall(Testing::FirstStepPot(*gm));
    ASSERT_TRUE(StepUntil([&] { return manager->Rules()->Outcome() != UI::ChallengeStepOutcome::Playing; }, 3000))
        << manager->Rules()->CurrentShotCount() << " shots, " << manager->Rules()->TimeLeft() << " s left";
    Time::SetCaptureFramerate(0);
    ASSERT_EQ(manager->Rules()->Outcome(), UI::ChallengeStepOutcome::Success);
    const int stars = manager->Rules()->Stars();
    ASSERT_TRUE(StepUntil([&] { return box.IsShown() && box.Current().Title == "SUCCESS"; }, 600));
    Step(20);
    Shot("challenge-3-success.png");

    // Leaving the match reopens the set's steps with the step scored and the next one current.
    const auto inMatch = user();
    gm->Interface()->DirectReturnToLobby();
    ASSERT_TRUE(StepUntil([&] {
        return SceneManager::GetActiveScene().Name() == "Lobby" && Shown(PanelType::ChallangeSteps) && StepList();
    }));
    Step(20);
    Shot("challenge-4-back-with-stars.png");
    EXPECT_EQ(TextOf("StarCounter"), std::to_string(stars) + "/30");
    ASSERT_NE(StepList()->GetItemViewsHolderIfVisible(0), nullptr);
    EXPECT_TRUE(StepList()->GetItemViewsHolderIfVisible(0)->mIsPlayed);
    EXPECT_TRUE(StepList()->GetItemViewsHolderIfVisible(0)->PlayIconImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(StepList()->GetItemViewsHolderIfVisible(1)->mIsLocked) << "the next step is open";
    Click("RewardsButton");
    ASSERT_TRUE(StepUntil([&] {
        auto* rewards = dynamic_cast<ChallengeRewardsPanel*>(Lobby()->GetPanel(PanelType::ChallengeRewards));
        auto* list = rewards && rewards->ScrollAdapter ? rewards->ScrollAdapter->ListAdapter() : nullptr;
        return Shown(PanelType::ChallengeRewards) && list && list->VisibleItemsCount() == 3;
    }));
    Step(10);
    Shot("challenge-5-rewards.png");
    EXPECT_EQ(TextOf("ProgressText"), std::to_string(stars) + "/30");
    EXPECT_EQ(TextOf("Text_StarAmount"), "10 x") << "the milestones from the fewest stars";
    EXPECT_EQ(TextOf("Text_RewardAmount"), "250");

    // The profile the lobby fetched on its return comes from the service, which kept the step's stars.
    ASSERT_TRUE(StepUntil([&] { return user() != inMatch; }, 600));
    const auto& progress = web->PlayerData->UserData->ChallengeProgress;
    ASSERT_TRUE(progress.has_value());
    const bool kept = std::any_of(progress->begin(), progress->end(), [&](const auto& p) {
        return p.ChallengeItemType == QuendraService::ChallengeItemType::Zuhmel && p.ChallengeStep == 0 &&
               p.StepScore == stars;
    });
    EXPECT_TRUE(kept);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// A new player on the local service meets the tour on the main page: the step that asks for the play
// button shows a copy of it over the dimmed lobby, and pressing the copy leads into the tutorial match.
struct TourLobbyWindow : LobbyWindow {
    TourLobbyWindow() {
        online = true;
        shotsKind = "tour-window";
    }
    // The lobby's overlay once a fresh account's tour shows its first step.
    TutorialPanel* FirstStepOverlay() {
        if (!StepUntil([&] {
                return Lobby() && Lobby()->CurrentPanel() && TutorialManager::Instance().IsTutorialActive(1, 1);
            }))
            return nullptr;
        return Object::FindObjectOfType<TutorialPanel>();
    }
    std::pair<int, int> At() const {
        const TutorialStep* step = TutorialManager::Instance().CurrentTutorialStep();
        return step ? std::pair{step->ModuleId, step->StepId} : std::pair{0, 0};
    }
    // The tour's manager outlives the test's lobby: no module of an earlier test runs on into this one,
    // and a failed step does not leave its module running.
    void SetUp() override {
        TutorialManager::Instance().IsPlayerConnectionEnded();
        TutorialManager::Instance().RookiePackNeedsToSee = false;
        LobbyWindow::SetUp();
    }
    void TearDown() override {
        TutorialManager::Instance().IsPlayerConnectionEnded();
        LobbyWindow::TearDown();
    }
};

TEST_F(TourLobbyWindow, TheStepThatAsksForPlayShowsACopyOfItOverTheDimmedLobby) {
    TutorialManager& tutorial = TutorialManager::Instance();
    TutorialPanel* overlay = FirstStepOverlay();
    ASSERT_NE(overlay, nullptr) << "a fresh account's lobby opens on the tour's first step";
    GameObject* play = GameObject::Find("PlayButton");
    ASSERT_NE(play, nullptr);
    const Rect where = play->GetComponent<UI::RectTransform>()->ScreenRect();
    Step(30);
    EXPECT_EQ(overlay->HighlightedCopy(), nullptr) << "the welcome step highlights nothing";
    Click("NextButton");
    ASSERT_TRUE(StepUntil([&] { return overlay->HighlightedCopy() != nullptr; }, 10));
    ASSERT_TRUE(tutorial.IsTutorialActive(1, 2));
    EXPECT_FALSE(play->ActiveSelf()) << "the element hides under its copy";
    const Rect copied = overlay->HighlightedCopy()->GetComponent<UI::RectTransform>()->ScreenRect();
    EXPECT_NEAR(copied.x, where.x, 1);
    EXPECT_NEAR(copied.y, where.y, 1);
    EXPECT_NEAR(copied.width, where.width, 1);
    Step(10);
    Shot("tour-1-2.png");

    // The copy does what the play button does: at the game-pick step it takes the game and moves on.
    ClickObject(overlay->HighlightedCopy());
    ASSERT_TRUE(StepUntil([&] { return tutorial.IsAt(1, 3) && overlay->HighlightedCopy(); }, 10));
    Step(10);
    Shot("tour-1-3.png");
    ClickObject(overlay->HighlightedCopy());
    EXPECT_TRUE(tutorial.IsAt(1, 4)) << "the pick starts the tutorial match";
    EXPECT_EQ(overlay->HighlightedCopy(), nullptr);
    EXPECT_TRUE(play->ActiveSelf()) << "the element is back";
    tutorial.IsPlayerConnectionEnded();
}

// A login elsewhere takes the session over while the tour's first step shows: the warning stands above the
// tour, and its OK, pressed with the mouse, leads back to the login.
TEST_F(TourLobbyWindow, TheWarningOfALoginElsewhereStaysAboveTheTour) {
    int loginLoads = 0;
    SceneManager::RegisterScene(0, "Loading", [&loginLoads](Scene) { ++loginLoads; });
    TutorialPanel* overlay = FirstStepOverlay();
    ASSERT_NE(overlay, nullptr);
    Step(30);
    ASSERT_TRUE(overlay->Overlay->ActiveInHierarchy());
    // What the connection sets when the service refuses the token a newer login retired.
    web->AnotherLoginControl = true;
    MessageBoxPanel* box = Lobby()->MessageBoxPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return box->IsVisible && !Lobby()->IsShowHideAnimationActive(); }));
    Step(10);
    Shot("tour-taken-over.png");
    EXPECT_FALSE(overlay->Overlay->ActiveInHierarchy()) << "the tour's box covers the warning";
    ASSERT_TRUE(box->GetButton(0));
    ClickObject(box->GetButton(0)->GetGameObject());
    EXPECT_TRUE(StepUntil([&] { return loginLoads == 1; }, 120)) << "the warning's OK returns to the login";
}

// With the keys alone: the tour's box holds the focus, Return on its next button moves on, and the copy
// of the play button the next step asks for takes the focus and picks the game.
TEST_F(TourLobbyWindow, TheKeysWalkTheToursFirstSteps) {
    TutorialManager& tutorial = TutorialManager::Instance();
    TutorialPanel* overlay = FirstStepOverlay();
    ASSERT_NE(overlay, nullptr);
    Step(30);
    const auto key = [&](KeyCode k) {
        ScriptedInput::PressKey(k);
        Step(2);
        ScriptedInput::ReleaseKey(k);
        Step(2);
    };
    const auto selected = [] {
        GameObject* go = UI::EventSystem::Current() ? UI::EventSystem::Current()->CurrentSelectedGameObject() : nullptr;
        return go ? go->Name() : std::string("nothing");
    };
    key(KeyCode::DownArrow);
    EXPECT_EQ(selected(), "NextButton") << "the box's next button, not the page under the dim";
    key(KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return overlay->HighlightedCopy() != nullptr; }, 10));
    ASSERT_TRUE(tutorial.IsTutorialActive(1, 2));
    Step(5);
    ASSERT_NE(UI::EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
    EXPECT_TRUE(UI::EventSystem::Current()->CurrentSelectedGameObject()->GetTransform()->IsChildOf(
        overlay->Overlay.Get()->GetTransform()))
        << selected() << " is not in the tour's box";
    Shot("tour-keys-1-2.png");
    // Up from the box's next button reaches the copy over the dimmed page, not the page beneath it.
    key(KeyCode::UpArrow);
    EXPECT_EQ(UI::EventSystem::Current()->CurrentSelectedGameObject(), overlay->HighlightedCopy()) << selected();
    key(KeyCode::Return);
    EXPECT_TRUE(StepUntil([&] { return tutorial.IsAt(1, 3); }, 10)) << "the copy takes the game";
    tutorial.IsPlayerConnectionEnded();
}

// The ranked module of the tour points at the first tier's play button, then at the current round; each
// copy does what its element does, and the search for an opponent runs under the overlay's full blocker.
TEST_F(TourLobbyWindow, TheRankedStepsPointAtTheFirstTierAndThenAtTheCurrentRound) {
    TutorialManager& tutorial = TutorialManager::Instance();
    TutorialPanel* overlay = FirstStepOverlay();
    ASSERT_NE(overlay, nullptr) << "a fresh account's lobby opens on the tour's first step";
    // The account as it is after the tutorial match: the rookie pack seen, the ranked module running.
    tutorial.RookiePackNeedsToSee = false;
    web->PlayerData->RookiePackSeen = true;
    Step(30);
    if (Lobby()->CurrentPanel()->PanelType == PanelType::RookiePackPanel) Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::Main && !Lobby()->IsShowHideAnimationActive();
    }));
    tutorial.StartTutorial(QuendraService::TutorialState::Module2);
    tutorial.ShowHideTutorialPopup(true);
    ASSERT_TRUE(tutorial.IsTutorialActive(2, 2));
    Step(10);
    Click("PlayButton");
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::TournamentEntry &&
               !Lobby()->IsShowHideAnimationActive() && overlay->HighlightedCopy();
    })) << PanelTypeName(Lobby()->CurrentPanel()->PanelType)
        << " at " << At().first << "," << At().second;
    auto* tiers = dynamic_cast<TournamentEntryPanel*>(Lobby()->CurrentPanel());
    ASSERT_TRUE(tiers && !tiers->Cells.empty() && tiers->Cells.front().PlayButton);
    GameObject* tierPlay = tiers->Cells.front().PlayButton->GetGameObject();
    EXPECT_FALSE(tierPlay->ActiveSelf()) << "the first tier's play button hides under its copy";
    const auto near = [](const Rect& a, const Rect& b) {
        return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1 && std::abs(a.width - b.width) < 1;
    };
    tierPlay->SetActive(true);
    const Rect tierRect = tierPlay->GetComponent<UI::RectTransform>()->ScreenRect();
    tierPlay->SetActive(false);
    EXPECT_TRUE(near(overlay->HighlightedCopy()->GetComponent<UI::RectTransform>()->ScreenRect(), tierRect));
    Step(5);
    Shot("tour-2-2.png");

    // The copy enters the tier on the service and the tour moves to the round step.
    ClickObject(overlay->HighlightedCopy());
    EXPECT_TRUE(tutorial.IsTutorialActive(2, 3));
    EXPECT_TRUE(tierPlay->ActiveSelf()) << "the element is back";
    ASSERT_TRUE(StepUntil(
        [&] {
            return Lobby()->CurrentPanel()->PanelType == PanelType::RoundEntry &&
                   !Lobby()->IsShowHideAnimationActive() && overlay->HighlightedCopy();
        },
        1200));
    GameObject* copy = overlay->HighlightedCopy();
    EXPECT_EQ(copy->Name().rfind("RoundCell0", 0), 0u) << copy->Name() << ": the current round's cell";
    Step(5);
    Shot("tour-2-3.png");
    Transform* copiedPlay = copy->GetTransform()->Find("RoundPlayButton0");
    ASSERT_NE(copiedPlay, nullptr);
    ClickObject(copiedPlay->GetGameObject());
    EXPECT_TRUE(tutorial.IsAt(2, 4));
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::FindingOpponent &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    EXPECT_EQ(Lobby()->CurrentGameMode, GameMode::Ranked);
    GameObject* full = GameObject::Find("FullBlocker");
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->ActiveInHierarchy()) << "nothing is pressed while the search runs";
    Shot("tour-2-4.png");
    tutorial.IsPlayerConnectionEnded();
}

// The inventory module of the tour: its second step points at the cue page's items with two hands, and a
// cue tapped there opens its inspection page with no dimmed overlay left over it.
TEST_F(TourLobbyWindow, TheInventoryStepPointsAtTheCuesAndACueOpensItsPageUndimmed) {
    TutorialManager& tutorial = TutorialManager::Instance();
    TutorialPanel* overlay = FirstStepOverlay();
    ASSERT_NE(overlay, nullptr) << "a fresh account's lobby opens on the tour's first step";
    // The first module left aside: the inventory's module starts on the page's first show.
    tutorial.IsPlayerConnectionEnded();
    tutorial.ShowHideTutorialPopup(false);
    Step(5);
    Click("InventoryButton");
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::Inventory && !Lobby()->IsShowHideAnimationActive() &&
               tutorial.IsTutorialActive(4, 1);
    }));
    Step(30);
    Shot("tour-4-1.png");
    Click("NextButton");
    ASSERT_TRUE(tutorial.IsTutorialActive(4, 2));
    ASSERT_TRUE(StepUntil([&] { return overlay->HighlightedCopy() != nullptr; }, 10));
    auto* inventory = dynamic_cast<InventoryPanel*>(Lobby()->GetPanel(PanelType::Inventory));
    ASSERT_TRUE(inventory && !inventory->Cells.empty());
    GameObject* grid = inventory->Cells.front()->GetTransform()->Parent()->GetGameObject();
    EXPECT_FALSE(grid->ActiveSelf()) << "the cue page's items hide under their copy";
    ASSERT_NE(overlay->SecondHelperHand(), nullptr);
    Step(5);
    // The copy's cards stand where the page's cards stood, side by side, and the step's text stays over
    // them (the step points above it).
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Cell" + std::to_string(i);
        auto* shown = dynamic_cast<UI::RectTransform*>(overlay->HighlightedCopy()->GetTransform()->Find(name));
        auto* page = dynamic_cast<UI::RectTransform*>(inventory->Cells[static_cast<std::size_t>(i)]->GetTransform());
        ASSERT_TRUE(shown && page) << name;
        EXPECT_NEAR(shown->ScreenRect().x, page->ScreenRect().x, 1.0f) << name;
        EXPECT_NEAR(shown->ScreenRect().width, page->ScreenRect().width, 1.0f) << name;
    }
    Transform* box = overlay->InformationBox.Get()->GetTransform();
    Transform* holder = overlay->HighlightedObject.Get();
    EXPECT_GT(box->GetSiblingIndex(), holder->GetSiblingIndex()) << "the step's text is drawn over the copy";
    Shot("tour-4-2.png");

    Transform* cue = overlay->HighlightedCopy()->GetTransform()->Find("Cell0/ItemButton");
    ASSERT_NE(cue, nullptr);
    ClickObject(cue->GetGameObject());
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::CueInspectPanel &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    EXPECT_FALSE(tutorial.IsTutorialActive(4)) << "the module is done";
    EXPECT_TRUE(grid->ActiveSelf());
    EXPECT_LT(box->GetSiblingIndex(), holder->GetSiblingIndex()) << "a later copy stands over the text again";
    Step(10);
    Shot("tour-4-3-cue-page.png");
    GameObject* dim = overlay->Background.Get();
    EXPECT_FALSE(overlay->Overlay->ActiveInHierarchy() && dim && dim->ActiveInHierarchy())
        << "no dimmed overlay over the cue's page";
    tutorial.IsPlayerConnectionEnded();
}

// The lobby driven by SDL's virtual pad or by the keyboard alone, as a player without a mouse does.
struct PadLobbyWindow : LobbyWindow {
    std::unique_ptr<VirtualPad> pad;
    PadLobbyWindow() { deviceInput = true; }
    // No rookie pack left owed by an earlier test of this process over the main page.
    void SetUp() override {
        TutorialManager::Instance().RookiePackNeedsToSee = false;
        LobbyWindow::SetUp();
    }
    void ConnectPad() {
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->joystick) << SDL_GetError();
        Step(5);
        ASSERT_TRUE(Input::GamepadConnected());
    }
    void TearDown() override {
        pad.reset();
        LobbyWindow::TearDown();
    }
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad->joystick, button, 1);
        Step(2);
        SDL_JoystickSetVirtualButton(pad->joystick, button, 0);
        Step(2);
    }
    void Key(KeyCode key) {
        ScriptedInput::PressKey(key);
        Step(2);
        ScriptedInput::ReleaseKey(key);
        Step(2);
    }
    static GameObject* Selected() {
        return UI::EventSystem::Current() ? UI::EventSystem::Current()->CurrentSelectedGameObject() : nullptr;
    }
    static std::string SelectedName() { return Selected() ? Selected()->Name() : std::string("nothing"); }
    static Vector2 Centre(GameObject* go) { return go->GetComponent<UI::RectTransform>()->ScreenRect().Center(); }
    // Steps the focus toward a control with the arrows (the pad's or the keyboard's), the longer way
    // first and the other when that one does not move it; false when the focus gets stuck.
    bool MoveTo(GameObject* target, bool keys = false) {
        for (int i = 0; i < 24 && target; ++i) {
            GameObject* now = Selected();
            if (now == target) return true;
            if (!now) return false;
            const Vector2 d = Centre(target) - Centre(now);
            const bool wide = std::fabs(d.x) >= std::fabs(d.y);
            const int across = d.x > 0 ? 3 : 2, along = d.y > 0 ? 0 : 1; // up, down, left, right
            bool moved = false;
            for (int dir : {wide ? across : along, wide ? along : across}) {
                if (keys) {
                    static constexpr KeyCode kKeys[] = {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                                                        KeyCode::RightArrow};
                    Key(kKeys[dir]);
                } else {
                    static constexpr SDL_GameControllerButton kPad[] = {
                        SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                        SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
                    Press(kPad[dir]);
                }
                if (Selected() != now) {
                    moved = true;
                    break;
                }
            }
            if (!moved) return false;
        }
        return Selected() == target;
    }
    bool MoveTo(const std::string& name, bool keys = false) { return MoveTo(GameObject::Find(name), keys); }
    bool Shown(PanelType type) {
        return StepUntil([&] {
            return Lobby()->CurrentPanel() && Lobby()->CurrentPanel()->PanelType == type &&
                   !Lobby()->IsShowHideAnimationActive() && Selected();
        });
    }
    // The focused control shows it: the lobby's buttons by their frame, the settings rows by their own look.
    static bool Lit(GameObject* go) {
        if (!go) return false;
        if (auto* frame = go->GetComponent<SelectableMenuButton>()) return frame->IsLit();
        auto* control = go->GetComponent<UI::Selectable>();
        return control && control->CurrentSelectionState() == UI::Selectable::SelectionState::Selected;
    }
};

// With the pad alone: into the inventory and to its second tab, back with the focus where it was,
// then the season pass and one of its rewards.
TEST_F(PadLobbyWindow, ThePadWalksIntoTheInventoryAndTheSeasonPass) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    SignInWithASeasonAndTiers();
    Step(30);
    ConnectPad();
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(SelectedName(), "PlayButton");
    ASSERT_TRUE(MoveTo("InventoryButton")) << "stuck on " << SelectedName();
    Shot("pad-1-main-inventory-lit.png");
    EXPECT_TRUE(Lit(Selected()));
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(Shown(PanelType::Inventory)) << "the inventory opens and takes the focus";
    auto* inventory = dynamic_cast<InventoryPanel*>(Lobby()->CurrentPanel());
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(Selected()->GetTransform()->IsChildOf(inventory->GetTransform())) << SelectedName();
    ASSERT_TRUE(MoveTo(inventory->TabButtons.at(1)->GetGameObject())) << "stuck on " << SelectedName();
    Press(SDL_CONTROLLER_BUTTON_A);
    Step(20);
    EXPECT_EQ(inventory->SelectedIndex, 1) << "Submit on the second tab shows its page";
    Shot("pad-2-inventory-second-tab.png");
    Press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(Shown(PanelType::Main));
    EXPECT_EQ(SelectedName(), "InventoryButton") << "back on the main page, the focus is where it was";

    ASSERT_TRUE(MoveTo("SeasonButton")) << "stuck on " << SelectedName();
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(Shown(PanelType::KorvelPassReward));
    ASSERT_TRUE(MoveTo("FreeSlot2")) << "stuck on " << SelectedName();
    Press(SDL_CONTROLLER_BUTTON_A);
    Step(5);
    Shot("pad-3-season-pass-reward.png");
    ASSERT_NE(GameObject::Find("ItemDetail/ItemName"), nullptr);
    EXPECT_FALSE(GameObject::Find("ItemDetail/ItemName")->GetComponent<UI::Text>()->GetText().empty())
        << "Submit on a reward shows its detail";
    EXPECT_TRUE(Lit(Selected()));
    Press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(Shown(PanelType::Main));
    EXPECT_EQ(SelectedName(), "SeasonButton");
}

// With the keyboard alone: the settings page, one value changed, Escape back; then the offline
// modes' page and the box of an online-only mode, each closed by Escape.
TEST_F(PadLobbyWindow, TheKeyboardAloneChangesASettingAndClosesAPageAndABox) {
    SettingsStore::Shared().SetInt("VideoSettings", 0);
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    Step(30);
    Key(KeyCode::UpArrow);
    ASSERT_EQ(SelectedName(), "PlayButton");
    ASSERT_TRUE(MoveTo("SettingsButton", true)) << "stuck on " << SelectedName();
    Key(KeyCode::Return);
    ASSERT_TRUE(Shown(PanelType::SettingsPanel));
    auto* page = dynamic_cast<SettingsPanel*>(Lobby()->CurrentPanel());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(MoveTo(page->MediumGraphicQualityToggle->GetGameObject(), true)) << "stuck on " << SelectedName();
    Key(KeyCode::Return);
    EXPECT_EQ(SettingsStore::Shared().GetInt("VideoSettings", -1), 1);
    Shot("keys-1-settings.png");
    EXPECT_TRUE(Lit(Selected()));
    Key(KeyCode::Escape);
    ASSERT_TRUE(Shown(PanelType::Main));
    EXPECT_EQ(SelectedName(), "SettingsButton");

    ASSERT_TRUE(MoveTo("OfflineModesButton", true)) << "stuck on " << SelectedName();
    Key(KeyCode::Return);
    ASSERT_TRUE(Shown(PanelType::ChooseSinglePlayerMode));
    Shot("keys-2-offline-modes.png");
    EXPECT_TRUE(Selected()->GetTransform()->IsChildOf(Lobby()->CurrentPanel()->GetTransform())) << SelectedName();
    Key(KeyCode::Escape);
    ASSERT_TRUE(Shown(PanelType::Main));
    EXPECT_EQ(SelectedName(), "OfflineModesButton");
    // Back on the main page asks to quit; Escape on the box cancels it.
    Key(KeyCode::Escape);
    ASSERT_TRUE(Shown(PanelType::MessageBox));
    Shot("keys-3-quit-box.png");
    EXPECT_TRUE(Lit(Selected()));
    Key(KeyCode::Escape);
    ASSERT_TRUE(Shown(PanelType::Main));
    EXPECT_EQ(SelectedName(), "OfflineModesButton");
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// A player on the local service wins a Rookie tier: the trophy pops up in the lobby, and the profile's
// trophy tab shows it earned beside the trophies still to earn.
struct TrophyLobbyWindow : LobbyWindow {
    TrophyLobbyWindow() {
        online = true;
        shotsKind = "trophy-window";
    }
    bool Shown(PanelType type) {
        return Lobby() && Lobby()->CurrentPanel() && Lobby()->CurrentPanel()->PanelType == type &&
               !Lobby()->IsShowHideAnimationActive();
    }
    nlohmann::json Post(const std::string& route, const nlohmann::json& body) {
        const auto reply = service->Post(route, body.dump(), web->PlayerData->LoginData->Token);
        return nlohmann::json::parse(reply.Body, nullptr, false);
    }
};

TEST_F(TrophyLobbyWindow, AWonTierPopsUpItsTrophyAndTheProfileShowsItEarned) {
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    ASSERT_TRUE(SkipTheTour());
    ASSERT_TRUE(StepUntil([&] { return web->SignalRConnection->State() == HubConnectionState::Connected; }));
    ASSERT_EQ(Post("Tournament/Entry", {{"GameType", 0}, {"TierIndex", 0}})["Status"], 1);
    const std::size_t rounds = web->PlayerData->LoginData->TournamentTierData->front().Rounds->size();
    for (std::size_t round = 0; round < rounds; ++round) {
        const std::string won = ServiceProcess::RankedResultBody(web->PlayerData->UserData->UserId, true);
        ASSERT_EQ(Post("user/result", nlohmann::json::parse(won))["Status"], 1);
    }
    // The pushes are queued; the lobby shows the queue when the player comes back to its main page.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& item : Lobby()->PopupQueue()->PopupQueue)
            if (item.PanelType == PanelType::TrophyEarnedPanel) return true;
        return false;
    }));
    Step(60);
    Lobby()->GoToPanel(PanelType::Minigames);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Minigames); }));
    Lobby()->Back();
    // The wins' other popups (rank and level) come first; each is looked at and closed as the player would.
    std::set<PanelType> seen;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Shown(PanelType::TrophyEarnedPanel)) return true;
            const PanelType shown = Lobby()->CurrentPanel()->PanelType;
            if (shown != PanelType::Main && !Lobby()->IsShowHideAnimationActive()) {
                if (seen.insert(shown).second) Shot("0-before-" + std::string(EnumName(shown)) + ".png");
                Lobby()->Back();
            }
            return false;
        },
        3000));
    auto* popup = dynamic_cast<TrophyEarnedPanel*>(Lobby()->CurrentPanel());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->ItemRawImage->Enabled(); }))
        << "the trophy's picture from the content host";
    Step(10);
    Shot("1-trophy-earned.png");
    EXPECT_EQ(GameObject::Find("TrophyNameText")->GetComponent<UI::Text>()->GetText(), "Rookie tier champion");
    Lobby()->Back();
    // What waits behind the trophy in the queue (the rate-us after four wins) is closed as well.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Shown(PanelType::Main) && !Lobby()->PopupQueue()->IsQueueInAction) return true;
            if (Lobby()->CurrentPanel()->PanelType != PanelType::Main && !Lobby()->IsShowHideAnimationActive())
                Lobby()->Back();
            return false;
        },
        3000));

    Lobby()->GoToPanel(PanelType::Profile);
    std::vector<TrophyItem*> cells;
    ASSERT_TRUE(StepUntil([&] {
        GameObject* grid = GameObject::Find("TrophyGridLayout");
        cells = grid ? grid->GetComponentsInChildren<TrophyItem>() : std::vector<TrophyItem*>{};
        return Shown(PanelType::Profile) && cells.size() >= 18;
    }));
    Step(30);
    Shot("2-profile-trophies.png");
    int earned = 0;
    for (TrophyItem* cell : cells) {
        const std::string text = cell->TrophyText->GetText();
        const bool champion = text == "Rookie tier champion x1";
        earned += champion;
        EXPECT_EQ(cell->QuestionMarkImage->ActiveSelf(), !champion) << text;
    }
    EXPECT_EQ(earned, 1);

    // A cell's tap tells how its trophy is earned; the tip closes with the profile.
    TrophyItem* champion = nullptr;
    for (TrophyItem* cell : cells)
        if (cell->TrophyText->GetText() == "Rookie tier champion x1") champion = cell;
    ASSERT_NE(champion, nullptr);
    ClickObject(champion->GetGameObject());
    GameObject* tip = GameObject::Find("TrophyTipBox");
    ASSERT_TRUE(tip && tip->ActiveSelf());
    EXPECT_EQ(GameObject::Find("TipText")->GetComponent<UI::Text>()->GetText(), "Win every round of a Rookie tier.");
    Step(5);
    Shot("3-trophy-tip.png");
    ClickObject(champion->GetGameObject());
    EXPECT_FALSE(tip->ActiveSelf()) << "a second tap closes it";
    ClickObject(champion->GetGameObject());
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Main); }));
    EXPECT_FALSE(tip->ActiveSelf());
}

} // namespace
} // namespace Quendra
