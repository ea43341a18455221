// The ranked search of the lobby against the local service: repeated requests until a second player
// searches, the computer fallback on the service's time-out, and the cancel.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <set>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "lobby/finding_opponent_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/play_panel.h"
#include "frame/input/korvel_button.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/services/engine_analytics.h"
#include "platform/services/games_service.h"
#include "platform/storage/settings_store.h"
#include "lobby/main_panel.h"
#include "inventory/inventory_panel.h"
#include "progression/replace_mission_panel.h"
#include "social/chat_flow_panel.h"
#include "social/choose_game_mode_panel.h"
#include "social/duel_controller.h"
#include "social/duel_warning_panel.h"
#include "social/friend_detail_panel.h"
#include "social/profile_tag_panel.h"
#include "social/friends_leaderboard_panel.h"
#include "social/leaderboards_panel.h"
#include "social/server_leaderboard_panel.h"
#include "progression/round_entry_panel.h"
#include "progression/tournament_entry_panel.h"
#include "tests/content/service_scenes.h"
#include "tests/server/service_process/service_process.h"
#include "web/google_connection.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "lobby/lobby_recharge_popup_manager.h"
#include "records/realtime/item_id_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::ResponseCode;

// How often the engine's analytics heard the named event (no attributes) since the test began.
std::size_t EngineEvents(const std::string& name) {
    std::size_t n = 0;
    for (const auto& e : EngineAnalytics::Shared().Events()) n += e.Name == name && e.Attributes.empty();
    return n;
}

// The scripted keys and pad feed the engine for the guard's life.
struct ScriptedKeys {
    explicit ScriptedKeys(Engine& engine) {
        Input::Reset();
        Input::AttachTo(engine);
        ScriptedInput::ConnectGamepad();
    }
    ~ScriptedKeys() {
        Input::Detach();
        Input::Reset();
    }
};

struct LobbyServiceTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::filesystem::path folder;
    std::unique_ptr<ServiceProcess> service;
    int matchLoads = 0;
    std::chrono::steady_clock::time_point searchStarted;

    // The service's search time-out: long enough that a loaded machine does not reach it by accident.
    virtual const char* SearchSeconds() const { return "12"; }

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("quendra-lobby-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ServiceClient::Reset(folder);
        ::setenv("QUENDRA_MATCH_SEARCH_SECONDS", SearchSeconds(), 1);
        auto started = ServiceProcess::Start(folder / "service");
        ::unsetenv("QUENDRA_MATCH_SEARCH_SECONDS");
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());

        engine = std::make_unique<Engine>();
        Engine::SetCurrent(engine.get());
        const std::string host = service->Host();
        const std::string contentHost = service->ContentHost();
        ServiceClient::RegisterLoadingScene(folder / "cache", host, contentHost);
        SceneManager::RegisterScene(1, "Lobby", [](Scene) { LobbyScene::Build(); });
        // The match scene itself is not under test here: its load is counted.
        SceneManager::RegisterScene(LobbyManager::MATCH_SCENE_INDEX, "Match", [this](Scene) { ++matchLoads; });
        SceneManager::LoadScene(0);
        ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    }
    void TearDown() override {
        engine.reset();
        service.reset();
        SettingsStore::StopShared();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    LobbyManager* Lobby() {
        GameObject* go = GameObject::Find("LobbyCanvas");
        return go ? go->GetComponent<LobbyManager>() : nullptr;
    }
    FindingOpponentPanel* Panel() {
        return dynamic_cast<FindingOpponentPanel*>(Lobby()->GetPanel(PanelType::FindingOpponent));
    }
    WebApiConnection* Web() { return GameObject::Find("WebConnection")->GetComponent<WebApiConnection>(); }
    template <class F>
    bool StepUntil(F done, int seconds = 20) {
        return ServiceClient::StepUntil(*engine, done, seconds);
    }
    void StepFor(double seconds) { ServiceClient::StepFor(*engine, seconds); }
    nlohmann::json Post(const std::string& route, const nlohmann::json& body, const std::string& token = {}) {
        return nlohmann::json::parse(service->Post(route, body.dump(), token).Body, nullptr, false);
    }
    void Tap(KeyCode key) {
        ScriptedInput::PressKey(key);
        StepFor(0.03);
        ScriptedInput::ReleaseKey(key);
        StepFor(0.03);
    }
    static UI::Selectable* Focused() {
        const UI::EventSystem* events = UI::EventSystem::Current();
        GameObject* go = events ? events->CurrentSelectedGameObject() : nullptr;
        return go ? go->GetComponent<UI::Selectable>() : nullptr;
    }
    // Guests on other devices who each ask the player to be friends; returns their user ids and tokens.
    std::vector<std::pair<std::string, std::string>> GuestsAskingToBeFriends(int count, const std::string& device) {
        const std::string me = Web()->PlayerData->UserData->UserId;
        std::vector<std::pair<std::string, std::string>> guests;
        for (int i = 0; i < count; ++i) {
            const nlohmann::json login = {{"LoginProvider", 6},
                                          {"Platform", 2},
                                          {"ClientVersion", "1.34"},
                                          {"GuestLoginData", {{"DeviceId", device + std::to_string(i)}}}};
            const auto logged = Post("user/v2login/", login);
            guests.emplace_back(logged["Data"]["UserData"]["UserId"], logged["Data"]["LoginData"]["Token"]);
            EXPECT_EQ(Post("korvelrelation/updaterelation/",
                           {{"RelationUserId", me}, {"RelationStatus", 0}, {"RequestType", 0}},
                           guests.back().second)["Status"],
                      1);
        }
        return guests;
    }
    // The player asks each of them back: they become friends.
    void Befriend(const std::vector<std::pair<std::string, std::string>>& guests) {
        for (const auto& [id, token] : guests)
            EXPECT_EQ(Post("korvelrelation/updaterelation/",
                           {{"RelationUserId", id}, {"RelationStatus", 0}, {"RequestType", 0}},
                           Web()->PlayerData->LoginData->Token)["Status"],
                      1);
    }
    // Ranked play from the play panel: the tier list, then the first tier entered and its rounds shown.
    void EnterTheFirstTier() {
        Lobby()->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
        auto* tiers = dynamic_cast<TournamentEntryPanel*>(Lobby()->GetPanel(PanelType::TournamentEntry));
        ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == tiers && !tiers->Listed().empty(); }));
        tiers->OnTournamentPlayButtonClicked(tiers->Listed().front());
        ASSERT_TRUE(StepUntil([&] {
            return Lobby()->CurrentPanel() == Lobby()->GetPanel(PanelType::RoundEntry) &&
                   !Lobby()->IsShowHideAnimationActive();
        }));
    }
    // Ranked play as a person reaches it: the tier list, the first tier's entry, then its current round.
    void StartRankedSearch() {
        Panel()->CountDownStartValue = 0;
        ASSERT_NO_FATAL_FAILURE(EnterTheFirstTier());
        auto* rounds = dynamic_cast<RoundEntryPanel*>(Lobby()->GetPanel(PanelType::RoundEntry));
        ASSERT_FALSE(rounds->Models().empty());
        EXPECT_EQ(rounds->Models().front().State, BetStepItemStateType::CurrentStep);
        searchStarted = std::chrono::steady_clock::now();
        rounds->StartGame();
        ASSERT_TRUE(StepUntil([&] { return Lobby()->IsInMatchfindingQueue; }));
    }
    // A second player on another device searching the same tier (see ServiceClient::SecondPlayerSearches).
    std::pair<std::string, nlohmann::json> SecondPlayerSearches(bool untilPaired = false) {
        return ServiceClient::SecondPlayerSearches(
            *service, [&] { StepFor(0.1); }, untilPaired);
    }
    // Whether the lobby heard of the pairing; false once its scene is gone (the match, or the computer's
    // when no pairing came), which a wait must not read through.
    bool Paired() {
        const LobbyManager* lobby = Lobby();
        return lobby && lobby->MatchFound;
    }
};

