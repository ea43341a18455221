#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include "modes/tutorial_step.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "records/web/game_type.h"
#include "records/web/player_state.h"
#include "records/web/tutorial_state.h"

namespace QuendraService {
struct UserData;
}

namespace Quendra {

class TutorialPanel;
class WebApiConnection;

// The account-wide guided tour: six modules of steps, started by the lobby panels that own them while the
// account's flags say they are due, advanced by the overlay, the panels and the match flow, and reported to
// the game service, whose reply replaces the flags. One per run; it outlives the scenes so a module that
// runs in the lobby continues in the match and back: the application's context provides it. Main thread.
class TutorialManager {
public:
    static TutorialManager& Instance();

    // The module of a flag (1..6) or 0; the flag of the module after one (Module1 for any other id).
    static int ModuleIdOf(QuendraService::TutorialState flag);
    static QuendraService::TutorialState NextFlag(int moduleId);
    // A flag counts as set when all of its bits are.
    static bool IsDue(QuendraService::TutorialState state, QuendraService::TutorialState flag);
    // The funnel state a shown step reports, if it reports one.
    static std::optional<QuendraService::PlayerState> PlayerStateOf(int moduleId, int stepId);

    // The lobby starts: the account of the connection, the steps read again, module 2 due on its own.
    void Initialize(WebApiConnection* web, std::string_view tutorialData);
    // The match starts: the per-match flags cleared, the match's moments followed for the hint texts.
    void InitializeMatch(WebApiConnection* web);
    // The overlay of the scene now running, which the hint texts are written on.
    void BindOverlay(TutorialPanel* overlay);
    TutorialManager();
    ~TutorialManager();
    // The account the flags are read from and the reply written to; no connection means nothing is posted.
    void BindAccount(std::shared_ptr<QuendraService::UserData> user, bool isGuest, WebApiConnection* web);
    void LoadSteps(std::string_view tutorialData);

    // A lobby panel of a module was reached: starts the module when due and none runs; true when it started.
    bool ControlAndStartTutorialModule(QuendraService::TutorialState flag);
    void StartTutorial(QuendraService::TutorialState flag);
    // The next step of the running module; false when the module ended (then the following module's start
    // step is current when that module is due).
    bool NextStep();
    void SkipTutorial();
    void SkipAllTutorials();
    // After a skip in the lobby, and when module 1 asked for it: the rookie pack opens once (then nothing
    // else happens); otherwise a waiting module 2 shows its start step.
    void ControlRookiePack();
    void CheckDirectStartModule2();
    void Module1To2DirectStartOnSkip();
    // Offline play or logging out ends the running module.
    void IsPlayerConnectionEnded();
    void ShowHideTutorialPopup(bool open);
    // The challenges (5, 1) and mini-games (6, 1) panels shown or hidden: a guest's overlay follows the
    // panel, every other account ends the module there.
    void OneStepMergePanelPanelVisibility(int moduleId, int stepId, bool visibility);
    void SendTutorialPlayerState();
    void ControlIsTutorialFinished();

    bool IsTutorialActive(int moduleId) const;
    bool IsTutorialActive(int moduleId, int stepId) const;
    // The current step is (moduleId, stepId), whether or not its module runs.
    bool IsAt(int moduleId, int stepId) const;
    bool IsTopBlockerActive() const { return IsAt(2, 1) || IsAt(1, 3); }
    bool IsTutorialSkippedForNextModule() const;
    bool IsNextModuleAvailable() const;
    bool IsModuleActive() const { return mIsModuleActive; }
    bool IsGuest() const { return mIsGuest; }

    // Hint texts of the first matches: written only while module 1 runs, except the result texts and
    // the clearing, which act whenever they are called.
    void OnPlayerHasTurn(int myTurnCount);
    void OnTurnEnd(bool isLeftPlayer, int turnNumber);
    void OnEightballBedInitialization();
    void OnOnlyNineBallLeft();
    void OnSnookerBallPocketed(int pocketedRedBallCount);
    void ClearInformationText();
    void WriteInformationAiMatchEnd();
    void WriteInformationModule2(bool isWon);
    void WriteInformationModule2WinEnd();
    void WriteInformationModule2LoseEnd();
    // The match rewards panel opened: the module's result text follows after 3 s.
    void OnRewardsPanelOpened(bool isWon);
    bool ShowExtraIngameInformation() const { return showExtraIngameInformation; }
    bool ShowCameraAngleInformation() const { return showCameraAngleInformation; }
    const TutorialStep* CurrentTutorialStep() const { return mCurrent ? &*mCurrent : nullptr; }
    const std::vector<TutorialStep>* Module(int moduleId) const;

    QuendraService::GameType TutorialGameType = QuendraService::GameType::NineBall;
    bool IsWonLastMatch = false;
    // Module 2 is to be shown from module 1's step 5 (module 1 skipped or never due).
    static inline bool StartModule2 = false;
    // Module 1 marks the rookie pack to be seen.
    bool RookiePackNeedsToSee = false;
    // Opens the lobby's rookie pack panel; false when it was seen in this run or no lobby runs.
    std::function<bool()> OpenRookiePack;
    // Whether the player has tournament progress in a game (the play panel's answer; none: no progress).
    std::function<bool(QuendraService::GameType)> IsPlayerInTournament;
    // The overlay opens or closes; the overlay loads the current step when it opens.
    Event<bool> PopupVisibilityChanged;
    // A panel or the match flow advances as the overlay's next button does.
    Event<> AdvanceRequested;

private:
    bool IsOffline() const;
    void SetStep(int moduleId, int stepId);
    void NextModule();
    void SendModuleRequest(QuendraService::TutorialState flag, bool isSkipped);
    void SendCompletedTutorialModuleRequest();
    void ReportState(QuendraService::PlayerState state);
    // The text on the current overlay, with the hand moved when given.
    void WriteText(const char* key, TextPosition position, bool background = false);
    void ListenToMatch();

    std::map<int, std::vector<TutorialStep>> mModules;
    std::optional<TutorialStep> mCurrent;
    bool mIsModuleActive = false;
    std::shared_ptr<QuendraService::UserData> mUser;
    bool mIsGuest = false;
    WebApiConnection* mWeb = nullptr;
    Ref<TutorialPanel> mOverlay;
    // Per-match flags of the hint texts.
    bool showExtraIngameInformation = false;
    bool showCameraAngleInformation = false;
    bool mSnookershowExtraIngameInformation = false;
    EventScope mMatchEvents;
};

} // namespace Quendra
