#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/engine/routine.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/game_result_type.h"

namespace QuendraService {
struct MatchResultRequest;
}

namespace Quendra {

class KorvelBehaviour;
class V2MatchSetup;
class V2MatchView;
class V2MatchNetwork;
struct V2MatchParts;
class V2KorvelPlayer;
struct ResponseResult;

// The end of a match: the result reported to the peer or posted to the web service, the stored
// defeat of a match against a stored opponent, the game-over window, the ranked round popup and its
// analytics, the one interstitial advert, and restarts into a new match. Owned by the match
// orchestrator. Main thread only.
class V2MatchResults {
public:
    // The network reports the result to the peer; the set-up knows when the match began. Routines run on
    // the host.
    V2MatchResults(V2MatchView& view, V2MatchParts& parts, KorvelBehaviour& host, V2MatchNetwork& network,
                   const V2MatchSetup& setup)
        : mView(view), mParts(parts), mHost(host), mNetwork(network), mSetup(setup) {}

    // The game is over (set by the game-over record; a new start of the match clears it).
    bool IsOver() const { return mOver; }
    void SetOver(bool over) { mOver = over; }

    void ReportGameResult();
    void SendGetMatchResultRequest(bool quitting, bool timerExpired);
    void GetMatchResultResponse(const ResponseResult& reply);
    QuendraNetwork::V2GameOverData GetOfflineVersusAIGameOverData() const;
    std::string HashRequestId(const V2KorvelPlayer& seat1Player);
    void GameOver(const QuendraNetwork::V2GameOverData& record);
    void WriteUnresolvedVersusAIMatchToPrefs();
    void DeleteUnresolvedVersusAIMatchFromPrefs();
    QuendraService::MatchResultRequest BuildResultRequest(QuendraService::GameResultType result, bool normalFinished);
    void LoadInterstitialOnce();
    // The match asked for its interstitial advert (once per match object).
    bool IsInterstitialRequested() const { return mInterstitialRequested; }
    void ShowSessionTimeOut();
    void RestartGameAsHotseat();
    void RestartGameAsVersusAI(bool fromDatabase, bool botMatch);

private:
    // A ranked tournament match: a win queues the round-unlocked popup with its settings; both outcomes
    // are reported to analytics.
    void ReportRankedResult(bool win);
    Routine RestartGameAsVersusAIRoutine(bool fromDatabase, bool botMatch);

    V2MatchView& mView;
    V2MatchParts& mParts;
    KorvelBehaviour& mHost;
    V2MatchNetwork& mNetwork;
    const V2MatchSetup& mSetup;
    bool mOver = false;
    std::vector<std::uint8_t> mRequestIdKey;
    bool mInterstitialRequested = false;
};

} // namespace Quendra
