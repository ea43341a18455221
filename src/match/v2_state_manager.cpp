/*
 * Runs one match as a state machine: Update drives the current state and then the global ones,
 * while ChangeState performs the Exit, swap, Enter sequence. States must be added first, because
 * StartState, ChangeState and SetStates look them up by id in mStates. Turn notifications go to
 * the current state alone. Enter, Exit and Update are called through a local shared_ptr or a
 * copied list, so a state can switch states or add globals from inside its own call.
 */
#include "match/v2_state_manager.h"

#include <string>
#include "frame/log/logger.h"
#include "match/v2_i_state.h"

namespace Quendra {

bool V2StateManager::AddState(std::shared_ptr<V2IState> state) {
    if (!state) return false;
    // emplace leaves an existing entry untouched, so the first state under an id wins.
    if (!mStates.emplace(state->ID(), state).second) {
        Logger::LogError("State already added: " + std::to_string(state->ID()));
        return false;
    }
    return true;
}

bool V2StateManager::AddGlobalState(std::shared_ptr<V2IState> state) {
    if (!state) return false;
    for (const auto& s : mGlobalStates) {
        if (s->ID() == state->ID()) {
            Logger::LogError("Global state already added: " + std::to_string(state->ID()));
            return false;
        }
    }
    mGlobalStates.push_back(std::move(state));
    return true;
}

bool V2StateManager::StartState(int id) {
    auto it = mStates.find(id);
    if (it == mStates.end()) {
        Logger::LogError("StartState: no state " + std::to_string(id));
        return false;
    }
    // With the previous state cleared, ReturnPreviousState does nothing until a ChangeState or
    // SetStates fills it again.
    mPreviousState.reset();
    mCurrentState = it->second;
    // Keep the state alive through its Enter even if a nested change replaces it.
    auto entered = mCurrentState;
    entered->Enter();
    return true;
}

void V2StateManager::StartGlobalStates() {
    auto globals = mGlobalStates;
    for (const auto& s : globals) s->Enter();
}

void V2StateManager::ChangeState(int id) {
    auto it = mStates.find(id);
    if (it == mStates.end()) return;
    auto next = it->second;
    if (auto current = mCurrentState) current->Exit();
    // The swap comes before Enter, so a state that calls ChangeState from its own Enter is
    // recorded as the previous one.
    mPreviousState = mCurrentState;
    mCurrentState = next;
    next->Enter();
}

void V2StateManager::ReturnPreviousState() {
    // ChangeState makes the state being left the new previous one, so repeated calls swap back and
    // forth: from 2 with previous 1, the first call goes to 1 and the second to 2.
    if (mPreviousState) ChangeState(mPreviousState->ID());
}

void V2StateManager::Update() {
    if (auto current = mCurrentState) current->Update();
    // The copy keeps the loop valid if a state adds a global one; the newcomer gets its first
    // Update on the next call.
    auto globals = mGlobalStates;
    for (const auto& s : globals) s->Update();
}

bool V2StateManager::SetStates(int currentId, int previousId) {
    auto current = mStates.find(currentId);
    auto previous = mStates.find(previousId);
    if (current == mStates.end() || previous == mStates.end()) {
        Logger::LogError("SetStates: unknown state " + std::to_string(currentId) + " / " + std::to_string(previousId));
        return false;
    }
    mCurrentState = current->second;
    mPreviousState = previous->second;
    return true;
}

int V2StateManager::CurrentState() const { return mCurrentState ? mCurrentState->ID() : 0; }
int V2StateManager::PreviousState() const { return mPreviousState ? mPreviousState->ID() : 0; }

void V2StateManager::NotifyTurnTimerRunout(int turnNumber) {
    if (auto current = mCurrentState) current->NotifyTurnTimerRunout(turnNumber);
}

void V2StateManager::NotifyTurnSkipped(int turnNumber) {
    if (auto current = mCurrentState) current->NotifyTurnSkipped(turnNumber);
}

void V2StateManager::NotifyTurnChanged(bool isMyTurn, bool isHotseat) {
    if (auto current = mCurrentState) current->NotifyTurnChanged(isMyTurn, isHotseat);
}

int V2StateManager::GameOverStateId(QuendraService::GameType gameType) {
    switch (gameType) {
    case QuendraService::GameType::EightBall:
    case QuendraService::GameType::NineBall: return 5;
    case QuendraService::GameType::Snooker:
    case QuendraService::GameType::Carom:
    case QuendraService::GameType::ThreeCushion: return 3;
    default: return -1;
    }
}

void V2StateManager::TryGameOver(QuendraService::GameType gameType) {
    const int id = GameOverStateId(gameType);
    if (id < 0 || CurrentState() == id) return;
    // The flag and MatchOver precede ChangeState so that the Exit and Enter it runs already find
    // the match over, and a Reset or Request made there cannot reopen TurnSync.
    IsGameOver = true;
    TurnSync.MatchOver();
    ChangeState(id);
}

} // namespace Quendra
