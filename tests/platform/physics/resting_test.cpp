// Balls at rest that nothing moving can reach sit out the world's substeps: they must still be met by a ball
// that comes to them, keep their contacts while they wait, and move at once when the game strikes one.
#include <gtest/gtest.h>
#include <algorithm>
#include "shot_recorder.h"

namespace Quendra::Testing {
namespace {

// Five balls touching in a line along x, all at rest, and a cue ball far behind them, at rest too.
struct Line {
    ShotTable Table{TableLayouts::EightBall()};
    BodyHandle Cue;
    std::vector<BodyHandle> Row;
    float R = Table.Layout.BallRadius;

    Line() {
        Cue = Table.AddBall({-10.0f, 0, 0});
        for (int i = 0; i < 5; ++i) Row.push_back(Table.AddBall({5.0f + i * 2.0f * R, 0, 0}));
        EXPECT_TRUE(Table.RunToRest(10.0f));
        Settling.swap(Table.Events);
    }
    std::vector<ShotTable::TimedEvent> Settling; // the events while the balls came to rest
    bool Names(const ContactEvent& e, BodyHandle b) const { return e.A.Body == b || e.B.Body == b; }
    bool InRow(const ContactEvent& e) const {
        return std::any_of(Row.begin(), Row.end(), [&](BodyHandle b) { return Names(e, b); });
    }
};

TEST(RestingBalls, ABallRolledFromAfarMeetsTheBallsThatWaitedForItAndNeverPassesIntoThem) {
    const float speeds[] = {0.8f, PhysicsSettings::kMaxShotSpeed / PhysicsSettings::kUnitsPerMetre};
    for (const float speed : speeds) {
        SCOPED_TRACE(speed);
        Line line;
        ShotTable& t = line.Table;
        const Vector3 lastStart = t.World.GetPosition(line.Row.back());
        t.World.SetVelocity(line.Cue, {t.Units(speed), 0, 0});
        t.World.SetAngularVelocity(line.Cue, t.Rolling({t.Units(speed), 0, 0}));
        float closest = 1e9f;
        bool hit = false;
        while (t.Time < 40.0f) {
            t.Step();
            for (BodyHandle b : line.Row)
                closest = std::min(closest, (t.World.GetPosition(b) - t.World.GetPosition(line.Cue)).Magnitude());
            if (t.AllAsleep()) break;
        }
        for (const auto& e : t.Events)
            if (e.Event.Type == ContactEvent::Kind::CollisionEnter && line.Names(e.Event, line.Cue) &&
                line.Names(e.Event, line.Row.front()))
                hit = true;
        EXPECT_TRUE(hit) << "the cue ball never touched the first ball of the row";
        // A substep meets a ball once they overlap, by no more than a substep's travel.
        EXPECT_GT(closest, (2.0f - PhysicsSettings::kMaxTravelPerSubstep * 1.01f) * line.R)
            << "the cue ball went into a ball of the row";
        EXPECT_GT((t.World.GetPosition(line.Row.back()) - lastStart).Magnitude(), line.R)
            << "the impact did not run through the row";
        EXPECT_EQ(t.LimitedSteps, 0);
    }
}

TEST(RestingBalls, BallsAtRestKeepTheirContactsWhileAnotherRollsElsewhere) {
    Line line;
    ShotTable& t = line.Table;
    t.World.SetPosition(line.Cue, {-10.0f, line.R, -3.0f});
    t.World.SetVelocity(line.Cue, {t.Units(0.6f), 0, 0});
    t.World.SetAngularVelocity(line.Cue, t.Rolling({t.Units(0.6f), 0, 0}));
    ASSERT_TRUE(t.RunToRest(30.0f));
    EXPECT_GT(t.World.GetPosition(line.Cue).x, -5.0f) << "the other ball did not roll";
    for (const auto& e : t.Events)
        EXPECT_FALSE(line.InRow(e.Event)) << "a ball at rest began or ended a contact at " << e.Time << " s";
}

TEST(RestingBalls, ABallAtRestStruckByTheGameMovesAtOnceAndLeavesItsNeighbours) {
    Line line;
    ShotTable& t = line.Table;
    const BodyHandle middle = line.Row[2];
    // The touches of its neighbours it came to rest with.
    const auto withNeighbour = [&](const ContactEvent& e) {
        return line.Names(e, middle) && (line.Names(e, line.Row[1]) || line.Names(e, line.Row[3]));
    };
    int touching = 0;
    for (const auto& e : line.Settling)
        if (withNeighbour(e.Event))
            touching += e.Event.Type == ContactEvent::Kind::CollisionEnter  ? 1
                        : e.Event.Type == ContactEvent::Kind::CollisionExit ? -1
                                                                            : 0;
    ASSERT_GT(touching, 0) << "the row came to rest apart";
    const Vector3 start = t.World.GetPosition(middle);
    t.World.SetVelocity(middle, {0, 0, t.Units(1.0f)});
    t.Step();
    EXPECT_GT((t.World.GetPosition(middle) - start).z, 0.0f) << "the struck ball waited a step";
    for (int i = 0; i < 30; ++i) t.Step();
    int left = 0;
    for (const auto& e : t.Events)
        if (e.Event.Type == ContactEvent::Kind::CollisionExit && withNeighbour(e.Event)) ++left;
    EXPECT_EQ(left, touching) << "the struck ball's touches of its neighbours did not all end";
    // The neighbours stay together: the struck ball left sideways.
    EXPECT_LT((t.World.GetPosition(line.Row[1]) - t.World.GetPosition(line.Row[0])).Magnitude(), 2.0f * line.R + 0.03f);
}

} // namespace
} // namespace Quendra::Testing
