/*
 * Runs the guided tour as a small state machine: a copied current step, a flag saying whether its
 * module runs, and the account's due bits. Lobby panels start a module when its bit is set,
 * NextStep walks through the steps, and ending or skipping one posts a request whose reply
 * overwrites the account's bits. The current step outlives its module, so a step can be current
 * while nothing runs. Match notices, subscribed once by InitializeMatch, feed the hint texts,
 * which go to whichever overlay was bound last. Steps and account must be in place before a module
 * can start.
 */
#include "modes/tutorial_manager.h"
#include "platform/core/service_locator.h"

#include "frame/log/logger.h"
#include "frame/widgets/information_closer.h"
#include "match_interface/tutorial_match_notices.h"
#include "modes/tutorial_panel.h"
#include "platform/json/json.h"
#include "web/player_data.h"
#include "records/web/tutorial_module_request.h"
#include "records/web/tutorial_module_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::GameType;
using QuendraService::PlayerState;
using QuendraService::TutorialState;

TutorialManager& TutorialManager::Instance() { return ServiceLocator::Get<TutorialManager>("TutorialManager"); }

// Module ids map to single bits from 4 upwards: id 1 is 4, id 2 is 8, id 6 is 128. The comparison
// is exact, so a value with several bits set, such as 12, gives 0.
int TutorialManager::ModuleIdOf(TutorialState flag) {
    const auto bits = static_cast<std::int32_t>(flag);
    for (int id = 1; id <= 6; ++id)
        if (bits == (4 << (id - 1))) return id;
    return 0;
}

TutorialState TutorialManager::NextFlag(int moduleId) {
    // Shifting by the id itself, not id - 1, yields the following module's bit: 4 << 1 is 8, which
    // ModuleIdOf maps to 2. Module 6 has no successor and falls through to Module1.
    if (moduleId >= 1 && moduleId <= 5) return static_cast<TutorialState>(4 << moduleId);
    return TutorialState::Module1;
}

bool TutorialManager::IsDue(TutorialState state, TutorialState flag) {
    const auto bits = static_cast<std::int32_t>(flag);
    // With state 12, flags 4 and 8 are both due and 16 is not. Comparing with bits instead of
    // testing for non-zero makes a combined flag due only when it is set completely.
    return (static_cast<std::int32_t>(state) & bits) == bits;
}

// The reported names don't follow the step numbers: step 5 of module 1 reports Module2Step1. Pairs
// left out of the table, such as (1, 4) or (2, 5), report nothing.
std::optional<PlayerState> TutorialManager::PlayerStateOf(int moduleId, int stepId) {
    static const std::map<std::pair<int, int>, PlayerState> table{
        {{1, 1}, PlayerState::Module1Step1}, {{1, 2}, PlayerState::Module1Step2}, {{1, 3}, PlayerState::Module1Step3},
        {{1, 5}, PlayerState::Module2Step1}, {{2, 1}, PlayerState::Module2Step3}, {{2, 2}, PlayerState::Module2Step4},
        {{2, 3}, PlayerState::Module2Step5}, {{2, 6}, PlayerState::Module3Step1}, {{3, 1}, PlayerState::Module3Step2},
        {{3, 2}, PlayerState::Module3Step3}, {{3, 3}, PlayerState::Module3Step4}, {{3, 4}, PlayerState::Module3Step5},
        {{3, 5}, PlayerState::Module3Step6}, {{3, 6}, PlayerState::Module3Step7}, {{3, 7}, PlayerState::Module4Step1},
        {{4, 1}, PlayerState::Module4Step2}, {{4, 2}, PlayerState::Module4Step6}, {{5, 1}, PlayerState::Module5Step1},
        {{5, 2}, PlayerState::Module5Step2}, {{6, 1}, PlayerState::Module6Step1}, {{6, 2}, PlayerState::Module6Step2}};
    const auto it = table.find({moduleId, stepId});
    if (it == table.end()) return std::nullopt;
    return it->second;
}