TEST_F(LobbyServiceTest, TheSearchRepeatsUntilASecondPlayerSearchesThenBothAreFoundAndTheMatchStartsOnce) {
    int found = 0, left = 0;
    const std::size_t standardBefore = EngineEvents("PLAY_STANDARD_GAME");
    StartRankedSearch();
    const EventConnection matchFoundListener = Lobby()->OnMatchFound.Add([&] { ++found; });
    const EventConnection matchfindingQueueLeftListener = Lobby()->OnMatchfindingQueueLeft.Add([&] { ++left; });
    // Alone in the queue: MatchNotFound, again and again, under the service's time-out.
    StepFor(2.5);
    EXPECT_FALSE(Lobby()->MatchFound);
    EXPECT_TRUE(Lobby()->IsInMatchfindingQueue);
    EXPECT_EQ(Lobby()->PageStack(),
              (std::vector<PanelType>{PanelType::Main, PanelType::RoundEntry, PanelType::FindingOpponent}));

    // A countdown long enough that the lobby is still there when the test looks after the pairing.
    Panel()->CountDownStartValue = 2;
    const auto [secondId, reply] = SecondPlayerSearches(true);
    ASSERT_EQ(reply["Status"], static_cast<int>(ResponseCode::Success)) << reply.dump();
    EXPECT_EQ(reply["Data"]["Opponent"]["UserId"], Web()->PlayerData->UserData->UserId);
    ASSERT_TRUE(StepUntil([&] { return Paired(); }, 10));
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(Panel()->IsRequestPending());
    // Cancelling after the pairing is not sent: the search is not left and the match goes ahead.
    Lobby()->ExitMatchfindingQueue();
    ASSERT_TRUE(StepUntil([&] { return matchLoads > 0; }, 10));
    StepFor(0.5);
    EXPECT_EQ(matchLoads, 1);
    EXPECT_EQ(left, 0);
    const auto& match = *Web()->PlayerData->MatchData;
    ASSERT_TRUE(match.Opponent);
    EXPECT_EQ(match.Opponent->UserId, secondId);
    EXPECT_EQ(match.Bet, QuendraService::Bet::Ranked);
    EXPECT_EQ(match.MatchType, QuendraService::MatchType::Tournament) << "a ranked match is a tournament round";
    EXPECT_EQ(match.GameType, QuendraService::GameType::EightBall);
    EXPECT_NE(match.MatchId, Guid::Empty());
    EXPECT_EQ(EngineEvents("PLAY_STANDARD_GAME") - standardBefore, 1u);
    // Both players are sent to the local game server's room of the match.
    EXPECT_EQ(match.ServerAddress, "127.0.0.1");
    EXPECT_EQ(match.TcpPort, 15055);
    EXPECT_EQ(reply["Data"]["MatchId"], match.MatchId.ToString());
}

// A short search, so that the computer fallback comes within the test.
struct LobbyServiceShortSearchTest : LobbyServiceTest {
    const char* SearchSeconds() const override { return "4"; }
};

TEST_F(LobbyServiceShortSearchTest, NoSecondPlayerInTimeGivesAComputerMatchThatKeepsTheServiceMatchId) {
    const std::size_t standardBefore = EngineEvents("PLAY_STANDARD_GAME"), aiBefore = EngineEvents("PLAY_AGAINST_AI");
    StartRankedSearch();
    ASSERT_TRUE(StepUntil([&] { return matchLoads > 0; }, 20));
    const auto& match = *Web()->PlayerData->MatchData;
    EXPECT_EQ(match.MatchType, QuendraService::MatchType::VersusAI);
    EXPECT_EQ(match.Bet, QuendraService::Bet::Ranked);
    EXPECT_NE(match.MatchId, Guid::Empty());
    EXPECT_TRUE(match.Opponent);
    EXPECT_TRUE(Web()->IsAIOpponentFromDatabase);
    EXPECT_EQ(EngineEvents("PLAY_STANDARD_GAME") - standardBefore, 1u);
    EXPECT_EQ(EngineEvents("PLAY_AGAINST_AI") - aiBefore, 1u);
}

