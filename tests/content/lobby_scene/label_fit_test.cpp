// Every label of the lobby's pages and its top bar laid out in every shipped language: a label that neither wraps nor
// shrinks must not be wider than its rectangle, and one that wraps not taller (Thai and German texts are
// the long ones).
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "frame/localization/localization.h"
#include "frame/settings/settings_manager.h"
#include "frame/settings/settings_panel.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "frame/widgets/tips_manager.h"
#include "inventory/equipment_info_panel.h"
#include "lobby/game_mode_rules_info_panel.h"
#include "lobby/practice_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/main_panel.h"
#include "progression/korvel_pass_mission_scroll_item_adapter.h"
#include "records/web/player_objective_data.h"
#include "platform/ui/image.h"
#include "lobby_scene_fixture.h"
#include "tests/content/label_fit.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/language_setting.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "records/web/user_season_progress_data.h"

namespace Quendra {
namespace {

// The season's missions, the long titles of the main page's rows.
constexpr const char* kMissionKeys[] = {
    "ID_MissionPlayRanked",        "ID_MissionWinRanked",    "ID_MissionLuckySpin",      "ID_MissionHighLow",
    "ID_MissionWinRankedHard",     "ID_MissionCashOut",      "ID_MissionPlayRankedMany", "ID_MissionLuckySpinMany",
    "ID_MissionPracticeEightBall", "ID_MissionPlayFriendly", "ID_MissionVisitSettings",  "ID_MissionVisitMailbox",
    "ID_MissionVisitLeaderboards", "ID_MissionVisitProfile", "ID_MissionChallengeFriend"};

struct LabelFitTest : LobbySceneTest {
    // The labels under `root` on screen that are wider (wrapping: taller) than their rectangle, and those
    // whose texts run into each other.
    static std::vector<std::string> Overflowing(const GameObject* root) {
        const std::vector<UI::Text*> texts = root->GetComponentsInChildren<UI::Text>();
        std::vector<std::string> found = LabelFit::Overflowing(texts);
        for (std::string& pair : LabelFit::Colliding(texts)) found.push_back(std::move(pair));
        return found;
    }
    // Every tab of a page with tabs, else the page as it opens.
    std::vector<std::string> OverflowingOnPage(PanelType type) {
        Open(type);
        KorvelPanel* panel = lobby->GetPanel(type);
        std::vector<std::string> found;
        auto* settings = dynamic_cast<SettingsPanel*>(panel);
        KorvelTabManager* tabs = settings ? settings->TabManager.Get() : nullptr;
        const int count = tabs ? static_cast<int>(tabs->TabContainers.size()) : 1;
        for (int tab = 0; tab < count; ++tab) {
            if (tabs) {
                tabs->SetSelectedIndex(tab);
                Settle();
            }
            for (std::string& label : Overflowing(panel->GetGameObject())) found.push_back(std::move(label));
        }
        // The account rows show only for a signed-in player: lay them out as a guest sees them (LINK)
        // and as a provider's player does (LOG OUT).
        if (settings) {
            const auto state = settings->AccountState;
            if (tabs) tabs->SetSelectedIndex(count - 1);
            for (const SettingsPanel::AccountRows rows :
                 {SettingsPanel::AccountRows{false, false, true}, SettingsPanel::AccountRows{true, true, false}}) {
                settings->AccountState = [rows] { return rows; };
                settings->UpdateAccountRows();
                Settle();
                for (std::string& label : Overflowing(panel->GetGameObject())) found.push_back(std::move(label));
            }
            settings->AccountState = state;
        }
        return found;
    }
};

TEST_F(LabelFitTest, EveryLabelOfTheMainSettingsAndInventoryPagesAndTheTopBarFitsInEveryLanguage) {
    // The bar filled as for a long-standing player: the widest numbers each of its fields takes.
    QuendraService::UserData user;
    user.DisplayName = "Maximiliana Longfellowes";
    user.Chips = 999999999999;
    user.Gold = 99999999;
    user.Elo = 2999.9;
    user.XP = 99999999;
    user.UserSeasonProgressData.emplace().TotalStarsGained = 999;
    web->PlayerData = std::make_shared<PlayerData>(user, QuendraService::LoginData(), nullptr);
    WebApiConnection::IsOfflineModeEnabled = false;
    lobby->TopBar->UpdateData();
    WebApiConnection::IsOfflineModeEnabled = true;
    for (int id = 0; id < static_cast<int>(QuendraService::LanguageSetting::LanguageSettingMax); ++id) {
        const std::string language = SettingsManager::LanguageName(id);
        Localization::SetCurrentLanguage(language);
        Settle();
        std::vector<std::string> found = Overflowing(lobby->TopBar->GetGameObject());
        auto* main = dynamic_cast<MainPanel*>(lobby->GetPanel(PanelType::Main));
        // The page as a player with new mail sees it, with every mission in progress in the rows.
        main->SetMailboxMarkerActivity(true);
        auto* missions = main->MissionContainers[0]->GetComponent<KorvelPassMissionScrollItemAdapter>();
        for (std::size_t first = 0; first < std::size(kMissionKeys); first += 4) {
            std::vector<QuendraService::PlayerObjectiveData> shown;
            for (std::size_t i = first; i < std::min(first + 4, std::size(kMissionKeys)); ++i) {
                QuendraService::PlayerObjectiveData mission;
                mission.Description = kMissionKeys[i];
                mission.State = QuendraService::ObjectiveState::InProgress;
                mission.ProgressGoal = 5;
                mission.RewardValue = 10;
                shown.push_back(mission);
            }
            missions->ShowItems(shown, *main, *lobby);
            Frames(2);
            for (std::string& label : Overflowing(main->GetGameObject())) found.push_back(std::move(label));
        }
        main->SetMailboxMarkerActivity(false);
        // The link buttons' long captions shrink (or wrap) within a margin: none runs to the buttons' edges.
        for (const Ref<GameObject>& link : {main->GoogleButtonContainer, main->FacebookButtonContainer}) {
            GameObject* button = link.Get();
            ASSERT_TRUE(button && button->ActiveInHierarchy()) << language;
            const UI::Text* caption = button->GetComponentInChildren<UI::Text>();
            const float room = button->GetComponent<UI::Image>()->GetRectTransform()->GetRect().width;
            if (caption->GetRectTransform()->GetRect().width + 16 > room)
                found.push_back(LabelFit::PathOf(caption->GetGameObject()) + ": \"" + caption->GetText() +
                                "\" runs to its button's edges");
        }
        for (PanelType type : {PanelType::SettingsPanel, PanelType::Inventory}) {
            for (std::string& label : OverflowingOnPage(type)) found.push_back(std::move(label));
            Back();
        }
        EXPECT_TRUE(found.empty()) << language << ":\n" << ::testing::PrintToString(found);
    }
    Localization::SetCurrentLanguage("English");
}

TEST_F(LabelFitTest, EveryLabelOfThePlayOfflineRulesAndEquipmentPagesFitsInEveryLanguage) {
    using QuendraService::GameType;
    for (int id = 0; id < static_cast<int>(QuendraService::LanguageSetting::LanguageSettingMax); ++id) {
        const std::string language = SettingsManager::LanguageName(id);
        Localization::SetCurrentLanguage(language);
        Settle();
        std::vector<std::string> found;
        const auto collect = [&](PanelType type) {
            for (std::string& label : Overflowing(lobby->GetPanel(type)->GetGameObject()))
                found.push_back(std::move(label));
        };
        for (std::string& label : OverflowingOnPage(PanelType::Play)) found.push_back(std::move(label));
        Back();
        // The offline panel with each of its tips open.
        Open(PanelType::ChooseSinglePlayerMode);
        auto* offline = static_cast<PracticePanel*>(lobby->GetPanel(PanelType::ChooseSinglePlayerMode));
        for (int tip = 0; tip < 4; ++tip) {
            offline->Tips->ShowTip(tip, PracticePanel::GetTipStringByIndex(tip));
            Frames(2);
            collect(PanelType::ChooseSinglePlayerMode);
        }
        offline->Tips->CloseAll();
        Back();
        // Every page of every game's rules, and both equipment pages.
        auto* rules = static_cast<GameModeRulesInfoPanel*>(lobby->GetPanel(PanelType::GameModeRulesInfo));
        for (GameType type :
             {GameType::EightBall, GameType::Snooker, GameType::Carom, GameType::NineBall, GameType::ThreeCushion}) {
            lobby->GoToGameModeRuleInfo(type);
            Settle();
            for (int page = 0; page < static_cast<int>(rules->PagesOf(type)->size()); ++page) {
                rules->OnToggleButtonClicked(page);
                Frames(2);
                collect(PanelType::GameModeRulesInfo);
            }
            Back();
        }
        Open(PanelType::EquipmentInfo);
        auto* equipment = static_cast<EquipmentInfoPanel*>(lobby->GetPanel(PanelType::EquipmentInfo));
        for (int page = 0; page < 2; ++page) {
            equipment->OnToggleButtonClicked(page);
            Frames(2);
            collect(PanelType::EquipmentInfo);
        }
        Back();
        EXPECT_TRUE(found.empty()) << language << ":\n" << ::testing::PrintToString(found);
    }
    Localization::SetCurrentLanguage("English");
}

// Every registered page and popup opened bare, as an offline lobby holds it, with each tab of its tab groups;
// each one is left again by Back, and its upper-cased labels upper-case every letter.
TEST_F(LabelFitTest, EveryLabelOfEveryRegisteredPanelFitsInEveryLanguage) {
    for (int id = 0; id < static_cast<int>(QuendraService::LanguageSetting::LanguageSettingMax); ++id) {
        const std::string language = SettingsManager::LanguageName(id);
        Localization::SetCurrentLanguage(language);
        Settle();
        std::vector<std::string> found;
        for (PanelType type : lobby->RegisteredTypes()) {
            // The transition starts a match and the search cannot be left offline; the main page is measured above.
            if (type == PanelType::Main || type == PanelType::Transition || type == PanelType::FindingOpponent)
                continue;
            lobby->GoToPanel(type);
            Settle();
            KorvelPanel* panel = lobby->GetPanel(type);
            std::vector<KorvelTabManager*> groups = panel->GetGameObject()->GetComponentsInChildren<KorvelTabManager>();
            if (groups.empty()) groups.push_back(nullptr);
            for (KorvelTabManager* tabs : groups) {
                const int count = tabs ? static_cast<int>(tabs->TabContainers.size()) : 1;
                for (int tab = 0; tab < count; ++tab) {
                    if (tabs) {
                        tabs->SetSelectedIndex(tab);
                        Settle();
                    }
                    const std::string faults =
                        LabelFit::Faults(panel->GetGameObject()->GetComponentsInChildren<UI::Text>());
                    if (!faults.empty()) found.push_back(PanelTypeName(type) + ":\n" + faults);
                }
            }
            lobby->CloseAllPopups();
            Settle();
            for (int i = 0; i < 8 && lobby->PageStack().size() > 1; ++i) Back();
            ASSERT_EQ(lobby->PageStack().size(), 1u) << PanelTypeName(type) << " cannot be left";
        }
        std::string listed;
        for (const std::string& label : found) listed += label;
        EXPECT_TRUE(found.empty()) << language << ":\n" << listed;
    }
    Localization::SetCurrentLanguage("English");
}

} // namespace
} // namespace Quendra
