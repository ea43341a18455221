#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "progression/mini_game_spin.h"
#include "records/web/high_low_data.h"
#include "records/web/high_low_game_response.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
class UIAnimation;
struct ResponseResult;
namespace UI {
class Image;
class Text;
} // namespace UI

// One packet's button of the bet column: its jackpot, its top prize and its entry price, or for the free
// packet the video button with its turning shine.
struct HiLoBetButtons {
    Ref<GameObject> Root;
    Ref<UI::Text> BetJackpotText;
    Ref<UI::Text> PrizeText;
    Ref<KorvelButton> BetPlayButton;
    Ref<GameObject> FreeBetPlayButton;
    Ref<UIAnimation> VideoShineRotateAnimation;
    bool IsFreePlayButton = false;
};

// The high-low game: the player picks a packet and pays its entry (or watches a video for the free packet),
// a ball is drawn, and each guess of
// higher or lower fills the jackpot bar; a milestone's chips can be cashed out, a wrong guess ends the game.
// The server draws every ball and keeps the game; this sends the choices and shows its state. Main thread.
class HiLoPanel : public KorvelPanel {
public:
    static constexpr int BALL_COUNT = 15;

    HiLoPanel() = default;
    HiLoPanel(const HiLoPanel& other) : KorvelPanel(other) {}

    std::vector<HiLoBetButtons> BetButtons;
    Ref<GameObject> BetButtonsContainer;
    Ref<GameObject> PlayButtonsContainer;
    Ref<KorvelButton> HighButton, LowButton, CashOutButton, RenewBallButton, GameEndButton;
    Ref<UI::Text> CashOutText, MainDescriptionText, PlayDescriptionText, JackpotBarTitle, CurrentBallText, LastBallText;
    // The jackpot bar's prize texts and milestone marks, bottom up.
    std::vector<Ref<UI::Text>> JackpotStepPrizeTexts;
    std::vector<Ref<UI::Image>> JackpotStepImages;
    Color StepIdle{0.3f, 0.32f, 0.38f, 1}, StepAchieved{0.3f, 0.8f, 0.35f, 1}, StepFailed{0.85f, 0.25f, 0.2f, 1};

    // A step prize as the bar writes it: 1000 and more in whole thousands followed by "K".
    static std::string FormatStepPrize(std::int32_t amount);
    // Cash-out is open once a milestone is reached.
    static bool IsCashOutEnabled(std::optional<std::int32_t> lastCompletedStepIndex, int cashOutInterval);
    // The image (from 1 at the bottom) a result marks: the step reached, or the one after it on a defeat; 0 resets.
    static int MarkedImage(std::optional<std::int32_t> lastCompletedStepIndex, QuendraService::HighLowGameState state);

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShownForFirstTime() override;
    void ShowPanel() override;
    void HidePanel() override;
    void SetHighLowData(QuendraService::HighLowData data);
    // Fills the bet column: the free packet first, only while a HighLowGame video is ready, then the
    // priced packets by Index.
    void BuildBetColumn();
    // The packet positions the bet column shows, in its order.
    const std::vector<std::size_t>& BetColumn() const { return mBetColumn; }
    // Shows a packet's jackpot and milestone prizes on the bar.
    void SelectJackpot(std::size_t packetPosition);
    // The bar while no packet is chosen: no jackpot named and no amounts.
    void ClearJackpot();
    void StartGame(std::size_t packetPosition);
    void OnHighLowButtonsClicked(bool high);
    void OnCashOutButtonClicked();
    void OnRenewBallButtonClicked();
    void OnGameEndButtonClicked();
    void OnHighLowGameResponse(const ResponseResult& reply);
    void OnScrollLoopTimeOut();
    void OnHighLowGameResolved();
    std::optional<QuendraService::HighLowGameState> ShownState() const { return mShownState; }
    // Marks the bar's image number `image` (from 1 at the bottom) as reached or failed; 0 resets the bar.
    void SetProgress(int image, bool success);
    // Every image of the bar, bottom up: each milestone's step images ("Image_Step"), then the milestone.
    const std::vector<Ref<UI::Image>>& BarImages() const { return mBarImages; }

private:
    LobbyManager* Lobby() const;
    void Post(std::string_view route, const std::string& body);
    void Spin();
    void ScrollToBall();
    // Gives each milestone the step images of its correct guesses before it (one fewer than the interval).
    void LayOutJackpotSteps(int cashOutInterval);
    void SetTexts(const char* mainKey, const char* playKey);
    void ReturnToBetSelection();
    void RestoreAfterFailedRequest();
    void ShowPlayControls(bool high, bool low, bool cashOut, bool renew, bool gameEnd);
    // Lays the bet buttons out for the column's packets.
    void FillBetButtons();
    void SetFreeShineRotating(bool rotating);
    // The free packet's game, once its video was watched.
    void BeginFreeGame(std::size_t position);
    // Posts the begin of the packet's game (paid by a video or its entry price) and spins.
    void PostBegin(std::size_t position, bool isAdsRequest);

    QuendraService::HighLowData mHighLowData;
    std::optional<std::size_t> mCurrentPacket;
    std::optional<QuendraService::HighLowGameResponse> mLastHighLowGameResponse;
    std::optional<QuendraService::HighLowGameState> mShownState;
    int mCurrentBall = 0;
    MiniGameSpin mSpin;
    std::vector<Ref<UI::Image>> mBarImages;
    std::vector<std::size_t> mBetColumn;
};

} // namespace Quendra
