#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"
#include "records/web/match_response.h"
#include "records/web/user_item_data.h"

namespace QuendraService {
struct DivisionData;
struct UserData;
} // namespace QuendraService

namespace Quendra {

class KorvelButton;
namespace UI {
class Image;
class RectTransform;
class Text;
} // namespace UI

// The popup of a ranked search: the player's name tag with picture, level, Elo, division and the stats of the
// equipped items, the waiting time, the cancel button, and the countdown to the start once the server found
// an opponent or handed over a computer one.
class FindingOpponentPanel : public KorvelPanel {
public:
    FindingOpponentPanel() = default;
    FindingOpponentPanel(const FindingOpponentPanel& other)
        : KorvelPanel(other), CountDownStartValue(other.CountDownStartValue) {}

    Ref<UI::Text> Header;
    Ref<UI::Text> Timer;
    Ref<UI::Text> LevelText;
    Ref<UI::Text> EloText;
    // The four stat bars (power, spin, helper, time): their cells are the images under these parents.
    Ref<UI::RectTransform> ItemPowerStatsParentTransform, ItemSpinStatsParentTransform, ItemHelperStatsParentTransform,
        ItemTimeStatsParentTransform;
    std::vector<Ref<UI::Image>> UserPowerStatBars, UserSpinStatBars, UserHelperStatBars, UserTimeStatBars;
    Ref<UI::Image> DivisionImage;
    // The name tag, the stat painter and the emblems live above the lobby; the scene binds them: the tag
    // shows a player's name, level and picture, the painter fills the four bars from equipped items, the
    // emblem is the player's division's (or, without one, the division the Elo falls in).
    std::function<void(const QuendraService::UserData&)> LoadPlayerTag;
    std::function<void(const std::vector<QuendraService::UserItemData>&,
                       const std::array<std::vector<Ref<UI::Image>>, 4>&)>
        PaintStatBars;
    std::function<SpritePtr(double elo, const QuendraService::DivisionData* own)> DivisionEmblem;
    Ref<UI::Text> SearchingOpponent;
    Ref<UI::Text> GameStartTimer;
    Ref<UI::Text> WarningText;
    // The opponent found: name over level and Elo, under the countdown.
    Ref<UI::Text> OpponentText;
    Ref<KorvelButton> CancelFindingButton;
    int CountDownStartValue = 5;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // A showing with no countdown pending starts a new search.
    void OnShown(bool visibleAtBackground) override;
    // The first showing tells the service the player is looking for a match.
    void OnShownForFirstTime() override;
    // The equipped cue, glove, glass, chalk and watch, in that order.
    static std::vector<QuendraService::UserItemData> EquippedItems(const QuendraService::UserData& user);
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
    void ShowCountdownLook(const QuendraService::MatchResponse& reply);
    void SetGameStartTimer(int counter);

    void RestoreMusic();
    void StartSearch();
    bool mIsRequestPending = false;
    bool mIsMusicOff = false;
    std::optional<QuendraService::MatchResponse> mMatchResponse;
    double mStartTime = 0;
};

} // namespace Quendra
