#pragma once
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "frame/widgets/info_page_strip.h"
#include "records/web/game_type.h"

namespace Quendra {

class GamePadAdapter;
namespace UI {
class Text;
}

// The rules of one game type on one or more pages, opened from the play panel's and the offline panel's
// rules buttons. The popup returns to the first page whenever it is closed or hidden.
class GameModeRulesInfoPanel : public KorvelPanel {
public:
    GameModeRulesInfoPanel() = default;
    GameModeRulesInfoPanel(const GameModeRulesInfoPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TitleText;
    // The page arrows and indicators, shared by every game type.
    InfoPageStrip PageStrip;
    std::vector<Ref<GameObject>> EightBallContainers, SnookerContainers, CaromContainers, CushionContainers,
        NineBallContainers;
    Ref<GamePadAdapter> GamePad;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // Stores the type and shows its title and first page; a type without rules leaves the popup as it was.
    void SetShowOption(QuendraService::GameType gameType);
    void OnNavigateToLeftButtonClicked();
    void OnNavigateToRightButtonClicked();
    void OnToggleButtonClicked(int index);
    void OnCloseButtonClicked() override;
    void OnHide() override;
    void OnShownForFirstTime() override;

    QuendraService::GameType PanelGameType() const { return panelGameType; }
    int VisiblePageIndex() const { return mVisiblePageIndex; }
    // The pages of a game type, or none for a type without rules.
    const std::vector<Ref<GameObject>>* PagesOf(QuendraService::GameType gameType) const;
    // The title key of a game type's rules, or null.
    static const char* TitleKeyOf(QuendraService::GameType gameType);

private:
    void SetActiveGameTypeContainer();
    void UpdatePage();

    QuendraService::GameType panelGameType = QuendraService::GameType::EightBall;
    int mVisiblePageIndex = 0;
};

} // namespace Quendra
