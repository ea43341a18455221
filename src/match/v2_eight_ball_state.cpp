/*
 * Decides what follows an eight-ball shot and words the outcome for the player at this device.
 * NextStateAfterShot closes the turn in the rules, then picks the next state from the result and
 * the foul, showing the matching message on the way. SettleResult fixes the final result in the
 * judge and on the seats, and ends the turn sync.
 */
#include "match/v2_eight_ball_state.h"
#include "match/v2_rule_state_support.h"

#include "frame/localization/localization.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"

#include <iterator>

namespace Quendra {

using Foul = QuendraNetwork::EightBallFoul;
using PGR = QuendraNetwork::PlayerGameResultType;
using EightBall = V2RuleGame<V2EightBallRules>;

std::string EightBall::FoulHeader(const V2MatchView& gm, int foul, bool own) {
    struct Headers {
        const char* own;
        const char* opponent;
        bool named;
    };
    // Rows are picked by the foul's numeric value, so their order must follow the EightBallFoul
    // enum; values outside 1 to 9 give an empty text. Foul 4 by the opponent takes
    // ID_HePottedCueBall, which is marked named and so goes through Named.
    static constexpr Headers kHeaders[] = {
        {"", "", false},
        {"ID_SnookerYouHitWrong", "ID_HeHitWrong", true},
        {"ID_YouNeedToHit", "ID_HeHitWrong", true},
        {"ID_CueNotStrike", "ID_CueNotStrike", false},
        {"ID_YouPottedCueBall", "ID_HePottedCueBall", true},
        {"ID_YouDroppedBall", "ID_HeDroppedBall", true},
        {"ID_NoHitRail", "ID_NoHitRail", false},
        {"ID_NoHitRailBreak", "ID_NoHitRailBreak", false},
        {"ID_YouFaulBreak", "ID_HeFaulBreak", true},
        {"ID_BreakEightballPocketed", "ID_BreakEightballPocketed", false},
    };
    if (foul < 1 || foul >= static_cast<int>(std::size(kHeaders))) return {};
    const Headers& h = kHeaders[foul];
    if (own && foul == static_cast<int>(Foul::HIT_OTHER)) {
        const std::string group = gm.Players()->ThisPlayer()->GetBallTypeSingularString(true);
        return Localization::Format(Localization::Localize(h.own), {group});
    }
    if (own) return Localization::Localize(h.own);
    return h.named ? V2RuleStateSupport::Named(h.opponent, gm) : Localization::Localize(h.opponent);
}

// The player whose turn it is counts as the one who fouled, so the wording fits only while the
// turn is still the shooter's.
void EightBall::DisplayFoulMessage(V2MatchView& gm, int foul) {
    IngameUIBase* ui = gm.UI();
    if (!ui) return;
    const bool own = V2RuleStateSupport::IsMyTurn(gm);
    ui->SetInfoMessageNoWait(FoulHeader(gm, foul, own), V2RuleStateSupport::BallInHandLine(gm, own), 2.0f, false);
}

void EightBall::DisplayLossMessage(V2MatchView& gm, const V2EightBallRules& rules) {
    IngameUIBase* ui = gm.UI();
    if (!ui) return;
    const bool foul = rules.IsFaul();
    // A fouled win goes on to a message too, because SettleResult will turn it into a loss.
    if (rules.PlayerGameResult() != PGR::Lost && !foul) return;
    const bool own = V2RuleStateSupport::IsMyTurn(gm);
    std::string header;
    if (foul) header = FoulHeader(gm, rules.GetFoulType(), own);
    // With the group cleared, only the 8 off the table loses without a foul.
    else if (rules.CanHitBall8()) header = FoulHeader(gm, static_cast<int>(Foul::JUMP_OFF_TABLE), own);
    else if (own) header = Localization::Localize("ID_YouPottedEightEarly");
    else header = V2RuleStateSupport::Named("ID_HePottedEightEarly", gm);
    ui->SetInfoMessageNoWait(header, "", 2.0f, false);
}

int EightBall::NextStateAfterShot(V2MatchView& gm, V2EightBallRules& rules, bool isBreak) {
    rules.EndTurn();
    // Game over is tested before the foul, so a foul that ends the frame shows the loss message
    // and offers no ball in hand.
    if (rules.IsGameOver()) {
        DisplayLossMessage(gm, rules);
        return static_cast<int>(StateType::Gameover);
    }
    if (!rules.IsFaul()) return static_cast<int>(StateType::Gameplay);
    DisplayFoulMessage(gm, rules.GetFoulType());
    // Only these two fouls on the break rack the balls again; any other foul there keeps the table
    // and goes to FaulReposition.
    if (isBreak && (rules.FaulType() == Foul::BREAK_FAUL || rules.FaulType() == Foul::BREAK_EIGHTBALL_POCKETED)) {
        gm.Turns().ResetTable();
        return static_cast<int>(StateType::BreakReposition);
    }
    return static_cast<int>(StateType::FaulReposition);
}

// Repeating this gives the same result, since a fouled win has already become Lost. The turn sync
// is ended even when there are no rules.
void EightBall::SettleResult(V2MatchView& gm, V2EightBallRules* rules) {
    if (rules) {
        PGR result = rules->PlayerGameResult();
        if (result == PGR::Win && rules->IsFaul()) result = PGR::Lost;
        rules->SetPlayerGameResult(result);
        rules->SetPlayerResults(result);
    }
    // No snapshot is asked or approved any more.
    gm.States()->TurnSync.MatchOver();
}

void EightBall::InitScoreboard(IngameUIBase& ui) { ui.InitEightballScoreboard(); }

} // namespace Quendra
