#pragma once
#include "records/realtime/player_game_result_type.h"
#include "records/web/game_type.h"
#include "records/web/objective_type.h"

#include <memory>
#include <string>

namespace Quendra {

class GameObject;
class V2MatchView;
class V2KorvelPlayer;

// What the rules of every game share around their judges: results, pocketing missions, ball ids.
struct V2RulesSupport {
    // The shooter gets the result and the opponent its opposite; any value but Win or Lost goes to both
    // (logged as an error).
    static void SetPlayerResults(V2KorvelPlayer* shooter, V2KorvelPlayer* opponent,
                                 QuendraNetwork::PlayerGameResultType result);
    // The pocketing missions of one pot in an online match on this device's clean turn: the game's own
    // objective, the all-games one, and the two-at-once one from the second ball of the shot on.
    static void ReportPocketMissions(V2MatchView* gm, QuendraService::GameType game,
                                     QuendraService::ObjectiveType gameObjective, int ballsPocketedThisTurn,
                                     bool foulSoFar);
    // The shooter and the opponent of the turn, read from the match's player manager (unchanged without one).
    static void ReadTurn(const V2MatchView* gm, std::shared_ptr<V2KorvelPlayer>& shooter,
                         std::shared_ptr<V2KorvelPlayer>& opponent);
    // The id the table gave a ball object (V2Ball.ID); -1 for none.
    static int BallIdOf(const GameObject* ball);
    // Whether the object is a cue ball of the table.
    static bool IsCueBall(const GameObject* ball);
};

} // namespace Quendra