void TutorialManager::Initialize(WebApiConnection* web, std::string_view tutorialData) {
    const bool guest = web && web->CurrentLoginProvider == QuendraService::LoginProvider::Guest;
    // The account is bound first because CheckDirectStartModule2 reads its flags. Without player
    // data the user is null, which counts as offline.
    BindAccount(web && web->PlayerData ? web->PlayerData->UserData : nullptr, guest, web);
    LoadSteps(tutorialData);
    CheckDirectStartModule2();
}

void TutorialManager::InitializeMatch(WebApiConnection* web) {
    // The guest flag is carried over from the lobby rather than worked out again; with no
    // connection the account bound earlier stays.
    if (web) BindAccount(web->PlayerData ? web->PlayerData->UserData : nullptr, mIsGuest, web);
    IsWonLastMatch = false;
    showExtraIngameInformation = showCameraAngleInformation = mSnookershowExtraIngameInformation = false;
    ListenToMatch();
}

TutorialManager::TutorialManager() {
    // The notices are made before any manager, so they outlive the one of the run at exit.
    TutorialMatchNotices::PlayerHasTurn();
    TutorialMatchNotices::TurnEnded();
    TutorialMatchNotices::EightBallGroupsAssigned();
    TutorialMatchNotices::OnlyNineBallLeft();
    TutorialMatchNotices::SnookerRedPocketed();
    TutorialMatchNotices::RewardsPanelOpened();
    InformationCloser::Tapped();
}

// The notices outlive any manager a test makes: mMatchEvents ends its subscriptions.
TutorialManager::~TutorialManager() = default;

void TutorialManager::ListenToMatch() {
    // The subscriptions last as long as the manager, so a second match must not add them again, or
    // each notice would be handled twice.
    if (mMatchEvents.Count() > 0) return;
    TutorialMatchNotices::PlayerHasTurn().Add(mMatchEvents, [this](int count) { OnPlayerHasTurn(count); });
    TutorialMatchNotices::TurnEnded().Add(mMatchEvents, [this](bool left, int turn) { OnTurnEnd(left, turn); });
    TutorialMatchNotices::EightBallGroupsAssigned().Add(mMatchEvents, [this] { OnEightballBedInitialization(); });
    TutorialMatchNotices::OnlyNineBallLeft().Add(mMatchEvents, [this] { OnOnlyNineBallLeft(); });
    TutorialMatchNotices::SnookerRedPocketed().Add(mMatchEvents, [this](int reds) { OnSnookerBallPocketed(reds); });
    TutorialMatchNotices::RewardsPanelOpened().Add(mMatchEvents, [this](bool won) { OnRewardsPanelOpened(won); });
    InformationCloser::Tapped().Add(mMatchEvents, [this] { ClearInformationText(); });
}

void TutorialManager::BindOverlay(TutorialPanel* overlay) { mOverlay = Ref<TutorialPanel>(overlay); }

void TutorialManager::ReportState(PlayerState state) {
    if (mWeb && !IsOffline()) mWeb->SendPlayerState(state);
}

void TutorialManager::WriteText(const char* key, TextPosition position, bool background) {
    TutorialPanel* overlay = mOverlay.Get();
    if (!overlay) return;
    // The text goes to the overlay bound at the time of the call. The background is only switched
    // on here; ClearInformationText is what hides it again.
    overlay->WriteInformationToText(key, static_cast<int>(position));
    if (background) overlay->ShowBackground(true);
}