TEST_F(LobbyServiceTest, BackKeepsTheSearchAndOnlyAConfirmedCancelClosesIt) {
    AudioSource* music = GameObject::Find("LobbyBackgroundMusic")->GetComponent<AudioSource>();
    StartRankedSearch();
    StepFor(1.5);
    EXPECT_LT(music->Volume(), 0.01f) << "the search silences the lobby music";
    // Back cannot hide a search: the panel stays, the search goes on, the music comes back.
    Lobby()->Back();
    StepFor(1.0);
    EXPECT_EQ(Lobby()->PageStack(),
              (std::vector<PanelType>{PanelType::Main, PanelType::RoundEntry, PanelType::FindingOpponent}));
    EXPECT_TRUE(Lobby()->IsInMatchfindingQueue);
    EXPECT_GT(music->Volume(), 0.9f);
    int left = 0;
    const EventConnection matchfindingQueueLeftListener = Lobby()->OnMatchfindingQueueLeft.Add([&] { ++left; });
    Panel()->QuitGameRequest();
    ASSERT_TRUE(StepUntil([&] { return !Lobby()->IsInMatchfindingQueue; }, 5));
    ASSERT_TRUE(StepUntil([&] { return Lobby()->PageStack().size() == 2; }, 5));
    EXPECT_EQ(left, 1);
    // The service forgot the search: a second player now waits alone.
    EXPECT_EQ(SecondPlayerSearches().second["Status"], static_cast<int>(ResponseCode::MatchNotFound));
    // Past the service's time-out: no computer match comes for the cancelled search.
    const double searched = std::chrono::duration<double>(std::chrono::steady_clock::now() - searchStarted).count();
    StepFor(std::atof(SearchSeconds()) + 1.0 - searched);
    EXPECT_EQ(matchLoads, 0);
}

// The pad's B and Escape during a search do what the cancel button does; the panel closes once the service
// confirms, and a press after the pairing is ignored like the hidden cancel button.
TEST_F(LobbyServiceTest, BOrEscapeDuringTheSearchCancelsItAsTheCancelButtonDoes) {
    const ScriptedKeys keys(*engine);
    const auto tap = [&](auto press, auto release) {
        press();
        StepFor(0.05);
        release();
        StepFor(0.05);
    };
    int left = 0;
    const EventConnection matchfindingQueueLeftListener = Lobby()->OnMatchfindingQueueLeft.Add([&] { ++left; });
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"Escape",
         [&] {
             tap([] { ScriptedInput::PressKey(KeyCode::Escape); }, [] { ScriptedInput::ReleaseKey(KeyCode::Escape); });
         }},
        {"B",
         [&] {
             tap([] { ScriptedInput::PressButton(GamepadButton::East); },
                 [] { ScriptedInput::ReleaseButton(GamepadButton::East); });
         }},
    };
    StartRankedSearch();
    auto* rounds = dynamic_cast<RoundEntryPanel*>(Lobby()->GetPanel(PanelType::RoundEntry));
    // Back on the rounds after a cancel: the next search starts from there.
    const auto searchAgain = [&] {
        rounds->StartGame();
        ASSERT_TRUE(StepUntil([&] { return Lobby()->IsInMatchfindingQueue; }));
    };
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        if (left > 0) searchAgain();
        const int leftBefore = left;
        StepFor(1.0);
        press();
        ASSERT_TRUE(StepUntil([&] { return !Lobby()->IsInMatchfindingQueue; }, 10));
        ASSERT_TRUE(
            StepUntil([&] { return Lobby()->PageStack().size() == 2 && !Lobby()->IsShowHideAnimationActive(); }, 10));
        EXPECT_EQ(Lobby()->PageStack(), (std::vector<PanelType>{PanelType::Main, PanelType::RoundEntry}));
        EXPECT_EQ(left, leftBefore + 1);
    }
    // Once paired, the countdown runs to the match whatever is pressed.
    searchAgain();
    Panel()->CountDownStartValue = 2;
    const auto paired = SecondPlayerSearches(true).second;
    ASSERT_EQ(paired["Status"], static_cast<int>(ResponseCode::Success)) << paired.dump();
    ASSERT_TRUE(StepUntil([&] { return Paired(); }, 10));
    presses[0].second();
    ASSERT_TRUE(StepUntil([&] { return matchLoads > 0; }, 10));
    EXPECT_EQ(left, 2);
}

// The rows a page shows: its usable controls but the close button and the scroll bars (Back and the
// focus serve those), each with the scroll view it scrolls in, if any.
std::vector<std::pair<UI::Selectable*, UI::ScrollRect*>> ListRows(KorvelPanel* page) {
    std::vector<std::pair<UI::Selectable*, UI::ScrollRect*>> rows;
    for (UI::Selectable* s : page->GetGameObject()->GetComponentsInChildren<UI::Selectable>()) {
        if (!s->GetGameObject()->ActiveInHierarchy() || !s->IsInteractable() ||
            s->GetNavigation().mode == UI::Navigation::Mode::None || dynamic_cast<UI::Scrollbar*>(s) ||
            s->GetGameObject() == page->CloseButtonObject.Get() || s->Name() == "Close")
            continue;
        UI::ScrollRect* in = nullptr;
        for (const Transform* t = s->GetTransform()->Parent(); t && !in; t = t->Parent())
            if (auto* scroll = t->GetGameObject()->GetComponent<UI::ScrollRect>();
                scroll && scroll->Content() && s->GetTransform()->IsChildOf(scroll->Content()))
                in = scroll;
        rows.emplace_back(s, in);
    }
    return rows;
}

