#pragma once

namespace Quendra {

class V2MatchView;
struct V2MatchParts;

// Picks the rules and the states of a rule-driven match by its game type (nine-ball, snooker, carom,
// three-cushion) and hears the table's rests for the games that put balls back.
struct V2GameRulesFactory {
    // Makes the rules, registers the states and sets the end score; false for a game type it does not
    // serve (eight-ball has its own set-up).
    static bool Build(V2MatchView& match, V2MatchParts& parts);
    // Every rest of the balls: the nine-ball and snooker rules put waiting balls back.
    static void BallsRested(V2MatchView& match);
};

} // namespace Quendra
