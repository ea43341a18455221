#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The steps of the way from the start of the application into a finished game, in the order a new player
// reaches them; the engine analytics hears of each step once.
#define QUENDRA_CLIENT_FUNNEL_MEMBERS(X) \
    X(GameInited, 0)                     \
    X(InitStarted, 10)                   \
    X(Inited, 20)                        \
    X(LoginSuccess, 30)                  \
    X(LoginRequestSent, 40)              \
    X(LoggedIn, 50)                      \
    X(InLobby, 60)                       \
    X(InPlayPanel, 70)                   \
    X(InSoloPanel, 73)                   \
    X(InVersusAIGameTypeSelect, 76)      \
    X(InGameTypeSelect, 80)              \
    X(InCategorySelection, 82)           \
    X(InStepSelection, 84)               \
    X(InBetSelection, 86)                \
    X(InRankedProgress, 88)              \
    X(ActivePressed, 90)                 \
    X(LoadingGame, 100)                  \
    X(InPractice, 110)                   \
    X(InPracticeHit, 120)                \
    X(InChallenge, 130)                  \
    X(InChallengeHit, 140)               \
    X(WaitingForOpponent, 150)           \
    X(InGame, 160)                       \
    X(InGameHit, 170)                    \
    X(FinishedChallenge, 177)            \
    X(FinishedGame, 180)
enum class ClientFunnel : std::int32_t { QUENDRA_CLIENT_FUNNEL_MEMBERS(QUENDRA_ENUM_MEMBER) };

QUENDRA_ENUM_ENTRIES(ClientFunnel, QUENDRA_CLIENT_FUNNEL_MEMBERS)
#undef QUENDRA_CLIENT_FUNNEL_MEMBERS

} // namespace QuendraService