// Every row the service filled on a page is reached with the arrows from the focus the page takes, and
// each row the arrows land on is scrolled into view.
TEST_F(LobbyServiceTest, EveryRowTheServiceFillsIsReachedWithTheArrowsAndScrolledIntoView) {
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    const ScriptedKeys keys(*engine);
    // Players who ask to be friends fill the mailbox; asking them back fills the friend list.
    constexpr int kPlayers = 10;
    const auto players = GuestsAskingToBeFriends(kPlayers, "row-");
    const auto befriend = [&] { Befriend(players); };
    const auto enterTier = [&] {
        Lobby()->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
        auto* tiers = dynamic_cast<TournamentEntryPanel*>(Lobby()->GetPanel(PanelType::TournamentEntry));
        ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == tiers && !tiers->Listed().empty(); }));
        tiers->OnTournamentPlayButtonClicked(tiers->Listed().front());
    };
    struct ListCase {
        PanelType type;
        std::size_t rows; // at least
        std::function<void()> before;
    };
    // Bought on the service, then listed by the client as the inventory page asks for the items.
    const auto buy = [&](const char* itemId) {
        ASSERT_EQ(Post("items/buyitem/", {{"ItemId", itemId}, {"PriceType", 0}},
                       Web()->PlayerData->LoginData->Token)["Status"],
                  1);
        bool listed = false;
        Lobby()->SendGetUserItemsRequest([&] { listed = true; });
        ASSERT_TRUE(StepUntil([&] { return listed; }));
    };
    const auto owned = [&](const std::string& itemId) -> const QuendraService::UserItemData* {
        for (const auto& item : *Web()->PlayerData->UserData->UserItems)
            if (item.ItemData && item.ItemData->ItemId.ToString() == itemId) return &item;
        return nullptr;
    };
    // A chest in the inventory: its page offers to open it.
    const auto openChest = [&] {
        const std::string chest = "5a1c0009-0000-4000-8000-000000000001";
        buy(chest.c_str());
        Lobby()->GoToPanel(PanelType::Inventory);
        auto* inventory = dynamic_cast<InventoryPanel*>(Lobby()->GetPanel(PanelType::Inventory));
        ASSERT_TRUE(
            StepUntil([&] { return Lobby()->CurrentPanel() == inventory && !Lobby()->IsShowHideAnimationActive(); }));
        ASSERT_NE(owned(chest), nullptr);
        QuendraService::PurchasableItemData item;
        item.ItemData = owned(chest)->ItemData;
        inventory->OpenChest(item);
    };
    // A charged cue spent in a match: back in the lobby, with a video ready, the recharge page offers it.
    const auto runOutOfCharge = [&] {
        const std::string cue = "5a1c0001-0000-4000-8000-000000000004";
        buy(cue.c_str());
        ASSERT_EQ(Post("user/setchargeamount/",
                       {{"P1Id", Web()->PlayerData->UserData->UserId}, {"P1SpentItemCharges", {{cue, 50}}}},
                       Web()->PlayerData->LoginData->Token)["Status"],
                  1);
        bool listed = false;
        Lobby()->SendGetUserItemsRequest([&] { listed = true; });
        ASSERT_TRUE(StepUntil([&] { return listed; }));
        ASSERT_NE(owned(cue), nullptr);
        ASSERT_EQ(owned(cue)->Amount, 0);
        // As the match tells the lobby of the items that ran out.
        QuendraNetwork::ItemIdData ranOut;
        ranOut.ItemIds = {owned(cue)->ItemData->ItemId};
        LobbyRechargePopupManager::Of(*Web()).SaveOutOfChargeItems(ranOut);
        Lobby()->IsVideoAdReady = [](QuendraService::VideoAdType) { return true; };
        Lobby()->GetComponent<LobbyNotices>()->CheckRechargeableItems();
        ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel()->PanelType == PanelType::ItemRecharge; }));
    };
    const ListCase cases[] = {
        {PanelType::MailboxPanel, kPlayers, {}},
        {PanelType::FriendList, kPlayers, befriend},
        {PanelType::BuyChipPanel, 2, {}},
        {PanelType::BuyGoldPanel, 1, {}},
        {PanelType::OpenChestPanel, 1, openChest},
        {PanelType::ItemRecharge, 1, runOutOfCharge},
        // A tier's rounds, after its entry (the last case: leaving a tier asks first).
        {PanelType::RoundEntry, 3, enterTier},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(PanelTypeName(c.type));
        if (c.before) c.before();
        Lobby()->GoToPanel(c.type);
        KorvelPanel* page = Lobby()->GetPanel(c.type);
        ASSERT_TRUE(StepUntil([&] {
            return Lobby()->CurrentPanel() == page && !Lobby()->IsShowHideAnimationActive() &&
                   ListRows(page).size() >= c.rows;
        })) << ListRows(page).size()
            << " rows";
        StepFor(0.3);
        const auto rows = ListRows(page);
        Tap(KeyCode::DownArrow);
        UI::Selectable* from = Focused();
        ASSERT_NE(from, nullptr) << "the page takes the focus";
        std::set<UI::Selectable*> reached{from};
        std::deque<UI::Selectable*> open{from};
        while (!open.empty()) {
            UI::Selectable* s = open.front();
            open.pop_front();
            for (UI::Selectable* next : {s->FindSelectableOnUp(), s->FindSelectableOnDown(), s->FindSelectableOnLeft(),
                                         s->FindSelectableOnRight()})
                if (next && next->IsActiveAndEnabled() && reached.insert(next).second) open.push_back(next);
        }
        std::vector<std::string> unreached;
        for (const auto& [row, scroll] : rows)
            if (!reached.count(row)) unreached.push_back(row->GetTransform()->Parent()->Name() + "/" + row->Name());
        EXPECT_TRUE(unreached.empty()) << unreached.size() << " of " << rows.size() << " rows out of reach, first "
                                       << (unreached.empty() ? "" : unreached.front());
        // Down from the first row to the last: whatever row the focus is on shows whole in its view.
        for (std::size_t i = 0; i < rows.size() + 2; ++i) {
            const UI::Selectable* now = Focused();
            for (const auto& [row, scroll] : rows)
                if (row == now) {
                    const Rect r = row->GetComponent<UI::RectTransform>()->CanvasRect();
                    const Rect v =
                        (scroll ? scroll->Viewport() : page->GetGameObject()->GetComponent<UI::RectTransform>())
                            ->CanvasRect();
                    EXPECT_TRUE(r.y >= v.y - 1 && r.YMax() <= v.YMax() + 1 && r.x >= v.x - 1 &&
                                r.XMax() <= v.XMax() + 1)
                        << row->Name() << " at " << r.y << ".." << r.YMax() << " in view " << v.y << ".." << v.YMax();
                }
            Tap(KeyCode::DownArrow);
        }
        if (c.type == PanelType::RoundEntry) break;
        // Back to the main page (the chest's page goes back through the inventory).
        for (int i = 0; i < 3 && Lobby()->PageStack().size() > 1; ++i) {
            Lobby()->Back();
            ASSERT_TRUE(StepUntil([&] { return !Lobby()->IsShowHideAnimationActive(); }));
            StepFor(0.1);
        }
        ASSERT_TRUE(
            StepUntil([&] { return Lobby()->PageStack().size() == 1 && !Lobby()->IsShowHideAnimationActive(); }));
    }
}