// Picks the hint by the player's own turn count and by two flags that act as a queue. In
// eight-ball and snooker a notice sets the extra flag, the next turn shows the rule text and arms
// the camera flag, and the turn after that shows the camera hint. If the groups are assigned after
// turn 2, turn 3 explains them and turn 4 the camera.
void TutorialManager::OnPlayerHasTurn(int myTurnCount) {
    if (!IsTutorialActive(1)) return;
    TutorialPanel* overlay = mOverlay.Get();
    const GameType game = TutorialGameType;
    if (myTurnCount == 1) {
        const char* key = game == GameType::EightBall      ? "ID_TutorialModule1EightBall1"
                          : game == GameType::Snooker      ? "ID_TutorialModule1Snooker1"
                          : game == GameType::Carom        ? "ID_TutorialModule1Carom1"
                          : game == GameType::NineBall     ? "ID_TutorialModule1NineBall1"
                          : game == GameType::ThreeCushion ? "ID_TutorialModule1ThreeCushion1"
                                                           : nullptr;
        // A game type without an opening text still reports the start of the match below.
        if (key) WriteText(key, TextPosition::Bottom);
        ReportState(PlayerState::TutorialStartMatchWithAI);
        return;
    }
    // Clearing the camera flag makes this a one-time hint in eight-ball and snooker; nine-ball
    // relies on the turn count instead.
    auto cameraText = [&] {
        WriteText("ID_TutorialChangeCameraInfo", TextPosition::Bottom);
        if (overlay) overlay->PlaceHelperHand({0, 1}, {231, -280}, 120);
        showCameraAngleInformation = false;
        ReportState(PlayerState::TutorialChangeCamera);
    };
    if (game == GameType::NineBall) {
        if (myTurnCount == 2) cameraText();
        return;
    }
    if (game != GameType::EightBall && game != GameType::Snooker) return;
    if (showExtraIngameInformation) {
        if (game == GameType::EightBall) {
            WriteText("ID_TutorialModule1EightBall2", TextPosition::Bottom);
            if (overlay) overlay->PlaceHelperHand({0.5f, 1}, {-434, -233}, 35);
            ReportState(PlayerState::TutorialPocketThoseBalls);
        } else {
            WriteText("ID_TutorialModule1Snooker2", TextPosition::Bottom);
            ReportState(PlayerState::TutorialPocketColoredBall);
        }
        // Arming the camera flag here, inside the first branch, delays that hint to a later turn
        // so the two texts don't replace each other.
        showCameraAngleInformation = true;
        showExtraIngameInformation = false;
    } else if (showCameraAngleInformation) {
        cameraText();
    }
}

void TutorialManager::OnTurnEnd(bool isLeftPlayer, int turnNumber) {
    // The end of turn 1 leaves the text standing, as does the end of a turn that was not the left
    // player's.
    if (IsTutorialActive(1) && turnNumber != 1 && isLeftPlayer) ClearInformationText();
}

void TutorialManager::OnEightballBedInitialization() {
    if (IsTutorialActive(1)) showExtraIngameInformation = true;
}

void TutorialManager::OnOnlyNineBallLeft() {
    if (!IsTutorialActive(1)) return;
    WriteText("ID_TutorialModule1NineBall3", TextPosition::Bottom);
    ReportState(PlayerState::TutorialNineBallLeft);
}

void TutorialManager::OnSnookerBallPocketed(int pocketedRedBallCount) {
    if (!IsTutorialActive(1)) return;
    // With all fifteen reds down the closing text is written at once, without waiting for the next
    // turn as the first red's hint does.
    if (pocketedRedBallCount >= 15) {
        WriteText("ID_TutorialModule1Snooker4", TextPosition::Bottom);
        ReportState(PlayerState::TutorialNoRedBallLeft);
        return;
    }
    // The second flag is a latch: the first red sets both, and later reds find it set, so the hint
    // cannot be queued again after OnPlayerHasTurn has used it up. InitializeMatch resets it.
    if (pocketedRedBallCount > 0 && !mSnookershowExtraIngameInformation)
        showExtraIngameInformation = mSnookershowExtraIngameInformation = true;
}

void TutorialManager::ClearInformationText() {
    if (TutorialPanel* overlay = mOverlay.Get()) {
        overlay->ClearInformationText();
        overlay->ShowBackground(false);
    }
}

void TutorialManager::WriteInformationAiMatchEnd() {
    WriteText("ID_TutorialModule1MatchResultInfo", TextPosition::Middle, true);
    ReportState(PlayerState::TutorialMatchResult);
}

void TutorialManager::WriteInformationModule2(bool isWon) {
    WriteText(isWon ? "ID_TutorialModule2MatchWin" : "ID_TutorialModule2MatchLose", TextPosition::Middle, true);
    IsWonLastMatch = isWon;
    ReportState(PlayerState::MatchResult);
}

