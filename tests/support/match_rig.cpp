/*
 * Lets test scenes set up and inspect a match while holding only a V2MatchView. Apart from Add and
 * Of, which attach and find the component, the methods go through Hub to the concrete manager and
 * on to its set-up, results, shots, network or parts. Hub's cast is not checked at run time, so
 * the view must really be a V2KorvelGameManager, as those from Add and Of are.
 */
#include "tests/support/match_rig.h"

#include "match/i_item_charge_counter.h"
#include "match/v2_i_game_rules.h"
#include "match/v2_korvel_game_manager.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_player_manager.h"
#include "platform/engine/game_object.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// Every view a rig hands out is the orchestrator it added.
V2KorvelGameManager& Hub(V2MatchView& match) { return static_cast<V2KorvelGameManager&>(match); }
} // namespace

V2MatchView& V2MatchRig::Add(GameObject& object) { return *object.AddComponent<V2KorvelGameManager>(); }
// A null object skips the lookup; test the result before dereferencing it for the other methods,
// which take a reference.
V2MatchView* V2MatchRig::Of(GameObject* object) {
    return object ? object->GetComponent<V2KorvelGameManager>() : nullptr;
}
// This is the match's own record, not a copy, so the setters below change it in place.
V2MatchParts& V2MatchRig::Parts(V2MatchView& match) { return Hub(match).mParts; }

void V2MatchRig::SetKind(V2MatchView& match, V2MatchKind kind) { Hub(match).Setup().SetKind(kind); }
void V2MatchRig::SetGameType(V2MatchView& match, QuendraService::GameType gameType) {
    Hub(match).Setup().SetGameType(gameType);
}
void V2MatchRig::SetMatchType(V2MatchView& match, QuendraService::MatchType matchType) {
    Hub(match).Setup().SetMatchType(matchType);
}
void V2MatchRig::SetStarted(V2MatchView& match, bool started) { Hub(match).Setup().SetStarted(started); }
// Over is kept by the results, while the started flag goes through the set-up.
void V2MatchRig::SetOver(V2MatchView& match, bool over) { Hub(match).mResults.SetOver(over); }
void V2MatchRig::SetPlayers(V2MatchView& match, std::shared_ptr<V2PlayerManager> players) {
    Parts(match).GamePlayerManager = std::move(players);
}
void V2MatchRig::SetRules(V2MatchView& match, std::shared_ptr<V2IGameRules> rules) {
    Parts(match).GameRules = std::move(rules);
}
void V2MatchRig::SetWeb(V2MatchView& match, WebApiConnection* web) {
    Parts(match).WebConnection = Ref<WebApiConnection>(web);
}
void V2MatchRig::SetSettings(V2MatchView& match, SettingsManager* settings) {
    Parts(match).Settings = Ref<SettingsManager>(settings);
}
// The parts record holds this counter under the name RechargeManager.
void V2MatchRig::SetItemCharges(V2MatchView& match, std::shared_ptr<IItemChargeCounter> counter) {
    Parts(match).RechargeManager = std::move(counter);
}

V2MatchSetup& V2MatchRig::Setup(V2MatchView& match) { return Hub(match).Setup(); }
V2MatchNetwork& V2MatchRig::Network(V2MatchView& match) { return Hub(match).mNetwork; }
V2ShotFlow& V2MatchRig::Shots(V2MatchView& match) { return Hub(match).mShots; }
// Writes the flag directly, without running a check on the balls.
void V2MatchRig::SetBallsResting(V2MatchView& match, bool resting) { Hub(match).mShots.mBallsResting = resting; }
V2MatchResults& V2MatchRig::Results(V2MatchView& match) { return Hub(match).mResults; }

} // namespace Quendra
