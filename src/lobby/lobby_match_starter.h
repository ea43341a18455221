#pragma once
#include <memory>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "records/web/game_type.h"
#include "records/web/match_response.h"
#include "records/web/match_type.h"

namespace QuendraService {
struct UserData;
}

namespace Quendra {

class FindingOpponentPanel;
class LobbyManager;
class WebApiConnection;
struct ResponseResult;

namespace UI {
class ChallengeGameData;
}

// Every way the lobby starts a match: the ranked search (one request at a time, repeated a second after
// each MatchNotFound), the live match of a found opponent, the computer, hot-seat, practice, the guided
// first match and a challenge step; each shows the transition, builds the match data and loads the match
// scene, once per press. A component on the lobby's object, bound by the lobby at start-up; a reply
// arriving after the lobby went finds nothing to call. Main thread only.
class LobbyMatchStarter : public Behaviour {
public:
    LobbyMatchStarter() = default;
    LobbyMatchStarter(const LobbyMatchStarter& other) : Behaviour(other) {}

    // The lobby it serves and the web client it posts through; (nullptr, nullptr) unbinds.
    void Bind(LobbyManager* lobby, WebApiConnection* webConnection);

    void EnterMatchfindingQueue();
    void SendMatchRequest(bool firstTime);
    void OnMatchResponse(const ResponseResult& reply);
    // Posts nothing once the server has paired the player.
    void SendCancelMatchfindingRequest();
    void StartVersusAIMatch(const QuendraService::MatchResponse& reply);
    // The live match of a found opponent: the transition, 2 s, the match data from the reply, the scene.
    void MatchAction(const QuendraService::MatchResponse& reply);
    void EnterVersusAI(bool isOpponentFromDatabase, bool isBotMatch);
    // After a search time-out: the reply's match id is kept.
    void EnterVersusAI(const QuendraService::MatchResponse& reply, bool isOpponentFromDatabase, bool isBotMatch);
    void EnterHotseat();
    void EnterPractice();
    // The guided first match on the game type the tutorial chose.
    void OnTutorialPlayButtonClicked(QuendraService::GameType gameType);
    // A challenge step: kept as the session's solo challenge, the transition, 1 s, the match data, one
    // ticket unless the step was completed before, then the match scene.
    void EnterChallenge(std::shared_ptr<UI::ChallengeGameData> challengeGameData, bool completed);
    // True once a start has begun: a second start request is refused until the scene is replaced.
    bool IsMatchStarting() const { return mMatchStarting; }
    // The box of the service's maintenance (match and duel replies): its one button quits.
    void ShowBackendMaintenanceBox();

protected:
    void Update() override;

private:
    Routine LocalMatchRoutine(QuendraService::MatchType matchType, std::optional<QuendraService::MatchResponse> reply,
                              bool isOpponentFromDatabase, bool isBotMatch);
    Routine LiveMatchRoutine(QuendraService::MatchResponse reply);
    // The opponent's picture (80 x 80) and round flag into PlayerData as they arrive; the match does not wait.
    // `download` false (a computer opponent made here, the second hot-seat player) takes the guest picture
    // and the default flag. A picture arriving after the lobby made way for the match still lands.
    void DownloadOpponentPictures(const QuendraService::UserData* opponent, bool download);
    Routine ChallengeMatchRoutine(bool completed);
    Routine RepeatMatchRequest();
    void OnCancelMatchfindingResponse(const ResponseResult& reply);
    FindingOpponentPanel* FindingPanel() const;
    Routine EnsureClientLevelIsLoaded();
    // Before a single-player start: the owned items again when the lucky spin won one (IsInventoryDirty).
    Routine RefreshDirtyInventory();
    // The box of an outdated client: its one button opens the store page and quits.
    void WrongClintVersion();
    void RestartGame();
    // A box of a localized title, a text and one blue "ID_Ok" button; the info sound plays.
    void ShowOneButtonBox(const std::string& titleKey, const std::string& text, std::function<void()> ok);
    void StartLocalMatch(QuendraService::MatchType matchType, std::optional<QuendraService::MatchResponse> reply,
                         bool isOpponentFromDatabase, bool isBotMatch);
    bool BeginMatchStart();
    std::shared_ptr<QuendraService::UserData> LocalUser();

    Ref<LobbyManager> mLobby;
    WebApiConnection* mWebConnection = nullptr;
    bool mMatchStarting = false;
    bool mRematchActive = false;
};

} // namespace Quendra
