#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "platform/engine/routine.h"
#include "records/realtime/client_type.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"

namespace QuendraNetwork {
struct StartSettingsData;
}

namespace Quendra {

class AsyncOperation;
class Texture;
class V2KorvelGameManager;
class V2TableRoot;

// The kind of a match as the set-up sees it: one value decides the players, the states and whether
// a peer takes part. Every online match type (normal, friendly, tournament...) is Online.
enum class V2MatchKind : std::uint8_t { Online, Practice, SoloChallenge, Tutorial, VersusAI, Hotseat };

// The match set-up: the room, the table, the players, the rules and the states of the match kind and
// game type, and the table references the match works with. Owned by V2KorvelGameManager. Main thread.
class V2MatchSetup {
public:
    explicit V2MatchSetup(V2KorvelGameManager& gm) : mGm(gm) {}

    static V2MatchKind KindOf(QuendraService::MatchType type);
    // Sets the manager's kind flags from the kind, all in one place.
    static void ApplyKind(V2KorvelGameManager& gm, V2MatchKind kind);

    void InitRoom(const std::string& roomName);
    void CheckRoomIsLoaded();
    void InitClient();
    void StartGame(const QuendraNetwork::StartSettingsData& settings);
    void InitTable(QuendraService::GameType gameType);
    void DestroyCurrentTable();
    void ResetTable();
    void InitDynamicReferences();
    // A table was created: its practice components and top camera join the match.
    void WireTable(V2TableRoot& table);
    void SetBillboardTextures(const std::shared_ptr<Texture>& texture);
    static std::string GetAndroidRoomName(int sceneLevel);
    static std::string GetConsoleRoomName(int sceneLevel);
    static std::string GetWebRoomName(int sceneLevel);

private:
    void StartLocal(QuendraService::MatchType matchType, int turnIndex);
    void InitSingleplayerPlayers(QuendraNetwork::ClientType clientType);
    void InitMultiplayerPlayers(QuendraNetwork::ClientType clientType, int startTurnIndex);
    // The rules and states of the match: the single-player kinds bring their own; otherwise the game
    // type's (one entry per game type). False when the game type has none.
    bool InitMatchAndGameType();
    void InformWebServerEnteredGame();
    void SetMenuButtonInteraction(bool interactive);
    // Two frames after the room loaded: the stored sound switches and video level reach the match.
    Routine ApplySettings();

    V2KorvelGameManager& mGm;
    std::shared_ptr<AsyncOperation> mRoomLoad;
};

} // namespace Quendra