void TutorialManager::WriteInformationModule2WinEnd() {
    WriteText("ID_TutorialModule2Step5a", TextPosition::Bottom);
    ReportState(PlayerState::Module2Step7a);
}

void TutorialManager::WriteInformationModule2LoseEnd() {
    WriteText("ID_TutorialModule2Step5b", TextPosition::Bottom);
    ReportState(PlayerState::Module2Step7b);
}

// Needs a running module and a bound overlay, as the overlay carries the delay. For modules other
// than 1 and 2 the delayed call writes nothing.
void TutorialManager::OnRewardsPanelOpened(bool isWon) {
    if (!mIsModuleActive || !mCurrent) return;
    const int moduleId = mCurrent->ModuleId;
    TutorialPanel* overlay = mOverlay.Get();
    if (!overlay) return;
    // The module that ran when the panel opened decides the text, whatever happens in the 3 s.
    overlay->Invoke("ModuleResultText", 3.0f, [this, moduleId, isWon] {
        if (moduleId == 1) WriteInformationAiMatchEnd();
        else if (moduleId == 2) WriteInformationModule2(isWon);
    });
}

// Changing the account leaves the current step and the running flag as they are.
void TutorialManager::BindAccount(std::shared_ptr<QuendraService::UserData> user, bool isGuest, WebApiConnection* web) {
    mUser = std::move(user);
    mIsGuest = isGuest;
    mWeb = web;
}

void TutorialManager::LoadSteps(std::string_view tutorialData) { mModules = TutorialStepReader::Read(tutorialData); }

// A missing account counts as offline, so code that has passed this check may dereference mUser.
bool TutorialManager::IsOffline() const { return ILoadingWebClient::IsOfflineModeEnabled || !mUser; }

const std::vector<TutorialStep>* TutorialManager::Module(int moduleId) const {
    const auto it = mModules.find(moduleId);
    return it == mModules.end() ? nullptr : &it->second;
}

// Step ids start at 1, so step 5 is read from index 4. A bad id is logged and leaves the previous
// step current, which is why StartTutorial compares the module afterwards.
void TutorialManager::SetStep(int moduleId, int stepId) {
    const auto* steps = Module(moduleId);
    if (!steps || stepId < 1 || stepId > static_cast<int>(steps->size())) {
        Logger::LogError("Tutorial: module " + std::to_string(moduleId) + " has no step " + std::to_string(stepId));
        return;
    }
    // The step is copied, so it stays valid when LoadSteps replaces the modules.
    mCurrent = (*steps)[stepId - 1];
}

bool TutorialManager::ControlAndStartTutorialModule(TutorialState flag) {
    if (IsOffline()) return false;
    if (IsDue(mUser->TutorialState, flag) && !mIsModuleActive) {
        if (flag == TutorialState::Module1) RookiePackNeedsToSee = true;
        StartTutorial(flag);
        // StartTutorial can fail for want of steps; the popup must then stay shut, since opening
        // it would mark a module as running.
        if (!mIsModuleActive) return false;
        ShowHideTutorialPopup(true);
        return true;
    }
    // At the running step (2, 6), reaching a panel whose module was not started counts as pressing
    // next. The result is still false because nothing started here.
    if (mIsModuleActive && IsAt(2, 6)) AdvanceRequested.Invoke();
    return false;
}

void TutorialManager::StartTutorial(TutorialState flag) {
    const int moduleId = ModuleIdOf(flag);
    if (!Module(moduleId)) return;
    // Module 2 starts at step 2 when a panel starts it directly.
    SetStep(moduleId, flag == TutorialState::Module2 ? 2 : 1);
    mIsModuleActive = mCurrent && mCurrent->ModuleId == moduleId;
}

