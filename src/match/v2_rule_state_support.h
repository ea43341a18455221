#pragma once
#include <functional>
#include <string>

namespace Quendra {

class V2MatchView;

// The turn loop and messages the states of every game type share.
struct V2RuleStateSupport {
    // The sync step of a turn state: once every ball rests (and `ready` holds) the turn record goes
    // out; once it is approved the state proceeds. `approveAtOnce` proceeds right after sending and
    // confirms the approval itself (ball-in-hand states).
    static void SyncStep(V2MatchView& gm, const std::function<bool()>& ready, const std::function<void()>& proceed,
                         bool approveAtOnce = false);
    // The turn-number check of a run-out or skip notice; false (logged) when the notice is for another turn.
    static bool IsCurrentTurn(const V2MatchView& gm, int turnNumber);
    // After a foul the whose-turn message waits behind the foul's message instead of hiding it.
    static void DisplayWhoseTurnMessage(V2MatchView& gm, bool isMyTurn, bool isHotseat);
    // The centre message that the seat on turn places the cue ball. After a shot (a foul, a run-out) it
    // waits behind that shot's message; at the opening it shows at once, except in hot-seat, where it
    // follows the break message.
    static void BallInHandMessage(V2MatchView& gm);
    // The foul message's second line: who gets the ball in hand (`ownFoul`: this device's player fouled).
    static std::string BallInHandLine(const V2MatchView& gm, bool ownFoul);
    // The run-out message: `ownText` and `otherText` are the second lines for this device's and the
    // other player's run-out.
    static void DisplayTimerRunoutMessage(V2MatchView& gm, const std::string& ownText, const std::string& otherText);
    static void EnableCueForThisPlayer(V2MatchView& gm);
    static bool IsMyTurn(const V2MatchView& gm);
    static bool IsHotseatsTurn(const V2MatchView& gm);
    // The other participant's name, for the "he ..." texts; in hot-seat, where both seats share one
    // profile, the seat ("Player 2").
    static std::string OtherName(const V2MatchView& gm);
    // A localised text with the other participant's name in {0}.
    static std::string Named(const char* key, const V2MatchView& gm);
    // Shows a centre message at once, without background.
    static void Message(V2MatchView& gm, const std::string& header, const std::string& text, float seconds);
    // The break message of a start or ball-in-hand state.
    static void BreakMessage(V2MatchView& gm, const std::string& text, float seconds);
    // The game-over step every state machine shares: cue off, timer stopped and, once per match, the
    // result settled by `settle` and reported.
    static void EnterGameOver(V2MatchView& gm, const std::function<void()>& settle);
    static void Log(const char* stateName, const char* what);
    // A start state ends the room tour of the wait for the opponent.
    static void StopWandering(V2MatchView& gm);
};

} // namespace Quendra
