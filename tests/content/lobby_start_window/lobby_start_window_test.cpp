// The lobby's own start and services in the window against the local service: visit missions completed by
// visiting their pages, the offline lobby from what the last online run stored, the music following its
// setting, the boxes of an outdated client and of maintenance, and the owned items read again before a
// single-player start after the lucky spin won one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <nlohmann/json.hpp>
#include "frame/localization/localization.h"
#include "frame/panels/message_box_panel.h"
#include "frame/settings/settings_manager.h"
#include "lobby/main_panel.h"
#include "lobby/top_bar.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine_scope.h"
#include "platform/ui/text.h"
#include "social/duel_controller.h"
#include "tests/content/lobby_service_window.h"
#include "records/web/item_class_type.h"
#include "records/web/match_data.h"
#include "records/web/objective_state.h"
#include "records/web/objective_type.h"
#include "records/web/response_code.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using QuendraService::ObjectiveState;
using QuendraService::ObjectiveType;

struct LobbyStartWindow : LobbyServiceWindow {
    void TearDown() override {
        LobbyServiceWindow::TearDown();
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    std::string Token() { return Web()->PlayerData->LoginData->Token; }
    // The player's missions as the service holds them.
    nlohmann::json Missions() { return Post("user/GetPlayerObjectives", nullptr, Token())["Data"]["Objectives"]; }
    int StateOf(ObjectiveType type) {
        for (const auto& mission : Missions())
            if (mission["Type"] == static_cast<int>(type)) return mission["State"];
        return -1;
    }
    bool ServiceSays(ObjectiveType type, ObjectiveState state) {
        // Asked every few frames: the report is a post of its own.
        for (int i = 0; i < 400; ++i) {
            if (StateOf(type) == static_cast<int>(state)) return true;
            Frames(5);
        }
        return false;
    }
};

// Both tracks hold visit missions only, so the player surely has one of each kind.
struct VisitMissionWindow : LobbyStartWindow {
    std::filesystem::path content;
    void SetUp() override {
        content = std::filesystem::temp_directory_path() / ("quendra-visit-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(content);
        std::filesystem::copy(std::string(QUENDRA_SOURCE_DIR) + "/server/content", content,
                              std::filesystem::copy_options::recursive);
        nlohmann::json rules = nlohmann::json::parse(std::ifstream(content / "progression.json"));
        nlohmann::json visits = nlohmann::json::array();
        const std::pair<ObjectiveType, int> kinds[] = {{ObjectiveType::VisitSettings, 1},
                                                       {ObjectiveType::VisitMailbox, 1},
                                                       {ObjectiveType::VisitProfile, 1},
                                                       {ObjectiveType::VisitLeaderboards, 2},
                                                       {ObjectiveType::ChallengeFriend, 2}};
        for (const auto& [type, track] : kinds)
            for (const auto& mission : rules["Objectives"])
                if (mission["Type"] == static_cast<int>(type)) {
                    visits.push_back(mission);
                    visits.back()["KorvelPassObjectiveType"] = track;
                }
        ASSERT_EQ(visits.size(), 5u) << "the shipped missions hold every visit kind";
        rules["Objectives"] = visits;
        std::ofstream(content / "progression.json") << rules.dump(1);
        contentFolder = content;
        LobbyServiceWindow::SetUp();
    }
    void TearDown() override {
        LobbyStartWindow::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }
};

TEST_F(VisitMissionWindow, EachVisitMissionCompletesByVisitingItsPage) {
    SkipTheTour();
    auto* main = Panel<MainPanel>(PanelType::Main);
    ASSERT_TRUE(StepUntil([&] { return main->MissionsData().size() == 3; }));
    ASSERT_EQ(StateOf(ObjectiveType::VisitSettings), static_cast<int>(ObjectiveState::InProgress));
    Lobby()->GoToPanel(PanelType::SettingsPanel);
    Settle();
    EXPECT_TRUE(ServiceSays(ObjectiveType::VisitSettings, ObjectiveState::Completed));
    EXPECT_EQ(StateOf(ObjectiveType::VisitMailbox), static_cast<int>(ObjectiveState::InProgress))
        << "a visit counts for its own page only";
    BackToMain();
    // Back on the main panel the mission list shows it done.
    ASSERT_TRUE(StepUntil([&] {
        const auto& rows = main->MissionsData();
        return std::any_of(rows.begin(), rows.end(), [](const auto& m) {
            return m.Type == ObjectiveType::VisitSettings && m.State == ObjectiveState::Completed;
        });
    }));
    Settle();
    Shot("lobby_visit_settings_completed.png");
    for (const auto& [page, type] : {std::pair{PanelType::MailboxPanel, ObjectiveType::VisitMailbox},
                                     std::pair{PanelType::Profile, ObjectiveType::VisitProfile},
                                     std::pair{PanelType::Leaderboards, ObjectiveType::VisitLeaderboards}}) {
        Lobby()->GoToPanel(page);
        Settle();
        EXPECT_TRUE(ServiceSays(type, ObjectiveState::Completed)) << static_cast<int>(type);
        BackToMain();
    }
}

TEST_F(LobbyStartWindow, TheOfflineLobbyShowsTheStoredNameWalletAndItems) {
    SkipTheTour();
    // The profile refresh stores the copy the offline lobby reads (the rookie pack's cue equipped in it).
    const std::string before = SettingsStore::Shared().GetString("UserDataKey");
    Lobby()->SendGetUserDataRequest();
    ASSERT_TRUE(StepUntil([&] { return SettingsStore::Shared().GetString("UserDataKey") != before; }));
    const QuendraService::UserData online = *Web()->PlayerData->UserData;
    ASSERT_FALSE(online.Name.empty());
    Lobby()->GoOffline();
    ASSERT_TRUE(StepUntil([&] {
        return WebApiConnection::IsOfflineModeEnabled && Lobby() && Lobby()->CurrentPanel() &&
               !Lobby()->IsShowHideAnimationActive() && Web()->PlayerData && Web()->PlayerData->UserData;
    }));
    Settle();
    BackToMain();
    const QuendraService::UserData& offline = *Web()->PlayerData->UserData;
    EXPECT_EQ(offline.UserId, online.UserId);
    EXPECT_EQ(offline.Name, online.Name);
    EXPECT_EQ(offline.Chips, online.Chips);
    EXPECT_EQ(offline.Gold, online.Gold);
    EXPECT_TRUE(Web()->PlayerData->GameData) << "the stored game data came along";
    // The owned items as they were stored (the service's profile carries no inventory items yet, so no cue).
    const auto equipped = [](const QuendraService::UserData& user) {
        std::vector<std::string> ids;
        for (const auto& item : user.UserItems.value_or(std::vector<QuendraService::UserItemData>{}))
            if (item.Equipped && item.ItemData) ids.push_back(item.ItemData->ItemId.ToString());
        return ids;
    };
    ASSERT_TRUE(offline.UserItems);
    EXPECT_EQ(offline.UserItems->size(), online.UserItems ? online.UserItems->size() : 0u);
    EXPECT_EQ(equipped(offline), equipped(online));
    const TopBar* bar = Lobby()->TopBar.Get();
    ASSERT_NE(bar, nullptr);
    const std::string shown = online.DisplayName.empty() ? online.Name : online.DisplayName;
    EXPECT_EQ(bar->NameText->GetText(), shown);
    EXPECT_NE(bar->ChipText->GetText(), "0");
    Shot("lobby_offline_stored_player.png");
}

TEST_F(LobbyStartWindow, TheMusicFollowsItsSettingAtOnceEvenWhileAScreenSilencesIt) {
    SettingsManager* settings = Web()->SettingsManager.Get();
    GameObject* musicObject = GameObject::Find("LobbyBackgroundMusic");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(musicObject, nullptr);
    AudioSource* music = musicObject->GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    settings->ApplyMusicVolume(0.6f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
    // A screen with its own sound silences the music; moving the slider brings it back at once.
    Lobby()->LobbyBackgroundMusicSetSilence(true);
    Frames(25);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    settings->ApplyMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
    EXPECT_TRUE(music->IsPlaying());
    // Un-silenced, the fade ends on the stored volume.
    Lobby()->LobbyBackgroundMusicSetSilence(false);
    Frames(25);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
}

TEST_F(LobbyStartWindow, AnOutdatedClientOrMaintenanceStopsTheSearchUnderABoxOfItsOwn) {
    SkipTheTour();
    using QuendraService::ResponseCode;
    // The duel's reply of a maintenance shows the same box as the match search's.
    for (const auto& [status, title, text, duel] :
         {std::tuple{ResponseCode::ClientOutDated, "ID_WrongClientVersion", "ID_WrongClientVersionUpdate", false},
          std::tuple{ResponseCode::BackendMaintenance, "ID_BackendMaintenanceHeader", "ID_BackendMaintenanceContent",
                     false},
          std::tuple{ResponseCode::BackendMaintenance, "ID_BackendMaintenanceHeader", "ID_BackendMaintenanceContent",
                     true}}) {
        Lobby()->IsInMatchfindingQueue = !duel;
        ResponseResult reply;
        reply.Status = status;
        if (duel) {
            auto* duels = Lobby()->GetGameObject()->GetComponent<DuelController>();
            ASSERT_NE(duels, nullptr);
            duels->DuelRequestReplied.Invoke(reply);
        } else {
            Lobby()->OnMatchResponse(reply);
        }
        Settle();
        EXPECT_FALSE(Lobby()->IsInMatchfindingQueue) << title;
        ASSERT_TRUE(Shown(PanelType::MessageBox)) << title;
        const auto* box = Panel<MessageBoxPanel>(PanelType::MessageBox);
        EXPECT_EQ(box->Title->GetText(), Localization::Localize(title));
        EXPECT_EQ(box->Description->GetText(), Localization::Format(Localization::Localize(text), {"--:--"}));
        Shot(std::string(duel ? "lobby_duel_reply_" : "lobby_match_reply_") + title + ".png");
        // Its one button would leave the game; the test closes it instead.
        BackToMain();
    }
}

TEST_F(LobbyStartWindow, AStaleInventoryIsReadAgainBeforeAPracticeStart) {
    SkipTheTour();
    auto& items = *Web()->PlayerData->UserData->UserItems;
    const std::size_t owned = items.size();
    ASSERT_GT(owned, 1u);
    // The lucky spin's prize is in the service, not yet in the session.
    items.pop_back();
    Lobby()->IsInventoryDirty = true;
    Lobby()->GetComponent<LobbyMatchStarter>()->EnterPractice();
    ASSERT_TRUE(StepUntil([&] { return matchLoads == 1; }));
    EXPECT_FALSE(Lobby() && Lobby()->IsInventoryDirty);
    EXPECT_EQ(Web()->PlayerData->UserData->UserItems->size(), owned);
    EXPECT_EQ(Web()->PlayerData->MatchData->User->UserItems->size(), owned);
}

// An offline start in a fresh web client reads the stored profile; a stored one that cannot be read (or none)
// gives a fresh player named "Player" with no challenge progress.
TEST(OfflineLobbyStart, AStoredProfileIsReadAndAnUnreadableOneGivesAFreshPlayer) {
    WebApiConnection::IsOfflineModeEnabled = true;
    LoadingScene::LoadBuiltInLanguage();
    struct Case {
        const char* stored;
        const char* name;
        std::int64_t chips;
    };
    for (const Case c : {Case{R"({"UserId":"u-1","Name":"Mira","Chips":1234})", "Mira", 1234},
                         Case{"{not a profile", nullptr, 0}, Case{"", nullptr, 0}}) {
        Engine engine;
        EngineScope current{engine};
        SettingsStore::Shared().SetString("UserDataKey", c.stored);
        GameObject* webObject = GameObject::Create("WebConnection");
        Object::DontDestroyOnLoad(webObject);
        WebApiConnection* web = webObject->AddComponent<WebApiConnection>();
        SceneManager::RegisterScene(1, "Lobby", [](Scene) { LobbyScene::Build(); });
        SceneManager::LoadScene(1);
        for (int i = 0; i < 2; ++i) engine.Step(1.0 / 60.0);
        ASSERT_TRUE(web->PlayerData && web->PlayerData->UserData) << c.stored;
        const QuendraService::UserData& user = *web->PlayerData->UserData;
        EXPECT_EQ(user.Name, c.name ? std::string(c.name) : Localization::Localize("ID_Player")) << c.stored;
        EXPECT_EQ(user.Chips, c.chips) << c.stored;
        if (!c.name) {
            ASSERT_TRUE(user.ChallengeProgress) << c.stored;
            EXPECT_TRUE(user.ChallengeProgress->empty());
        }
        engine.Shutdown();
    }
    SettingsStore::Shared().SetString("UserDataKey", "");
    WebApiConnection::IsOfflineModeEnabled = false;
}

} // namespace
} // namespace Quendra