bool TutorialManager::NextStep() {
    const auto* steps = mCurrent ? Module(mCurrent->ModuleId) : nullptr;
    if (!steps) return false;
    const bool skippedBefore = mUser && mUser->IsTutorialSkipped;
    // A module ends at its last step, or earlier at (2, 5) and (3, 6) for an account that has
    // skipped a tutorial before.
    if (mCurrent->StepId >= static_cast<int>(steps->size()) || ((IsAt(2, 5) || IsAt(3, 6)) && skippedBefore)) {
        SendCompletedTutorialModuleRequest();
        mIsModuleActive = false;
        // The next module's start step becomes current but does not run yet; a panel or the popup
        // has to activate it.
        if (mUser && IsDue(mUser->TutorialState, NextFlag(mCurrent->ModuleId))) NextModule();
        return false;
    }
    // Accounts other than guests finish modules 5 and 6 at step 1, while guests go on to the next
    // step. A module that is not running also takes the completing path below.
    if ((!(IsAt(5, 1) || IsAt(6, 1)) || mIsGuest) && mIsModuleActive) {
        SetStep(mCurrent->ModuleId, mCurrent->StepId + 1);
        return true;
    }
    SendCompletedTutorialModuleRequest();
    mIsModuleActive = false;
    return false;
}

// Expects a current step, which NextStep has checked. After module 1 the start is step 2, or step
// 3 with tournament progress in snooker or eight-ball; an unset callback counts as no progress.
void TutorialManager::NextModule() {
    const int next = ModuleIdOf(NextFlag(mCurrent->ModuleId));
    int start = 1;
    if (mCurrent->ModuleId == 1) {
        const bool inTournament = IsPlayerInTournament && (IsPlayerInTournament(GameType::Snooker) ||
                                                           IsPlayerInTournament(GameType::EightBall));
        start = inTournament ? 3 : 2;
    }
    SetStep(next, start);
}

void TutorialManager::SkipTutorial() {
    if (!mCurrent) return;
    // Steps (1, 5), (2, 6) and (3, 7) lead into the following module, so skipping there sends that
    // module's flag: at (1, 5) it is Module2 that is skipped.
    TutorialState flag = mCurrent->TutorialState;
    if (IsAt(1, 5)) flag = TutorialState::Module2;
    else if (IsAt(2, 6)) flag = TutorialState::Module3;
    else if (IsAt(3, 7)) flag = TutorialState::Module4;
    mIsModuleActive = false;
    SendModuleRequest(flag, true);
}

void TutorialManager::SkipAllTutorials() {
    mIsModuleActive = false;
    // Without this, ControlRookiePack would still bring up the waiting module 2 after everything
    // was skipped.
    StartModule2 = false;
    SendModuleRequest(TutorialState::SkippedAll, true);
}

void TutorialManager::ControlRookiePack() {
    // The callback comes last because calling it opens the panel. The mark is cleared only if it
    // did open, and StartModule2 is left set, so a later call can still show module 2.
    if ((!mIsModuleActive || StartModule2) && RookiePackNeedsToSee && OpenRookiePack && OpenRookiePack()) {
        RookiePackNeedsToSee = false;
        return;
    }
    if (StartModule2) Module1To2DirectStartOnSkip();
}

void TutorialManager::SendCompletedTutorialModuleRequest() {
    if (mCurrent) SendModuleRequest(mCurrent->TutorialState, false);
}

void TutorialManager::SendModuleRequest(TutorialState flag, bool isSkipped) {
    if (IsOffline() || !mWeb) return;
    const QuendraService::TutorialModuleRequest request(flag, isSkipped);
    // The reply belongs to the account that sent the request, even if another one logged in meanwhile.
    auto user = mUser;
    mWeb->PostData(std::string(QuendraService::WebRoutes::UpdateTutorialState), Json::Write(request),
                   [this, user, isSkipped](const ResponseResult& reply) {
                       // A failed request changes nothing locally, so the module's flag stays as
                       // it was.
                       if (reply.Status != QuendraService::ResponseCode::Success) return;
                       const auto flags = Json::Read<QuendraService::TutorialModuleResponse>(reply.Data);
                       if (!flags.Ok()) {
                           Logger::LogError("Tutorial: unreadable flags in the reply: " + flags.Error());
                           return;
                       }
                       // The reply's flags replace the whole set, not just the bit that was sent.
                       user->TutorialState = flags.Value().TutorialState;
                       if (!isSkipped) return;
                       user->IsTutorialSkipped = true;
                       // A module may have been started between the request and its reply, so it
                       // is stopped again, but not when another account is bound by now.
                       if (user == mUser) mIsModuleActive = false;
                   });
}