// Each ranking's recycled rows are walked with the arrows from the first player to the last and back: the
// focus stays on one player after another while the rows are reused, each focused row shows whole, the
// pinned own line follows the last row, and Enter on a row opens that player's card.
TEST_F(LobbyServiceTest, TheArrowsWalkEveryRankingToItsLastPlayerAndARowOpensTheirCard) {
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    const ScriptedKeys keys(*engine);
    // More players than a ranking lists (each ranked once they have looked at the rankings), some of
    // them friends; the player has lost a match and ranks last, below the listed lines, so their own line
    // stays pinned.
    constexpr std::size_t kListed = 100, kFriends = 14;
    auto players = GuestsAskingToBeFriends(static_cast<int>(kListed), "ranked-");
    for (const auto& [id, token] : players) ASSERT_EQ(Post("leaderboard/getleaderboard", 1, token)["Status"], 1);
    players.resize(kFriends);
    Befriend(players);
    const std::string me = Web()->PlayerData->UserData->UserId;
    ASSERT_EQ(Post("user/result", {{"RequestId", "lost"}, {"P1PlayerId", me}, {"Result", 1}},
                   Web()->PlayerData->LoginData->Token)["Status"],
              1);
    Lobby()->GoToPanel(PanelType::Leaderboards);
    auto* page = dynamic_cast<LeaderboardsPanel*>(Lobby()->GetPanel(PanelType::Leaderboards));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == page && !Lobby()->IsShowHideAnimationActive(); }));
    KorvelTabManager& tabs = *page->TabManager.Get();
    Tap(KeyCode::DownArrow);
    ASSERT_NE(Focused(), nullptr) << "the page takes the focus";
    const ServerLeaderboardPanel* server[] = {page->WeeklyLeaderboardPanel.Get(), nullptr,
                                              page->CountryLeaderboardPanel.Get(), page->GlobalLeaderboardPanel.Get()};
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        tabs.ButtonPressed(tab, false);
        LeaderboardScrollItemAdapter* component =
            server[tab] ? server[tab]->Adapter.Get()
                        : page->FriendsLeaderboardPanel.Get()->FriendsLeaderboardAdapter.Get();
        ASSERT_TRUE(
            StepUntil([&] { return component->IsAdapterInited && component->ListObject()->VisibleItemsCount(); }));
        StepFor(0.3);
        LeaderboardScrollRectAdapter& list = *component->ListObject();
        const auto& lines = list.Parameters.LeaderboardData->RankingPlayers;
        ASSERT_EQ(lines.size(), server[tab] ? kListed : kFriends + 1)
            << "the listed guests, or the friends and the player";
        const auto focusedRow = [&]() -> const LeaderboardRowHolder* {
            for (const LeaderboardRowHolder* h : list.VisibleItems())
                if (h->NavigatableSelection.Get() && h->NavigatableSelection.Get() == Focused()) return h;
            return nullptr;
        };
        // Into the list from the top of the page.
        UI::Selectable* league =
            page->GetGameObject()->GetTransform()->Find("LeagueInformationButton")->GetComponent<UI::Selectable>();
        UI::EventSystem::Current()->SetSelectedGameObject(league->GetGameObject());
        Tap(KeyCode::DownArrow);
        ASSERT_NE(focusedRow(), nullptr) << "Down from the league button reaches the list";
        const Rect view = list.Parameters.viewport->CanvasRect();
        const auto expectOn = [&](std::size_t i) {
            const LeaderboardRowHolder* row = focusedRow();
            ASSERT_NE(row, nullptr) << "row " << i;
            EXPECT_EQ(row->HolderId, lines[i].UserId) << "row " << i;
            const Rect r = row->GetRoot()->CanvasRect();
            EXPECT_TRUE(r.y >= view.y - 1 && r.YMax() <= view.YMax() + 1)
                << "row " << i << " at " << r.y << " in view " << view.y;
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            expectOn(i);
            Tap(KeyCode::DownArrow);
        }
        EXPECT_LT(list.CreatedViewsHolderCount(), static_cast<int>(lines.size())) << "the rows are reused";
        // Past the last row: the pinned own line; the friends list has none and keeps the focus.
        GameObject* pinned = server[tab] ? server[tab]->UserStatsContainer.Get() : nullptr;
        if (pinned) {
            ASSERT_TRUE(pinned->ActiveInHierarchy()) << "the own line, ranked below the list, stays pinned";
            EXPECT_EQ(Focused(), pinned->GetComponent<UI::Selectable>())
                << "Down from the last row reaches the own line";
            Tap(KeyCode::UpArrow);
        }
        for (std::size_t i = lines.size(); i-- > 0;) {
            expectOn(i);
            Tap(KeyCode::UpArrow);
        }
        EXPECT_EQ(Focused(), league) << "Up from the first row leads back to the top of the page";
    }
    // Enter on the global ranking's fourth row opens that player's card; Escape brings the focus back to it.
    tabs.ButtonPressed(3, false);
    StepFor(0.3);
    LeaderboardScrollRectAdapter& global = *page->GlobalLeaderboardPanel.Get()->Adapter.Get()->ListObject();
    for (int i = 0; i < 4; ++i) Tap(KeyCode::DownArrow);
    const LeaderboardRowHolder* chosen = nullptr;
    for (const LeaderboardRowHolder* h : global.VisibleItems())
        if (h->NavigatableSelection.Get() == Focused()) chosen = h;
    ASSERT_NE(chosen, nullptr);
    const std::string player = chosen->HolderId;
    EXPECT_EQ(player, global.Parameters.LeaderboardData->RankingPlayers[3].UserId);
    Tap(KeyCode::Return);
    auto* card = dynamic_cast<FriendDetailPanel*>(Lobby()->GetPanel(PanelType::FriendDetail));
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == card && !Lobby()->IsShowHideAnimationActive(); }));
    EXPECT_EQ(card->PlayerId(), player);
    EXPECT_FALSE(card->ChatButton.Get()->GetGameObject()->ActiveSelf()) << "a ranking's player gets the card alone";
    Tap(KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == page && !Lobby()->IsShowHideAnimationActive(); }));
    StepFor(0.2);
    EXPECT_EQ(Focused(), chosen->NavigatableSelection.Get());
    EXPECT_EQ(chosen->HolderId, player);
}

