#include "modes/tutorial_manager.h"

#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "web/player_data.h"
#include "web/records/tutorial_module_request.h"
#include "web/records/tutorial_module_response.h"
#include "web/records/user_data.h"
#include "web/records/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::GameType;
using QuendraService::PlayerState;
using QuendraService::TutorialState;

TutorialManager& TutorialManager::Instance() {
    static TutorialManager instance;
    return instance;
}

int TutorialManager::ModuleIdOf(TutorialState flag) {
    const auto bits = static_cast<std::int32_t>(flag);
    for (int id = 1; id <= 6; ++id)
        if (bits == (4 << (id - 1))) return id;
    return 0;
}

TutorialState TutorialManager::NextFlag(int moduleId) {
    if (moduleId >= 1 && moduleId <= 5) return static_cast<TutorialState>(4 << moduleId);
    return TutorialState::Module1;
}

bool TutorialManager::IsDue(TutorialState state, TutorialState flag) {
    const auto bits = static_cast<std::int32_t>(flag);
    return (static_cast<std::int32_t>(state) & bits) == bits;
}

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
    BindAccount(web && web->PlayerData ? web->PlayerData->UserData : nullptr, guest, web);
    LoadSteps(tutorialData);
    CheckDirectStartModule2();
}

void TutorialManager::InitializeMatch(WebApiConnection* web) {
    if (web) BindAccount(web->PlayerData ? web->PlayerData->UserData : nullptr, mIsGuest, web);
    IsWonLastMatch = false;
}

void TutorialManager::BindAccount(std::shared_ptr<QuendraService::UserData> user, bool isGuest, WebApiConnection* web) {
    mUser = std::move(user);
    mIsGuest = isGuest;
    mWeb = web;
}

void TutorialManager::LoadSteps(std::string_view tutorialData) { mModules = TutorialStepReader::Read(tutorialData); }

bool TutorialManager::IsOffline() const { return ILoadingWebClient::IsOfflineModeEnabled || !mUser; }

const std::vector<TutorialStep>* TutorialManager::Module(int moduleId) const {
    const auto it = mModules.find(moduleId);
    return it == mModules.end() ? nullptr : &it->second;
}

void TutorialManager::SetStep(int moduleId, int stepId) {
    const auto* steps = Module(moduleId);
    if (!steps || stepId < 1 || stepId > static_cast<int>(steps->size())) {
        Logger::LogError("Tutorial: module " + std::to_string(moduleId) + " has no step " + std::to_string(stepId));
        return;
    }
    mCurrent = (*steps)[stepId - 1];
}

bool TutorialManager::ControlAndStartTutorialModule(TutorialState flag) {
    if (IsOffline()) return false;
    if (IsDue(mUser->TutorialState, flag) && !mIsModuleActive) {
        if (flag == TutorialState::Module1) RookiePackNeedsToSee = true;
        StartTutorial(flag);
        if (!mIsModuleActive) return false;
        ShowHideTutorialPopup(true);
        return true;
    }
    if (mIsModuleActive && IsAt(2, 6)) AdvanceRequested.Invoke();
    return false;
}

void TutorialManager::StartTutorial(TutorialState flag) {
    const int moduleId = ModuleIdOf(flag);
    if (!Module(moduleId)) return;
    SetStep(moduleId, flag == TutorialState::Module2 ? 2 : 1);
    mIsModuleActive = mCurrent && mCurrent->ModuleId == moduleId;
}

bool TutorialManager::NextStep() {
    const auto* steps = mCurrent ? Module(mCurrent->ModuleId) : nullptr;
    if (!steps) return false;
    const bool skippedBefore = mUser && mUser->IsTutorialSkipped;
    if (mCurrent->StepId >= static_cast<int>(steps->size()) || ((IsAt(2, 5) || IsAt(3, 6)) && skippedBefore)) {
        SendCompletedTutorialModuleRequest();
        mIsModuleActive = false;
        if (mUser && IsDue(mUser->TutorialState, NextFlag(mCurrent->ModuleId))) NextModule();
        return false;
    }
    if ((!(IsAt(5, 1) || IsAt(6, 1)) || mIsGuest) && mIsModuleActive) {
        SetStep(mCurrent->ModuleId, mCurrent->StepId + 1);
        return true;
    }
    SendCompletedTutorialModuleRequest();
    mIsModuleActive = false;
    return false;
}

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
    TutorialState flag = mCurrent->TutorialState;
    if (IsAt(1, 5)) flag = TutorialState::Module2;
    else if (IsAt(2, 6)) flag = TutorialState::Module3;
    else if (IsAt(3, 7)) flag = TutorialState::Module4;
    mIsModuleActive = false;
    SendModuleRequest(flag, true);
}

void TutorialManager::SkipAllTutorials() {
    mIsModuleActive = false;
    SendModuleRequest(TutorialState::SkippedAll, true);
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
                       if (reply.Status != QuendraService::ResponseCode::Success) return;
                       const auto flags = Json::Read<QuendraService::TutorialModuleResponse>(reply.Data);
                       if (!flags.Ok()) {
                           Logger::LogError("Tutorial: unreadable flags in the reply: " + flags.Error());
                           return;
                       }
                       user->TutorialState = flags.Value().TutorialState;
                       if (!isSkipped) return;
                       user->IsTutorialSkipped = true;
                       if (user == mUser) mIsModuleActive = false;
                   });
}

void TutorialManager::CheckDirectStartModule2() {
    if (IsOffline()) return;
    StartModule2 = !mIsModuleActive && !IsDue(mUser->TutorialState, TutorialState::Module1) &&
                   IsDue(mUser->TutorialState, TutorialState::Module2);
}

void TutorialManager::Module1To2DirectStartOnSkip() {
    if (Module(1)) SetStep(1, 5);
    StartModule2 = false;
    ShowHideTutorialPopup(true);
}

void TutorialManager::IsPlayerConnectionEnded() {
    mIsModuleActive = false;
    StartModule2 = false;
}

void TutorialManager::ShowHideTutorialPopup(bool open) {
    if (open) mIsModuleActive = true;
    PopupVisibilityChanged.Invoke(open);
}

void TutorialManager::SendTutorialPlayerState() {
    if (!mCurrent || !mWeb || IsOffline()) return;
    if (auto state = PlayerStateOf(mCurrent->ModuleId, mCurrent->StepId)) mWeb->SendPlayerState(*state);
}

void TutorialManager::ControlIsTutorialFinished() {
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
    return mUser && mUser->IsTutorialSkipped && !IsAt(2, 1);
}

bool TutorialManager::IsNextModuleAvailable() const {
    if (!mCurrent) return false;
    return mCurrent->TutorialState != TutorialState::Module5 && mCurrent->TutorialState != TutorialState::Module6 &&
           !IsTutorialActive(2, 5);
}

} // namespace Quendra
