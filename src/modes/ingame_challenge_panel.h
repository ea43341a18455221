#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quendra {

class ChallengeGameStatsPanel;
class ChallengeInfoPopupPanel;
class ChallengeManager;
class ChallengeMessageBox;
class IngameButton;
class IngameUIManager;

// What the player is told in a challenge match, through the challenge message box and the step's
// information popup: the welcome of a set's first step, each step's goal before it starts, a failed
// step, a completed step with its stars and a completed set. Its buttons apply the ticket rule (a step costs a ticket unless it was completed before) and
// lead back to the lobby with the reason for the return. Main thread.
class IngameChallengePanel : public KorvelBehaviour {
public:
    // Shows the panel and hears the manager's step events.
    void Initialize(ChallengeManager* manager, IngameUIManager* hub);

    // What the panel shows, hidden outside challenge matches, and its statistics line (scene; may be absent).
    Ref<GameObject> View;
    Ref<UI::Text> StatsLabel;
    // The statistics blocks (scene; each may be absent): snooker (time, shots, score), with a shot limit
    // (time, shots) and without (time); the one of the step shows as GameStats.
    Ref<ChallengeGameStatsPanel> GameStatsSnooker, GameStatsWithShotLimit, GameStatsNoShotLimit, GameStats;
    // The panel's message box, the step's information popup and the button that opens it (scene).
    Ref<ChallengeMessageBox> ChallengeMessage;
    Ref<ChallengeInfoPopupPanel> InfoPopup;
    Ref<IngameButton> InfoButton;
    // The set's host beside the messages, and the pictures found by name (scene; may be absent).
    Ref<UI::Image> CelebrityImage;
    std::vector<SpritePtr> CelebritySprites;
    static constexpr std::string_view WELCOME_SPRITE = "UI_Celebrity_Challenge_{0}_Welcome";
    static constexpr std::string_view FAIL_SPRITE = "UI_Celebrity_Challenge_{0}_Fail";
    static constexpr std::string_view SUCCESS_SPRITE = "UI_Celebrity_Challenge_{0}_Success";
    // The picture of the name with the set's index; the image hides when there is none.
    void SetCelebrityPicture(std::string_view spriteName);

    // Picks and titles the block of the step.
    void ShowChallengeStats(bool noShotLimit);
    void UpdateGameStatsTexts(int timeLeft, int shotsLeft, int currentScore);

    void ShowWelcomeMessage();
    void ShowSecondWelcomeMessage();
    // The step's information popup with its start button.
    void ShowInfo();
    void ShowFailMessage();
    void ShowNextStepMessage();
    void ShowChallengeCompletedMessage();
    // The message box's buttons: the stars go, then a retry (a ticket unless completed), the next step,
    // or a free retry of the step just completed.
    void OnRetryStepApproved();
    void OnNextStepClicked();
    void OnRetryWithoutTicket();
    // A rewarded video instead of a ticket: the retry or the next step once it was watched.
    void ShowVideoAdForTicket(bool isTriggeredFromSuccess);
    // Stores the step to reopen and leaves the match.
    void ReturnToLobby();

    // "Time left : 34   Shots left : 2   Score : 5", as the statistics line shows it.
    std::string StatsText() const { return mStats; }

private:
    int Tickets() const;
    bool IsCompleted(int stepIndex) const;
    bool IsOffline() const;
    bool IsVideoReady() const;
    // No ticket for what the player chose: offline the go-online note, online a video or the way out.
    void ShowOutOfTicketsMessage(const std::string& title, const std::string& text, bool isTriggeredFromSuccess);
    void SetLobbyReason(bool failed);
    void OnStepOpened(int stepIndex);
    void OnSucceeded(int stars);
    void OnUploadFinished(bool accepted);

    Ref<ChallengeManager> mManager;
    Ref<IngameUIManager> mHub;
    std::string mStats;
    int mLastStars = 0;
    // The next step was chosen: its opening waits for the box to hide.
    bool mNextStepChosen = false;
};

} // namespace Quendra