// Leaving a tier: the service's reply comes while the confirmation box is still closing, and the rounds
// are left only after it has closed; ranked play then opens the tier list again.
TEST_F(LobbyServiceTest, LeavingATierEndsOnThePageBeforeTheTiersAndTheNextRankedPlayListsThemAgain) {
    Lobby()->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
    auto* tiers = dynamic_cast<TournamentEntryPanel*>(Lobby()->GetPanel(PanelType::TournamentEntry));
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == tiers && !tiers->Listed().empty(); }));
    const std::int64_t chips = Web()->PlayerData->UserData->Chips;
    tiers->OnTournamentPlayButtonClicked(tiers->Listed().front());
    tiers->OnTournamentPlayButtonClicked(tiers->Listed().front());
    auto* rounds = dynamic_cast<RoundEntryPanel*>(Lobby()->GetPanel(PanelType::RoundEntry));
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == rounds && !Lobby()->IsShowHideAnimationActive(); }));
    EXPECT_EQ(Web()->PlayerData->UserData->Chips, chips - tiers->Listed().front().EntryChipFee)
        << "a double tap enters once";
    EXPECT_EQ(Lobby()->PageStack(), (std::vector<PanelType>{PanelType::Main, PanelType::RoundEntry}));

    rounds->QuitTournament();
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel()->PanelType == PanelType::MessageBox && !Lobby()->IsShowHideAnimationActive();
    }));
    rounds->OnQuitTierResolved();
    ASSERT_TRUE(StepUntil([&] { return !rounds->IsQuitRequestPending(); }, 5));
    EXPECT_NE(Lobby()->CurrentPanel(), Lobby()->GetPanel(PanelType::Main));
    ASSERT_TRUE(StepUntil(
        [&] {
            return Lobby()->PageStack() == std::vector<PanelType>{PanelType::Main} &&
                   !Lobby()->IsShowHideAnimationActive();
        },
        5));
    EXPECT_FALSE(Web()->PlayerData->GetUserTournamentProgress(QuendraService::GameType::EightBall)->CurrentRoundIndex);
    Lobby()->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == tiers; }));
}

// Back from a tournament match the lobby reopens that tournament over the play panel, which has no page
// of its own: Back from the tournament leads to the main panel.
TEST_F(LobbyServiceTest, BackFromATournamentMatchReopensItsTournamentAndBackLeadsToTheMainPanel) {
    ASSERT_NO_FATAL_FAILURE(EnterTheFirstTier());
    ASSERT_TRUE(Web()->PlayerData->GetUserTournamentProgress(QuendraService::GameType::EightBall));

    Web()->LobbyInitState = NewLobbyInitState::ContinueRanked;
    Web()->LobbyInitStateGameType = QuendraService::GameType::EightBall;
    SceneManager::LoadScene(1);
    // The first round is not above round 0: the tier list opens.
    ASSERT_TRUE(StepUntil([&] {
        return Lobby() && Lobby()->PageStack() == std::vector<PanelType>{PanelType::Main, PanelType::TournamentEntry} &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    EXPECT_EQ(Lobby()->SelectedGameType, QuendraService::GameType::EightBall);
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] {
        return Lobby()->CurrentPanel() == Lobby()->GetPanel(PanelType::Main) && !Lobby()->IsShowHideAnimationActive();
    }));
    EXPECT_EQ(Lobby()->PageStack(), std::vector<PanelType>{PanelType::Main});
}

