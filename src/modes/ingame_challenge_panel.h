#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace Quendra {

class ChallengeGameStatsPanel;
class ChallengeManager;
class IngameUIManager;

// What the player is told in a challenge match, through the match's message box: the welcome of a
// set's first step, each step's goal before it starts, a failed step, a completed step and a completed
// set. Its buttons apply the ticket rule (a step costs a ticket unless it was completed before) and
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

    // Picks and titles the block of the step.
    void ShowChallengeStats(bool noShotLimit);
    void UpdateGameStatsTexts(int timeLeft, int shotsLeft, int currentScore);

    void ShowWelcomeMessage();
    void ShowSecondWelcomeMessage();
    // The step's goal, time and star requirements, with the start button; `next` starts a new step.
    void ShowInfo(bool next);
    void ShowFailMessage();
    void ShowNextStepMessage();
    void ShowChallengeCompletedMessage();
    // Stores the step to reopen and leaves the match.
    void ReturnToLobby();

    // "Time left : 34   Shots left : 2   Score : 5", as the statistics line shows it.
    std::string StatsText() const { return mStats; }
    // The step's goal and requirements, as the information box shows it.
    std::string InfoText() const;

private:
    int Tickets() const;
    bool IsCompleted(int stepIndex) const;
    bool IsOffline() const;
    void SetLobbyReason(bool failed);
    void OnStepOpened(int stepIndex);
    void OnSucceeded(int stars);
    void OnUploadFinished(bool accepted);

    Ref<ChallengeManager> mManager;
    Ref<IngameUIManager> mHub;
    std::string mStats;
    int mLastStars = 0;
};

} // namespace Quendra
