/*
 * Shows the rules of one game type as a set of pages in a popup. Choosing a type switches off the
 * pages of all five types and then shows the first page of the chosen one. After that the arrows
 * and indicators change just the page index and pass it to the page strip, which shows the page
 * and returns the index to keep. The chosen type and that index are the state the methods share.
 */
#include "lobby/game_mode_rules_info_panel.h"

#include "frame/input/game_pad_adapter.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace Quendra {

using QuendraService::GameType;

// A null key doubles as the test for "this type has no rules". The cases must stay the same five
// as in PagesOf: SetShowOption checks the key alone and then dereferences the pages.
const char* GameModeRulesInfoPanel::TitleKeyOf(GameType gameType) {
    switch (gameType) {
    case GameType::EightBall: return "ID_EightBallRulesTitle";
    case GameType::Snooker: return "ID_SnookerRulesTitle";
    case GameType::Carom: return "ID_CaromRulesTitle";
    case GameType::NineBall: return "ID_NineBallRulesTitle";
    case GameType::ThreeCushion: return "ID_CushionRulesTitle";
    default: return nullptr;
    }
}

const std::vector<Ref<GameObject>>* GameModeRulesInfoPanel::PagesOf(GameType gameType) const {
    switch (gameType) {
    case GameType::EightBall: return &EightBallContainers;
    case GameType::Snooker: return &SnookerContainers;
    case GameType::Carom: return &CaromContainers;
    case GameType::NineBall: return &NineBallContainers;
    case GameType::ThreeCushion: return &CushionContainers;
    default: return nullptr;
    }
}

void GameModeRulesInfoPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    PageStrip.BindGamepad(
        GamePad.Get(), [this] { OnNavigateToLeftButtonClicked(); }, [this] { OnNavigateToRightButtonClicked(); });
    // Opened before any game was chosen, it shows eight-ball's rules rather than no page.
    SetShowOption(panelGameType);
    Localization::OnLocalizeChanged().Add(this, [this] {
        // The key is looked up when the language changes, not when the handler is added, so the
        // title follows the type chosen last. It cannot be null, as SetShowOption stores no type
        // without a key.
        if (UI::Text* title = TitleText.Get()) title->SetText(Localization::Localize(TitleKeyOf(panelGameType)));
    });
}

void GameModeRulesInfoPanel::SetShowOption(GameType gameType) {
    const char* key = TitleKeyOf(gameType);
    if (!key) {
        Logger::LogError("GameModeRulesInfoPanel: no rules for " + std::string(EnumName(gameType)));
        return;
    }
    panelGameType = gameType;
    if (UI::Text* title = TitleText.Get()) title->SetText(Localization::Localize(key));
    // The index left from the former type could lie beyond the new type's pages, so it returns to
    // 0 before UpdatePage uses it.
    mVisiblePageIndex = 0;
    // The strip is handed the pages of the new type alone, so those of the former type have to be
    // switched off here.
    SetActiveGameTypeContainer();
    PageStrip.FitToPageCount(static_cast<int>(PagesOf(gameType)->size()));
    UpdatePage();
}

void GameModeRulesInfoPanel::SetActiveGameTypeContainer() {
    for (GameType type :
         {GameType::EightBall, GameType::Snooker, GameType::Carom, GameType::NineBall, GameType::ThreeCushion})
        for (const auto& page : *PagesOf(type))
            if (GameObject* object = page.Get()) object->SetActive(false);
}

// Every game type turns its pages alike; a game with a single page has no controls to show.
void GameModeRulesInfoPanel::UpdatePage() {
    const auto* pages = PagesOf(panelGameType);
    // The strip's answer replaces the index, so it decides what becomes of a step past the end,
    // such as -1 after Left on page 0.
    if (pages) mVisiblePageIndex = PageStrip.ShowPage(*pages, mVisiblePageIndex);
}

void GameModeRulesInfoPanel::OnNavigateToLeftButtonClicked() {
    --mVisiblePageIndex;
    UpdatePage();
}

void GameModeRulesInfoPanel::OnNavigateToRightButtonClicked() {
    ++mVisiblePageIndex;
    UpdatePage();
}

void GameModeRulesInfoPanel::OnToggleButtonClicked(int index) {
    mVisiblePageIndex = index;
    UpdatePage();
}

void GameModeRulesInfoPanel::OnCloseButtonClicked() {
    mVisiblePageIndex = 0;
    KorvelPanel::OnCloseButtonClicked();
}

void GameModeRulesInfoPanel::OnHide() {
    KorvelPanel::OnHide();
    mVisiblePageIndex = 0;
    UpdatePage();
    // This comes after UpdatePage, since showing a page may bring the controls back.
    PageStrip.SetControlsShown(false);
}

void GameModeRulesInfoPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    mVisiblePageIndex = 0;
}

void LobbyManager::GoToGameModeRuleInfo(GameType gameType) {
    auto* rules = dynamic_cast<GameModeRulesInfoPanel*>(GetPanel(PanelType::GameModeRulesInfo));
    if (!rules) {
        Logger::LogError("LobbyManager.GoToGameModeRuleInfo: no rules panel");
        return;
    }
    // The type is set before the opening, so title and page are ready when the popup appears. A
    // type without rules is logged and the popup still opens, with the rules it had before.
    rules->SetShowOption(gameType);
    GoToPanel(PanelType::GameModeRulesInfo);
}

} // namespace Quendra