// A first round left without a result (the service still holds it open) brings the player back to the
// tier list. Tapping the tier again takes the run up: the round list opens and no fee is asked or taken,
// even when the wallet no longer holds the fee it paid.
TEST_F(LobbyServiceTest, AFirstRoundLeftWithoutAResultIsTakenUpFromTheTierListWithoutASecondFee) {
    ASSERT_NO_FATAL_FAILURE(EnterTheFirstTier());
    const std::string token = Web()->PlayerData->LoginData->Token;
    const auto serviceChips = [&] { return Post("user/getuserdata/", "getuserdata", token)["Data"]["Chips"]; };
    const nlohmann::json paid = serviceChips();

    Web()->LobbyInitState = NewLobbyInitState::ContinueRanked;
    Web()->LobbyInitStateGameType = QuendraService::GameType::EightBall;
    SceneManager::LoadScene(1);
    ASSERT_TRUE(StepUntil([&] {
        return Lobby() && Lobby()->CurrentPanel() && Lobby()->CurrentPanel()->PanelType == PanelType::TournamentEntry &&
               !Lobby()->IsShowHideAnimationActive();
    }));
    auto* tiers = dynamic_cast<TournamentEntryPanel*>(Lobby()->CurrentPanel());
    ASSERT_TRUE(StepUntil([&] { return !tiers->Listed().empty(); }));
    const auto& tier = tiers->Listed().front();
    Web()->UpdateUserCurrency(tier.EntryChipFee - 1, Web()->PlayerData->UserData->Gold);
    tiers->OnTournamentPlayButtonClicked(tier);
    auto* rounds = dynamic_cast<RoundEntryPanel*>(Lobby()->GetPanel(PanelType::RoundEntry));
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == rounds && !Lobby()->IsShowHideAnimationActive(); }));
    ASSERT_FALSE(rounds->Models().empty());
    EXPECT_EQ(rounds->Models().front().State, BetStepItemStateType::CurrentStep);
    EXPECT_EQ(Web()->PlayerData->UserData->Chips, tier.EntryChipFee - 1);
    EXPECT_EQ(serviceChips(), paid);
}

// The main panel lists the service's missions of the free pass after the login; a replacement is
// answered with a new list.
TEST_F(LobbyServiceTest, TheMainPanelListsTheSeasonMissionsAndReplacesOne) {
    auto* main = dynamic_cast<MainPanel*>(Lobby()->GetPanel(PanelType::Main));
    ASSERT_TRUE(StepUntil([&] { return main->MissionsData().size() == 3; }, 5));
    EXPECT_EQ(main->ActiveMissionContainerIndex(), 0);
    for (const auto& mission : main->MissionsData())
        EXPECT_EQ(mission.KorvelPassObjectiveType, QuendraService::KorvelPassType::FreePass);
    const std::string first = main->MissionsData().front().Id;
    ASSERT_TRUE(GameObject::Find("ReplaceButton00"));
    main->OnReplaceMissionButtonClicked();
    auto* replace = dynamic_cast<ReplaceMissionPanel*>(Lobby()->GetPanel(PanelType::ReplaceMissionPanel));
    replace->GetReplaceMissionId(first, "");
    ASSERT_TRUE(StepUntil([&] { return Lobby()->CurrentPanel() == replace && !Lobby()->IsShowHideAnimationActive(); }));
    replace->OnConfirmButtonClicked();
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto& rows = main->MissionsData();
            return Lobby()->CurrentPanel() == main && !rows.empty() &&
                   std::none_of(rows.begin(), rows.end(), [&](const auto& m) { return m.Id == first; });
        },
        5));
    EXPECT_TRUE(Web()->PlayerData->IsMissionReplaced());
    StepFor(0.5);
    EXPECT_FALSE(GameObject::Find("ReplaceButton00")) << "one replacement a day";
}

