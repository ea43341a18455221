// The lobby's home in a window against the local service: the top bar's division, Elo, level, XP and season
// rank; a mission claimed flies its stars into the row; the ranked search shows the player's own tag.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "frame/settings/settings_manager.h"
#include "inventory/stat_manager.h"
#include "lobby/finding_opponent_panel.h"
#include "lobby/main_panel.h"
#include "lobby/play_panel.h"
#include "lobby/top_bar.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progression/round_entry_panel.h"
#include "progression/tournament_entry_panel.h"
#include "progression/v2_division_manager.h"
#include "social/profile_tag_panel.h"
#include "tests/content/lobby_service_window.h"
#include "records/web/division_data.h"
#include "records/web/game_data.h"
#include "records/web/user_data.h"
#include "records/web/user_season_progress_data.h"

namespace Quendra {
namespace {

struct LobbyHomeWindow : LobbyServiceWindow {
    PlayerData& Player() { return *Web()->PlayerData; }
    std::string Token() { return Player().LoginData->Token; }
    std::string TextOf(const Ref<UI::Text>& text) { return text.Get() ? text.Get()->GetText() : "<none>"; }
    MainPanel* Main() { return Panel<MainPanel>(PanelType::Main); }
    // The first listed mission completed on the service.
    QuendraService::PlayerObjectiveData CompleteTheFirstMission() {
        MainPanel* main = Main();
        EXPECT_TRUE(StepUntil([&] { return !main->MissionsData().empty(); }));
        if (main->MissionsData().empty()) return {};
        const QuendraService::PlayerObjectiveData mission = main->MissionsData().front();
        for (int step = 0; step < mission.ProgressGoal; ++step)
            EXPECT_EQ(Post("user/progressplayerobjective/", {{"ObjectiveType", static_cast<int>(mission.Type)}},
                           Token())["Status"],
                      1);
        return mission;
    }
    // Stars from a mission claimed on the service and XP and Elo from a ranked match won there, and the
    // profile read again.
    void GainStarsAndWinARankedMatch() {
        const QuendraService::PlayerObjectiveData mission = CompleteTheFirstMission();
        ASSERT_EQ(Post("user/ClaimObjectiveReward", {{"UserObjectiveId", mission.Id}}, Token())["Status"], 1);
        const double elo = Player().UserData->Elo;
        ASSERT_EQ(Post("user/result",
                       nlohmann::json::parse(ServiceProcess::RankedResultBody(Player().UserData->UserId, true)),
                       Token())["Status"],
                  1);
        Lobby()->SendGetUserDataRequest();
        ASSERT_TRUE(StepUntil([&] { return Player().UserData->Elo != elo; }));
        Settle();
    }
    // The emblem the lobby's division manager gives the division of the game data that holds the Elo.
    SpritePtr EmblemOfElo(double elo) {
        const auto* divisions = Lobby()->GetGameObject()->GetComponent<V2DivisionManager>();
        const auto* division = V2DivisionManager::GetDivisionDataFromElo(Player().GameData->Divisions, elo);
        return divisions && division ? divisions->GetDivisionSprite(division->DivisionId) : nullptr;
    }
};

TEST_F(LobbyHomeWindow, TheTopBarShowsTheServicesDivisionEloLevelXpAndSeasonRankInPlainDigits) {
    SkipTheTour();
    ASSERT_NO_FATAL_FAILURE(GainStarsAndWinARankedMatch());
    TopBar* bar = Lobby()->TopBar.Get();
    const QuendraService::UserData& user = *Player().UserData;
    float progress = 0;
    std::int32_t next = 0;
    const std::int32_t level = user.GetLevel(progress, next);
    EXPECT_EQ(TextOf(bar->EloNoText), std::to_string(static_cast<int>(std::trunc(user.Elo))));
    EXPECT_EQ(TextOf(bar->EloText), "ELO:");
    EXPECT_EQ(TextOf(bar->LevelText), std::to_string(level));
    EXPECT_GT(progress, 0.0f) << "a won match gives XP";
    EXPECT_FLOAT_EQ(bar->XpImage.Get()->FillAmount(), progress);
    EXPECT_EQ(TextOf(bar->SeasonRankText), "SEASON RANK");
    EXPECT_EQ(TextOf(bar->SeasonRankNoText), std::to_string(Player().Rank()));
    EXPECT_GT(Player().Star(), 0) << "the claimed mission gave stars";
    EXPECT_EQ(Main()->LitStars(), Player().Star()) << "the refreshed profile's stars show on the main panel at once";
    EXPECT_EQ(bar->StarSlider.Get()->Value(), static_cast<float>(Player().Star()));
    ASSERT_NE(EmblemOfElo(user.Elo), nullptr);
    EXPECT_EQ(bar->DivisionImage.Get()->GetSprite(), EmblemOfElo(user.Elo));
    EXPECT_TRUE(bar->DivisionImage.Get()->Enabled());
    // Wallets run into the thousands: shown as the digits alone.
    ASSERT_GE(user.Chips, 1000);
    EXPECT_EQ(TextOf(bar->ChipText), std::to_string(user.Chips));
    EXPECT_EQ(TextOf(bar->GoldText), std::to_string(user.Gold));
    // The player's picture comes from the content host into the profile button.
    ASSERT_TRUE(StepUntil([&] { return bar->ProfileImage.Get()->GetTexture() != nullptr; }));
    Shot("lobby-home-top-bar.png");

    // The picture, the chips and the gold open the profile and the two shop pages.
    const std::pair<const char*, PanelType> buttons[] = {{"TopBarProfileButton", PanelType::Profile},
                                                         {"Chips", PanelType::BuyChipPanel},
                                                         {"Gold", PanelType::BuyGoldPanel}};
    for (const auto& [button, target] : buttons) {
        const PanelType page = target;
        ClickObject(bar->GetGameObject()->GetTransform()->Find(button)->GetGameObject());
        EXPECT_TRUE(StepUntil([&] { return Shown(page); })) << button;
        Settle();
        EXPECT_EQ(bar->CurrentButton(), TopBarButtons::Back) << button;
        BackToMain();
    }
    ASSERT_TRUE(StepUntil([&] { return bar->CurrentButton() == TopBarButtons::None; }));
    // The main panel's summary of the season pass agrees with the bar once it shows again.
    MainPanel* main = Main();
    EXPECT_EQ(TextOf(main->SeasonNo), MainPanel::SeasonNumberText(Player().LoginData->SeasonData->SeasonIndex));
    EXPECT_EQ(TextOf(main->UserRankText), std::to_string(Player().Rank()));
    EXPECT_EQ(TextOf(main->UserStarsCount), std::to_string(Player().Star()));
    EXPECT_EQ(main->LitStars(), Player().Star());
    Shot("lobby-home-main-panel.png");
}

// Stars gained while the main panel is under another page show when it comes back; the switch turns the
// stored music off and on.
TEST_F(LobbyHomeWindow, StarsGainedBehindAPageAndTheMusicSwitchShowOnTheMainPanel) {
    SkipTheTour();
    MainPanel* main = Main();
    Lobby()->GoToPanel(PanelType::Inventory);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Inventory); }));
    const int stars = Player().UserData->UserSeasonProgressData->TotalStarsGained;
    Web()->UpdateUserStars(stars + 4);
    EXPECT_EQ(TextOf(main->UserStarsCount), std::to_string(Player().Star()));
    EXPECT_EQ(main->LitStars(), Player().Star());
    BackToMain();

    SettingsManager* settings = Web()->SettingsManager.Get();
    ASSERT_NE(settings, nullptr);
    const float before = settings->MusicVolume();
    ASSERT_GT(before, 0.0f);
    Click("MusicButton");
    EXPECT_EQ(settings->MusicVolume(), 0.0f);
    EXPECT_EQ(main->MusicButtonImage.Get()->GetSprite(), main->MusicOffSprite);
    Click("MusicButton");
    EXPECT_EQ(settings->MusicVolume(), 1.0f);
    EXPECT_EQ(main->MusicButtonImage.Get()->GetSprite(), main->MusicOnSprite);
}

