#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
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
class GameObject;
class KorvelBehaviour;
class V2IKorvelAgent;
class V2MatchResults;
class V2MatchView;
struct ObjectTemplate;
class V2MatchMode;
class V2MatchNetwork;
struct V2MatchParts;
class V2TableRoot;

// The match set-up: the room, the table, the players, the rules and the states of the match kind and
// game type, and the table references the match works with. Owned by the match orchestrator. Main thread.
class V2MatchSetup {
public:
    // The network connects an online match; the results keep the unresolved match against a stored
    // opponent. Routines run on the host.
    V2MatchSetup(V2MatchView& view, V2MatchParts& parts, KorvelBehaviour& host, V2MatchNetwork& network,
                 V2MatchResults& results)
        : mView(view), mParts(parts), mHost(host), mNetwork(network), mResults(results) {}

    static V2MatchKind KindOf(QuendraService::MatchType type);

    // The match's game type, kind and service match type (set once per match by InitClient, the kind again
    // by a restart into another kind), whether it started and when. A new start of the component clears
    // "started".
    QuendraService::GameType TheGameType() const { return mGameType; }
    void SetGameType(QuendraService::GameType gameType) { mGameType = gameType; }
    V2MatchKind Kind() const { return mKind; }
    void SetKind(V2MatchKind kind) { mKind = kind; }
    QuendraService::MatchType TypeOfMatch() const { return mMatchType; }
    void SetMatchType(QuendraService::MatchType type) { mMatchType = type; }
    bool IsStarted() const { return mStarted; }
    void SetStarted(bool started) { mStarted = started; }
    std::optional<std::chrono::system_clock::time_point> MatchStartTime() const { return mMatchStartTime; }
    void Restart();

    // The computer opponent of a versus-computer match (built for the other player), none otherwise.
    V2IKorvelAgent* Agent() const;
    void InitAgent();
    // The game type's target colliders become this match's; they are made on the table on first use and
    // shared by the auto aim and the computer (null when the table has none).
    void SelectAIColliders(QuendraService::GameType gameType);
    GameObject* ActiveAIColliders();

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

    V2MatchView& mView;
    V2MatchParts& mParts;
    KorvelBehaviour& mHost;
    V2MatchNetwork& mNetwork;
    V2MatchResults& mResults;
    QuendraService::GameType mGameType = QuendraService::GameType::EightBall;
    V2MatchKind mKind = V2MatchKind::Online;
    QuendraService::MatchType mMatchType = QuendraService::MatchType::Normal;
    bool mStarted = false;
    std::optional<std::chrono::system_clock::time_point> mMatchStartTime;
    Ref<KorvelBehaviour> mAgent;
    const ObjectTemplate* mActiveAIColliderPrefab = nullptr;
    Ref<GameObject> mActiveAIColliderRoot;
    Ref<V2MatchMode> mMatchMode;
    std::shared_ptr<AsyncOperation> mRoomLoad;
};

} // namespace Quendra
