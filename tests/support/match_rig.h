#pragma once
#include <memory>
#include "match/v2_match_commands.h"
#include "match/v2_match_kind.h"
#include "match/v2_match_network.h"
#include "match/v2_match_parts.h"
#include "match/v2_match_results.h"
#include "match/v2_match_setup.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_shot_flow.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"

namespace Quendra {

class GameObject;
class IItemChargeCounter;
class SettingsManager;
class V2IGameRules;
class V2MatchNetwork;
class V2MatchResults;
class V2MatchSetup;
class V2MatchView;
class V2PlayerManager;
class V2ShotFlow;
class WebApiConnection;

// Test scenes build the match here and set on it what the scene builder and the set-up would, so the tests
// themselves reach the match only through its view, commands and turns, and a collaborator they drive.
class V2MatchRig {
public:
    // Adds the match to the object (it wakes as any component does).
    static V2MatchView& Add(GameObject& object);
    // The match on the object, or null.
    static V2MatchView* Of(GameObject* object);
    // The match's parts record, as the scene builder fills it before the match wakes.
    static V2MatchParts& Parts(V2MatchView& match);

    static void SetKind(V2MatchView& match, V2MatchKind kind);
    static void SetGameType(V2MatchView& match, QuendraService::GameType gameType);
    static void SetMatchType(V2MatchView& match, QuendraService::MatchType matchType);
    static void SetStarted(V2MatchView& match, bool started);
    static void SetOver(V2MatchView& match, bool over);
    // The balls at rest or moving, as the rest check would find them, for scenes without bodies to check.
    static void SetBallsResting(V2MatchView& match, bool resting);
    static void SetPlayers(V2MatchView& match, std::shared_ptr<V2PlayerManager> players);
    static void SetRules(V2MatchView& match, std::shared_ptr<V2IGameRules> rules);
    static void SetWeb(V2MatchView& match, WebApiConnection* web);
    static void SetSettings(V2MatchView& match, SettingsManager* settings);
    // The counter of this client's item charges (otherwise made when the match starts).
    static void SetItemCharges(V2MatchView& match, std::shared_ptr<IItemChargeCounter> counter);

    // The collaborators, for tests that drive one of them as the session or the table would.
    static V2MatchSetup& Setup(V2MatchView& match);
    static V2MatchNetwork& Network(V2MatchView& match);
    static V2ShotFlow& Shots(V2MatchView& match);
    static V2MatchResults& Results(V2MatchView& match);
};

} // namespace Quendra