// A completed mission's claim flies one star a place into the row from the first unlit one; the counter
// counts them as they land and ends at the service's total, and the list and the top bar follow.
TEST_F(LobbyHomeWindow, AClaimFliesItsStarsIntoTheRowAndTheCounterEndsAtTheServicesTotal) {
    SkipTheTour();
    MainPanel* main = Main();
    const QuendraService::PlayerObjectiveData mission = CompleteTheFirstMission();
    main->GetObjectivesRequest();
    ASSERT_TRUE(StepUntil([&] {
        return !main->MissionsData().empty() && main->MissionsData().front().Id == mission.Id &&
               main->MissionsData().front().State == QuendraService::ObjectiveState::Completed;
    }));
    // The row shows the picture of its kind from the content host.
    GameObject* row = GameObject::Find("MissionRow00");
    ASSERT_NE(row, nullptr);
    auto* picture = row->GetTransform()->Find("MissionTypeImage")->GetGameObject()->GetComponent<UI::RawImage>();
    ASSERT_TRUE(StepUntil([&] { return picture->GetTexture() != nullptr; }));
    Settle();
    Shot("lobby-home-mission-completed.png");

    const int before = Player().Star();
    std::vector<std::string> counts;
    std::set<std::string> flown;
    bool shotInFlight = false;
    Click("ClaimButton00");
    ASSERT_TRUE(StepUntil([&] { return main->IsStarAnimationRunning(); }));
    EXPECT_TRUE(Lobby()->Blocker.Get()->ActiveSelf()) << "no second claim while the stars fly";
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& star : main->MissionStarAnimators)
            if (star.Get()->GetGameObject()->ActiveSelf()) {
                flown.insert(star.Get()->GetGameObject()->Name());
                if (!shotInFlight) {
                    shotInFlight = true;
                    Shot("lobby-home-mission-stars-flying.png");
                }
            }
        const std::string count = TextOf(main->UserStarsCount);
        if (counts.empty() || counts.back() != count) counts.push_back(count);
        return !main->IsStarAnimationRunning();
    }));
    const int gained = mission.RewardValue;
    ASSERT_LT(before + gained, 10) << "the fixture's claim stays within the first rank";
    std::vector<std::string> expected;
    std::set<std::string> places;
    for (int star = before; star <= before + gained; ++star) expected.push_back(std::to_string(star));
    for (int star = before; star < before + gained; ++star) places.insert("FlyingStar" + std::to_string(star));
    EXPECT_EQ(counts, expected) << "one more star as each lands";
    EXPECT_EQ(flown, places);
    EXPECT_EQ(Player().Star(), before + gained);
    EXPECT_EQ(main->LitStars(), before + gained);
    EXPECT_FALSE(Lobby()->Blocker.Get()->ActiveSelf());
    EXPECT_EQ(Lobby()->TopBar->StarSlider.Get()->Value(), static_cast<float>(before + gained));
    ASSERT_TRUE(StepUntil([&] {
        const auto& rows = main->MissionsData();
        return !rows.empty() && rows.back().Id == mission.Id &&
               rows.back().State == QuendraService::ObjectiveState::Claimed;
    })) << "the fresh list ends with the claimed mission";
    const std::string claimedRow = "MissionRow0" + std::to_string(main->MissionsData().size() - 1);
    auto* claimedPicture = GameObject::Find(claimedRow)
                               ->GetTransform()
                               ->Find("MissionTypeImage")
                               ->GetGameObject()
                               ->GetComponent<UI::RawImage>();
    ASSERT_TRUE(StepUntil([&] { return claimedPicture->GetTexture() == nullptr; }))
        << "the claimed row lets its picture go";
    EXPECT_FALSE(claimedPicture->Enabled());
    Settle();
    Shot("lobby-home-mission-claimed.png");
}

