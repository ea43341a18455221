#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "records/realtime/client_type.h"
#include "records/web/game_type.h"
#include "match/v2_match_kind.h"
#include "records/web/match_type.h"

namespace QuendraNetwork {
struct StartSettingsData;
}

namespace Quendra {

class AsyncOperation;
class Texture;
class V2KorvelGameManager;
class V2MatchMode;
class V2MatchNetwork;
struct V2MatchParts;
class V2TableRoot;

// The match set-up: the room, the table, the players, the rules and the states of the match kind and
// game type, and the table references the match works with. Owned by V2KorvelGameManager. Main thread.
class V2MatchSetup {
public:
    V2MatchSetup(V2KorvelGameManager& gm, V2MatchParts& parts, V2MatchNetwork& network)
        : mGm(gm), mParts(parts), mNetwork(network) {}

    static V2MatchKind KindOf(QuendraService::MatchType type);
    // Sets the manager's kind (stored once, as the kind).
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
    // The tournament room's billboards show the texture (every renderer under "Tournament_Room/Billboards").
    void SetBillboardTextures(const std::shared_ptr<Texture>& texture);
    void OnBillboardTextureDownloaded(const std::shared_ptr<Texture>& texture);
    // The table's mode component of this match's kind (practice, challenge, tutorial), or null.
    V2MatchMode* MatchMode() const;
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
    V2MatchParts& mParts;
    V2MatchNetwork& mNetwork;
    Ref<V2MatchMode> mMatchMode;
    std::shared_ptr<AsyncOperation> mRoomLoad;
};

} // namespace Quendra
