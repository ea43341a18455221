#pragma once
#include <cstdint>
#include <vector>

namespace Quendra {

// What the table reported during one shot, as ball ids of the game type (0 the cue ball of pool and snooker;
// carom uses its own ids and names the shooter's ball in CueBall).
enum class V2ShotEventKind : std::uint8_t {
    CueBallHitBall, // the shooter's ball touched Ball
    BallHitBall,    // two object balls touched (Ball and Other)
    BallPocketed,
    BallLeftTable,
    CueBallPocketed,
    CueBallLeftTable,
    CueBallHitRail,
    BallHitRail,
};

// One table event, in the order the physics reported it.
struct V2ShotEvent {
    V2ShotEventKind Kind = V2ShotEventKind::CueBallHitBall;
    int Ball = -1;
    int Other = -1;
};

// The table events of one shot: the input of a game's judge. A plain value, no engine behind it, so a
// judge can be fed a synthetic shot in a test.
class V2ShotEvents {
public:
    int CueBall = 0;
    bool IsBreak = false;
    std::vector<V2ShotEvent> Events;

    void Add(V2ShotEventKind kind, int ball = -1, int other = -1) { Events.push_back({kind, ball, other}); }
    void Clear() { Events.clear(); }

    // The first ball the shooter's ball touched; -1 when it touched none.
    int FirstBallHit() const {
        for (const V2ShotEvent& e : Events)
            if (e.Kind == V2ShotEventKind::CueBallHitBall) return e.Ball;
        return -1;
    }
    // Every object ball that dropped, in order, each once.
    std::vector<int> Pocketed() const { return BallsOf(V2ShotEventKind::BallPocketed); }
    std::vector<int> LeftTable() const { return BallsOf(V2ShotEventKind::BallLeftTable); }
    bool Has(V2ShotEventKind kind) const {
        for (const V2ShotEvent& e : Events)
            if (e.Kind == kind) return true;
        return false;
    }
    bool CueBallPocketed() const { return Has(V2ShotEventKind::CueBallPocketed); }
    bool CueBallLeftTable() const { return Has(V2ShotEventKind::CueBallLeftTable); }
    // Whether any ball (the shooter's included) touched a rail after the first contact.
    bool AnyRailAfterFirstHit() const {
        bool hit = false;
        for (const V2ShotEvent& e : Events) {
            if (e.Kind == V2ShotEventKind::CueBallHitBall) hit = true;
            else if (hit && (e.Kind == V2ShotEventKind::CueBallHitRail || e.Kind == V2ShotEventKind::BallHitRail))
                return true;
        }
        return false;
    }

private:
    std::vector<int> BallsOf(V2ShotEventKind kind) const {
        std::vector<int> out;
        for (const V2ShotEvent& e : Events) {
            if (e.Kind != kind) continue;
            bool seen = false;
            for (int b : out) seen = seen || b == e.Ball;
            if (!seen) out.push_back(e.Ball);
        }
        return out;
    }
};

// A judge's answer for one shot, common to every game type; a game adds its own fields beside it
// (groups, points, balls to respot) in its own verdict type.
struct V2ShotVerdict {
    bool Foul = false;
    int FoulType = 0;        // the game's foul enumeration as a number; 0 none
    bool TurnKept = false;   // the shooter plays again
    bool BallInHand = false; // the incoming player places the cue ball
    bool GameOver = false;
    bool ShooterWins = false; // read only when GameOver
};

} // namespace Quendra
