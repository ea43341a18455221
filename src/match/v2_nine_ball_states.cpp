/*
 * Supplies the nine-ball side of the shared pool states. After a shot, NextStateAfterShot closes
 * the turn through the rules and picks the next state, showing the foul message when there is a
 * foul. The other functions pass a question or a result on to the match view, the rules or the UI.
 */
#include "match/v2_nine_ball_state.h"

#include "frame/localization/localization.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_rule_state_support.h"
#include "match/ingame_ui_base.h"

#include <iterator>

namespace Quendra {

using S = V2RuleStateSupport;
using NineBall = V2RuleGame<V2NineBallRules>;

bool NineBall::TableReady(const V2MatchView& gm) { return gm.IsNineBallResting(); }

void NineBall::DisplayFoulMessage(V2MatchView& gm, int foul) {
    struct Headers {
        const char* own;
        const char* opponent;
        bool named;
    };
    // Indexed by the foul number, so the rows must keep the order of the foul values. Foul 4 shows
    // ID_YouPottedCueBall on the own turn; otherwise ID_HePottedCueBall goes through S::Named, as
    // its last column is true.
    static constexpr Headers kHeaders[] = {
        {"", "", false},
        {"ID_CueNotStrike", "ID_CueNotStrike", false},
        {"ID_NoHitRailBreak", "ID_NoHitRailBreak", false},
        {"ID_NoHitRail", "ID_NoHitRail", false},
        {"ID_YouPottedCueBall", "ID_HePottedCueBall", true},
        {"ID_YouDroppedBall", "ID_HeDroppedBall", true},
        {"ID_YouHitWrongBallFirst", "ID_HeHitWrongBallFirst", true},
    };
    const bool own = S::IsMyTurn(gm);
    std::string header;
    // A number outside 1 to 6 leaves the header empty, but the ball-in-hand line is still shown.
    if (foul >= 1 && foul < static_cast<int>(std::size(kHeaders))) {
        const Headers& h = kHeaders[foul];
        header = own       ? Localization::Localize(h.own)
                 : h.named ? S::Named(h.opponent, gm)
                           : Localization::Localize(h.opponent);
    }
    S::Message(gm, header, S::BallInHandLine(gm, own), 2.0f);
}

int NineBall::NextStateAfterShot(V2MatchView& gm, V2NineBallRules& rules, bool) {
    // Must come first: it settles the game-over flag and the fouls read below. A clean shot leads
    // to Gameplay whether or not a ball went down.
    rules.EndTurn();
    if (rules.GameOverFlag() && !rules.IsTurnContinue()) return static_cast<int>(StateType::Gameover);
    if (!rules.IsFaul()) return static_cast<int>(StateType::Gameplay);
    DisplayFoulMessage(gm, rules.GetFoulType());
    return static_cast<int>(StateType::FaulReposition);
}

void NineBall::SettleResult(V2MatchView&, V2NineBallRules* rules) {
    if (rules) rules->SetPlayerResults(rules->PlayerGameResult());
}

void NineBall::InitScoreboard(IngameUIBase& ui) { ui.InitNineBallScoreboard(); }

} // namespace Quendra