void TutorialManager::CheckDirectStartModule2() {
    if (IsOffline()) return;
    // True when module 2 is due, module 1 is not and nothing runs: bits 8 give true, 12 give
    // false. When offline the earlier value stays, as the flag is static.
    StartModule2 = !mIsModuleActive && !IsDue(mUser->TutorialState, TutorialState::Module1) &&
                   IsDue(mUser->TutorialState, TutorialState::Module2);
}

void TutorialManager::Module1To2DirectStartOnSkip() {
    // Step 5 of module 1 doubles as the entry to module 2, so the popup opens there.
    if (Module(1)) SetStep(1, 5);
    StartModule2 = false;
    ShowHideTutorialPopup(true);
}

void TutorialManager::IsPlayerConnectionEnded() {
    mIsModuleActive = false;
    StartModule2 = false;
}

void TutorialManager::ShowHideTutorialPopup(bool open) {
    // The running flag is set before the event, so listeners already see an active module. Closing
    // the popup does not end the module.
    if (open) mIsModuleActive = true;
    PopupVisibilityChanged.Invoke(open);
}

void TutorialManager::OneStepMergePanelPanelVisibility(int moduleId, int stepId, bool visibility) {
    if (!IsAt(moduleId, stepId)) {
        // Away from the given step the popup is closed only if no module runs; a running one keeps
        // its overlay.
        if (!mIsModuleActive) ShowHideTutorialPopup(false);
        return;
    }
    if (mIsGuest) {
        // A skipped step stays current but must not come back with the page.
        if (!visibility || mIsModuleActive) ShowHideTutorialPopup(visibility);
        return;
    }
    if (!mIsModuleActive) return;
    // Showing and hiding both end the module here; the running flag, cleared just below, keeps a
    // second call from posting again.
    SendCompletedTutorialModuleRequest();
    mIsModuleActive = false;
}

void TutorialManager::SendTutorialPlayerState() {
    if (!mCurrent || !mWeb || IsOffline()) return;
    if (auto state = PlayerStateOf(mCurrent->ModuleId, mCurrent->StepId)) mWeb->SendPlayerState(*state);
}

void TutorialManager::ControlIsTutorialFinished() {
    // Posts the completion without touching the running flag, so the step goes on being shown and
    // NextStep can still move on from it.
    if (IsAt(1, 5) || IsAt(2, 5) || IsAt(3, 6)) SendCompletedTutorialModuleRequest();
}

bool TutorialManager::IsAt(int moduleId, int stepId) const {
    return mCurrent && mCurrent->ModuleId == moduleId && mCurrent->StepId == stepId;
}

bool TutorialManager::IsTutorialActive(int moduleId) const {
    return mIsModuleActive && mCurrent && mCurrent->ModuleId == moduleId;
}

bool TutorialManager::IsTutorialActive(int moduleId, int stepId) const {
    return mIsModuleActive && IsAt(moduleId, stepId);
}

bool TutorialManager::IsTutorialSkippedForNextModule() const {
    // Step (2, 1) is exempt, so an account that has skipped before does not count as skipped
    // there.
    return mUser && mUser->IsTutorialSkipped && !IsAt(2, 1);
}

bool TutorialManager::IsNextModuleAvailable() const {
    if (!mCurrent) return false;
    // Modules 5 and 6 offer no next module. Step (2, 5) blocks it only while running, unlike the
    // module check, which looks at the current step alone.
    return mCurrent->TutorialState != TutorialState::Module5 && mCurrent->TutorialState != TutorialState::Module6 &&
           !IsTutorialActive(2, 5);
}

} // namespace Quendra
