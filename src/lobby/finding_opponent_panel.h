#pragma once
#include <optional>
#include <string>

#include "frame/panels/korvel_panel.h"
#include "platform/engine/routine.h"
#include "records/web/match_response.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// The popup of a ranked search: the player's level and Elo, the waiting time, the cancel button, and the
// countdown to the start once the server found an opponent or handed over a computer one.
class FindingOpponentPanel : public KorvelPanel {
public:
    FindingOpponentPanel() = default;
    FindingOpponentPanel(const FindingOpponentPanel& other)
        : KorvelPanel(other), CountDownStartValue(other.CountDownStartValue) {}

    Ref<UI::Text> Header;
    Ref<UI::Text> Timer;
    Ref<UI::Text> LevelText;
    Ref<UI::Text> EloText;
    Ref<UI::Text> NameText;
    Ref<UI::Text> SearchingOpponent;
    Ref<UI::Text> GameStartTimer;
    Ref<UI::Text> WarningText;
    Ref<KorvelButton> CancelFindingButton;
    int CountDownStartValue = 5;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // A showing with no countdown pending starts a new search.
    void OnShown(bool visibleAtBackground) override;
    // The lobby's navigation cannot hide a search; only the confirmed cancel does.
    void HidePanel() override;
    void OnHide() override;
    void StartTimer();
    void PauseTimer();
    // "m:ss" of the waiting time; whole minutes with no hours.
    static std::string FormatDuration(long long seconds);
    // The search's reply as the lobby hands it over.
    void OnMatchResponse(const QuendraService::MatchResponse& reply);
    // The countdown to a computer match after the server's time-out.
    void StartCountDownAI(const QuendraService::MatchResponse& reply);
    // The cancel button.
    void QuitGameRequest();
    // B or Escape does what the cancel button does while it shows.
    bool OnBackInput();
    bool IsRequestPending() const { return mIsRequestPending; }

private:
    Routine CountDown();
    Routine CountDownAI(QuendraService::MatchResponse reply);
    void UpdateDuration();
    void OnMatchFindingQueueLeft();
    void DisableInputs(bool pending);
    void LoadUserData();
    void ShowCountdownLook();
    void SetGameStartTimer(int counter);

    void RestoreMusic();
    void StartSearch();
    bool mIsRequestPending = false;
    bool mIsMusicOff = false;
    std::optional<QuendraService::MatchResponse> mMatchResponse;
    double mStartTime = 0;
};

} // namespace Quendra
