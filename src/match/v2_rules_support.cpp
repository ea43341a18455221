/*
 * Holds the helpers that rules use around their judging: writing the result to both players,
 * reporting mission progress for a pot, and reading players and ball ids from the match. They are
 * stateless and accept null for the pointers they are given, in which case they skip the work or
 * return a neutral answer.
 */
#include "match/v2_rules_support.h"

#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/engine/game_object.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"

namespace Quendra {

using PGR = QuendraNetwork::PlayerGameResultType;

// Example: Lost for the shooter writes Win to the opponent. Either player may be null, and the
// other still gets its result.
void V2RulesSupport::SetPlayerResults(V2KorvelPlayer* shooter, V2KorvelPlayer* opponent, PGR result) {
    PGR other = result;
    if (result == PGR::Win) other = PGR::Lost;
    else if (result == PGR::Lost) other = PGR::Win;
    else Logger::LogError("Both players have the same game result!", Logger::LogLevel::Always);
    if (shooter) shooter->PlayerGameResult = result;
    if (opponent) opponent->PlayerGameResult = other;
}

void V2RulesSupport::ReportPocketMissions(V2MatchView* gm, QuendraService::GameType game,
                                          QuendraService::ObjectiveType gameObjective, int ballsPocketedThisTurn,
                                          bool foulSoFar) {
    if (!gm || !gm->Players()) return;
    // These kinds of match do not count as online play, and neither does a friendly one, which is
    // told by its match type and not by its kind.
    if (gm->Is(V2MatchKind::Tutorial) || gm->Is(V2MatchKind::Practice) || gm->Is(V2MatchKind::SoloChallenge) ||
        gm->Is(V2MatchKind::Hotseat) || gm->TypeOfMatch() == QuendraService::MatchType::Friendly)
        return;
    const auto other = gm->Players()->OtherPlayer();
    // A computer opponent also rules out progress; a missing opponent does not.
    if (other && other->Type == V2KorvelPlayer::PlayerControllerType::AI) return;
    // Only the device of the player on turn reports, so one pot is not counted by both sides. A
    // foul noted earlier in the shot blocks the pots that follow it.
    if (!gm->Players()->IsItMyTurn() || foulSoFar) return;
    WebApiConnection* web = gm->Web();
    if (!web) return;
    using QuendraService::ObjectiveType;
    web->HandleObjectiveProgress(game, gameObjective);
    web->HandleObjectiveProgress(game, ObjectiveType::PocketBallsInOnlineGame);
    // A count of 1 sends two objectives for the pot; a count of 2 or 3 sends all three.
    if (ballsPocketedThisTurn >= 2)
        web->HandleObjectiveProgress(game, ObjectiveType::PocketTwoBallsAtTheSameTimeInOneTurnInOnlineGame);
}

void V2RulesSupport::ReadTurn(const V2MatchView* gm, std::shared_ptr<V2KorvelPlayer>& shooter,
                              std::shared_ptr<V2KorvelPlayer>& opponent) {
    if (!gm || !gm->Players()) return;
    shooter = gm->Players()->CurrentPlayer();
    opponent = gm->Players()->OpponentPlayer();
}

int V2RulesSupport::BallIdOf(const GameObject* ball) {
    // An object without a V2Ball component gives -1, just as a null one does.
    const V2Ball* b = ball ? ball->GetComponent<V2Ball>() : nullptr;
    return b ? b->ID : -1;
}

bool V2RulesSupport::IsCueBall(const GameObject* ball) { return ball && ball->GetComponent<V2CueBall>() != nullptr; }

} // namespace Quendra