// The search popup shows the player's own name tag with picture, level, Elo, division and the bars of the
// equipped items.
TEST_F(LobbyHomeWindow, TheSearchShowsThePlayersTagDivisionAndTheBarsOfTheEquippedItems) {
    SkipTheTour();
    auto* search = Panel<FindingOpponentPanel>(PanelType::FindingOpponent);
    Lobby()->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
    auto* tiers = Panel<TournamentEntryPanel>(PanelType::TournamentEntry);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::TournamentEntry) && !tiers->Listed().empty(); }));
    tiers->OnTournamentPlayButtonClicked(tiers->Listed().front());
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RoundEntry); }));
    Panel<RoundEntryPanel>(PanelType::RoundEntry)->StartGame();
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::FindingOpponent); }));
    Settle();
    const QuendraService::UserData& user = *Player().UserData;
    auto* tag = search->GetGameObject()->GetComponentInChildren<ProfileTagPanel>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->TagName(), user.DisplayName.empty() ? user.Name : user.DisplayName);
    ASSERT_TRUE(StepUntil([&] { return tag->ProfileTexture.Get()->GetTexture() != nullptr; }));
    EXPECT_EQ(TextOf(search->LevelText), std::to_string(user.GetLevel()));
    EXPECT_EQ(TextOf(search->EloText), "Elo: " + std::to_string(static_cast<int>(std::trunc(user.Elo))));
    // The player's own division, else the one the Elo falls in.
    const auto* divisions = Lobby()->GetGameObject()->GetComponent<V2DivisionManager>();
    const SpritePtr emblem =
        user.DivisionData ? divisions->GetDivisionSprite(user.DivisionData->DivisionId) : EmblemOfElo(user.Elo);
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(search->DivisionImage.Get()->GetSprite(), emblem);
    // Every cell is painted as the stat painter reads the equipped items, and the cue paints some.
    const auto equipped = FindingOpponentPanel::EquippedItems(user);
    ASSERT_FALSE(equipped.empty());
    const auto cells = StatManager::CellSprites(equipped);
    const std::vector<Ref<UI::Image>>* bars[] = {&search->UserPowerStatBars, &search->UserSpinStatBars,
                                                 &search->UserHelperStatBars, &search->UserTimeStatBars};
    int lit = 0;
    for (std::size_t b = 0; b < 4; ++b) {
        ASSERT_EQ(bars[b]->size(), 10u);
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_EQ((*bars[b])[i].Get()->GetSprite(), Lobby()->StatSprites.at(static_cast<std::size_t>(cells[b][i])))
                << "bar " << b << " cell " << i;
            lit += cells[b][i] == StatManager::activeStatSprite;
        }
    }
    EXPECT_GT(lit, 0);
    Shot("lobby-home-finding-opponent.png");
    search->QuitGameRequest();
    ASSERT_TRUE(StepUntil([&] { return !search->IsVisible; }));
}

} // namespace
} // namespace Quendra
