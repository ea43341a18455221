#pragma once
#include <memory>
#include "match/v2_match_kind.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"
#include "records/web/tutorial_state.h"

namespace Quendra {

class GameObject;
class IItemChargeCounter;
class SettingsManager;
class V2IGameRules;
class V2MatchView;
class V2PlayerManager;
class WebApiConnection;

// Test scenes build the match here and set on it what the scene builder and the set-up would, so the tests
// themselves reach the match only through its view, commands and turns.
class V2MatchRig {
public:
    // Adds the match to the object (it wakes as any component does).
    static V2MatchView& Add(GameObject& object);

    static void SetKind(V2MatchView& match, V2MatchKind kind);
    // The game type with the table flags it implies.
    static void SetGameType(V2MatchView& match, QuendraService::GameType gameType);
    static void SetMatchType(V2MatchView& match, QuendraService::MatchType matchType);
    static void SetPlayers(V2MatchView& match, std::shared_ptr<V2PlayerManager> players);
    static void SetRules(V2MatchView& match, std::shared_ptr<V2IGameRules> rules);
    static void SetWeb(V2MatchView& match, WebApiConnection* web);
    static void SetSettings(V2MatchView& match, SettingsManager* settings);
    // The counter of this client's item charges (otherwise made when the match starts).
    static void SetItemCharges(V2MatchView& match, std::shared_ptr<IItemChargeCounter> counter);
};

} // namespace Quendra