// While a sent duel request waits, another duel and a tier each ask first, with both players' name tags: No
// and Chat leave the request, Yes drops it and goes on once; a warning closed (or shown again) before its
// reply came, and a player the service does not know, show nobody.
TEST_F(LobbyServiceTest, APendingDuelAsksBeforeAnotherDuelOrATierWithBothNameTags) {
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    const std::string me = Web()->PlayerData->UserData->UserId;
    const std::string token = Web()->PlayerData->LoginData->Token;
    // Two named friends, so that each tag tells whom it shows.
    std::vector<std::pair<std::string, std::string>> friends;
    for (const char* name : {"Ada", "Bo"}) {
        const auto logged =
            Post("user/v2login/", ServiceClient::GamesServiceLogin(std::string("warning-") + name, name));
        friends.emplace_back(logged["Data"]["UserData"]["UserId"], logged["Data"]["LoginData"]["Token"]);
        EXPECT_EQ(
            Post("korvelrelation/updaterelation/", {{"RelationUserId", me}, {"RelationStatus", 0}, {"RequestType", 0}},
                 friends.back().second)["Status"],
            1);
    }
    Befriend(friends);
    const std::string waitedOn = friends[0].first, next = friends[1].first;
    const auto nameOf = [&](const std::string& id) -> std::string {
        return Post("user/getplayerdetails", {{"UserId", id}, {"IncludeEquippedItems", true}},
                    token)["Data"]["DisplayName"];
    };
    const std::string myName = nameOf(me);
    ASSERT_EQ(nameOf(waitedOn), "Ada");
    auto* duel = Lobby()->GetGameObject()->GetComponent<DuelController>();
    auto* warning = dynamic_cast<DuelWarningPanel*>(Lobby()->GetPanel(PanelType::DuelWarningPanel));
    auto* choice = dynamic_cast<ChooseGameModePanel*>(Lobby()->GetPanel(PanelType::DuelChooseGameMode));
    ASSERT_TRUE(duel && warning && choice);
    int canceled = 0, sent = 0;
    const EventConnection sentDuelRequestCanceledListener = duel->SentDuelRequestCanceled.Add([&] { ++canceled; });
    const EventConnection duelRequestSentListener = duel->DuelRequestSent.Add([&] { ++sent; });
    const auto shown = [&](const KorvelPanel* panel) {
        return Lobby()->CurrentPanel() == panel && !Lobby()->IsShowHideAnimationActive();
    };
    const auto tags = [&] {
        return std::make_pair(warning->LeftPlayerPanel->TagName(), warning->RightPlayerPanel->TagName());
    };
    const auto home = [&] {
        for (int i = 0; i < 8 && Lobby()->PageStack().size() > 1; ++i) {
            Lobby()->Back();
            ASSERT_TRUE(StepUntil([&] { return !Lobby()->IsShowHideAnimationActive(); }));
            StepFor(0.1);
        }
        ASSERT_EQ(Lobby()->PageStack(), std::vector<PanelType>{PanelType::Main});
    };
    const auto askAgain = [&] {
        choice->InitData(next, FriendType::OnlineFriend);
        choice->OnOkButtonClicked();
        ASSERT_TRUE(StepUntil([&] { return shown(warning) && !tags().second.empty(); }));
    };
    duel->SetLastDuelTargetId(waitedOn);

    // A second duel: the warning about the friend waited on. No keeps the request and sends nothing.
    askAgain();
    EXPECT_EQ(warning->PlayerId(), waitedOn);
    EXPECT_EQ(tags(), std::make_pair(myName, nameOf(waitedOn)));
    warning->OnNoButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return shown(Lobby()->GetPanel(PanelType::Main)); }));
    EXPECT_EQ(duel->LastDuelTargetId(), waitedOn);
    EXPECT_EQ(sent + canceled, 0);

    // Chat writes to the friend waited on; back from it the warning still holds both tags.
    askAgain();
    warning->OnChatButtonClicked();
    auto* chat = dynamic_cast<ChatFlowPanel*>(Lobby()->GetPanel(PanelType::ChatFlow));
    ASSERT_TRUE(StepUntil([&] { return shown(chat); }));
    EXPECT_EQ(chat->FriendId(), waitedOn);
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return shown(warning); }));
    EXPECT_EQ(tags(), std::make_pair(myName, nameOf(waitedOn)));

    // Yes drops the request and sends the new one, once however often it is pressed.
    warning->OnYesButtonClicked();
    warning->OnYesButtonClicked();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(duel->LastDuelTargetId(), "");
    // The new one goes out once the page under the warning shows again.
    ASSERT_TRUE(StepUntil([&] { return sent > 0; }));
    StepFor(0.5);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(duel->LastDuelTargetId(), next);
    home();

    // A tier while the new request waits: nothing is entered until Yes, which enters once.
    Lobby()->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
    auto* tiers = dynamic_cast<TournamentEntryPanel*>(Lobby()->GetPanel(PanelType::TournamentEntry));
    ASSERT_TRUE(StepUntil([&] { return shown(tiers) && !tiers->Listed().empty(); }));
    const std::int64_t chips = Web()->PlayerData->UserData->Chips;
    tiers->OnTournamentPlayButtonClicked(tiers->Listed().front());
    ASSERT_TRUE(StepUntil([&] { return shown(warning) && !tags().second.empty(); }));
    EXPECT_EQ(tags(), std::make_pair(myName, nameOf(next)));
    StepFor(0.3);
    EXPECT_EQ(Web()->PlayerData->UserData->Chips, chips);
    warning->OnYesButtonClicked();
    warning->OnYesButtonClicked();
    auto* rounds = dynamic_cast<RoundEntryPanel*>(Lobby()->GetPanel(PanelType::RoundEntry));
    ASSERT_TRUE(StepUntil([&] { return shown(rounds); }));
    StepFor(0.3);
    EXPECT_EQ(Web()->PlayerData->UserData->Chips, chips - tiers->Listed().front().EntryChipFee);
    EXPECT_EQ(duel->LastDuelTargetId(), "");
    EXPECT_EQ(canceled, 2);
    EXPECT_EQ(sent, 1);
    home();

    // Shown again for another friend and closed in the same frame: the reply, once in, shows nobody, and
    // a late Yes runs nothing.
    Lobby()->OpenDuelWarning(waitedOn, [] {});
    ASSERT_TRUE(StepUntil([&] { return shown(warning) && !tags().second.empty(); }));
    int wentOn = 0;
    Lobby()->OpenDuelWarning(next, [&] { ++wentOn; });
    EXPECT_EQ(tags(), std::make_pair(std::string(), std::string())) << "not the friend shown before";
    Lobby()->Back();
    bool later = false;
    Web()->PostData("user/getplayerdetails", R"({"UserId":")" + next + R"(","IncludeEquippedItems":true})",
                    [&](const ResponseResult&) { later = true; });
    ASSERT_TRUE(StepUntil([&] { return later && shown(Lobby()->GetPanel(PanelType::Main)); }));
    StepFor(0.3);
    EXPECT_EQ(tags(), std::make_pair(std::string(), std::string()));
    warning->OnYesButtonClicked();
    EXPECT_EQ(wentOn, 0);

    // A player the service does not know: logged, and the tags stay empty.
    Lobby()->OpenDuelWarning("nobody", [] {});
    ASSERT_TRUE(StepUntil([&] { return shown(warning); }));
    later = false;
    Web()->PostData("user/getplayerdetails", R"({"UserId":"nobody","IncludeEquippedItems":true})",
                    [&](const ResponseResult&) { later = true; });
    ASSERT_TRUE(StepUntil([&] { return later; }));
    StepFor(0.3);
    EXPECT_EQ(tags(), std::make_pair(std::string(), std::string()));
}

} // namespace
} // namespace Quendra
